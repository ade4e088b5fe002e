/*
 * Hands a title and a text to the notify-send program, and quietly does nothing where that program
 * or a session bus is missing.
 */
#include "cli/DesktopNotice.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace {
bool HasSessionBus()
{
    if (!qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS").isEmpty())
        return true;
    // Without the variable, the bus may still listen at its usual socket in the runtime folder.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/bus"));
}
} // namespace

void NotifyDesktop(const QString &title, const QString &body)
{
    const QString notifySend = QStandardPaths::findExecutable(QStringLiteral("notify-send"));
    if (notifySend.isEmpty() || !HasSessionBus())
        return;
    QProcess notify;
    notify.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    notify.setStandardOutputFile(QProcess::nullDevice());
    // The "--" ends the options, so a title starting with a dash stays text.
    notify.start(notifySend,
                 {QStringLiteral("--app-name=Corvane Save Cleanup"), QStringLiteral("--icon=corvane-save-cleanup"),
                  QStringLiteral("--urgency=critical"), QStringLiteral("--"), title, body});
    if (notify.waitForStarted(5000) && !notify.waitForFinished(5000)) {
        notify.kill();
        notify.waitForFinished(1000);
    }
}

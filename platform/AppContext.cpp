/*
 * Answers questions about the program's surroundings from file-level variables that can be
 * replaced. The folder, clock and disk space queries look at their override first and ask Qt when
 * it is empty, invalid or null, while the locale is one value that SetAppLocale overwrites.
 * RequestTerminate records the request, then calls the handler or queues the exit.
 */
#include "platform/AppContext.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMetaObject>
#include <QStorageInfo>

namespace {
QString gProgramDirOverride;
QLocale gLocale = QLocale::system();
QDateTime gFixedNow;
bool gTerminateRequested = false;
std::function<void()> gTerminateHandler;
std::function<qint64(const QString &)> gFreeDiskSpace;
} // namespace

QString ProgramDir()
{
    if (!gProgramDirOverride.isEmpty())
        return gProgramDirOverride;
    return QCoreApplication::applicationDirPath();
}

QString ProgramDataFile(const QString &name)
{
    const QString beside = ProgramDir() + u'/' + name;
    if (QFileInfo::exists(beside))
        return beside;
    // For a program in /usr/bin this gives a path under /usr/share, as cleanPath resolves the two
    // dots.
    const QString installed = QDir::cleanPath(ProgramDir() + "/../share/corvane-save-cleanup/" + name);
    return QFileInfo::exists(installed) ? installed : beside;
}

void SetProgramDirForTesting(const QString &dir)
{
    gProgramDirOverride = dir;
}

const QLocale &AppLocale()
{
    // A reference to the shared value: whoever needs the locale to stay the same must copy it.
    return gLocale;
}

void SetAppLocale(const QLocale &locale)
{
    gLocale = locale;
}

QDateTime CurrentDateTime()
{
    return gFixedNow.isValid() ? gFixedNow : QDateTime::currentDateTime();
}

void SetClockForTesting(const QDateTime &now)
{
    gFixedNow = now;
}

qint64 FreeDiskSpace(const QString &folder)
{
    if (gFreeDiskSpace)
        return gFreeDiskSpace(folder);
    const QStorageInfo storage(folder);
    return storage.isValid() && storage.isReady() ? storage.bytesAvailable() : -1;
}

void SetFreeDiskSpaceForTesting(std::function<qint64(const QString &)> query)
{
    gFreeDiskSpace = std::move(query);
}

void RequestTerminate()
{
    // Set before the handler runs, so code called from it already sees the request.
    gTerminateRequested = true;
    if (gTerminateHandler) {
        gTerminateHandler();
        return;
    }
    // exit() rather than quit(): quit() would first ask the windows to close,
    // and the main window's close handler must not save settings after such a failure.
    if (auto *app = QCoreApplication::instance())
        QMetaObject::invokeMethod(
            app, [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
}

bool TerminateRequested()
{
    return gTerminateRequested;
}

void SetTerminateHandlerForTesting(std::function<void()> handler)
{
    gTerminateHandler = std::move(handler);
}

void ResetTerminateRequest()
{
    // Clears the flag alone; an exit already queued still runs.
    gTerminateRequested = false;
}

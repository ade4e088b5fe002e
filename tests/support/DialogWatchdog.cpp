// Linked into every suite that shows windows: a message box that no test expects
// (none has a TDialogAnswerer up) and that stays up fails the running test with
// its text and is closed, so a suite never waits for a click that will not come.

#include "gui/TaskDialog.h"
#include "tests/support/DialogAnswerer.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

namespace {

// Long beside any test's own handling of a box, short beside a suite's time limit.
constexpr int GraceMs = 15000;

bool WaitsForThePlayer(QWidget *widget)
{
    return qobject_cast<QMessageBox *>(widget) || qobject_cast<TTaskDialog *>(widget) ||
           qobject_cast<QFileDialog *>(widget);
}

void StartWatchdog()
{
    auto *timer = new QTimer(QCoreApplication::instance());
    auto *watched = new QPointer<QWidget>;
    auto *since = new QElapsedTimer;
    timer->setInterval(250);
    QObject::connect(timer, &QTimer::timeout, [watched, since] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || TDialogAnswerer::Alive() > 0 || !WaitsForThePlayer(modal)) {
            *watched = nullptr;
            return;
        }
        if (*watched != modal) {
            *watched = modal;
            since->start();
            return;
        }
        if (!since->hasExpired(GraceMs))
            return;
        const TSeenDialog seen = TDialogAnswerer::Describe(modal);
        const QString why = QStringLiteral("unexpected dialog \"%1\" (%2): %3")
                                .arg(seen.Title, seen.ClassName, seen.Texts.join(QLatin1String(" | ")));
        *watched = nullptr;
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->done(QDialog::Rejected);
        else
            modal->close();
        if (QTest::currentTestFunction())
            QTest::qFail(qPrintable(why), __FILE__, __LINE__);
        else
            qWarning("%s", qPrintable(why));
    });
    timer->start();
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(StartWatchdog)

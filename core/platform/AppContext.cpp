#include "core/platform/AppContext.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMetaObject>
#include <QStorageInfo>
#include <QThread>
#include <QTimer>

#include <cstdio>
#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {
QString gProgramDirOverride;
QLocale gLocale = QLocale::system();
QDateTime gFixedNow;
bool gTerminateRequested = false;
std::function<void()> gTerminateHandler;
std::function<qint64(const QString &)> gFreeDiskSpace;
bool gMessageLoopRunning = false;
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
    const QString installed = QDir::cleanPath(ProgramDir() + "/../share/corvane-save-cleanup/" + name);
    return QFileInfo::exists(installed) ? installed : beside;
}

void SetProgramDirForTesting(const QString &dir)
{
    gProgramDirOverride = dir;
}

const QLocale &AppLocale()
{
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
namespace {
// Ends the message loop from the message loop itself. Run from a dialog's own loop,
// exit() would end that loop first and close the dialog before the player has read
// it, so the request waits until the dialogs of the moment are answered.
void ExitFromMessageLoop()
{
    if (QThread::currentThread()->loopLevel() > 1) {
        QTimer::singleShot(50, QCoreApplication::instance(), &ExitFromMessageLoop);
        return;
    }
    // exit() rather than quit(): quit() would first ask the windows to close, and
    // the main window's close handler must not save settings after such a failure.
    QCoreApplication::exit(1);
}
} // namespace

void RequestTerminate()
{
    gTerminateRequested = true;
    if (gTerminateHandler) {
        gTerminateHandler();
        return;
    }
    // Before the message loop runs, RunMessageLoop honours the request itself.
    if (gMessageLoopRunning)
        QMetaObject::invokeMethod(QCoreApplication::instance(), &ExitFromMessageLoop, Qt::QueuedConnection);
}

int RunMessageLoop(const std::function<void()> &showMainWindow)
{
    // However many dialogs ran during start-up, a request made then ends the program
    // here, before the main window shows and without its close handler saving.
    if (gTerminateRequested)
        return 1;
    showMainWindow();
    gMessageLoopRunning = true;
    const int code = QCoreApplication::exec();
    gMessageLoopRunning = false;
    return code;
}

int EndWindowProgram(int code)
{
    std::fflush(nullptr);
#ifdef Q_OS_WIN
    TerminateProcess(GetCurrentProcess(), UINT(code));
#endif
    return code;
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
    gTerminateRequested = false;
}

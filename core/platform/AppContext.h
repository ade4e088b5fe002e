#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

#include <functional>

// What the program reads from the platform it runs on: its own folder, the
// regional settings taken at start, and the way to ask it to end. Tests
// replace each of them.

// Folder of the running executable, without a trailing separator.
QString ProgramDir();
void SetProgramDirForTesting(const QString &dir); // empty restores the real one

// A data file of the program: beside the program, else where an install puts it,
// ../share/corvane-save-cleanup relative to the program. When neither holds it, the
// path beside the program, so a failure names the place looked first.
QString ProgramDataFile(const QString &name);

// Regional settings as read once at program start.
const QLocale &AppLocale();
void SetAppLocale(const QLocale &locale);

// The local date and time now; tests fix it.
QDateTime CurrentDateTime();
void SetClockForTesting(const QDateTime &now); // invalid restores the real clock

// Bytes that this user may still write on the disk that holds the folder, -1 when
// that cannot be told; tests give another answer.
qint64 FreeDiskSpace(const QString &folder);
void SetFreeDiskSpaceForTesting(std::function<qint64(const QString &)> query); // null restores the real one

// Asks the program to end with exit code 1, without the main window's close handler;
// the caller's code path runs on. Made before the message loop runs, the request is
// honoured when the loop would start; made while it runs, the loop ends at its next
// turn once no dialog of the moment is up (a dialog shown meanwhile stays until answered).
void RequestTerminate();
bool TerminateRequested();
void SetTerminateHandlerForTesting(std::function<void()> handler); // null restores the real one
void ResetTerminateRequest();

// Shows the main window (showMainWindow) and runs the message loop until the program
// ends; returns the exit code. After a request to terminate during start-up it shows
// nothing and returns 1 at once.
int RunMessageLoop(const std::function<void()> &showMainWindow);

// Ends the window program with this code once its application object is gone and every
// file it wrote is closed. On Windows it ends the process at once, without the libraries'
// teardown: that teardown runs after the system has stopped the other threads, and a
// library that then waits for one of them (a thread pool's idle worker, say) kept the
// process alive with no window for up to minutes. Elsewhere it returns the code.
int EndWindowProgram(int code);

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

// Asks the message loop to end at its next turn; the caller's code path runs on.
void RequestTerminate();
bool TerminateRequested();
void SetTerminateHandlerForTesting(std::function<void()> handler); // null restores the real one
void ResetTerminateRequest();

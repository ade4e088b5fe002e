#pragma once

#include <QString>
#include <QStringList>

// The settings of both programs. Each program loads, keeps and writes all of them,
// the other program's save folder too, so both can share one options.ini.
struct TOptions
{
    bool isSave2GameDetect = false;
    QString Save2GameDir;
    bool isSave1GameDetect = false;
    QString Save1GameDir;
    bool isBackupAsk = false;
    QString BackupDir;
    bool isNoConfirm = false;
    bool isBackupNonDelete = false;
    bool isUsingTrash = false;
    bool isCheckOnSelect = false;
    // After each backup, only this many of the program's archives stay in the folder the
    // backup went into; the older ones go to the trash.
    bool isKeepNewestArchives = false;
    int KeepArchivesCount = 0;
};

// How many archives "Keep only the newest" keeps at most and at least, and where it starts.
inline constexpr int KeepArchivesMin = 1;
inline constexpr int KeepArchivesMax = 999;
inline constexpr int KeepArchivesDefault = 30;

// The one settings record, loaded when the main window is made and written when it closes.
extern TOptions AppOptions;

// Problems, below, are what leaves the program without a usable place for its settings:
// each is a message for the player, after which the program is to end. The start-up
// shows them (ReportSettingsProblems); a program without a window says them its own way.

// The per-user folder under which our settings folder lives; empty after a failure,
// which is added to problems.
QString GetUserShellFolder(QStringList *problems = nullptr);
// How the settings are read: the window owns them and tidies their place; the command
// line only reads them, creating and removing nothing.
enum class TOptionsAccess { ReadWrite, ReadOnly };

// Where options.ini is: beside the program when that folder is writable, else in a
// "Corvane2_Save_Cleanup" folder in the per-user folder, which is created if missing
// (unless read only).
QString GetOptionsFileName(QStringList *problems = nullptr, TOptionsAccess access = TOptionsAccess::ReadWrite);

// Loads every setting; returns the problems met on the way. Read only, a missing
// settings folder is no problem: every setting takes its default.
QStringList LoadOptions(TOptionsAccess access = TOptionsAccess::ReadWrite);
// Writes every setting; on failure the old file stays whole and error says what failed.
bool SaveOptions(QString *error = nullptr, QStringList *problems = nullptr);

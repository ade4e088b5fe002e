#pragma once

#include <QString>

struct TEditionProfile;
struct TCliRequest;

// How a backup of the command line ended: the exit code, and for a failure the
// reason that was printed (for a notification).
struct TCliBackupResult
{
    int ExitCode = 0;
    QString Error;
};

// Backs up every savegame of the save folder, each with its screenshot, into a new
// archive named as the window names it, in the backup folder; verified as the window's
// backup is. With remove, the archived savegames then leave the folder as the window
// removes them (to the trash or for good, as the settings say). With --keep-archives
// (else as "Keep only the newest" in the settings says), this program's archives beyond
// the newest N in that folder then go to the trash. With --if-changed, when the newest of
// them holds every savegame as it is, no archive is made and none goes.
// Prints the archive's path as the result, everything else as messages.
TCliBackupResult BackUpSaveFolder(const TEditionProfile &profile, const TCliRequest &request, bool remove);

// --backup: returns the exit code.
int RunBackupCommand(const TEditionProfile &profile, const TCliRequest &request);

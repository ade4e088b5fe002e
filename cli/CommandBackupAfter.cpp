#include "cli/CommandBackupAfter.h"

#include "core/EditionProfile.h"
#include "cli/CliArguments.h"
#include "cli/CliConsole.h"
#include "cli/CommandBackup.h"
#include "cli/DesktopNotice.h"
#include "cli/GameProcess.h"

int RunBackupAfterCommand(const TEditionProfile &profile, const TCliRequest &request, const TGameCommand &command)
{
    QString error;
    const int game = RunGame(command, &error);
    if (!error.isEmpty()) {
        // No game ran, so there is no session to back up.
        PrintMessage(error);
        return game;
    }
    // The settings are read now, so a change made while the game ran counts.
    const TCliBackupResult backup = BackUpSaveFolder(profile, request, false);
    if (backup.ExitCode != 0)
        //: The desktop notification's title; %1 is the game ("Corvane 2").
        NotifyDesktop(TCli::tr("%1: the backup after the game failed").arg(profile.GameName), backup.Error);
    return game;
}

#pragma once

struct TEditionProfile;
struct TCliRequest;
struct TGameCommand;

// --backup-after -- COMMAND [ARGS...]: runs the game, waits for it to end, then backs
// up as --backup --keep would. A backup that fails is said on standard error and on
// the desktop; the exit code is the game's own all the same.
int RunBackupAfterCommand(const TEditionProfile &profile, const TCliRequest &request, const TGameCommand &command);

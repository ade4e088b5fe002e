#pragma once

#include <QString>
#include <QStringList>

// The game's command as this program was given it, the program first: as text, and
// on Linux also as the bytes themselves (a null pointer ends them), which the game
// gets unchanged whatever the locale would make of them.
struct TGameCommand
{
    QStringList Text;
    char **Bytes = nullptr;
};

// Runs a game as a launcher runs it: the program and its arguments exactly as given
// (no shell), with this process's environment, folder and terminal, and this process
// goes on once the game has ended. On Linux the bytes are handed on as they are; while
// the game runs, SIGTERM, SIGINT and SIGHUP that reach this process are passed on to
// it (one this process was started ignoring stays ignored). On Windows the text goes
// into one command line quoted by Windows' rules, so the game reads each argument back
// unchanged; Ctrl+C and Ctrl+Break at the console reach the game, while this process
// waits for it. Returns the game's exit status as a shell tells it: its exit code,
// or 128 + the signal that ended it; 127 when the program is not found and 126 when
// it cannot be started, with the reason in error.
int RunGame(const TGameCommand &command, QString *error);

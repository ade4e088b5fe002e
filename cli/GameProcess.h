#pragma once

#include <QString>

// Runs a game as a launcher runs it: the program and its arguments exactly as given
// (bytes, no shell), with this process's environment, folder and terminal. While it
// runs, SIGTERM, SIGINT and SIGHUP that reach this process are passed on to it (one
// this process was started ignoring stays ignored), and this process goes on once the
// game has ended. Returns the game's exit status as a shell tells it: its exit code,
// or 128 + the signal that ended it; 127 when the program is not found and 126 when
// it cannot be started, with the reason in error.
int RunGame(char **arguments, QString *error);

#pragma once

struct TEditionProfile;

// Runs the program of the given edition without a window: reads the arguments, runs
// the command they name with a core application (no display needed) and returns its
// exit code.
int RunCommandLine(int argc, char **argv, const TEditionProfile &profile);

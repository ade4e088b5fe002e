#pragma once

struct TEditionProfile;

// Starts the program of the given edition and runs it until its main window closes.
int RunProgram(int argc, char **argv, const TEditionProfile &profile);

#pragma once

// The console companion (NAME.com) started without arguments: starts the window
// program beside it (NAME.exe) on its own and returns at once, so the prompt is free
// again. Returns the exit code: 0 once it started, 1 (with the reason said on
// standard error) when it could not.
int StartWindowProgram(int argc, char **argv);

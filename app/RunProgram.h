#pragma once

struct TEditionProfile;

// Starts the program of the given edition and runs it until its main window closes.
int RunProgram(int argc, char **argv, const TEditionProfile &profile);

// What RunProgram tells the platform before the main window: regional settings, icon,
// title and the desktop entry's name. Needs the application object.
void SetUpApplication(const TEditionProfile &profile);

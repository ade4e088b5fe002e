#include "core/EditionProfile.h"
#include "cli/RunCommandLine.h"
#ifdef CORVANE_CONSOLE_COMPANION
#include "app/WindowProgram.h"
#else
#include "app/RunProgram.h"
#endif

int main(int argc, char **argv)
{
    // Any argument asks for the command line, which runs without a window or a display.
    if (argc > 1)
        return RunCommandLine(argc, argv, Edition2Profile());
#ifdef CORVANE_CONSOLE_COMPANION
    // The prompt's companion has no window of its own: it starts the window program.
    return StartWindowProgram(argc, argv);
#else
    return RunProgram(argc, argv, Edition2Profile());
#endif
}

#include "core/EditionProfile.h"
#include "app/RunProgram.h"
#include "cli/RunCommandLine.h"

int main(int argc, char **argv)
{
    // Any argument asks for the command line, which runs without a window or a display.
    if (argc > 1)
        return RunCommandLine(argc, argv, Edition1Profile());
    return RunProgram(argc, argv, Edition1Profile());
}

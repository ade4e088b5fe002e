#pragma once

// How a command of the command line ends, for the script that called it.
enum TCliExitCode {
    ecDone = 0,     // everything asked was done
    ecFailed = 1,   // something failed: the reason was said, nothing was lost
    ecBadInput = 2, // bad arguments or bad input: the reason was said, nothing was touched
};

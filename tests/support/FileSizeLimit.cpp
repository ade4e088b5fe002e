/*
 * Lowers the soft file-size limit of the whole process for an object's lifetime.
 */
#include "tests/support/FileSizeLimit.h"

#include <csignal>

#ifdef Q_OS_WIN
TFileSizeLimit::TFileSizeLimit(quint64) {}

TFileSizeLimit::~TFileSizeLimit() = default;
#else
TFileSizeLimit::TFileSizeLimit(quint64 bytes)
{
    getrlimit(RLIMIT_FSIZE, &fSaved);
    fSavedHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = fSaved;
    // The hard limit stays, so the destructor can raise the soft one again without special rights.
    limit.rlim_cur = bytes;
    fActive = setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

TFileSizeLimit::~TFileSizeLimit()
{
    setrlimit(RLIMIT_FSIZE, &fSaved);
    std::signal(SIGXFSZ, fSavedHandler);
}
#endif

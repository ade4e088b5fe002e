#pragma once

#include <QtGlobal>

#ifndef Q_OS_WIN
#include <sys/resource.h>
#endif

// A full disk, as far as this process can tell: files cannot grow past the limit.
// SIGXFSZ is ignored, so a write beyond it fails with EFBIG instead of ending the
// process. Undone on destruction. Windows has no limit of this kind for a process:
// there it never becomes active, and the tests that need it skip.
class TFileSizeLimit
{
public:
    explicit TFileSizeLimit(quint64 bytes);
    ~TFileSizeLimit();
    TFileSizeLimit(const TFileSizeLimit &) = delete;
    TFileSizeLimit &operator=(const TFileSizeLimit &) = delete;

    bool Active() const { return fActive; }

private:
#ifndef Q_OS_WIN
    rlimit fSaved{};
    void (*fSavedHandler)(int) = nullptr;
#endif
    bool fActive = false;
};

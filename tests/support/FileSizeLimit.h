#pragma once

#include <sys/resource.h>

// A full disk, as far as this process can tell: files cannot grow past the limit.
// SIGXFSZ is ignored, so a write beyond it fails with EFBIG instead of ending the
// process. Undone on destruction.
class TFileSizeLimit
{
public:
    explicit TFileSizeLimit(rlim_t bytes);
    ~TFileSizeLimit();
    TFileSizeLimit(const TFileSizeLimit &) = delete;
    TFileSizeLimit &operator=(const TFileSizeLimit &) = delete;

    bool Active() const { return fActive; }

private:
    rlimit fSaved{};
    void (*fSavedHandler)(int) = nullptr;
    bool fActive = false;
};

#pragma once

#include <QString>

// An advisory lock on a folder, so that cleaning up what a stopped process left there
// never takes the work files of one that is running: whoever writes work files into the
// folder holds it shared; whoever cleans needs it alone, and cleans nothing otherwise.
// The system lets go of it when the process ends, however it ends. On Windows, where
// folders cannot be locked so, every lock is granted.
class TFolderLock
{
public:
    enum TMode { Shared, AloneIfFree };
    TFolderLock(const QString &folder, TMode mode);
    ~TFolderLock();
    TFolderLock(const TFolderLock &) = delete;
    TFolderLock &operator=(const TFolderLock &) = delete;

    bool Held() const { return fHeld; }

private:
    int fHandle = -1;
    bool fHeld = false;
};

#pragma once

#include <QString>

// An advisory lock on a folder, so that cleaning up what a stopped process left there
// never takes the work files of one that is running: whoever writes work files into the
// folder holds it shared; whoever cleans needs it alone, and cleans nothing otherwise.
// The system lets go of it when the process ends, however it ends. On Windows, where a
// folder itself cannot be locked so, the lock is a byte-range lock on a file in the
// temporary folder named after the folder's identity (its volume and file index), so
// two paths to one folder share it.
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
#ifdef Q_OS_WIN
    void *fLockFile = nullptr;
#else
    int fHandle = -1;
#endif
    bool fHeld = false;
};

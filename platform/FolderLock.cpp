#include "platform/FolderLock.h"

#include <QFile>

#ifndef Q_OS_WIN
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

TFolderLock::TFolderLock(const QString &folder, TMode mode)
{
#ifdef Q_OS_WIN
    Q_UNUSED(folder);
    Q_UNUSED(mode);
    fHeld = true;
#else
    fHandle = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_CLOEXEC | O_DIRECTORY);
    if (fHandle < 0) {
        // A folder that cannot be opened holds no work files we could clean; a writer goes on.
        fHeld = mode == Shared;
        return;
    }
    const int operation = mode == Shared ? LOCK_SH : LOCK_EX | LOCK_NB;
    int result = 0;
    while ((result = ::flock(fHandle, operation)) != 0 && errno == EINTR) {
    }
    // A file system without such locks (some network ones) cannot tell: writers go on, cleaning waits.
    fHeld = result == 0 || (mode == Shared && errno != EWOULDBLOCK);
#endif
}

TFolderLock::~TFolderLock()
{
#ifndef Q_OS_WIN
    if (fHandle >= 0)
        ::close(fHandle);
#endif
}

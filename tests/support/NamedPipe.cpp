#include "tests/support/NamedPipe.h"

#include <QFile>
#include <QString>

#include <chrono>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

TNamedPipe::TNamedPipe(const QString &path, int limitMs)
    : fPath(QFile::encodeName(path))
{
#ifdef Q_OS_WIN
    // Windows keeps its named pipes out of the folders: there is none to make.
    fCreated = false;
#else
    fCreated = ::mkfifo(fPath.constData(), 0644) == 0;
#endif
    if (fCreated)
        fWatchdog = std::thread([this, limitMs] { Watch(limitMs); });
}

TNamedPipe::~TNamedPipe()
{
    {
        const std::lock_guard lock(fMutex);
        fStop = true;
    }
    fWake.notify_all();
    if (fWatchdog.joinable())
        fWatchdog.join();
}

void TNamedPipe::Watch(int limitMs)
{
#ifdef Q_OS_WIN
    Q_UNUSED(limitMs);
#else
    std::unique_lock lock(fMutex);
    if (fWake.wait_for(lock, std::chrono::milliseconds(limitMs), [this] { return fStop; }))
        return;
    // Opening the writing end succeeds only while a reader waits in open(); closing
    // it at once lets that reader go on, to an empty file.
    while (!fWake.wait_for(lock, std::chrono::milliseconds(50), [this] { return fStop; })) {
        const int fd = ::open(fPath.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        struct stat info = {};
        if (fd >= 0 && ::fstat(fd, &info) == 0 && S_ISFIFO(info.st_mode))
            fReleased = true;
        if (fd >= 0)
            ::close(fd);
    }
#endif
}

#pragma once

#include <QByteArray>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

class QString;

// A named pipe (FIFO) made in place of a file, as a stranger's entry in a save
// folder. Code that opens it for reading the ordinary way waits for a writer
// forever; so that such a test fails instead of hanging, a watchdog plays that
// writer after the time limit, again and again until the pipe object goes, and
// Released() then says that someone was stuck on it. Windows has no named pipes in
// its folders: there Created() is false, and the tests that need one skip.
class TNamedPipe
{
public:
    explicit TNamedPipe(const QString &path, int limitMs = 20000);
    ~TNamedPipe();
    TNamedPipe(const TNamedPipe &) = delete;
    TNamedPipe &operator=(const TNamedPipe &) = delete;

    bool Created() const { return fCreated; }
    bool Released() const { return fReleased; }

private:
    void Watch(int limitMs);

    QByteArray fPath;
    bool fCreated = false;
    std::atomic<bool> fReleased{false};
    std::mutex fMutex;
    std::condition_variable fWake;
    bool fStop = false;
    std::thread fWatchdog;
};

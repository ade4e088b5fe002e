#pragma once

#include <QByteArray>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// Compresses files into raw Deflate streams on worker threads, so that the files of
// one archive are compressed side by side while the archive is written one entry
// after the other. The stream is zlib's at level 9 with the window and memory that
// ZIP writers use, so it is the very data a single-threaded writer would store.
//
// Files are taken in the order they were added, and only a few ahead of the oldest
// one the writer has not yet released: whatever the files hold, at most a few per
// worker and about MemoryBudget bytes of them are in memory at once. A file is read
// in pieces, opened as a regular file only (see RegularFile.h); a file whose size
// differs from the size it had when it was added fails. After the first failure the
// workers stop taking files, and Wait() reports it.
class TDeflateWorkers
{
public:
    // Larger files are for the writer's own streaming compression, not for the workers.
    static constexpr qint64 LargestFile = 32 * 1024 * 1024;
    // How many bytes of files may be taken and not yet released.
    static constexpr qint64 MemoryBudget = 64 * 1024 * 1024;

    struct TResult
    {
        QByteArray Data;  // the raw Deflate stream
        quint64 Size = 0; // bytes read and compressed
        quint32 Crc = 0;  // CRC-32 of those bytes
    };

    // finished(file) is called on the worker thread that compressed the file;
    // beforeRead(path) on the worker thread about to open it.
    TDeflateWorkers(const std::function<void(int)> &finished, const std::function<void(const QString &)> &beforeRead);
    ~TDeflateWorkers(); // stops the workers and waits for them
    TDeflateWorkers(const TDeflateWorkers &) = delete;
    TDeflateWorkers &operator=(const TDeflateWorkers &) = delete;

    // Before Start(): a file of size bytes (at most LargestFile); returns its number.
    int Add(const QString &path, qint64 size);
    // Starts up to workers threads (at least one) on the files added.
    void Start(int workers);
    // Waits until the file is compressed. False, with the reason, once any file has
    // failed: then the reason is that of the first failing file in the order added.
    bool Wait(int file, QString *error);
    // After Wait() returned true, until Release().
    const TResult &Result(int file) const;
    // The file's data is no longer needed: its memory goes and later files may start.
    void Release(int file);
    // Whether a file has failed; if so, waits for the files still running and gives
    // the reason as Wait() does.
    bool Failed(QString *error);
    // Stops the workers as soon as each has read its current piece, and waits for them.
    void Stop();

private:
    enum class TState { Waiting, Running, Done, Failed, Released };
    struct TFile
    {
        QString Path;
        qint64 Size = 0;
        TState State = TState::Waiting;
        TResult Result;
        QString Error; // set under the lock
    };

    void Work();
    bool Admitted() const;
    bool Compress(TFile &file, QByteArray &piece, void *stream, QString *error);
    QString FirstFailure() const;

    std::function<void(int)> fFinished;
    std::function<void(const QString &)> fBeforeRead;
    std::vector<TFile> fFiles;
    std::vector<std::thread> fThreads;
    int fMaxInFlight = 1;
    mutable std::mutex fLock;
    std::condition_variable fChanged; // a file was taken, finished, failed or released; or stop
    int fNext = 0;                    // the next file to take
    int fInFlight = 0;                // taken and not released
    qint64 fInFlightBytes = 0;        // their sizes
    int fRunning = 0;
    std::atomic<bool> fStop = false; // also read by a worker between two pieces
    bool fFailed = false;
};

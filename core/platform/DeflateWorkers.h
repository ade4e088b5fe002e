#pragma once

#include <QByteArray>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

struct libdeflate_compressor;

// Compresses files into raw Deflate streams on worker threads, so that the files of
// one archive are compressed side by side while the archive is written one entry
// after the other. The stream is libdeflate's at Level, made from the whole file at
// once; it depends on the file's bytes alone, never on the thread or the timing. A
// file whose stream would not be shorter than the file is kept as it is, to be stored.
//
// Files are taken in the order they were added, and only a few ahead of the oldest
// one the writer has not yet released: whatever the files hold, at most a few per
// worker and about MemoryBudget bytes of them are in memory at once (a file being
// compressed counts twice, its bytes and the room for its stream). A file is read
// in pieces, opened as a regular file only (see RegularFile.h); a file whose size
// differs from the size it had when it was added fails. After the first failure the
// workers stop taking files, and Wait() reports it.
class TDeflateWorkers
{
public:
    // Larger files are for the writer's own streaming compression, not for the workers.
    static constexpr qint64 LargestFile = 32 * 1024 * 1024;
    // How many bytes the files taken and not yet released may hold.
    static constexpr qint64 MemoryBudget = 64 * 1024 * 1024;
    // libdeflate's level (1 fastest ... 12 smallest). With 8, on two cores, the whole
    // backup (reading back included) of bench_backup's savegames takes about 0.4 of
    // zip -9's time, into 0.5 to 4 % less than zip's size. 7 is faster still but 0.4 %
    // larger than zip on text records mixed with random bytes (6: 0.8 %); 9 takes half
    // of zip's time there, 10 and above more than zip's (except on binary savegames,
    // where zip itself is slow).
    static constexpr int Level = 8;

    struct TResult
    {
        QByteArray Data;     // the raw Deflate stream, or the file's bytes when Stored
        bool Stored = false; // the stream would not have been shorter than the file
        quint64 Size = 0;    // bytes read and compressed
        quint32 Crc = 0;     // CRC-32 of those bytes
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
        QString Error;   // set under the lock
        qint64 Held = 0; // the bytes it counts against the budget, under the lock
    };

    void Work();
    bool Admitted() const;
    bool Compress(TFile &file, libdeflate_compressor *compressor, QString *error);
    void LetGo(TFile &file); // its memory goes; under the lock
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
    qint64 fHeldBytes = 0;            // what the files taken hold, until their memory goes
    int fRunning = 0;
    std::atomic<bool> fStop = false; // also read by a worker between two pieces
    bool fFailed = false;
};

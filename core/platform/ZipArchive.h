#pragma once

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

typedef struct zip zip_t;
typedef struct zip_source zip_source_t;
class TDeflateWorkers;

// How an archive's entries are compressed. The program keeps the defaults; tests and
// benchmarks choose the number of workers and look in as each file is about to be read.
struct TZipWriteOptions
{
    int Workers = 0; // threads that compress; 0: one per core (QThread::idealThreadCount())
    std::function<void(const QString &path)> BeforeRead; // on the thread about to open the file
};

// A ZIP archive written through libzip. Open() opens an existing archive or
// starts a new one; each Add() stages one addition (the files under their plain
// names, best compression, exact modification times); Close() writes everything at once, beside the old
// archive and renamed over it, so a failure leaves the old archive as it was
// and no half-written one behind. Files are read only as regular files, and
// never in a way that waits on a pipe (see RegularFile.h), both when the archive
// is written and when it is read back. Failures carry a readable reason.
//
// While Close() writes the entries in order, worker threads compress the files
// ahead of it (see DeflateWorkers.h) and libzip copies their finished data, Deflate
// or, for a file that does not shrink, stored; a file too large for the workers is
// compressed by libzip as it is written, with zlib's strongest Deflate. Neither
// depends on the number of workers or their timing, so neither does the archive.
class TZipArchive
{
public:
    explicit TZipArchive(const TZipWriteOptions &options = {});
    ~TZipArchive(); // an archive not closed is discarded
    TZipArchive(const TZipArchive &) = delete;
    TZipArchive &operator=(const TZipArchive &) = delete;

    bool Open(const QString &path);
    bool Add(const QStringList &paths);
    // progress(n): all files of n additions are compressed. Called from the threads
    // that compress, one call at a time, with n rising; first with the additions
    // that had nothing to compress.
    bool Close(const std::function<void(int)> &progress = {});
    const QString &ErrorText() const { return fError; }

    // Reads the archive back: every (entry name, file path) pair must be an entry
    // whose data decompresses to the file's size and checksum as the file is now.
    static bool Verify(const QString &archivePath, const QList<QPair<QString, QString>> &entries, QString *error);

private:
    bool Fail(const QString &what);
    // modified: the file's time, in seconds since 1970, as its source states it.
    // index: the entry's index once added.
    zip_source_t *NewSource(const QString &path, int addition, quint64 index, bool *streamed, qint64 *modified);
    void FileCompressed(int addition); // from any thread

    TZipWriteOptions fOptions;
    zip_t *fZip = nullptr;
    QString fPath;
    QString fError;
    QString fSourceError;           // why a file could not be read while the archive was written
    QHash<QString, QString> fAdded; // entry name -> file, of this writing
    std::unique_ptr<TDeflateWorkers> fWorkers;
    std::vector<int> fWorkerAddition; // the addition of each file the workers compress
    std::mutex fProgressLock;
    std::vector<int> fRemaining; // per addition, its files not yet compressed
    int fAdditionsDone = 0;
    std::function<void(int)> fProgress;
};

#include "core/platform/DeflateWorkers.h"

#include "core/platform/RegularFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <libdeflate.h>

#include <algorithm>
#include <new>

namespace {
const qint64 PieceSize = 1 << 20;

QString OutOfMemory(const QString &path)
{
    return QCoreApplication::translate("Core", "Cannot compress \"%1\": out of memory")
        .arg(QDir::toNativeSeparators(path));
}
} // namespace

TDeflateWorkers::TDeflateWorkers(const std::function<void(int)> &finished,
                                 const std::function<void(const QString &)> &beforeRead)
    : fFinished(finished)
    , fBeforeRead(beforeRead)
{
}

TDeflateWorkers::~TDeflateWorkers()
{
    Stop();
}

int TDeflateWorkers::Add(const QString &path, qint64 size)
{
    fFiles.push_back({path, size, TState::Waiting, {}, {}, 0});
    return int(fFiles.size()) - 1;
}

void TDeflateWorkers::Start(int workers)
{
    const int count = std::clamp(workers, 1, std::max(1, int(fFiles.size())));
    // A few files per worker: one being compressed, the others done and waiting for the
    // writer, so that a worker rarely idles while the writer copies.
    fMaxInFlight = 3 * count;
    for (int i = 0; i < count; ++i)
        fThreads.emplace_back(&TDeflateWorkers::Work, this);
}

bool TDeflateWorkers::Admitted() const
{
    if (fNext >= int(fFiles.size()))
        return false;
    // The oldest file not released always goes, so the writer never waits for nothing.
    // While it is compressed a file holds its bytes and the room for its stream.
    return fInFlight == 0 ||
           (fInFlight < fMaxInFlight && fHeldBytes + 2 * fFiles[std::size_t(fNext)].Size <= MemoryBudget);
}

void TDeflateWorkers::Work()
{
    libdeflate_compressor *compressor = libdeflate_alloc_compressor(Level);
    std::unique_lock lock(fLock);
    for (;;) {
        fChanged.wait(lock, [this] {
            // A file let go of before it was taken (its entry was dropped) is not compressed at all.
            while (fNext < int(fFiles.size()) && fFiles[std::size_t(fNext)].State == TState::Released)
                ++fNext;
            return fStop || fFailed || fNext >= int(fFiles.size()) || Admitted();
        });
        if (fStop || fFailed || fNext >= int(fFiles.size()))
            break;
        const int number = fNext++;
        TFile &file = fFiles[std::size_t(number)];
        file.State = TState::Running;
        file.Held = 2 * file.Size;
        ++fInFlight;
        fHeldBytes += file.Held;
        ++fRunning;
        lock.unlock();
        QString error;
        bool compressed = false;
        try {
            if (compressor)
                compressed = Compress(file, compressor, &error);
            else
                error = OutOfMemory(file.Path);
        } catch (const std::bad_alloc &) {
            // A thread must not end the program: the backup fails instead, and says why.
            error = OutOfMemory(file.Path);
        }
        if (compressed && fFinished)
            fFinished(number);
        lock.lock();
        --fRunning;
        if (!compressed || file.State == TState::Released) { // failed, or let go of by the writer while it ran
            LetGo(file);
        } else {
            fHeldBytes += file.Result.Data.size() - file.Held;
            file.Held = file.Result.Data.size();
        }
        if (file.State != TState::Released)
            file.State = compressed ? TState::Done : TState::Failed;
        if (!error.isEmpty()) {
            file.Error = error;
            fFailed = true;
        }
        fChanged.notify_all();
    }
    lock.unlock();
    libdeflate_free_compressor(compressor);
}

bool TDeflateWorkers::Compress(TFile &file, libdeflate_compressor *compressor, QString *error)
{
    if (fBeforeRead)
        fBeforeRead(file.Path);
    const std::unique_ptr<QFile> input = OpenRegularFile(file.Path, error);
    if (!input)
        return false;
    // The whole file, for libdeflate compresses a buffer at once; read in pieces, so that
    // a stop is seen between them. One byte more than expected shows a file that grew.
    QByteArray bytes(file.Size + 1, Qt::Uninitialized);
    quint32 crc = 0;
    qint64 total = 0;
    for (;;) {
        if (fStop)
            return false;
        const qint64 n = input->read(bytes.data() + total, std::min(PieceSize, file.Size + 1 - total));
        if (n < 0) {
            *error = QCoreApplication::translate("Core", "Cannot read \"%1\": %2")
                         .arg(QDir::toNativeSeparators(file.Path), input->errorString());
            return false;
        }
        // The checksum of exactly the bytes that go into the stream.
        crc = libdeflate_crc32(crc, bytes.constData() + total, std::size_t(n));
        total += n;
        if (total > file.Size || (n == 0 && total != file.Size)) {
            *error = QCoreApplication::translate("Core", "\"%1\" changed while it was archived")
                         .arg(QDir::toNativeSeparators(file.Path));
            return false;
        }
        if (n == 0)
            break;
    }
    bytes.truncate(total);
    TResult &result = file.Result;
    result.Size = quint64(total);
    result.Crc = crc;
    // Room for a stream shorter than the file only: a file that does not shrink is
    // stored as it is, as zip does, and libdeflate says so by finding no room.
    QByteArray stream(std::max<qint64>(total - 1, 0), Qt::Uninitialized);
    const std::size_t length = libdeflate_deflate_compress(compressor, bytes.constData(), std::size_t(total),
                                                           stream.data(), std::size_t(stream.size()));
    if (length == 0) {
        stream = QByteArray();
        result.Data = std::move(bytes);
        result.Stored = true;
        return true;
    }
    // The file's bytes go before the stream is trimmed to its length, which copies it.
    bytes = QByteArray();
    stream.truncate(qsizetype(length));
    stream.squeeze();
    result.Data = std::move(stream);
    return true;
}

void TDeflateWorkers::LetGo(TFile &file)
{
    file.Result.Data = QByteArray();
    fHeldBytes -= file.Held;
    file.Held = 0;
}

bool TDeflateWorkers::Wait(int file, QString *error)
{
    std::unique_lock lock(fLock);
    const TFile &wanted = fFiles[std::size_t(file)];
    // Once a file failed, the files still running may fail too: wait for them, so the
    // first failing file is the one reported, whichever thread came first.
    fChanged.wait(lock, [&] { return (fFailed && fRunning == 0) || (!fFailed && wanted.State == TState::Done); });
    if (fFailed) {
        *error = FirstFailure();
        return false;
    }
    return true;
}

const TDeflateWorkers::TResult &TDeflateWorkers::Result(int file) const
{
    return fFiles[std::size_t(file)].Result;
}

void TDeflateWorkers::Release(int file)
{
    std::lock_guard lock(fLock);
    TFile &released = fFiles[std::size_t(file)];
    if (released.State == TState::Released)
        return;
    if (released.State == TState::Waiting) {
        released.State = TState::Released;
        return;
    }
    // A file still running keeps its data until its worker lets go of it.
    if (released.State != TState::Running)
        LetGo(released);
    released.State = TState::Released;
    --fInFlight;
    fChanged.notify_all();
}

bool TDeflateWorkers::Failed(QString *error)
{
    std::unique_lock lock(fLock);
    if (!fFailed)
        return false;
    fChanged.wait(lock, [this] { return fRunning == 0; });
    *error = FirstFailure();
    return true;
}

QString TDeflateWorkers::FirstFailure() const
{
    for (const TFile &file : fFiles)
        if (!file.Error.isEmpty())
            return file.Error;
    return QString();
}

void TDeflateWorkers::Stop()
{
    {
        std::lock_guard lock(fLock);
        fStop = true;
        fChanged.notify_all();
    }
    for (std::thread &thread : fThreads)
        thread.join();
    fThreads.clear();
}

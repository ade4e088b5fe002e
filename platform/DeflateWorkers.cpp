#include "platform/DeflateWorkers.h"

#include "platform/RegularFile.h"

#include <QDir>
#include <QFile>

#include <zlib.h>

#include <algorithm>
#include <new>

namespace {
const qint64 PieceSize = 1 << 20;

// Deflate as ZIP writers call it: level 9, a raw stream with the full window, the most memory.
bool InitStream(z_stream *stream)
{
    *stream = {};
    return deflateInit2(stream, 9, Z_DEFLATED, -MAX_WBITS, MAX_MEM_LEVEL, Z_DEFAULT_STRATEGY) == Z_OK;
}

QString OutOfMemory(const QString &path)
{
    return QStringLiteral("Cannot compress \"%1\": out of memory").arg(QDir::toNativeSeparators(path));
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
    fFiles.push_back({path, size, TState::Waiting, {}, {}});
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
    return fInFlight == 0 ||
           (fInFlight < fMaxInFlight && fInFlightBytes + fFiles[std::size_t(fNext)].Size <= MemoryBudget);
}

void TDeflateWorkers::Work()
{
    z_stream stream;
    const bool ready = InitStream(&stream);
    QByteArray piece(PieceSize, Qt::Uninitialized);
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
        ++fInFlight;
        fInFlightBytes += file.Size;
        ++fRunning;
        lock.unlock();
        QString error;
        bool compressed = false;
        try {
            if (ready)
                compressed = Compress(file, piece, &stream, &error);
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
        if (!compressed || file.State == TState::Released) // failed, or let go of by the writer while it ran
            file.Result.Data = QByteArray();
        if (file.State != TState::Released)
            file.State = compressed ? TState::Done : TState::Failed;
        if (!error.isEmpty()) {
            file.Error = error;
            fFailed = true;
        }
        fChanged.notify_all();
    }
    lock.unlock();
    if (ready)
        deflateEnd(&stream);
}

bool TDeflateWorkers::Compress(TFile &file, QByteArray &piece, void *state, QString *error)
{
    auto *stream = static_cast<z_stream *>(state);
    if (fBeforeRead)
        fBeforeRead(file.Path);
    const std::unique_ptr<QFile> input = OpenRegularFile(file.Path, error);
    if (!input)
        return false;
    deflateReset(stream);
    TResult &result = file.Result;
    // Room for the whole stream; what is left over is given back at the end.
    result.Data.resize(qsizetype(deflateBound(stream, uLong(file.Size))));
    stream->next_out = reinterpret_cast<Bytef *>(result.Data.data());
    stream->avail_out = uInt(result.Data.size());
    uLong crc = crc32(0L, Z_NULL, 0);
    qint64 total = 0;
    int status = Z_OK;
    while (status != Z_STREAM_END) {
        if (fStop)
            return false;
        // One byte more than expected shows a file that grew.
        const qint64 n = input->read(piece.data(), std::min<qint64>(piece.size(), file.Size + 1 - total));
        if (n < 0) {
            *error =
                QStringLiteral("Cannot read \"%1\": %2").arg(QDir::toNativeSeparators(file.Path), input->errorString());
            return false;
        }
        total += n;
        if (total > file.Size || (n == 0 && total != file.Size)) {
            *error = QStringLiteral("\"%1\" changed while it was archived").arg(QDir::toNativeSeparators(file.Path));
            return false;
        }
        // The checksum of exactly the bytes that go into the stream.
        crc = crc32(crc, reinterpret_cast<const Bytef *>(piece.constData()), uInt(n));
        stream->next_in = reinterpret_cast<Bytef *>(piece.data());
        stream->avail_in = uInt(n);
        const int flush = n == 0 ? Z_FINISH : Z_NO_FLUSH;
        do {
            if (stream->avail_out == 0) {
                // deflateBound leaves room enough for these flushes; should it not, grow.
                const qsizetype used = result.Data.size();
                result.Data.resize(used + PieceSize);
                stream->next_out = reinterpret_cast<Bytef *>(result.Data.data() + used);
                stream->avail_out = uInt(PieceSize);
            }
            status = deflate(stream, flush);
        } while (status == Z_OK && (stream->avail_in > 0 || flush == Z_FINISH));
        if (status != Z_OK && status != Z_STREAM_END) {
            *error = QStringLiteral("Cannot compress \"%1\"").arg(QDir::toNativeSeparators(file.Path));
            return false;
        }
    }
    result.Data.resize(qsizetype(stream->total_out));
    result.Data.squeeze();
    result.Size = quint64(total);
    result.Crc = quint32(crc);
    return true;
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
        released.Result.Data = QByteArray();
    released.State = TState::Released;
    --fInFlight;
    fInFlightBytes -= released.Size;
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

#include "core/platform/ZipArchive.h"

#include "core/platform/DeflateWorkers.h"
#include "core/platform/FileChecksum.h"
#include "core/platform/RegularFile.h"
#include "core/platform/ZipCommon.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <zip.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <new>
#include <thread>
#include <utility>
#include <vector>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

namespace {
// General purpose bits 1 and 2 of a Deflate entry say how hard it was compressed, as
// zip sets them from its levels: 8 and above maximum, 3 to 7 normal, 2 fast, 1 super
// fast. libzip marks its own level 9 maximum too.
const zip_uint16_t DeflateLevelBits = 0x0006;
const zip_uint16_t DeflateVersionNeeded = 20; // ZIP 2.0

zip_uint16_t DeflateLevelFlags(int level)
{
    if (level >= 8)
        return 0x0002;
    if (level >= 3)
        return 0x0000;
    return level == 2 ? 0x0004 : 0x0006;
}

// What an entry's data source knows of its file, taken when the file is added.
struct TFileFacts
{
    zip_stat_t Stat;                  // size and modification time
    zip_file_attributes_t Attributes; // the file's mode, kept in the entry as zip -9 keeps it
};

// The Unix mode in the high half of the external attributes, the DOS read-only bit in the low one.
void SetUnixMode(zip_file_attributes_t &attributes, zip_uint32_t mode, bool readOnly)
{
    attributes.valid |= ZIP_FILE_ATTRIBUTES_HOST_SYSTEM | ZIP_FILE_ATTRIBUTES_EXTERNAL_FILE_ATTRIBUTES;
    attributes.host_system = ZIP_OPSYS_UNIX;
    attributes.external_file_attributes = (mode << 16) | (readOnly ? 1 : 0);
}

TFileFacts FileFacts(const QString &path)
{
    TFileFacts facts;
    zip_stat_init(&facts.Stat);
    facts.Stat.valid = ZIP_STAT_SIZE | ZIP_STAT_MTIME;
    zip_file_attributes_init(&facts.Attributes);
#ifdef Q_OS_WIN
    const QFileInfo info(path);
    facts.Stat.size = zip_uint64_t(info.size());
    facts.Stat.mtime = time_t(info.lastModified().toSecsSinceEpoch());
    // The mode Windows' own C runtime gives a file, so an archive says the same of a
    // read-only savegame wherever it was made.
    const bool readOnly = !(info.permissions() & QFileDevice::WriteOwner);
    SetUnixMode(facts.Attributes, readOnly ? 0100444 : 0100666, readOnly);
#else
    // One look at the file for its size, time and mode.
    struct stat file = {};
    if (::stat(QFile::encodeName(path).constData(), &file) == 0) {
        facts.Stat.size = zip_uint64_t(file.st_size);
        facts.Stat.mtime = file.st_mtime;
        SetUnixMode(facts.Attributes, zip_uint32_t(file.st_mode), !(file.st_mode & S_IWUSR));
    }
#endif
    return facts;
}

// What the data sources of one archive share while it is written.
struct TWriting
{
    QString *Reason; // where a failure is explained, in the archive's own words
    TDeflateWorkers *Workers;
    const std::function<void(const QString &)> *BeforeRead;
};

zip_int64_t SourceFailure(const TWriting &writing, zip_error_t *error, int code, const QString &reason)
{
    *writing.Reason = reason;
    zip_error_set(error, code, 0);
    return -1;
}

// The commands that both kinds of source answer alike, from what they know of the file.
zip_int64_t AnswerFromFacts(const TFileFacts &facts, zip_error_t *error, void *data, zip_uint64_t length,
                            zip_source_cmd_t command)
{
    switch (command) {
    case ZIP_SOURCE_STAT: {
        auto *stat = ZIP_SOURCE_GET_ARGS(zip_stat_t, data, length, error);
        if (!stat)
            return -1;
        *stat = facts.Stat;
        return sizeof(*stat);
    }
    case ZIP_SOURCE_GET_FILE_ATTRIBUTES: {
        auto *attributes = ZIP_SOURCE_GET_ARGS(zip_file_attributes_t, data, length, error);
        if (!attributes)
            return -1;
        *attributes = facts.Attributes;
        return sizeof(*attributes);
    }
    case ZIP_SOURCE_ERROR:
        return zip_error_to_data(error, data, length);
    case ZIP_SOURCE_SUPPORTS:
        return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                                              ZIP_SOURCE_GET_FILE_ATTRIBUTES, ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
    default:
        zip_error_set(error, ZIP_ER_OPNOTSUPP, 0);
        return -1;
    }
}

// A file too large for the workers, for libzip to compress as it writes the entry. The
// file is opened only then, as a regular file or not at all: a pipe put in its place
// cannot stall the archive. It is read in pieces and must keep the size it was added with.
struct TFileSource
{
    QString Path;
    TWriting Writing;
    TFileFacts Facts;
    std::function<void()> Compressed; // called once all of the file went into the stream
    std::unique_ptr<QFile> File;
    qint64 Read = 0;
    zip_error_t Error;
};

zip_int64_t ReadFileSource(void *state, void *data, zip_uint64_t length, zip_source_cmd_t command)
{
    auto *source = static_cast<TFileSource *>(state);
    switch (command) {
    case ZIP_SOURCE_OPEN: {
        if (*source->Writing.BeforeRead)
            (*source->Writing.BeforeRead)(source->Path);
        QString reason;
        source->File = OpenRegularFile(source->Path, &reason);
        if (!source->File)
            return SourceFailure(source->Writing, &source->Error, ZIP_ER_OPEN, reason);
        source->Read = 0;
        return 0;
    }
    case ZIP_SOURCE_READ: {
        // A file that failed on a worker ends the writing: this one need not be finished.
        QString failure;
        if (source->Writing.Workers->Failed(&failure))
            return SourceFailure(source->Writing, &source->Error, ZIP_ER_READ, failure);
        const qint64 expected = qint64(source->Facts.Stat.size);
        // One byte more than expected shows a file that grew.
        const qint64 wanted = std::min({qint64(std::min<zip_uint64_t>(length, 1 << 30)), expected + 1 - source->Read});
        const qint64 n = source->File->read(static_cast<char *>(data), wanted);
        if (n < 0)
            return SourceFailure(source->Writing, &source->Error, ZIP_ER_READ,
                                 QCoreApplication::translate("Core", "Cannot read \"%1\": %2")
                                     .arg(QDir::toNativeSeparators(source->Path), source->File->errorString()));
        source->Read += n;
        if (source->Read > expected || (n == 0 && source->Read != expected))
            return SourceFailure(source->Writing, &source->Error, ZIP_ER_READ,
                                 QCoreApplication::translate("Core", "\"%1\" changed while it was archived")
                                     .arg(QDir::toNativeSeparators(source->Path)));
        if (n == 0 && source->Compressed)
            std::exchange(source->Compressed, nullptr)();
        return n;
    }
    case ZIP_SOURCE_CLOSE:
        source->File.reset();
        return 0;
    case ZIP_SOURCE_FREE:
        zip_error_fini(&source->Error);
        delete source;
        return 0;
    default:
        return AnswerFromFacts(source->Facts, &source->Error, data, length, command);
    }
}

// A file that a worker compresses. Its stat waits for the worker and then states the
// method, both sizes and the checksum: libzip copies the data into the archive as it
// is. The data goes once it is copied.
struct TDeflatedSource
{
    int File; // its number among the workers' files
    TWriting Writing;
    TFileFacts Facts;
    zip_t *Zip;
    zip_uint64_t Index; // of its entry
    bool Ready = false;
    const QByteArray *Data = nullptr;
    qsizetype Position = 0;
    zip_error_t Error;
};

zip_int64_t WaitForWorker(TDeflatedSource *source)
{
    if (source->Ready)
        return 0;
    QString reason;
    if (!source->Writing.Workers->Wait(source->File, &reason))
        return SourceFailure(source->Writing, &source->Error, ZIP_ER_READ, reason);
    const TDeflateWorkers::TResult &result = source->Writing.Workers->Result(source->File);
    zip_stat_t &stat = source->Facts.Stat;
    stat.size = result.Size; // what the worker read, which is the size the file was added with
    stat.comp_size = zip_uint64_t(result.Data.size());
    stat.crc = result.Crc;
    stat.comp_method = result.Stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE;
    stat.encryption_method = ZIP_EM_NONE;
    stat.valid |= ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE | ZIP_STAT_COMP_METHOD | ZIP_STAT_CRC | ZIP_STAT_ENCRYPTION_METHOD;
    zip_file_attributes_t &attributes = source->Facts.Attributes;
    if (result.Stored) {
        // libzip takes an entry's method from the entry, not from its source, and
        // would deflate stored data itself. It asks for this stat before it looks at
        // the method, so the entry becomes stored here, once the worker has decided.
        if (zip_set_file_compression(source->Zip, source->Index, ZIP_CM_STORE, 0) != 0)
            return SourceFailure(source->Writing, &source->Error, ZIP_ER_INTERNAL,
                                 ZipErrorText(zip_get_error(source->Zip)));
    } else {
        attributes.valid |= ZIP_FILE_ATTRIBUTES_VERSION_NEEDED | ZIP_FILE_ATTRIBUTES_GENERAL_PURPOSE_BIT_FLAGS;
        attributes.version_needed = DeflateVersionNeeded;
        attributes.general_purpose_bit_mask = DeflateLevelBits;
        attributes.general_purpose_bit_flags = DeflateLevelFlags(TDeflateWorkers::Level);
    }
    source->Ready = true;
    return 0;
}

zip_int64_t ReadDeflatedSource(void *state, void *data, zip_uint64_t length, zip_source_cmd_t command)
{
    auto *source = static_cast<TDeflatedSource *>(state);
    switch (command) {
    case ZIP_SOURCE_OPEN:
        if (WaitForWorker(source) < 0)
            return -1;
        source->Data = &source->Writing.Workers->Result(source->File).Data;
        source->Position = 0;
        return 0;
    case ZIP_SOURCE_READ: {
        const auto n = qsizetype(std::min<zip_uint64_t>(length, zip_uint64_t(source->Data->size() - source->Position)));
        std::memcpy(data, source->Data->constData() + source->Position, std::size_t(n));
        source->Position += n;
        return n;
    }
    case ZIP_SOURCE_CLOSE:
        source->Data = nullptr;
        source->Writing.Workers->Release(source->File);
        return 0;
    case ZIP_SOURCE_STAT:
    case ZIP_SOURCE_GET_FILE_ATTRIBUTES: // the level bits, or none for a stored entry
        if (WaitForWorker(source) < 0)
            return -1;
        return AnswerFromFacts(source->Facts, &source->Error, data, length, command);
    case ZIP_SOURCE_FREE:
        source->Writing.Workers->Release(source->File);
        zip_error_fini(&source->Error);
        delete source;
        return 0;
    default:
        return AnswerFromFacts(source->Facts, &source->Error, data, length, command);
    }
}
} // namespace

TZipArchive::TZipArchive(const TZipWriteOptions &options)
    : fOptions(options)
    , fWorkers(std::make_unique<TDeflateWorkers>(
          [this](int file) { FileCompressed(fWorkerAddition[std::size_t(file)]); }, options.BeforeRead))
{
}

TZipArchive::~TZipArchive()
{
    // The sources go first: they let go of the workers' data.
    if (fZip)
        zip_discard(fZip);
    fWorkers.reset();
}

bool TZipArchive::Fail(const QString &what)
{
    fError = QStringLiteral("%1 (%2)").arg(what, QDir::toNativeSeparators(fPath));
    return false;
}

bool TZipArchive::Open(const QString &path)
{
    fPath = path;
    QString reason;
    fZip = OpenCheckedZip(path, ZIP_CREATE, &reason);
    if (!fZip)
        return Fail(QCoreApplication::translate("Core", "Cannot open the archive: %1").arg(reason));
    return true;
}

zip_source_t *TZipArchive::NewSource(const QString &path, int addition, quint64 index, bool *streamed, qint64 *modified)
{
    const TFileFacts facts = FileFacts(path);
    *modified = qint64(facts.Stat.mtime);
    const TWriting writing{&fSourceError, fWorkers.get(), &fOptions.BeforeRead};
    const auto size = qint64(facts.Stat.size);
    *streamed = size > TDeflateWorkers::LargestFile;
    if (*streamed) {
        auto *source =
            new TFileSource{path, writing, facts, [this, addition] { FileCompressed(addition); }, nullptr, 0, {}};
        zip_error_init(&source->Error);
        zip_source_t *created = zip_source_function(fZip, ReadFileSource, source);
        if (!created) {
            zip_error_fini(&source->Error);
            delete source;
        }
        return created;
    }
    auto *source = new TDeflatedSource{
        fWorkers->Add(path, size), writing, facts, fZip, zip_uint64_t(index), false, nullptr, 0, {}};
    fWorkerAddition.push_back(addition);
    zip_error_init(&source->Error);
    zip_source_t *created = zip_source_function(fZip, ReadDeflatedSource, source);
    if (!created) {
        fWorkers->Release(source->File);
        zip_error_fini(&source->Error);
        delete source;
    }
    return created;
}

bool TZipArchive::Add(const QStringList &paths)
{
    const int addition = int(fRemaining.size());
    fRemaining.push_back(0);
    for (const QString &path : paths) {
        const QString entryName = QFileInfo(path).fileName();
        const QByteArray name = entryName.toUtf8();
        const auto added = fAdded.constFind(entryName);
        if (added != fAdded.cend()) {
            // Staged already in this writing: the same file is archived once.
            if (*added == path)
                continue;
            return Fail(QCoreApplication::translate("Core", "The archive already holds another file named \"%1\"")
                            .arg(entryName));
        }
        const zip_int64_t existing = zip_name_locate(fZip, name.constData(), ZIP_FL_ENC_UTF_8);
        if (existing >= 0) {
            // The same file archived before (two backups in one second) is kept as it
            // is; another file under that name would replace it, and so is refused.
            zip_stat_t stat;
            quint64 size = 0;
            quint32 crc = 0;
            QString error;
            if (!FileChecksum(path, &size, &crc, &error))
                return Fail(error);
            if (zip_stat_index(fZip, zip_uint64_t(existing), ZIP_FL_UNCHANGED, &stat) == 0 && stat.size == size &&
                stat.crc == crc)
                continue;
            return Fail(QCoreApplication::translate("Core", "The archive already holds another file named \"%1\"")
                            .arg(entryName));
        }
        bool streamed = false;
        qint64 modified = 0;
        // A new entry comes after all others: its source learns its index before it is added.
        const zip_int64_t next = zip_get_num_entries(fZip, 0);
        zip_source_t *source = NewSource(path, addition, quint64(next), &streamed, &modified);
        if (!source)
            return Fail(QCoreApplication::translate("Core", "Cannot add \"%1\": %2")
                            .arg(QDir::toNativeSeparators(path), ZipErrorText(zip_get_error(fZip))));
        const zip_int64_t index = zip_file_add(fZip, name.constData(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            zip_source_free(source);
            return Fail(QCoreApplication::translate("Core", "Cannot add \"%1\": %2")
                            .arg(QDir::toNativeSeparators(path), ZipErrorText(zip_get_error(fZip))));
        }
        fAdded.insert(entryName, path);
        ++fRemaining.back();
        if (index != next)
            return Fail(QCoreApplication::translate("Core", "Cannot add \"%1\": the archive placed it unexpectedly")
                            .arg(QDir::toNativeSeparators(path)));
        // Deflate, which every ZIP reader takes. A worker's data is Deflate or stored
        // already; the entry keeps libzip's default so that it is copied as it is. A
        // file too large for the workers gets libzip's strongest Deflate as it is written.
        if (streamed)
            zip_set_file_compression(fZip, zip_uint64_t(index), ZIP_CM_DEFLATE, 9);
        // libzip keeps only the DOS time: local, in steps of two seconds. The extended
        // timestamp beside it brings the file's exact time back on any computer.
        if (modified >= 0 && modified <= qint64(0xFFFFFFFFu)) {
            const auto t = quint32(modified);
            const zip_uint8_t field[5] = {1, zip_uint8_t(t), zip_uint8_t(t >> 8), zip_uint8_t(t >> 16),
                                          zip_uint8_t(t >> 24)};
            zip_file_extra_field_set(fZip, zip_uint64_t(index), ExtendedTimestampId, ZIP_EXTRA_FIELD_NEW, field,
                                     sizeof field, ZIP_FL_LOCAL | ZIP_FL_CENTRAL);
        }
    }
    return true;
}

void TZipArchive::FileCompressed(int addition)
{
    std::lock_guard lock(fProgressLock);
    if (--fRemaining[std::size_t(addition)] == 0) {
        ++fAdditionsDone;
        if (fProgress)
            fProgress(fAdditionsDone);
    }
}

bool TZipArchive::Close(const std::function<void(int)> &progress)
{
    {
        std::lock_guard lock(fProgressLock);
        fProgress = progress;
        fAdditionsDone = int(std::count(fRemaining.cbegin(), fRemaining.cend(), 0));
        if (fProgress)
            fProgress(fAdditionsDone);
    }
    // zip_close asks for the entries in order; the workers run ahead of it.
    fWorkers->Start(fOptions.Workers > 0 ? fOptions.Workers : QThread::idealThreadCount());
    const bool closed = zip_close(fZip) == 0;
    fWorkers->Stop();
    if (closed) {
        fZip = nullptr;
        return true;
    }
    // A savegame that could not be read says more than libzip's code for it.
    const QString reason = fSourceError.isEmpty() ? ZipErrorText(zip_get_error(fZip)) : fSourceError;
    zip_discard(fZip);
    fZip = nullptr;
    return Fail(QCoreApplication::translate("Core", "Cannot write the archive: %1").arg(reason));
}

namespace {
// Makes index the first failure known to every thread, unless an earlier one is.
void LowerFirstFailure(std::atomic<qsizetype> &firstFailure, qsizetype index)
{
    qsizetype seen = firstFailure;
    while (index < seen && !firstFailure.compare_exchange_weak(seen, index)) {
    }
}

// Checks the next unclaimed entry, and the next, against its own handle on the archive.
// Entries are claimed one by one rather than split in fixed shares, since a savegame and
// its screenshot differ much in size. Stops at the first mismatch, or once another
// thread has failed at an earlier entry; gives the index of its failure, or -1.
qsizetype VerifyShare(const QString &archivePath, const QList<QPair<QString, QString>> &entries,
                      std::atomic<qsizetype> &next, std::atomic<qsizetype> &firstFailure, QString *error)
{
    QString reason;
    zip_t *zip = OpenCheckedZip(archivePath, ZIP_RDONLY, &reason);
    if (!zip) {
        *error = QCoreApplication::translate("Core", "Cannot read the archive back: %1 (%2)")
                     .arg(reason, QDir::toNativeSeparators(archivePath));
        LowerFirstFailure(firstFailure, 0);
        return 0;
    }
    qsizetype failed = -1;
    qsizetype current = -1; // the entry being checked
    try {
        QByteArray buffer(1 << 20, Qt::Uninitialized);
        for (qsizetype i = next++; i < entries.size() && i < firstFailure; i = next++) {
            current = i;
            const auto &[entry, path] = entries[i];
            quint64 fileSize = 0;
            quint32 fileCrc = 0;
            if (!FileChecksum(path, &fileSize, &fileCrc, error)) {
                failed = i;
                break;
            }
            zip_file_t *file = zip_fopen(zip, entry.toUtf8().constData(), ZIP_FL_ENC_UTF_8);
            if (!file) {
                *error = QCoreApplication::translate("Core", "The archive lacks \"%1\"").arg(entry);
                failed = i;
                break;
            }
            uLong sum = crc32(0L, Z_NULL, 0);
            quint64 size = 0;
            zip_int64_t n = 0;
            while ((n = zip_fread(file, buffer.data(), zip_uint64_t(buffer.size()))) > 0) {
                sum = crc32(sum, reinterpret_cast<const Bytef *>(buffer.constData()), uInt(n));
                size += quint64(n);
            }
            const QString readError = n < 0 ? ZipErrorText(zip_file_get_error(file)) : QString();
            zip_fclose(file);
            if (n < 0) {
                *error =
                    QCoreApplication::translate("Core", "The archived \"%1\" cannot be read: %2").arg(entry, readError);
                failed = i;
                break;
            }
            if (size != fileSize || quint32(sum) != fileCrc) {
                *error = QCoreApplication::translate(
                             "Core", "The archived \"%1\" differs from the file on disk (it changed while it was "
                                     "archived)")
                             .arg(entry);
                failed = i;
                break;
            }
        }
    } catch (const std::bad_alloc &) {
        // A thread must not end the program: the backup fails instead, and says why. A
        // thread without memory for its buffer fails the next entry: were all of them
        // short of it, no entry would be checked at all.
        if (current < 0)
            current = next++;
        if (current < entries.size()) {
            *error = QCoreApplication::translate("Core", "The archived \"%1\" cannot be read: out of memory")
                         .arg(entries[current].first);
            failed = current;
        }
    }
    zip_discard(zip);
    if (failed >= 0)
        LowerFirstFailure(firstFailure, failed);
    return failed;
}
} // namespace

bool TZipArchive::Verify(const QString &archivePath, const QList<QPair<QString, QString>> &entries, QString *error)
{
    // Reading back is decompressing again: it runs on every core as the writing did,
    // each thread with its own handle on the archive. The reason given is that of the
    // first entry in archive order that fails, whichever thread met it.
    const qsizetype threads =
        std::clamp<qsizetype>(QThread::idealThreadCount(), 1, std::max<qsizetype>(1, entries.size()));
    std::atomic<qsizetype> next{0};
    std::atomic<qsizetype> firstFailure{entries.size()};
    QList<QString> errors(threads);
    QList<qsizetype> failures(threads, -1);
    {
        std::vector<std::thread> helpers;
        for (qsizetype t = 1; t < threads; ++t)
            helpers.emplace_back(
                [&, t] { failures[t] = VerifyShare(archivePath, entries, next, firstFailure, &errors[t]); });
        failures[0] = VerifyShare(archivePath, entries, next, firstFailure, &errors[0]);
        for (std::thread &helper : helpers)
            helper.join();
    }
    qsizetype first = -1;
    for (qsizetype t = 0; t < threads; ++t)
        if (failures[t] >= 0 && (first < 0 || failures[t] < failures[first]))
            first = t;
    if (first < 0)
        return true;
    *error = errors[first];
    return false;
}

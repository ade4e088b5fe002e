#include "platform/ZipArchive.h"

#include "platform/FileChecksum.h"
#include "platform/RegularFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <zip.h>
#include <zlib.h>

#include <algorithm>
#include <memory>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

namespace {
// Info-ZIP's "UT" extra field: flags, then the modification time in seconds since 1970 (UTC).
const zip_uint16_t ExtendedTimestampId = 0x5455;

QString ZipErrorText(zip_error_t *error)
{
    return QString::fromLocal8Bit(zip_error_strerror(error));
}

// One file's data for libzip. The file is opened only when libzip reads it, so a
// backup of thousands of savegames holds one open file at a time, and it is opened
// as a regular file or not at all: a pipe put in its place cannot stall the archive.
struct TFileSource
{
    QString Path;
    QString *Reason; // where a refused open is explained, in the archive's own words
    zip_stat_t Stat;
    zip_file_attributes_t Attributes; // the file's mode, kept in the entry as zip -9 keeps it
    std::unique_ptr<QFile> File;
    zip_error_t Error;
};

zip_int64_t ReadFileSource(void *state, void *data, zip_uint64_t length, zip_source_cmd_t command)
{
    auto *source = static_cast<TFileSource *>(state);
    switch (command) {
    case ZIP_SOURCE_OPEN: {
        QString reason;
        source->File = OpenRegularFile(source->Path, &reason);
        if (!source->File) {
            *source->Reason = reason;
            zip_error_set(&source->Error, ZIP_ER_OPEN, 0);
            return -1;
        }
        return 0;
    }
    case ZIP_SOURCE_READ: {
        const qint64 n = source->File->read(static_cast<char *>(data), qint64(std::min<zip_uint64_t>(length, 1 << 30)));
        if (n < 0) {
            *source->Reason = QStringLiteral("Cannot read \"%1\": %2")
                                  .arg(QDir::toNativeSeparators(source->Path), source->File->errorString());
            zip_error_set(&source->Error, ZIP_ER_READ, 0);
            return -1;
        }
        return n;
    }
    case ZIP_SOURCE_CLOSE:
        source->File.reset();
        return 0;
    case ZIP_SOURCE_STAT: {
        auto *stat = ZIP_SOURCE_GET_ARGS(zip_stat_t, data, length, &source->Error);
        if (!stat)
            return -1;
        *stat = source->Stat;
        return sizeof(*stat);
    }
    case ZIP_SOURCE_GET_FILE_ATTRIBUTES: {
        auto *attributes = ZIP_SOURCE_GET_ARGS(zip_file_attributes_t, data, length, &source->Error);
        if (!attributes)
            return -1;
        *attributes = source->Attributes;
        return sizeof(*attributes);
    }
    case ZIP_SOURCE_ERROR:
        return zip_error_to_data(&source->Error, data, length);
    case ZIP_SOURCE_FREE:
        zip_error_fini(&source->Error);
        delete source;
        return 0;
    case ZIP_SOURCE_SUPPORTS:
        return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                                              ZIP_SOURCE_GET_FILE_ATTRIBUTES, ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
    default:
        zip_error_set(&source->Error, ZIP_ER_OPNOTSUPP, 0);
        return -1;
    }
}

// The file's data source; its size and time are those the file has now.
zip_source_t *NewFileSource(zip_t *zip, const QString &path, QString *reason)
{
    auto *source = new TFileSource{path, reason, {}, {}, nullptr, {}};
    zip_error_init(&source->Error);
    zip_stat_init(&source->Stat);
    const QFileInfo info(path);
    source->Stat.size = zip_uint64_t(info.size());
    source->Stat.mtime = time_t(info.lastModified().toSecsSinceEpoch());
    source->Stat.valid = ZIP_STAT_SIZE | ZIP_STAT_MTIME;
    zip_file_attributes_init(&source->Attributes);
#ifndef Q_OS_WIN
    struct stat mode = {};
    if (::stat(QFile::encodeName(path).constData(), &mode) == 0) {
        source->Attributes.valid |= ZIP_FILE_ATTRIBUTES_HOST_SYSTEM | ZIP_FILE_ATTRIBUTES_EXTERNAL_FILE_ATTRIBUTES;
        source->Attributes.host_system = ZIP_OPSYS_UNIX;
        // The Unix mode in the high half, the DOS read-only bit in the low one.
        source->Attributes.external_file_attributes =
            (zip_uint32_t(mode.st_mode) << 16) | ((mode.st_mode & S_IWUSR) ? 0 : 1);
    }
#endif
    zip_source_t *created = zip_source_function(zip, ReadFileSource, source);
    if (!created) {
        zip_error_fini(&source->Error);
        delete source;
    }
    return created;
}
} // namespace

TZipArchive::~TZipArchive()
{
    if (fZip)
        zip_discard(fZip);
}

bool TZipArchive::Fail(const QString &what)
{
    fError = QStringLiteral("%1 (%2)").arg(what, QDir::toNativeSeparators(fPath));
    return false;
}

bool TZipArchive::Open(const QString &path)
{
    fPath = path;
    int code = 0;
    fZip = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_CHECKCONS, &code);
    if (!fZip) {
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        const QString reason = ZipErrorText(&error);
        zip_error_fini(&error);
        return Fail(QStringLiteral("Cannot open the archive: %1").arg(reason));
    }
    return true;
}

bool TZipArchive::Add(const QStringList &paths)
{
    for (const QString &path : paths) {
        const QByteArray name = QFileInfo(path).fileName().toUtf8();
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
            if (zip_stat_index(fZip, zip_uint64_t(existing), 0, &stat) == 0 && stat.size == size && stat.crc == crc)
                continue;
            return Fail(
                QStringLiteral("The archive already holds another file named \"%1\"").arg(QString::fromUtf8(name)));
        }
        zip_source_t *source = NewFileSource(fZip, path, &fSourceError);
        if (!source)
            return Fail(QStringLiteral("Cannot add \"%1\": %2")
                            .arg(QDir::toNativeSeparators(path), ZipErrorText(zip_get_error(fZip))));
        const zip_int64_t index = zip_file_add(fZip, name.constData(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            zip_source_free(source);
            return Fail(QStringLiteral("Cannot add \"%1\": %2")
                            .arg(QDir::toNativeSeparators(path), ZipErrorText(zip_get_error(fZip))));
        }
        // The strongest Deflate, which every ZIP reader takes.
        zip_set_file_compression(fZip, zip_uint64_t(index), ZIP_CM_DEFLATE, 9);
        // libzip keeps only the DOS time: local, in steps of two seconds. The extended
        // timestamp beside it brings the file's exact time back on any computer.
        const qint64 modified = QFileInfo(path).lastModified().toSecsSinceEpoch();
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

bool TZipArchive::Close(const std::function<void(double)> &progress)
{
    fProgress = progress;
    if (fProgress)
        zip_register_progress_callback_with_state(
            fZip, 0.001,
            [](zip_t *, double fraction, void *self) { static_cast<TZipArchive *>(self)->fProgress(fraction); },
            nullptr, this);
    if (zip_close(fZip) == 0) {
        fZip = nullptr;
        return true;
    }
    // A savegame that could not be read says more than libzip's code for it.
    const QString reason = fSourceError.isEmpty() ? ZipErrorText(zip_get_error(fZip)) : fSourceError;
    zip_discard(fZip);
    fZip = nullptr;
    return Fail(QStringLiteral("Cannot write the archive: %1").arg(reason));
}

bool TZipArchive::Verify(const QString &archivePath, const QList<QPair<QString, QString>> &entries, QString *error)
{
    int code = 0;
    zip_t *zip = zip_open(QFile::encodeName(archivePath).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!zip) {
        zip_error_t failure;
        zip_error_init_with_code(&failure, code);
        *error = QStringLiteral("Cannot read the archive back: %1 (%2)")
                     .arg(ZipErrorText(&failure), QDir::toNativeSeparators(archivePath));
        zip_error_fini(&failure);
        return false;
    }
    bool ok = true;
    QByteArray buffer(1 << 20, Qt::Uninitialized);
    for (const auto &[entry, path] : entries) {
        quint64 fileSize = 0;
        quint32 fileCrc = 0;
        if (!FileChecksum(path, &fileSize, &fileCrc, error)) {
            ok = false;
            break;
        }
        zip_file_t *file = zip_fopen(zip, entry.toUtf8().constData(), ZIP_FL_ENC_UTF_8);
        if (!file) {
            *error = QStringLiteral("The archive lacks \"%1\"").arg(entry);
            ok = false;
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
            *error = QStringLiteral("The archived \"%1\" cannot be read: %2").arg(entry, readError);
            ok = false;
            break;
        }
        if (size != fileSize || quint32(sum) != fileCrc) {
            *error = QStringLiteral("The archived \"%1\" differs from the file on disk (it changed while it was "
                                    "archived)")
                         .arg(entry);
            ok = false;
            break;
        }
    }
    zip_discard(zip);
    return ok;
}

#include "platform/ZipArchive.h"

#include "platform/FileChecksum.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <zip.h>
#include <zlib.h>

namespace {
// Info-ZIP's "UT" extra field: flags, then the modification time in seconds since 1970 (UTC).
const zip_uint16_t ExtendedTimestampId = 0x5455;

QString ZipErrorText(zip_error_t *error)
{
    return QString::fromLocal8Bit(zip_error_strerror(error));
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
        zip_source_t *source = zip_source_file(fZip, QFile::encodeName(path).constData(), 0, -1);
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
    const QString reason = ZipErrorText(zip_get_error(fZip));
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

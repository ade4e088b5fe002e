#include "core/platform/ZipCommon.h"

#include "core/platform/LongPath.h"
#include "core/platform/RegularFile.h"
#include "core/platform/ZipLayout.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

QString ZipErrorText(zip_error_t *error)
{
    return QString::fromLocal8Bit(zip_error_strerror(error));
}

zip_t *OpenZip(const QString &path, int flags, QString *reason)
{
    int code = 0;
#ifdef Q_OS_WIN
    // libzip takes a name in UTF-8 on Windows and opens it with the wide calls; the
    // system's code page would lose every character outside it.
    const QByteArray name = Win32LongPath(path).toUtf8();
#else
    const QByteArray name = QFile::encodeName(path);
#endif
    zip_t *zip = zip_open(name.constData(), flags, &code);
    if (!zip) {
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        *reason = ZipErrorText(&error);
        zip_error_fini(&error);
    }
    return zip;
}

namespace {
bool SameEntries(zip_t *zip, const QList<TZipRecord> &records)
{
    if (zip_get_num_entries(zip, ZIP_FL_UNCHANGED) != zip_int64_t(records.size()))
        return false;
    for (qsizetype i = 0; i < records.size(); ++i) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(zip, zip_uint64_t(i), ZIP_FL_UNCHANGED, &stat) != 0)
            return false;
        const TZipRecord &record = records.at(i);
        // An AES entry may keep its CRC-32 to itself; libzip then has none.
        if (!(stat.valid & ZIP_STAT_SIZE) || !(stat.valid & ZIP_STAT_COMP_SIZE) || stat.size != record.Size ||
            stat.comp_size != record.CompressedSize || ((stat.valid & ZIP_STAT_CRC) && stat.crc != record.Crc))
            return false;
    }
    return true;
}
} // namespace

zip_t *OpenCheckedZip(const QString &path, int flags, QString *reason)
{
    // Nothing there: libzip makes a new archive or says that it is missing.
    if (!QFileInfo::exists(path))
        return OpenZip(path, flags, reason);
    // Opened first as a regular file, so that libzip never waits on a pipe.
    const std::unique_ptr<QFile> file = OpenRegularFile(path, reason);
    if (!file)
        return nullptr;
    zip_t *zip = OpenZip(path, flags, reason);
    if (!zip)
        return nullptr;
    // libzip takes an empty file for an empty archive where it may create one.
    if ((flags & ZIP_CREATE) && file->size() == 0 && zip_get_num_entries(zip, ZIP_FL_UNCHANGED) == 0)
        return zip;
    QList<TZipRecord> records;
    if (!ReadZipLayout(*file, &records, reason)) {
        zip_discard(zip);
        return nullptr;
    }
    if (!SameEntries(zip, records)) {
        *reason = QCoreApplication::translate("Core", "The archive's central directory is damaged");
        zip_discard(zip);
        return nullptr;
    }
    return zip;
}

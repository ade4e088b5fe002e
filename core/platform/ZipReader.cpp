#include "core/platform/ZipReader.h"

#include "core/platform/ZipCommon.h"

#include <QCoreApplication>
#include <QDir>
#include <QIODevice>
#include <QStringDecoder>

#include <zip.h>
#include <zlib.h>

#include <algorithm>

namespace {
// The file type bits of a Unix mode, which archives made on Unix keep in the upper
// half of the external attributes, and the types that are no plain file.
const zip_uint32_t UnixTypeMask = 0170000;
const zip_uint32_t UnixFolder = 0040000;
const zip_uint32_t UnixLink = 0120000;
// The MS-DOS attributes in the lower half that no plain file carries: folder, and
// reparse point (a link made on Windows).
const zip_uint32_t DosNotAFile = 0x10 | 0x400;
// The NTFS extra field that 7-Zip writes: four reserved bytes, then tagged attributes;
// tag 1 holds the modification, access and creation times, in 100 ns steps since 1601 (UTC).
const zip_uint16_t NtfsTimesId = 0x000a;
const qint64 FileTimeTicksPerMs = 10000;
const qint64 FileTimeEpochMs = 11644473600000; // 1601-01-01 to 1970-01-01

quint32 Get32(const zip_uint8_t *bytes)
{
    return quint32(bytes[0]) | quint32(bytes[1]) << 8 | quint32(bytes[2]) << 16 | quint32(bytes[3]) << 24;
}

// The field with that id, from the central directory, else from the local header.
const zip_uint8_t *ExtraField(zip_t *zip, quint64 index, zip_uint16_t id, zip_uint16_t *length)
{
    const zip_uint8_t *field = zip_file_extra_field_get_by_id(zip, index, id, 0, length, ZIP_FL_CENTRAL);
    return field ? field : zip_file_extra_field_get_by_id(zip, index, id, 0, length, ZIP_FL_LOCAL);
}

QDateTime ExtendedTimestamp(zip_t *zip, quint64 index)
{
    zip_uint16_t length = 0;
    const zip_uint8_t *field = ExtraField(zip, index, ExtendedTimestampId, &length);
    if (!field || length < 5 || !(field[0] & 1))
        return QDateTime();
    return QDateTime::fromSecsSinceEpoch(qint64(Get32(field + 1)));
}

QDateTime NtfsTime(zip_t *zip, quint64 index)
{
    zip_uint16_t length = 0;
    const zip_uint8_t *field = ExtraField(zip, index, NtfsTimesId, &length);
    if (!field)
        return QDateTime();
    for (zip_uint16_t at = 4; at + 4 <= length;) {
        const zip_uint16_t tag = zip_uint16_t(field[at] | field[at + 1] << 8);
        const zip_uint16_t size = zip_uint16_t(field[at + 2] | field[at + 3] << 8);
        if (size > length - at - 4)
            break;
        if (tag == 1 && size >= 24) {
            const quint64 ticks = quint64(Get32(field + at + 4)) | quint64(Get32(field + at + 8)) << 32;
            // Zero is no time; milliseconds are as fine as a file's time is set here.
            if (ticks == 0)
                return QDateTime();
            return QDateTime::fromMSecsSinceEpoch(qint64(ticks / FileTimeTicksPerMs) - FileTimeEpochMs);
        }
        at = zip_uint16_t(at + 4 + size);
    }
    return QDateTime();
}

bool IsDeviceName(const QString &name)
{
    // Windows takes these as devices whatever extension follows them.
    const QString stem = name.section(u'.', 0, 0).trimmed().toUpper();
    static const QStringList devices = {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"};
    if (devices.contains(stem))
        return true;
    return stem.size() == 4 && (stem.startsWith(QLatin1String("COM")) || stem.startsWith(QLatin1String("LPT"))) &&
           stem.at(3) >= u'0' && stem.at(3) <= u'9';
}
} // namespace

bool IsPlainFileName(const QString &name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    const bool badCharacter = std::any_of(name.cbegin(), name.cend(), [](QChar c) {
        return c.unicode() < 0x20 || c.unicode() == 0x7f || QStringView(u"/\\:<>\"|?*").contains(c);
    });
    if (badCharacter || name.endsWith(u'.') || name.endsWith(u' '))
        return false;
    return !IsDeviceName(name);
}

TZipReader::~TZipReader()
{
    if (fZip)
        zip_discard(fZip);
}

bool TZipReader::Fail(const QString &what)
{
    fError = what;
    return false;
}

bool TZipReader::Open(const QString &path)
{
    if (fZip)
        zip_discard(fZip);
    fEntries.clear();
    // A local header that disagrees with the central directory is damage, not
    // something to extract.
    QString reason;
    fZip = OpenCheckedZip(path, ZIP_RDONLY, &reason);
    if (!fZip)
        return Fail(reason);
    const zip_int64_t count = zip_get_num_entries(fZip, 0);
    if (count < 0)
        return Fail(ZipErrorText(zip_get_error(fZip)));
    fEntries.reserve(qsizetype(count));
    for (zip_int64_t i = 0; i < count; ++i)
        fEntries.append(ReadEntry(quint64(i)));
    return true;
}

TZipEntry TZipReader::ReadEntry(quint64 index) const
{
    TZipEntry entry;
    entry.Index = index;
    zip_stat_t stat;
    zip_stat_init(&stat);
    const char *name = zip_get_name(fZip, index, ZIP_FL_ENC_GUESS);
    if (!name || zip_stat_index(fZip, index, 0, &stat) != 0)
        return entry; // unreadable: not offered as a file
    QStringDecoder utf8(QStringDecoder::Utf8);
    entry.Name = utf8(QByteArray(name));
    entry.Size = (stat.valid & ZIP_STAT_SIZE) ? stat.size : 0;
    entry.Crc = (stat.valid & ZIP_STAT_CRC) ? stat.crc : 0;

    // The extended timestamp and the NTFS time are UTC and exact; libzip reads only
    // the DOS time, which it takes as local time and which has two-second steps.
    entry.Modified = ExtendedTimestamp(fZip, index);
    if (!entry.Modified.isValid())
        entry.Modified = NtfsTime(fZip, index);
    entry.ExactTime = entry.Modified.isValid();
    if (!entry.Modified.isValid() && (stat.valid & ZIP_STAT_MTIME))
        entry.Modified = QDateTime::fromSecsSinceEpoch(qint64(stat.mtime));
    entry.Encrypted = (stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != ZIP_EM_NONE;

    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    bool plain =
        zip_file_get_external_attributes(fZip, index, 0, &system, &attributes) == 0 && !(attributes & DosNotAFile);
    if (plain && system == ZIP_OPSYS_UNIX) {
        const zip_uint32_t type = (attributes >> 16) & UnixTypeMask;
        plain = type != UnixFolder && type != UnixLink;
    }
    // An encrypted entry may keep its CRC-32 to itself (AES); it is never extracted.
    entry.IsPlainFile = plain && !utf8.hasError() && (stat.valid & ZIP_STAT_SIZE) &&
                        ((stat.valid & ZIP_STAT_CRC) || entry.Encrypted) && IsPlainFileName(entry.Name);
    return entry;
}

bool TZipReader::Extract(const TZipEntry &entry, QIODevice &out)
{
    if (!fZip)
        return Fail(QCoreApplication::translate("Core", "The archive is not open"));
    zip_file_t *file = zip_fopen_index(fZip, entry.Index, 0);
    if (!file)
        return Fail(QCoreApplication::translate("Core", "\"%1\" in the archive cannot be read: %2")
                        .arg(entry.Name, ZipErrorText(zip_get_error(fZip))));
    QByteArray buffer(256 * 1024, Qt::Uninitialized);
    uLong sum = crc32(0L, Z_NULL, 0);
    quint64 total = 0;
    bool ok = true;
    for (;;) {
        const zip_int64_t n = zip_fread(file, buffer.data(), zip_uint64_t(buffer.size()));
        if (n < 0) {
            ok = Fail(QCoreApplication::translate("Core", "\"%1\" in the archive is damaged or cannot be read: %2")
                          .arg(entry.Name, ZipErrorText(zip_file_get_error(file))));
            break;
        }
        if (n == 0)
            break;
        // Never more than declared: an archive that lies about a size cannot fill the disk.
        const qint64 allowed = qint64(std::min<quint64>(quint64(n), entry.Size - total));
        if (allowed > 0) {
            sum = crc32(sum, reinterpret_cast<const Bytef *>(buffer.constData()), uInt(allowed));
            if (out.write(buffer.constData(), allowed) != allowed) {
                ok = Fail(
                    QCoreApplication::translate("Core", "Cannot write \"%1\": %2").arg(entry.Name, out.errorString()));
                break;
            }
            total += quint64(allowed);
        }
        if (allowed < n) {
            ok = Fail(QCoreApplication::translate("Core", "\"%1\" in the archive holds more data than it declares")
                          .arg(entry.Name));
            break;
        }
    }
    zip_fclose(file);
    if (!ok)
        return false;
    if (total != entry.Size)
        return Fail(
            QCoreApplication::translate("Core", "\"%1\" in the archive is shorter than it declares").arg(entry.Name));
    if (quint32(sum) != entry.Crc)
        return Fail(QCoreApplication::translate(
                        "Core", "\"%1\" in the archive is damaged: its data do not match their checksum")
                        .arg(entry.Name));
    return true;
}

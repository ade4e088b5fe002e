#include "core/platform/ZipLayout.h"

#include <QCoreApplication>
#include <QIODevice>

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <utility>

namespace {
const quint32 LocalHeaderSignature = 0x04034b50;
const quint32 CentralHeaderSignature = 0x02014b50;
const char EndSignature[] = "PK\x05\x06"; // searched for from the end
const quint32 Zip64EndSignature = 0x06064b50;
const quint32 Zip64LocatorSignature = 0x07064b50;
const qint64 LocalHeaderSize = 30;
const qint64 CentralHeaderSize = 46;
const qint64 EndSize = 22;
const qint64 Zip64EndSize = 56;
const qint64 Zip64LocatorSize = 20;
const qint64 LongestComment = 0xFFFF;
const quint16 Zip64ExtraId = 0x0001;
const quint16 DataDescriptorFlag = 0x0008;
// A 32-bit field that says "look in the ZIP64 extra field".
const quint32 InZip64 = 0xFFFFFFFF;
// The central directory is read in pieces of this size.
const qint64 DirectoryPiece = 64 * 1024;

quint16 Get16(const QByteArray &bytes, qsizetype at)
{
    return quint16(quint8(bytes[at]) | quint8(bytes[at + 1]) << 8);
}

quint32 Get32(const QByteArray &bytes, qsizetype at)
{
    return quint32(Get16(bytes, at)) | quint32(Get16(bytes, at + 2)) << 16;
}

quint64 Get64(const QByteArray &bytes, qsizetype at)
{
    return quint64(Get32(bytes, at)) | quint64(Get32(bytes, at + 4)) << 32;
}

QString EntryName(const TZipRecord &record)
{
    return QString::fromUtf8(record.Name);
}

QString Damaged(const TZipRecord &record, const QString &what)
{
    return QCoreApplication::translate("Core", "\"%1\" in the archive is damaged: %2").arg(EntryName(record), what);
}

QString DirectoryDamaged()
{
    return QCoreApplication::translate("Core", "The archive's central directory is damaged");
}

// The archive's bytes, read where asked. Every range is checked against the file's
// size first, so a short read is a read failure, not damage.
class TArchiveBytes
{
public:
    explicit TArchiveBytes(QIODevice &device)
        : fDevice(device)
        , fSize(quint64(std::max<qint64>(device.size(), 0)))
    {
    }

    quint64 Size() const { return fSize; }
    bool Holds(quint64 offset, quint64 length) const { return offset <= fSize && length <= fSize - offset; }

    // The length bytes at offset, which the caller has checked the file holds.
    bool Read(quint64 offset, qint64 length, QByteArray *out)
    {
        if (!fDevice.seek(qint64(offset))) {
            fFailed = true;
            return false;
        }
        *out = fDevice.read(length);
        fFailed = out->size() != length;
        return !fFailed;
    }

    bool Failed() const { return fFailed; }
    QString FailureText() const
    {
        return QCoreApplication::translate("Core", "Cannot read the archive: %1").arg(fDevice.errorString());
    }

private:
    QIODevice &fDevice;
    quint64 fSize;
    bool fFailed = false;
};

// Takes the central directory's bytes front to back, a piece at a time, so that a
// large directory costs no more memory than its records.
class TDirectoryReader
{
public:
    TDirectoryReader(TArchiveBytes &bytes, quint64 start, quint64 size)
        : fBytes(bytes)
        , fNext(start)
        , fEnd(start + size)
    {
    }

    // The next length bytes; false past the directory's end or when they cannot be read.
    bool Take(qint64 length, QByteArray *out)
    {
        if (quint64(length) > fEnd - fNext)
            return false;
        const quint64 windowEnd = fWindowStart + quint64(fWindow.size());
        if (fNext < fWindowStart || fNext + quint64(length) > windowEnd) {
            const auto wanted = qint64(std::min<quint64>(fEnd - fNext, quint64(std::max(length, DirectoryPiece))));
            if (!fBytes.Read(fNext, wanted, &fWindow))
                return false;
            fWindowStart = fNext;
        }
        *out = fWindow.mid(qsizetype(fNext - fWindowStart), qsizetype(length));
        fNext += quint64(length);
        return true;
    }

private:
    TArchiveBytes &fBytes;
    quint64 fNext;
    quint64 fEnd;
    quint64 fWindowStart = 0;
    QByteArray fWindow;
};

// The body of the extra field with that id, or null when there is none.
std::optional<QByteArray> ExtraField(const QByteArray &extra, quint16 id)
{
    for (qsizetype at = 0; at + 4 <= extra.size();) {
        const quint16 size = Get16(extra, at + 2);
        if (at + 4 + size > extra.size())
            break;
        if (Get16(extra, at) == id)
            return extra.mid(at + 4, size);
        at += 4 + size;
    }
    return std::nullopt;
}

// Replaces the saturated values among fields with those of the ZIP64 extra field,
// which holds one 64-bit value for each, in this order. False when it lacks one.
bool ReadZip64(const QByteArray &extra, std::initializer_list<std::pair<quint32, quint64 *>> fields)
{
    const std::optional<QByteArray> zip64 = ExtraField(extra, Zip64ExtraId);
    qsizetype at = 0;
    for (const auto &[stated, value] : fields) {
        if (stated != InZip64)
            continue;
        if (!zip64 || at + 8 > zip64->size())
            return false;
        *value = Get64(*zip64, at);
        at += 8;
    }
    return true;
}

struct TDirectoryPlace
{
    quint64 Entries = 0;
    quint64 Offset = 0;
    quint64 Size = 0;
    quint64 Limit = 0; // the directory ends at or before this
};

// Finds the end record: the one that reaches the end of the file exactly, as a sound
// archive's does; else the last one whose comment fits in the file. A ZIP64 locator
// before it leads to the ZIP64 end record, whose values count.
bool FindDirectory(TArchiveBytes &bytes, TDirectoryPlace *place, QString *reason)
{
    const quint64 tailSize = std::min<quint64>(bytes.Size(), EndSize + LongestComment);
    const quint64 tailStart = bytes.Size() - tailSize;
    QByteArray tail;
    if (tailSize < quint64(EndSize) || !bytes.Read(tailStart, qint64(tailSize), &tail)) {
        *reason = bytes.Failed() ? bytes.FailureText() : QCoreApplication::translate("Core", "Not a ZIP archive");
        return false;
    }
    qsizetype end = -1;
    for (qsizetype at = tail.lastIndexOf(EndSignature); at >= 0;
         at = at > 0 ? tail.lastIndexOf(EndSignature, at - 1) : -1) {
        if (at + EndSize > tail.size())
            continue;
        const qsizetype reach = at + EndSize + Get16(tail, at + 20);
        if (reach == tail.size()) {
            end = at;
            break;
        }
        if (reach < tail.size() && end < 0)
            end = at;
    }
    if (end < 0) {
        *reason = QCoreApplication::translate("Core", "Not a ZIP archive");
        return false;
    }
    const quint64 endOffset = tailStart + quint64(end);
    place->Entries = Get16(tail, end + 10);
    place->Size = Get32(tail, end + 12);
    place->Offset = Get32(tail, end + 16);
    place->Limit = endOffset;

    QByteArray locator;
    if (endOffset < quint64(Zip64LocatorSize))
        return true;
    if (!bytes.Read(endOffset - Zip64LocatorSize, Zip64LocatorSize, &locator)) {
        *reason = bytes.FailureText();
        return false;
    }
    if (Get32(locator, 0) != Zip64LocatorSignature)
        return true;
    const quint64 zip64End = Get64(locator, 8);
    QByteArray record;
    if (zip64End > endOffset - Zip64LocatorSize || endOffset - Zip64LocatorSize - zip64End < quint64(Zip64EndSize)) {
        *reason = DirectoryDamaged();
        return false;
    }
    if (!bytes.Read(zip64End, Zip64EndSize, &record)) {
        *reason = bytes.FailureText();
        return false;
    }
    if (Get32(record, 0) != Zip64EndSignature) {
        *reason = DirectoryDamaged();
        return false;
    }
    place->Entries = Get64(record, 32);
    place->Size = Get64(record, 40);
    place->Offset = Get64(record, 48);
    place->Limit = zip64End;
    return true;
}

// Reads the next record of the central directory.
bool ReadRecord(TDirectoryReader &directory, TZipRecord *record)
{
    QByteArray header, extra, comment;
    if (!directory.Take(CentralHeaderSize, &header) || Get32(header, 0) != CentralHeaderSignature)
        return false;
    record->Flags = Get16(header, 8);
    record->Method = Get16(header, 10);
    record->Crc = Get32(header, 16);
    const quint32 compressed = Get32(header, 20);
    const quint32 size = Get32(header, 24);
    const quint32 offset = Get32(header, 42);
    if (!directory.Take(Get16(header, 28), &record->Name) || !directory.Take(Get16(header, 30), &extra) ||
        !directory.Take(Get16(header, 32), &comment))
        return false;
    record->CompressedSize = compressed;
    record->Size = size;
    record->HeaderOffset = offset;
    return ReadZip64(extra,
                     {{size, &record->Size}, {compressed, &record->CompressedSize}, {offset, &record->HeaderOffset}});
}

// Checks the entry's local header against its record and notes where its data end.
bool CheckLocalHeader(TArchiveBytes &bytes, quint64 directoryStart, TZipRecord *record, QString *reason)
{
    QByteArray header, nameAndExtra;
    if (!bytes.Holds(record->HeaderOffset, LocalHeaderSize)) {
        *reason = Damaged(*record, QCoreApplication::translate("Core", "its local header lies outside the archive"));
        return false;
    }
    if (!bytes.Read(record->HeaderOffset, LocalHeaderSize, &header)) {
        *reason = bytes.FailureText();
        return false;
    }
    if (Get32(header, 0) != LocalHeaderSignature) {
        *reason = Damaged(*record, QCoreApplication::translate("Core", "its local header is missing"));
        return false;
    }
    const quint16 nameLength = Get16(header, 26);
    const quint16 extraLength = Get16(header, 28);
    if (!bytes.Holds(record->HeaderOffset + LocalHeaderSize, nameLength + extraLength)) {
        *reason = Damaged(*record, QCoreApplication::translate("Core", "its local header lies outside the archive"));
        return false;
    }
    if (!bytes.Read(record->HeaderOffset + LocalHeaderSize, nameLength + extraLength, &nameAndExtra)) {
        *reason = bytes.FailureText();
        return false;
    }
    const quint64 dataStart = record->HeaderOffset + LocalHeaderSize + nameLength + extraLength;
    const quint32 localCompressed = Get32(header, 18);
    const quint32 localSize = Get32(header, 22);
    quint64 compressed = localCompressed;
    quint64 size = localSize;
    const bool zip64Read =
        ReadZip64(nameAndExtra.mid(nameLength), {{localSize, &size}, {localCompressed, &compressed}});
    // With a data descriptor the real values follow the data; what the header states
    // before them is nothing or, from some writers, already the truth.
    const bool descriptor = Get16(header, 6) & DataDescriptorFlag;
    const auto agrees = [descriptor](quint64 local, quint64 central) {
        return local == central || (descriptor && local == 0);
    };
    if (nameAndExtra.left(nameLength) != record->Name || Get16(header, 8) != record->Method || !zip64Read ||
        !agrees(Get32(header, 14), record->Crc) || !agrees(compressed, record->CompressedSize) ||
        !agrees(size, record->Size)) {
        *reason = Damaged(*record,
                          QCoreApplication::translate("Core", "its local header disagrees with the central directory"));
        return false;
    }
    if (dataStart > directoryStart || record->CompressedSize > directoryStart - dataStart) {
        *reason = Damaged(*record, QCoreApplication::translate("Core", "its data run into the central directory"));
        return false;
    }
    record->DataEnd = dataStart + record->CompressedSize;
    return true;
}
} // namespace

bool ReadZipLayout(QIODevice &archive, QList<TZipRecord> *records, QString *reason)
{
    records->clear();
    TArchiveBytes bytes(archive);
    TDirectoryPlace place;
    if (!FindDirectory(bytes, &place, reason))
        return false;
    // Every record takes at least its fixed part, so the count is bounded by the file.
    if (place.Offset > place.Limit || place.Size > place.Limit - place.Offset ||
        place.Entries > place.Size / CentralHeaderSize) {
        *reason = DirectoryDamaged();
        return false;
    }
    TDirectoryReader directory(bytes, place.Offset, place.Size);
    for (quint64 i = 0; i < place.Entries; ++i) {
        TZipRecord record;
        if (!ReadRecord(directory, &record)) {
            *reason = bytes.Failed() ? bytes.FailureText() : DirectoryDamaged();
            return false;
        }
        if (!CheckLocalHeader(bytes, place.Offset, &record, reason))
            return false;
        records->append(std::move(record));
    }

    // Entries in the order of their places in the file: each ends before the next begins.
    QList<qsizetype> order(records->size());
    for (qsizetype i = 0; i < order.size(); ++i)
        order[i] = i;
    std::sort(order.begin(), order.end(), [records](qsizetype a, qsizetype b) {
        return records->at(a).HeaderOffset < records->at(b).HeaderOffset;
    });
    for (qsizetype i = 1; i < order.size(); ++i) {
        const TZipRecord &before = records->at(order[i - 1]);
        const TZipRecord &after = records->at(order[i]);
        if (after.HeaderOffset < before.DataEnd) {
            *reason = Damaged(after, QCoreApplication::translate("Core", "it overlaps \"%1\"").arg(EntryName(before)));
            return false;
        }
    }
    return true;
}

/*
 * Builds a ZIP archive in memory, field by field, and notes where each header landed so that a
 * test can overwrite a chosen field. CraftZip writes local headers and data first, gathers the
 * central directory in a second buffer on the same pass, then appends it and the end records.
 * Put16 and Put32 overwrite bytes that must already exist, while the Field functions return new
 * bytes to append.
 */
#include "tests/support/CraftedZip.h"

#include <zlib.h>

void Put16(QByteArray &bytes, qsizetype at, quint16 value)
{
    bytes[at] = char(value);
    bytes[at + 1] = char(value >> 8);
}

void Put32(QByteArray &bytes, qsizetype at, quint32 value)
{
    // The low half goes first: 0x12345678 becomes the bytes 78 56 34 12.
    Put16(bytes, at, quint16(value));
    Put16(bytes, at + 2, quint16(value >> 16));
}

QByteArray Field16(quint16 value)
{
    QByteArray bytes(2, 0);
    Put16(bytes, 0, value);
    return bytes;
}

QByteArray Field32(quint32 value)
{
    QByteArray bytes(4, 0);
    Put32(bytes, 0, value);
    return bytes;
}

QByteArray Field64(quint64 value)
{
    return Field32(quint32(value)) + Field32(quint32(value >> 32));
}

QByteArray ExtraField(quint16 id, const QByteArray &body)
{
    return Field16(id) + Field16(quint16(body.size())) + body;
}

TCraftedZip CraftZip(const QList<TCraftedEntry> &entries, bool zip64End)
{
    TCraftedZip zip;
    QByteArray directory;
    for (const TCraftedEntry &entry : entries) {
        const quint32 crc =
            quint32(crc32(0, reinterpret_cast<const Bytef *>(entry.Data.constData()), uInt(entry.Data.size())));
        const auto size = quint32(entry.Data.size());
        const quint16 flags = entry.Flags | (entry.Descriptor ? 0x0008 : 0);
        zip.Local << zip.Bytes.size();
        const QByteArray common = Field16(flags) + Field16(0) + Field16(entry.DosTime) + Field16(entry.DosDate);
        // With a descriptor, the checksum and compressed size are 0 here and follow the data
        // instead, while the uncompressed size is still stated. Both sizes are equal because the
        // data is stored.
        zip.Bytes += "PK\x03\x04" + Field16(20) + common + Field32(entry.Descriptor ? 0 : crc) +
                     Field32(entry.Descriptor ? 0 : size) + Field32(size) + Field16(quint16(entry.Name.size())) +
                     Field16(quint16(entry.LocalExtra.size())) + entry.Name + entry.LocalExtra + entry.Data;
        if (entry.Descriptor)
            zip.Bytes += "PK\x07\x08" + Field32(crc) + Field32(size) + Field32(size);
        zip.Central << directory.size(); // made absolute below
        // The central record has the real checksum and sizes in either case. The high byte of
        // 0x0314 is 3, for Unix, which is what gives the attributes their meaning as a file mode.
        directory += "PK\x01\x02" + Field16(0x0314) + Field16(20) + common + Field32(crc) + Field32(size) +
                     Field32(size) + Field16(quint16(entry.Name.size())) + Field16(quint16(entry.CentralExtra.size())) +
                     Field16(0) + Field16(0) + Field16(0) + Field32(entry.Attributes) +
                     Field32(quint32(zip.Local.last())) + entry.Name + entry.CentralExtra;
    }
    // The directory starts where the last entry ends, known only now. If the entries take 100
    // bytes, a record noted at 0 moves to 100.
    zip.Directory = zip.Bytes.size();
    for (qsizetype &at : zip.Central)
        at += zip.Directory;
    zip.Bytes += directory;
    const auto count = quint16(entries.size());
    if (!zip64End) {
        zip.Bytes += "PK\x05\x06" + Field16(0) + Field16(0) + Field16(count) + Field16(count) +
                     Field32(quint32(directory.size())) + Field32(quint32(zip.Directory)) + Field16(0);
        return zip;
    }
    const qsizetype record = zip.Bytes.size();
    // 44 is the length of the record after its signature and this length field: 2 + 2 + 4 + 4 + 4
    // * 8.
    zip.Bytes += "PK\x06\x06" + Field64(44) + Field16(45) + Field16(45) + Field32(0) + Field32(0) + Field64(count) +
                 Field64(count) + Field64(quint64(directory.size())) + Field64(quint64(zip.Directory));
    zip.Bytes += "PK\x06\x07" + Field32(0) + Field64(quint64(record)) + Field32(1);
    // Counts, size and offset hold their highest values, which tell a reader to take the real ones
    // from the ZIP64 record. The locator before this record leads there.
    zip.Bytes += "PK\x05\x06" + Field16(0) + Field16(0) + Field16(0xFFFF) + Field16(0xFFFF) + Field32(0xFFFFFFFF) +
                 Field32(0xFFFFFFFF) + Field16(0);
    return zip;
}

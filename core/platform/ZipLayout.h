#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

class QIODevice;

// One entry as a ZIP archive's central directory records it.
struct TZipRecord
{
    QByteArray Name;    // the bytes as stored
    quint16 Flags = 0;  // the general purpose bits
    quint16 Method = 0; // of compression
    quint32 Crc = 0;    // of the data once extracted
    quint64 CompressedSize = 0;
    quint64 Size = 0;         // once extracted
    quint64 HeaderOffset = 0; // where its local header begins
    quint64 DataEnd = 0;      // where its data end, before any data descriptor
};

// Reads the central directory of the ZIP archive on the device (ZIP64 too) and checks
// the archive's layout against it, which a reader that trusts the central directory
// relies on:
// - the central directory lies in the file, before its end record, and holds as many
//   records as that end record says;
// - each entry's local header stands where its record says, under the same name
//   bytes and compression method; with no data descriptor (general purpose bit 3) it
//   states the same CRC-32 and sizes. With one, each of those is either zero or the
//   same: Info-ZIP writing to a pipe and bsdtar state the size there, others nothing;
// - each entry's header and data lie before the central directory and overlap no
//   other entry's.
// Times and the other bits may differ between the two headers: the central
// directory's are the ones read. False, with the reason in words for the player,
// when the archive is damaged or the device cannot be read.
bool ReadZipLayout(QIODevice &archive, QList<TZipRecord> *records, QString *reason);

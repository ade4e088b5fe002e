#pragma once

#include <QByteArray>
#include <QList>

// ZIP archives written byte by byte, so that a test can state what each header says
// and damage exactly one thing.

// One entry, its data stored as they are (method 0).
struct TCraftedEntry
{
    QByteArray Name;
    QByteArray Data;
    // A data descriptor follows the data (general purpose bit 3), and the local header
    // states the size alone, as bsdtar and Info-ZIP writing to a pipe do.
    bool Descriptor = false;
    quint16 Flags = 0;                   // further general purpose bits (bit 0: encrypted)
    quint32 Attributes = 0100644u << 16; // external attributes, made on Unix
    QByteArray CentralExtra = {};        // extra fields of the central directory record
    QByteArray LocalExtra = {};          // and of the local header
    quint16 DosTime = 0x7000;            // 14:00:00
    quint16 DosDate = 0x58ee;            // 2024-07-14
};

// The archive's bytes, and where its parts stand.
struct TCraftedZip
{
    QByteArray Bytes;
    QList<qsizetype> Local;   // each entry's local header
    QList<qsizetype> Central; // each entry's central directory record
    qsizetype Directory = 0;  // where the central directory begins
};

// The archive with these entries, in this order. zip64End: a ZIP64 end record, its
// locator and an end record that sends the reader to them.
TCraftedZip CraftZip(const QList<TCraftedEntry> &entries, bool zip64End = false);

// Little-endian fields, for writing and damaging archives.
void Put16(QByteArray &bytes, qsizetype at, quint16 value);
void Put32(QByteArray &bytes, qsizetype at, quint32 value);
QByteArray Field16(quint16 value);
QByteArray Field32(quint32 value);
QByteArray Field64(quint64 value);
// One extra field: its id, its length, its body.
QByteArray ExtraField(quint16 id, const QByteArray &body);

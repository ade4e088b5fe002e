#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

typedef struct zip zip_t;
class QIODevice;

// One entry of a ZIP archive, as the archive's central directory declares it.
struct TZipEntry
{
    quint64 Index = 0; // the entry's place in the archive
    QString Name;      // UTF-8 where the archive says so, else as libzip guesses (CP437)
    // A file under a plain file name: anything but a folder or a link. What else the
    // archive says the file was (a pipe that Info-ZIP read from, a device) does not
    // matter, as its data are written as a regular file.
    bool IsPlainFile = false;
    bool Encrypted = false; // its data cannot be read without a password
    quint64 Size = 0;       // the data's size once extracted
    quint32 Crc = 0;        // and their CRC-32
    // The extended timestamp when present, else the NTFS time (7-Zip's), else the DOS
    // time read as local time.
    QDateTime Modified;
    // Modified is exact (from the extended timestamp or the NTFS time), to the second at
    // least; else it is the DOS time, local and in steps of two seconds.
    bool ExactTime = false;
};

// Reads a ZIP archive through libzip: the list of its entries, and an entry's data,
// checked against what the archive declares for it. Failures carry a readable reason.
class TZipReader
{
public:
    TZipReader() = default;
    ~TZipReader();
    TZipReader(const TZipReader &) = delete;
    TZipReader &operator=(const TZipReader &) = delete;

    // Opens the archive and reads its entries; false for a file that is not a ZIP
    // archive, is damaged (see ZipLayout.h) or cannot be read.
    bool Open(const QString &path);
    const QList<TZipEntry> &Entries() const { return fEntries; }

    // Writes the entry's data into out. Fails when the data cannot be read, run past
    // the declared size (nothing beyond it is written), fall short of it or do not
    // match the declared CRC-32, or when out does not take them.
    bool Extract(const TZipEntry &entry, QIODevice &out);

    const QString &ErrorText() const { return fError; }

private:
    bool Fail(const QString &what);
    TZipEntry ReadEntry(quint64 index) const;

    zip_t *fZip = nullptr;
    QList<TZipEntry> fEntries;
    QString fError;
};

// A name that, written into a folder, stays a file of that folder under that name
// on every system: not empty, no folder part ("/" or "\"), not "." or "..", no drive
// or stream (":"), no control characters, none of the characters that Windows
// refuses in names, no trailing dot or blank, no device name such as "CON" or "NUL".
bool IsPlainFileName(const QString &name);

#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

// Archives as other programs write them, and archives damaged on purpose.

// One entry of an archive written by Python's zipfile.
struct TPythonZipEntry
{
    QString Name; // as written, "../" and all
    QByteArray Data;
    QDateTime Modified;       // its local clock reading becomes the DOS time
    bool ExtendedTime = true; // also an extended-timestamp field with the exact second
    qint64 Attributes = -1;   // external attributes; -1: a plain file (rw-r--r--)
    bool Stored = false;      // stored rather than deflated: the bytes stand in the archive as they are
    bool Zip64 = false;       // ZIP64 sizes in the local header (zipfile's force_zip64)
};

// Writes the archive with Python's zipfile; false, with the reason in error, when
// python3 fails.
bool MakePythonZip(const QString &archive, const QList<TPythonZipEntry> &entries, QString *error);

// One entry as Python's zipfile reads it back.
struct TPythonZipInfo
{
    QString Name;
    QByteArray Sha256;        // of the data, in hex; reading it checked its CRC-32
    QDateTime DosTime;        // the DOS time, a local clock reading
    qint64 ExtendedTime = -1; // the extended-timestamp field's time; -1 when there is none
    int Method = -1;          // 8: Deflate
    int Flags = 0;            // the general purpose bits
    int System = -1;          // the host that made it; 3: Unix
    qint64 Attributes = 0;    // external attributes
    int MadeBy = -1;          // the version that made it (the host is System)
    int Needed = -1;          // the version needed to extract it
    QByteArray Extra;         // the central directory's extra fields, in hex
    QByteArray LocalExtra;    // the local header's, in hex
    QByteArray RawSha256;     // of the entry's bytes as they stand in the archive, in hex
};

// Reads every entry of the archive, in its order, with Python's zipfile; false, with
// the reason in error, when python3 fails or an entry is damaged.
bool ReadPythonZip(const QString &archive, QList<TPythonZipInfo> *entries, QString *error);

// External attributes of a symbolic link and of a folder, as Unix archivers write them.
constexpr qint64 SymbolicLinkAttributes = qint64(0120777) << 16;
constexpr qint64 FolderAttributes = (qint64(040755) << 16) | 0x10;

// Replaces the first occurrence of from by to (of the same length) in the file's
// bytes, as a damaged disk or transfer would; false when from is not found.
bool PatchFile(const QString &path, const QByteArray &from, const QByteArray &to);

// Makes the archive declare another size for the entry's data, in its local header
// and in the central directory alike, as a lying archive would; false when the
// entry is not found.
bool SetDeclaredSize(const QString &archive, const QString &entryName, quint32 size);

// The archiving tools that players use, each run as it writes its own kind of archive.
enum class TArchiver {
    InfoZip,         // zip -j into a file
    InfoZipToPipe,   // zip -j - into a pipe: data descriptors, and the size in the local header
    InfoZipFromPipe, // cat file | zip archive -, the entry "-" renamed by zipnote: the mode of a pipe
    Bsdtar,          // bsdtar --format zip: data descriptors, and the size in the local header
    SevenZip,        // 7z a -tzip: the NTFS extra field's times
    SevenZipUltra,   // 7z a -tzip -mx=9
    SevenZipAes,     // 7z a -tzip -mem=AES256: with a password, WinZip's AES encryption
};

// The program that the archiver runs, for a test that skips when it is missing.
QString ArchiverProgram(TArchiver archiver);

// Writes the files, all of one folder, into the archive with the tool, each under its
// file name, in this order; encrypted with the password where one is given (Info-ZIP
// and 7-Zip). Info-ZIP and 7-Zip add to an archive that is there; the others make it
// anew. False, with the reason in error, when the tool fails.
bool MakeToolZip(TArchiver archiver, const QString &archive, const QStringList &files, QString *error,
                 const QString &password = QString());

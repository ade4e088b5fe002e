#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>

typedef struct zip zip_t;

// A ZIP archive written through libzip. Open() opens an existing archive or
// starts a new one; each Add() stages one addition (the files under their plain
// names, best compression, exact modification times); Close() writes everything at once, beside the old
// archive and renamed over it, so a failure leaves the old archive as it was
// and no half-written one behind. Files are read only as regular files, and
// never in a way that waits on a pipe (see RegularFile.h), both when the archive
// is written and when it is read back. Failures carry a readable reason.
class TZipArchive
{
public:
    TZipArchive() = default;
    ~TZipArchive(); // an archive not closed is discarded
    TZipArchive(const TZipArchive &) = delete;
    TZipArchive &operator=(const TZipArchive &) = delete;

    bool Open(const QString &path);
    bool Add(const QStringList &paths);
    // progress(fraction) is called while the archive is written, from 0 to 1.
    bool Close(const std::function<void(double)> &progress = {});
    const QString &ErrorText() const { return fError; }

    // Reads the archive back: every (entry name, file path) pair must be an entry
    // whose data decompresses to the file's size and checksum as the file is now.
    static bool Verify(const QString &archivePath, const QList<QPair<QString, QString>> &entries, QString *error);

private:
    bool Fail(const QString &what);

    zip_t *fZip = nullptr;
    QString fPath;
    QString fError;
    QString fSourceError; // why a file could not be read while the archive was written
    std::function<void(double)> fProgress;
};

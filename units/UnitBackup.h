#pragma once

#include "platform/ZipArchive.h"
#include "units/UnitScreenshots.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// "Corvane2Save_2011-05-20_14-03-09.zip": the prefix, the local time, ".zip".
QString BackupArchiveName(const QString &prefix, const QDateTime &now);

// One savegame's files, added to the archive together (the screenshot first).
using TBackupItem = TSaveGameFiles;

// Writes the savegames into the archive and reads them back. Before anything is
// written every file must open as a regular file (a pipe, socket or device among
// them fails the backup, named). Nothing is trusted until the closed archive has
// been read back and every entry of this backup matches its file on disk;
// otherwise the archive is put back as it was before (or removed when there was
// none) and Error() says what failed. Should putting it back fail, the copy of the
// old archive stays and Error() names it.
class TBackupJob
{
public:
    // The program leaves options as they are; tests and benchmarks set them.
    TBackupJob(const QString &archivePath, const QList<TBackupItem> &items, const TZipWriteOptions &options = {});

    // Runs the whole backup; may run on another thread. progress(n) tells how many
    // savegames are compressed, from that thread or the threads that compress, one
    // call at a time.
    bool Run(const std::function<void(int)> &progress = {});
    const QString &Error() const { return fError; }

private:
    // What a file looked like when the backup began.
    struct TFileState
    {
        QString Path;
        qint64 Size;
        QDateTime Modified;
    };
    bool Write(const QList<TFileState> &files, const std::function<void(int)> &progress);
    static QString UnreadableFile(const QList<TFileState> &files);
    static QString ChangedFile(const QList<TFileState> &files);

    QString fArchivePath;
    QList<TBackupItem> fItems;
    TZipWriteOptions fOptions;
    QString fError;
};

// Runs the job on a worker thread while this thread's event loop goes on, so
// windows repaint; progress(n) is called on this thread. Returns the job's result.
bool RunInBackground(TBackupJob &job, const std::function<void(int)> &progress);

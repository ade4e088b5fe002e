#pragma once

#include "core/platform/ZipArchive.h"
#include "core/UnitScreenshots.h"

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
// them fails the backup, named). The archive is written under a work name beside
// its own and takes its name only once it is on the disk and has been read back,
// every entry of this backup matching its file on disk; the folder is flushed after
// that, so the archive is on the disk before Run() says it is done. Otherwise the
// archive stays as it was (or absent) and Error() says what failed; should the
// written archive not take its name, it stays under its work name and Error() names it.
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
    bool Write(const QString &work, const QList<TFileState> &files, const std::function<void(int)> &progress);
    static QString UnreadableFile(const QList<TFileState> &files);
    static QString ChangedFile(const QList<TFileState> &files);

    QString fArchivePath;
    QList<TBackupItem> fItems;
    TZipWriteOptions fOptions;
    QString fError;
};

// Removes what a backup into this folder that was stopped by a kill or a power cut
// left behind: libzip's temporary files and archives that never took their names.
// Only files named exactly as a backup names them are looked at.
void CleanUnfinishedBackups(const QString &folder);

// Runs the job on a worker thread while this thread's event loop goes on, so
// windows repaint; progress(n) is called on this thread. Returns the job's result.
bool RunInBackground(TBackupJob &job, const std::function<void(int)> &progress);

#pragma once

#include "core/jobs/DeleteJob.h"
#include "core/jobs/JobProgress.h"
#include "core/jobs/SaveSet.h"
#include "core/platform/ZipArchive.h"

#include <QDateTime>
#include <QList>
#include <QString>

// "Corvane2Save_2011-05-20_14-03-09.zip": the prefix, the local time, ".zip".
QString BackupArchiveName(const QString &prefix, const QDateTime &now);

// One savegame's files, added to the archive together (the screenshot first).
using TBackupItem = TSaveGameFiles;

// What a backup is asked to do: archive the savegames into the archive and, when
// asked, then remove exactly the files that the archive holds; when asked, then keep
// only the newest of the program's archives in the archive's folder.
struct TBackupRequest
{
    TSaveSet Saves;
    QString ArchivePath;
    bool RemoveArchived = false;
    bool UseTrash = true; // how the archived savegames are removed
    int KeepArchives = 0; // archives of ArchivePrefix that stay (see TrashOldArchives); 0 keeps all
    QString ArchivePrefix = {};
};

// Writes the savegames into the archive and reads them back. Before anything is
// written every file must open as a regular file (a pipe, socket or device among
// them fails the backup, named). The archive is written under a work name beside
// its own and takes its name only once it is on the disk and has been read back,
// every entry of this backup matching its file on disk; the folder is flushed after
// that, so the archive is on the disk before Run() says it is done. Otherwise the
// archive stays as it was (or absent) and Error() says what failed; should the
// written archive not take its name, it stays under its work name and Error() names
// it. Only then, and only when asked, do the archived savegames go.
class TBackupJob
{
public:
    // Pairs the savegames with their screenshots from the folder as it is now.
    explicit TBackupJob(const TBackupRequest &request, const TZipWriteOptions &options = {});
    // Archives exactly these files, removing nothing. The program leaves options as they
    // are; tests and benchmarks set them.
    TBackupJob(const QString &archivePath, const QList<TBackupItem> &items, const TZipWriteOptions &options = {});

    // Runs the whole backup; may run on another thread. progress tells how many
    // savegames are compressed, from that thread or the threads that compress, one
    // call at a time. True when the archive was written; the removal's outcomes, one per
    // savegame, are in Removals() (a savegame that stays is no failure of the backup), and
    // those of the old archives moved to the trash in OldArchives() (an archive that stays
    // is none either).
    bool Run(TJobProgress *progress = nullptr);
    const QString &Error() const { return fError; }
    const QList<TSaveOutcome> &Removals() const { return fRemovals; }
    const QList<TSaveOutcome> &OldArchives() const { return fOldArchives; }
    // The savegames that the archive holds.
    int SaveCount() const { return int(fItems.size()); }

private:
    // What a file looked like when the backup began.
    struct TFileState
    {
        QString Path;
        qint64 Size;
        QDateTime Modified;
    };
    bool Archive(TJobProgress *progress);
    bool Write(const QString &work, const QList<TFileState> &files, TJobProgress *progress);
    static QString UnreadableFile(const QList<TFileState> &files);
    static QString ChangedFile(const QList<TFileState> &files);

    TBackupRequest fRequest;
    QList<TBackupItem> fItems;
    TZipWriteOptions fOptions;
    QString fError;
    QList<TSaveOutcome> fRemovals;
    QList<TSaveOutcome> fOldArchives;
};

// Moves this prefix's archives in the folder beyond the keep newest into the trash
// (see ArchivesBeyondNewest: the archive just written always stays); one outcome per
// archive, named by its full path.
QList<TSaveOutcome> TrashOldArchives(const QString &folder, const QString &prefix, int keep,
                                     const QString &justWritten);

// The newest of this prefix's archives in the folder (see ArchivesBeyondNewest for which
// files count) when it holds every file of the savegames as the folder has it now: an
// entry of the file's name with its size, its time (to the second, or as a DOS time is
// kept where the archive has no exact one) and its CRC-32, computed while the file is
// read. Empty when there is no such archive, or it cannot be read, or a file differs.
QString ArchiveHoldingSaves(const QString &folder, const QString &prefix, const TSaveSet &saves);

// Removes what a backup into this folder that was stopped by a kill or a power cut
// left behind: libzip's temporary files and archives that never took their names.
// Only files named exactly as a backup names them are looked at.
void CleanUnfinishedBackups(const QString &folder);

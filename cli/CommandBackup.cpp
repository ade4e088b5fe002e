#include "cli/CommandBackup.h"

#include "core/EditionProfile.h"
#include "cli/CliArguments.h"
#include "cli/CliConsole.h"
#include "cli/CliExitCode.h"
#include "cli/CliFolders.h"
#include "core/platform/AppContext.h"
#include "core/jobs/BackupJob.h"
#include "core/UnitOptions.h"
#include "core/UnitPaths.h"
#include "core/UnitSaveScan.h"
#include "core/UnitScreenshots.h"
#include "core/UnitSizeText.h"

#include <QDir>
#include <QFileInfo>
#include <QThread>

namespace {
TCliBackupResult Failed(int code, const QString &error)
{
    PrintMessage(error);
    return {code, error};
}

// A name of its own for the new archive, as the window names it. A backup made within
// the same second as the one before waits for the next second rather than add to it.
QString NewArchivePath(const QString &folder, const QString &prefix)
{
    for (int attempt = 0; attempt < 3; ++attempt) {
        const QDateTime now = CurrentDateTime();
        const QString path = JoinPath(folder, BackupArchiveName(prefix, now));
        const QFileInfo taken(path);
        if (!taken.exists() && !taken.isSymLink())
            return path;
        QThread::msleep(ulong(1000 - now.time().msec() + 10));
    }
    return QString();
}

// Says what became of each old archive beyond the newest; false when one stayed.
bool SayOldArchives(const QList<TSaveOutcome> &outcomes)
{
    bool all = true;
    for (const TSaveOutcome &old : outcomes) {
        if (old.Done) {
            PrintMessage(TCli::tr("Moved the old archive %1 to the trash").arg(QDir::toNativeSeparators(old.Name)));
        } else {
            PrintMessage(TCli::tr("Cannot move the old archive %1 to the trash, so it stays: %2")
                             .arg(QDir::toNativeSeparators(old.Name), old.Reason));
            all = false;
        }
    }
    return all;
}
} // namespace

TCliBackupResult BackUpSaveFolder(const TEditionProfile &profile, const TCliRequest &request, bool remove)
{
    QString error;
    QString folder;
    QString backupFolder;
    if (!LoadCliSettings(&error) || !FindSaveFolder(profile, request.Folder, &folder, &error) ||
        !FindBackupFolder(request.BackupTo, &backupFolder, &error))
        return Failed(ecBadInput, error);

    quint64 total = 0;
    const QList<TSaveEntry> entries = ScanSaveFolder(folder, profile.FileMask, &total);
    if (entries.isEmpty()) {
        // Nothing to keep: no empty archive, and no old one goes for it.
        PrintMessage(TCli::tr("No savegames in %1: nothing to back up").arg(QDir::toNativeSeparators(folder)));
        return {};
    }
    const TSaveSet saves{folder, entries, profile.HasScreenshots, profile.FileMask};
    if (request.IfChanged) {
        // An archive that holds it all already is the backup; nothing new, and no old one goes.
        const QString current = ArchiveHoldingSaves(backupFolder, profile.ArchivePrefix, saves);
        if (!current.isEmpty()) {
            PrintMessage(TCli::tr("Nothing changed since %1; no new archive").arg(QDir::toNativeSeparators(current)));
            return {};
        }
    }
    const QString archive = NewArchivePath(backupFolder, profile.ArchivePrefix);
    if (archive.isEmpty())
        return Failed(ecFailed,
                      TCli::tr("Cannot find a free archive name in %1").arg(QDir::toNativeSeparators(backupFolder)));

    // --keep-archives, else the setting of Options.
    const int keep = request.KeepArchives > 0          ? request.KeepArchives
                     : AppOptions.isKeepNewestArchives ? AppOptions.KeepArchivesCount
                                                       : 0;
    TBackupJob job({saves, archive, remove, AppOptions.isUsingTrash, keep, profile.ArchivePrefix});
    bool written = false;
    {
        TProgressLine progress(TCli::tr("Backing up savegames:"), int(entries.size()));
        written = job.Run(&progress);
    }
    if (!written)
        return Failed(ecFailed, TCli::tr("Backup failed, nothing was removed: %1").arg(job.Error()));
    PrintResult(QDir::toNativeSeparators(archive));
    //: %1 is the size of the savegames, %2 the archive.
    PrintMessage(TCli::tr("Backed up %n savegames (%1) into %2", nullptr, int(job.SaveCount()))
                     .arg(FormatSize(qint64(total), 1), QDir::toNativeSeparators(archive)));

    TCliBackupResult result;
    if (remove) {
        // Exactly the files the archive holds, as the window removes them after its backup.
        QStringList kept;
        for (const TSaveOutcome &removal : job.Removals()) {
            if (removal.Done)
                continue;
            PrintMessage(TCli::tr("Unable to delete savegame %1: %2").arg(removal.Name, removal.Reason));
            kept << removal.Name;
        }
        const int removed = int(job.Removals().size() - kept.size());
        PrintMessage(AppOptions.isUsingTrash ? TCli::tr("Removed %n archived savegames to the trash", nullptr, removed)
                                             : TCli::tr("Removed %n archived savegames for good", nullptr, removed));
        if (!kept.isEmpty())
            //: %1 lists the savegames' file names.
            result = {ecFailed,
                      TCli::tr("%n archived savegames stayed in the save folder: %1", nullptr, int(kept.size()))
                          .arg(kept.join(QStringLiteral(", ")))};
    }
    if (!SayOldArchives(job.OldArchives()))
        result = {ecFailed, TCli::tr("Some old archives could not be moved to the trash")};
    return result;
}

int RunBackupCommand(const TEditionProfile &profile, const TCliRequest &request)
{
    return BackUpSaveFolder(profile, request, request.Remove).ExitCode;
}

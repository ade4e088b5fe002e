#include "cli/CommandBackup.h"

#include "core/EditionProfile.h"
#include "cli/CliArguments.h"
#include "cli/CliConsole.h"
#include "cli/CliExitCode.h"
#include "cli/CliFolders.h"
#include "core/platform/AppContext.h"
#include "core/platform/Trash.h"
#include "core/UnitBackup.h"
#include "core/UnitBackupRotation.h"
#include "core/UnitDeleteSaves.h"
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

QString Counted(qsizetype count, const QString &one, const QString &many)
{
    return QString::number(count) + u' ' + (count == 1 ? one : many);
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

// Moves this edition's archives beyond the newest keep to the trash; false when one stayed.
bool TrashOldArchives(const QString &folder, const QString &prefix, int keep, const QString &written)
{
    bool all = true;
    for (const QString &archive : ArchivesBeyondNewest(folder, prefix, keep, written)) {
        QString error;
        if (MoveToTrash(archive, &error)) {
            PrintMessage(
                QStringLiteral("Moved the old archive %1 to the trash").arg(QDir::toNativeSeparators(archive)));
        } else {
            PrintMessage(QStringLiteral("Cannot move the old archive %1 to the trash, so it stays: %2")
                             .arg(QDir::toNativeSeparators(archive), error));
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

    QStringList names;
    quint64 total = 0;
    for (const TSaveEntry &entry : ScanSaveFolder(folder, profile.FileMask, &total))
        names << entry.FileName;
    if (names.isEmpty()) {
        // Nothing to keep: no empty archive, and no old one goes for it.
        PrintMessage(QStringLiteral("No savegames in %1: nothing to back up").arg(QDir::toNativeSeparators(folder)));
        return {};
    }
    const QString archive = NewArchivePath(backupFolder, profile.ArchivePrefix);
    if (archive.isEmpty())
        return Failed(
            ecFailed,
            QStringLiteral("Cannot find a free archive name in %1").arg(QDir::toNativeSeparators(backupFolder)));

    const QList<TBackupItem> items = SaveGameFilesOf(folder, names, profile.HasScreenshots, profile.FileMask);
    TBackupJob job(archive, items);
    bool written = false;
    {
        TProgressLine progress(QStringLiteral("Backing up savegames:"), int(items.size()));
        written = job.Run([&progress](int done) { progress.Show(done); });
    }
    if (!written)
        return Failed(ecFailed, QStringLiteral("Backup failed, nothing was removed: %1").arg(job.Error()));
    PrintResult(QDir::toNativeSeparators(archive));
    PrintMessage(QStringLiteral("Backed up %1 (%2) into %3")
                     .arg(Counted(items.size(), QStringLiteral("savegame"), QStringLiteral("savegames")),
                          FormatSize(qint64(total), 1), QDir::toNativeSeparators(archive)));

    TCliBackupResult result;
    if (remove) {
        // Exactly the files the archive holds, as the window removes them after its backup.
        QStringList kept;
        RemoveSaveGameFiles(items, [&kept](const QString &save, const QString &reason) {
            PrintMessage(QStringLiteral("Unable to delete savegame %1: %2").arg(save, reason));
            kept << save;
        });
        const QString where = AppOptions.isUsingTrash ? QStringLiteral("to the trash") : QStringLiteral("for good");
        PrintMessage(QStringLiteral("Removed %1 %2")
                         .arg(Counted(items.size() - kept.size(), QStringLiteral("archived savegame"),
                                      QStringLiteral("archived savegames")),
                              where));
        if (!kept.isEmpty())
            result = {ecFailed, QStringLiteral("%1 stayed in the save folder: %2")
                                    .arg(Counted(kept.size(), QStringLiteral("archived savegame"),
                                                 QStringLiteral("archived savegames")),
                                         kept.join(QStringLiteral(", ")))};
    }
    if (request.KeepArchives > 0 &&
        !TrashOldArchives(backupFolder, profile.ArchivePrefix, request.KeepArchives, archive))
        result = {ecFailed, QStringLiteral("Some old archives could not be moved to the trash")};
    return result;
}

int RunBackupCommand(const TEditionProfile &profile, const TCliRequest &request)
{
    return BackUpSaveFolder(profile, request, request.Remove).ExitCode;
}

#include "core/jobs/BackupJob.h"

#include "core/UnitBackupRotation.h"
#include "core/platform/DiskFlush.h"
#include "core/platform/FileChecksum.h"
#include "core/platform/FileRemoval.h"
#include "core/platform/FolderLock.h"
#include "core/platform/LongPath.h"
#include "core/platform/RegularFile.h"
#include "core/platform/SafeReplace.h"
#include "core/platform/ZipArchive.h"
#include "core/platform/ZipReader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <filesystem>

QString BackupArchiveName(const QString &prefix, const QDateTime &now)
{
    // Fixed digits whatever the regional settings: the name sorts by time.
    return prefix + now.toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss")) + QStringLiteral(".zip");
}

TBackupJob::TBackupJob(const TBackupRequest &request, const TZipWriteOptions &options)
    : fRequest(request)
    , fItems(request.Saves.Files())
    , fOptions(options)
{
}

TBackupJob::TBackupJob(const QString &archivePath, const QList<TBackupItem> &items, const TZipWriteOptions &options)
    : fItems(items)
    , fOptions(options)
{
    fRequest.ArchivePath = archivePath;
}

// The first file that cannot be read as a regular file, with the reason; empty when
// all can. Opened without waiting, so a pipe among the savegames fails the check.
QString TBackupJob::UnreadableFile(const QList<TFileState> &files)
{
    for (const TFileState &state : files) {
        QString error;
        if (!OpenRegularFile(state.Path, &error))
            return error;
    }
    return QString();
}

QString TBackupJob::ChangedFile(const QList<TFileState> &files)
{
    for (const TFileState &state : files) {
        const QFileInfo now(state.Path);
        if (now.size() != state.Size || now.lastModified() != state.Modified)
            return QCoreApplication::translate("Core", "\"%1\" changed while it was archived")
                .arg(QDir::toNativeSeparators(state.Path));
    }
    return QString();
}

bool TBackupJob::Run(TJobProgress *progress)
{
    // The removal afterwards takes exactly the files archived: nothing is looked up again.
    if (!Archive(progress))
        return false;
    if (fRequest.RemoveArchived)
        fRemovals = RemoveSaveGameFiles(fItems, fRequest.UseTrash);
    if (fRequest.KeepArchives > 0)
        fOldArchives = TrashOldArchives(QFileInfo(fRequest.ArchivePath).absolutePath(), fRequest.ArchivePrefix,
                                        fRequest.KeepArchives, fRequest.ArchivePath);
    return true;
}

bool TBackupJob::Archive(TJobProgress *progress)
{
    // A savegame that changes while the backup runs is being written by the game:
    // whatever the archive holds of it then is not to be trusted.
    QList<TFileState> files;
    for (const TBackupItem &item : std::as_const(fItems))
        for (const QString &path : item.Files) {
            const QFileInfo info(path);
            files.append({path, info.size(), info.lastModified()});
        }
    // Every file is checked before anything is written.
    if (const QString unreadable = UnreadableFile(files); !unreadable.isEmpty()) {
        fError = unreadable;
        return false;
    }

    const QFileInfo target(fRequest.ArchivePath);
    if (target.exists() && !target.isFile()) {
        fError = QCoreApplication::translate("Core", "\"%1\" is a folder, not an archive")
                     .arg(QDir::toNativeSeparators(fRequest.ArchivePath));
        return false;
    }
    const QString folder = target.absolutePath();
    CleanUnfinishedBackups(folder);
    const TFolderLock inUse(folder, TFolderLock::Shared);

    // The archive is written under a work name and takes its own name only once it is
    // complete, on the disk and read back: until then the archive that was there stays
    // exactly as it was, and a kill or a power cut leaves nothing that holds a savegame
    // alone. An archive added to starts as a second name (or a copy) of the old one.
    const QString work = NewWorkPath(folder, target.fileName(), TWorkKind::Writing);
    // A work name that cannot say whose it is would be no backup's to clean up.
    if (TWorkFileName parsed; !ParseWorkFileName(QFileInfo(work).fileName(), &parsed) || parsed.Target.isEmpty()) {
        fError = QCoreApplication::translate("Core", "The archive's name is too long: \"%1\"")
                     .arg(QDir::toNativeSeparators(fRequest.ArchivePath));
        return false;
    }
    namespace fs = std::filesystem;
    const fs::path archive = FileSystemPath(fRequest.ArchivePath);
    const fs::path working = FileSystemPath(work);
    std::error_code failure;
    if (target.exists()) {
        fs::create_hard_link(archive, working, failure);
        if (failure && !fs::copy_file(archive, working, failure)) {
            fError = QCoreApplication::translate("Core", "Cannot add to the existing archive \"%1\": %2")
                         .arg(QDir::toNativeSeparators(fRequest.ArchivePath),
                              QString::fromLocal8Bit(failure.message().c_str()));
            fs::remove(working, failure);
            return false;
        }
    }
    if (!Write(work, files, progress)) {
        fs::remove(working, failure);
        return false;
    }
    if (QString reason; !PutInPlace(work, fRequest.ArchivePath, &reason)) {
        // What was written stays where it is, and the player learns where.
        fError = QCoreApplication::translate(
                     "Core", "The archive could not take its name \"%1\" (%2); what was written is kept in "
                             "\"%3\".")
                     .arg(QDir::toNativeSeparators(fRequest.ArchivePath), reason, QDir::toNativeSeparators(work));
        return false;
    }
    // Nothing added leaves libzip's file untouched: still the old archive's second name,
    // which a rename between two names of one file leaves in place.
    fs::remove(working, failure);
    // The archive's new name must be on the disk before any savegame may go.
    return FlushFolder(folder, &fError);
}

bool TBackupJob::Write(const QString &work, const QList<TFileState> &files, TJobProgress *progress)
{
    TZipArchive zip(fOptions);
    QList<QPair<QString, QString>> entries;
    if (!zip.Open(work)) {
        fError = zip.ErrorText();
        return false;
    }
    for (const TBackupItem &item : std::as_const(fItems)) {
        if (!zip.Add(item.Files)) {
            fError = zip.ErrorText();
            return false;
        }
        for (const QString &file : item.Files)
            entries.append({QFileInfo(file).fileName(), file});
    }
    const int count = int(fItems.size());
    const auto compressed = [this, count, progress](int done) {
        if (progress)
            progress->Step(done, count, done > 0 && done <= count ? fItems.at(done - 1).SaveName : QString());
    };
    const bool closed = zip.Close(compressed);
    if (!closed) {
        // It names the archive and, when a savegame could not be read, that savegame.
        fError = zip.ErrorText();
        return false;
    }
    compressed(count);
    // libzip writes and renames without flushing: the data must be on the disk, not
    // only in the system's cache, before it is read back and trusted.
    if (!FlushFile(work, &fError))
        return false;
    if (!entries.isEmpty() && !TZipArchive::Verify(work, entries, &fError))
        return false;
    fError = ChangedFile(files);
    return fError.isEmpty();
}

QList<TSaveOutcome> TrashOldArchives(const QString &folder, const QString &prefix, int keep, const QString &justWritten)
{
    QList<TSaveOutcome> outcomes;
    for (const QString &archive : ArchivesBeyondNewest(folder, prefix, keep, justWritten)) {
        TSaveOutcome outcome{archive, false, QString()};
        outcome.Done = MoveToRecycleBin(archive, &outcome.Reason);
        outcomes << outcome;
    }
    return outcomes;
}

namespace {
// A DOS time keeps the local time in steps of two seconds, as libzip writes it.
bool SameDosTime(const QDateTime &file, const QDateTime &archived)
{
    const QDateTime local = file.toLocalTime();
    const QTime time = local.time();
    const QDateTime kept(local.date(), QTime(time.hour(), time.minute(), time.second() & ~1));
    return kept.toSecsSinceEpoch() == archived.toSecsSinceEpoch();
}
} // namespace

QString ArchiveHoldingSaves(const QString &folder, const QString &prefix, const TSaveSet &saves)
{
    const QString newest = NewestArchive(folder, prefix);
    TZipReader reader;
    if (newest.isEmpty() || !reader.Open(newest))
        return QString();
    QHash<QString, TZipEntry> entries;
    QSet<QString> twice;
    for (const TZipEntry &entry : reader.Entries()) {
        if (entries.contains(entry.Name))
            twice.insert(entry.Name);
        entries.insert(entry.Name, entry);
    }
    // Names, sizes and times first, from the folder and the central directory; only
    // when all of them agree is every file read for its checksum.
    QList<QPair<QString, TZipEntry>> files;
    for (const TSaveGameFiles &save : saves.Files())
        for (const QString &path : save.Files) {
            const QString name = QFileInfo(path).fileName();
            const auto entry = entries.constFind(name);
            if (entry == entries.cend() || twice.contains(name) || !entry->IsPlainFile || entry->Encrypted)
                return QString();
            const QFileInfo info(path);
            const QDateTime modified = info.lastModified();
            const bool sameTime = entry->ExactTime ? modified.toSecsSinceEpoch() == entry->Modified.toSecsSinceEpoch()
                                                   : SameDosTime(modified, entry->Modified);
            if (!info.isFile() || quint64(info.size()) != entry->Size || !sameTime)
                return QString();
            files.append({path, *entry});
        }
    for (const auto &[path, entry] : std::as_const(files)) {
        quint64 size = 0;
        quint32 crc = 0;
        QString error;
        if (!FileChecksum(path, &size, &crc, &error) || size != entry.Size || crc != entry.Crc)
            return QString();
    }
    return newest;
}

void CleanUnfinishedBackups(const QString &folder)
{
    // A backup folder holds other files too: only the work files of archives are ours.
    CleanWorkFiles(folder,
                   [](const QString &target) { return target.endsWith(QLatin1String(".zip"), Qt::CaseInsensitive); });
}

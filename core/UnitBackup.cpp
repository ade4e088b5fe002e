#include "core/UnitBackup.h"

#include "core/platform/BackgroundTask.h"
#include "core/platform/DiskFlush.h"
#include "core/platform/FolderLock.h"
#include "core/platform/RegularFile.h"
#include "core/platform/WorkFileNames.h"
#include "core/platform/ZipArchive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>

QString BackupArchiveName(const QString &prefix, const QDateTime &now)
{
    // Fixed digits whatever the regional settings: the name sorts by time.
    return prefix + now.toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss")) + QStringLiteral(".zip");
}

TBackupJob::TBackupJob(const QString &archivePath, const QList<TBackupItem> &items, const TZipWriteOptions &options)
    : fArchivePath(archivePath)
    , fItems(items)
    , fOptions(options)
{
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
            return QStringLiteral("\"%1\" changed while it was archived").arg(QDir::toNativeSeparators(state.Path));
    }
    return QString();
}

bool TBackupJob::Run(const std::function<void(int)> &progress)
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

    const QFileInfo target(fArchivePath);
    if (target.exists() && !target.isFile()) {
        fError = QStringLiteral("\"%1\" is a folder, not an archive").arg(QDir::toNativeSeparators(fArchivePath));
        return false;
    }
    const QString folder = target.absolutePath();
    CleanUnfinishedBackups(folder);
    const TFolderLock inUse(folder, TFolderLock::Shared);

    // The archive is written under a work name and takes its own name only once it is
    // complete, on the disk and read back: until then the archive that was there stays
    // exactly as it was, and a kill or a power cut leaves nothing that holds a savegame
    // alone. An archive added to starts as a second name (or a copy) of the old one.
    const QString work = NewWorkPath(folder, target.fileName(), QStringLiteral("writing"));
    if (work.isEmpty()) {
        fError = QStringLiteral("The archive's name is too long: \"%1\"").arg(QDir::toNativeSeparators(fArchivePath));
        return false;
    }
    namespace fs = std::filesystem;
    const fs::path archive = fs::path(fArchivePath.toStdU16String());
    const fs::path working = fs::path(work.toStdU16String());
    std::error_code failure;
    if (target.exists()) {
        fs::create_hard_link(archive, working, failure);
        if (failure && !fs::copy_file(archive, working, failure)) {
            fError =
                QStringLiteral("Cannot add to the existing archive \"%1\": %2")
                    .arg(QDir::toNativeSeparators(fArchivePath), QString::fromLocal8Bit(failure.message().c_str()));
            fs::remove(working, failure);
            return false;
        }
    }
    if (!Write(work, files, progress)) {
        fs::remove(working, failure);
        return false;
    }
    fs::rename(working, archive, failure);
    if (failure) {
        // What was written stays where it is, and the player learns where.
        fError = QStringLiteral("The archive could not take its name \"%1\" (%2); what was written is kept in "
                                "\"%3\".")
                     .arg(QDir::toNativeSeparators(fArchivePath), QString::fromLocal8Bit(failure.message().c_str()),
                          QDir::toNativeSeparators(work));
        return false;
    }
    // Nothing added leaves libzip's file untouched: still the old archive's second name,
    // which a rename between two names of one file leaves in place.
    fs::remove(working, failure);
    // The archive's new name must be on the disk before any savegame may go.
    return FlushFolder(folder, &fError);
}

bool TBackupJob::Write(const QString &work, const QList<TFileState> &files, const std::function<void(int)> &progress)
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
    const bool closed = zip.Close(progress);
    if (!closed) {
        // It names the archive and, when a savegame could not be read, that savegame.
        fError = zip.ErrorText();
        return false;
    }
    if (progress)
        progress(count);
    // libzip writes and renames without flushing: the data must be on the disk, not
    // only in the system's cache, before it is read back and trusted.
    if (!FlushFile(work, &fError))
        return false;
    if (!entries.isEmpty() && !TZipArchive::Verify(work, entries, &fError))
        return false;
    fError = ChangedFile(files);
    return fError.isEmpty();
}

void CleanUnfinishedBackups(const QString &folder)
{
    const TFolderLock alone(folder, TFolderLock::AloneIfFree);
    if (!alone.Held())
        return; // another backup is writing there
    const QDir dir(folder);
    const QStringList names = dir.entryList({QStringLiteral(".*.writing"), QStringLiteral(".*.writing.??????")},
                                            QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        TWorkFileName work;
        if (!ParseWorkFileName(name, &work) || work.Kind != QLatin1String("writing") ||
            !work.Target.endsWith(QLatin1String(".zip"), Qt::CaseInsensitive))
            continue;
        const QString path = dir.filePath(name);
        const QFileInfo info(path);
        if (info.isSymLink() || !info.isFile())
            continue;
        // libzip's temporary file is never complete. A work archive that did not take its
        // name holds the old archive's entries, which the archive still has, and savegames
        // that were never removed for it. Only when something else stands where the archive
        // goes is it what a failed backup named to the player, and it stays.
        const QFileInfo archive(dir.filePath(work.Target));
        if (work.LibzipTemporary || !archive.exists() || (archive.isFile() && !archive.isSymLink()))
            QFile::remove(path);
    }
}

bool RunInBackground(TBackupJob &job, const std::function<void(int)> &progress)
{
    return RunInBackground([&job](const TStepReport &report) { return job.Run(report); }, progress);
}

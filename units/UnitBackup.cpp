#include "units/UnitBackup.h"

#include "platform/BackgroundTask.h"
#include "platform/RegularFile.h"
#include "platform/ZipArchive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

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

    namespace fs = std::filesystem;
    const fs::path archive = fs::path(fArchivePath.toStdU16String());
    // A second name for the archive as it was: libzip writes a new file and renames
    // it over the old one, so this keeps the old data to put back if the check fails.
    const QFileInfo target(fArchivePath);
    if (target.exists() && !target.isFile()) {
        fError = QStringLiteral("\"%1\" is a folder, not an archive").arg(QDir::toNativeSeparators(fArchivePath));
        return false;
    }
    const bool existed = target.exists();
    QString previousPath;
    do {
        // Appended, not put through arg(): a "%1" in a folder's name stays as it is.
        previousPath =
            fArchivePath +
            QStringLiteral(".%1.previous").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
    } while (QFileInfo::exists(previousPath));
    const fs::path previous = fs::path(previousPath.toStdU16String());
    std::error_code failure;
    if (existed) {
        fs::create_hard_link(archive, previous, failure);
        if (failure && !fs::copy_file(archive, previous, failure)) {
            fError =
                QStringLiteral("Cannot keep a copy of the existing archive \"%1\": %2")
                    .arg(QDir::toNativeSeparators(fArchivePath), QString::fromLocal8Bit(failure.message().c_str()));
            return false;
        }
    }

    const bool written = Write(files, progress);
    if (written) {
        if (existed)
            fs::remove(previous, failure);
        return true;
    }
    if (!existed) {
        QFile::remove(fArchivePath);
        return false;
    }
    fs::rename(previous, archive, failure); // the old archive, exactly as it was
    if (failure) {
        // The copy is all that is left of the old archive: it stays, and the player learns where.
        fError += QStringLiteral("\nThe archive could not be put back as it was (%1); its earlier content is kept in "
                                 "\"%2\".")
                      .arg(QString::fromLocal8Bit(failure.message().c_str()), QDir::toNativeSeparators(previousPath));
        return false;
    }
    // A rename between two links of one file leaves both names.
    fs::remove(previous, failure);
    return false;
}

bool TBackupJob::Write(const QList<TFileState> &files, const std::function<void(int)> &progress)
{
    TZipArchive zip(fOptions);
    QList<QPair<QString, QString>> entries;
    if (!zip.Open(fArchivePath)) {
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
    if (!entries.isEmpty() && !TZipArchive::Verify(fArchivePath, entries, &fError))
        return false;
    fError = ChangedFile(files);
    return fError.isEmpty();
}

bool RunInBackground(TBackupJob &job, const std::function<void(int)> &progress)
{
    return RunInBackground([&job](const TStepReport &report) { return job.Run(report); }, progress);
}

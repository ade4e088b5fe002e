#include "units/UnitRestore.h"

#include "platform/FileIdentity.h"
#include "units/UnitHelpers.h"
#include "units/UnitScreenshots.h"
#include "units/UnitShell.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPair>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <filesystem>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {
// A fresh name in the folder for a file of our own while a savegame is restored:
// hidden, and like no savegame or screenshot, so no list ever shows it.
QString WorkName(const QString &folder, const QString &kind)
{
    return JoinPath(folder, QStringLiteral(".restore-%1.%2")
                                .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'))
                                .arg(kind));
}

bool SyncToDisk(QFile &file)
{
#ifdef Q_OS_WIN
    return _commit(file.handle()) == 0;
#else
    return ::fsync(file.handle()) == 0;
#endif
}

// Writes the entry under a temporary name in the folder: checked against the
// archive, on the disk, and dated as archived. On failure nothing of it stays.
bool WriteTemporary(TZipReader &zip, const TZipEntry &entry, const QString &folder, QString *tempPath, QString *reason)
{
    QFile file;
    for (int attempt = 0;; ++attempt) {
        file.setFileName(WorkName(folder, QStringLiteral("tmp")));
        // NewOnly: never into a file, or through a link, that is there already.
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
            break;
        const QFileInfo taken(file.fileName());
        if (attempt == 20 || !(taken.exists() || taken.isSymLink())) {
            *reason = QStringLiteral("Cannot write into the save folder: %1").arg(file.errorString());
            return false;
        }
    }
    bool ok = zip.Extract(entry, file);
    if (!ok)
        *reason = zip.ErrorText();
    if (ok && !SyncToDisk(file)) {
        *reason = QStringLiteral("Cannot write \"%1\": %2").arg(entry.Name, qt_error_string(errno));
        ok = false;
    }
    // A file system that keeps no times still gets the savegame, dated now.
    if (ok && entry.Modified.isValid())
        file.setFileTime(entry.Modified, QFileDevice::FileModificationTime);
    file.close();
    if (!ok) {
        file.remove();
        return false;
    }
    *tempPath = file.fileName();
    return true;
}

// A second name for a file that is about to go to the trash, so that it can be put
// back should its savegame fail after all: a hard link where the file system has
// them, else a copy.
bool KeepAside(const QString &path, QString *keep, QString *reason)
{
    namespace fs = std::filesystem;
    std::error_code failure;
    for (int attempt = 0; attempt < 20; ++attempt) {
        *keep = WorkName(QFileInfo(path).path(), QStringLiteral("keep"));
        fs::create_hard_link(fs::path(path.toStdU16String()), fs::path(keep->toStdU16String()), failure);
        if (!failure)
            return true;
        if (failure == std::errc::file_exists)
            continue;
        if (QFile::copy(path, *keep))
            return true;
        break;
    }
    *reason = QStringLiteral("Cannot keep a copy of \"%1\" while it is replaced: %2")
                  .arg(QFileInfo(path).fileName(), QString::fromLocal8Bit(failure.message().c_str()));
    return false;
}

bool StillInArchive(const TZipReader &zip, const TZipEntry &entry)
{
    const QList<TZipEntry> &entries = zip.Entries();
    if (entry.Index >= quint64(entries.size()))
        return false;
    const TZipEntry &now = entries.at(qsizetype(entry.Index));
    return now.IsPlainFile && now.Name == entry.Name && now.Size == entry.Size && now.Crc == entry.Crc;
}
} // namespace

quint64 RestoreSize(const QList<TRestoreItem> &items)
{
    quint64 total = 0;
    for (const TRestoreItem &item : items)
        total += item.Save.Save.Size + (item.Save.Screenshot ? item.Save.Screenshot->Size : 0);
    return total;
}

TRestoreJob::TRestoreJob(const QString &archivePath, const QString &folder, const QList<TRestoreItem> &items,
                         bool withScreenshots, const QString &saveMask, TTrashFile trash)
    : fArchivePath(archivePath)
    , fFolder(folder)
    , fItems(items)
    , fWithScreenshots(withScreenshots)
    , fSaveMask(saveMask)
    , fTrash(std::move(trash))
{
}

bool TRestoreJob::Run(const std::function<void(int)> &progress)
{
    TZipReader zip;
    const bool opened = zip.Open(fArchivePath);
    int done = 0;
    for (const TRestoreItem &item : std::as_const(fItems)) {
        QString reason;
        if (!opened)
            reason = QStringLiteral("The backup archive cannot be read: %1").arg(zip.ErrorText());
        else if (!StillInArchive(zip, item.Save.Save) ||
                 (item.Save.Screenshot && !StillInArchive(zip, *item.Save.Screenshot)))
            reason = QStringLiteral("The backup archive changed after it was opened");
        if (reason.isEmpty() && RestoreOne(zip, item, &reason))
            ++fRestored;
        else
            fFailures << item.Save.Save.Name + QStringLiteral(": ") + reason;
        if (progress)
            progress(++done);
    }
    return fFailures.isEmpty();
}

bool TRestoreJob::RestoreOne(TZipReader &zip, const TRestoreItem &item, QString *reason)
{
    // The player decided on what the list showed; a savegame that the game has written
    // since then is not replaced unasked.
    const QString saveName = item.Save.Save.Name;
    if (FolderFileOf(JoinPath(fFolder, saveName)) != item.Seen) {
        *reason = QStringLiteral("The savegame in the save folder changed after the list was made");
        return false;
    }
    QList<TZipEntry> entries;
    if (item.Save.Screenshot)
        entries << *item.Save.Screenshot;
    entries << item.Save.Save;

    // What goes to the trash: whatever stands under a name that is written, and the
    // replaced savegame's own screenshot, which would otherwise show for the new one.
    QStringList replaced;
    if (fWithScreenshots && item.Seen.Exists) {
        const QString old = FindScreenshotIn(fFolder, saveName, fSaveMask);
        // Whether another spelling reaches that very file is for the file system to
        // say: where case counts, "X.BMP" is not "X.bmp" and would stay beside it.
        const QString oldIdentity = old.isEmpty() ? QString() : FileIdentity(JoinPath(fFolder, old));
        const bool rewritten = std::any_of(entries.cbegin(), entries.cend(), [&](const TZipEntry &entry) {
            return entry.Name == old ||
                   (!oldIdentity.isEmpty() && FileIdentity(JoinPath(fFolder, entry.Name)) == oldIdentity);
        });
        if (!old.isEmpty() && !rewritten)
            replaced << JoinPath(fFolder, old);
    }
    for (const TZipEntry &entry : std::as_const(entries)) {
        const QString target = JoinPath(fFolder, entry.Name);
        const QFileInfo info(target);
        if (info.isDir() && !info.isSymLink()) {
            *reason = QStringLiteral("\"%1\" in the save folder is a folder").arg(entry.Name);
            return false;
        }
        if (info.exists() || info.isSymLink())
            replaced << target;
    }

    // Every file complete and checked beside its place before anything is replaced.
    QStringList temps;
    const auto removeTemps = [&temps] {
        for (const QString &temp : std::as_const(temps))
            QFile::remove(temp);
    };
    for (const TZipEntry &entry : std::as_const(entries)) {
        QString temp;
        if (!WriteTemporary(zip, entry, fFolder, &temp, reason)) {
            removeTemps();
            return false;
        }
        temps << temp;
    }

    QList<QPair<QString, QString>> trashed; // the original path and its second name
    const auto putBack = [&trashed] {
        for (auto it = trashed.crbegin(); it != trashed.crend(); ++it)
            QFile::rename(it->second, it->first);
    };
    for (const QString &path : std::as_const(replaced)) {
        QString keep;
        if (!KeepAside(path, &keep, reason)) {
            putBack();
            removeTemps();
            return false;
        }
        QString error;
        // Into the trash whatever the deleting setting says: restoring never loses a file.
        if (!(fTrash ? fTrash(path, &error) : MoveToRecycleBin(path, &error))) {
            QFile::remove(keep);
            *reason = QStringLiteral("Cannot move \"%1\" to the trash, so it was kept: %2")
                          .arg(QFileInfo(path).fileName(), error);
            putBack();
            removeTemps();
            return false;
        }
        trashed << qMakePair(path, keep);
    }

    QStringList placed;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const QString target = JoinPath(fFolder, entries.at(i).Name);
        QFile temp(temps.at(i));
        if (!temp.rename(target)) {
            *reason = QStringLiteral("Cannot give the restored file its name \"%1\": %2")
                          .arg(entries.at(i).Name, temp.errorString());
            for (const QString &path : std::as_const(placed))
                QFile::remove(path);
            putBack();
            removeTemps();
            return false;
        }
        placed << target;
    }
    // The trash holds the replaced files now; their second names go.
    for (const auto &[original, keep] : std::as_const(trashed))
        QFile::remove(keep);
    return true;
}

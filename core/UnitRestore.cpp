#include "core/UnitRestore.h"

#include "core/platform/DiskFlush.h"
#include "core/platform/FileIdentity.h"
#include "core/platform/FolderLock.h"
#include "core/platform/LongPath.h"
#include "core/platform/Trash.h"
#include "core/platform/WorkFileNames.h"
#include "core/UnitScreenshots.h"
#include "core/UnitFileRemoval.h"
#include "core/UnitPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPair>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>
#include <filesystem>

namespace {
// A fresh name in the folder for a file of our own while a savegame is restored:
// hidden, and like no savegame or screenshot, so no list ever shows it.
QString WorkName(const QString &folder, const QString &kind)
{
    return JoinPath(folder, QStringLiteral(".restore-%1.%2")
                                .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'))
                                .arg(kind));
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
    // Dated before the flush, so the time reaches the disk with the data. A file system
    // that keeps no times still gets the savegame, dated now. Given in UTC: Qt on Windows
    // turns a local time into a file time through the clock reading, and in the hour that
    // repeats when summer time ends that reading names two instants.
    if (ok && entry.Modified.isValid())
        file.setFileTime(entry.Modified.toUTC(), QFileDevice::FileModificationTime);
    if (ok && !FlushFile(file, reason))
        ok = false;
    file.close();
    if (!ok) {
        file.remove();
        return false;
    }
    *tempPath = file.fileName();
    return true;
}

// A second name for a file that is about to be replaced or go to the trash: a hard
// link where the file system has them, else a copy on the disk. The name records whose
// data it holds (see WorkFileNames.h), so that a kill cannot strand it.
bool KeepAside(const QString &path, QString *keep, QString *reason)
{
    namespace fs = std::filesystem;
    const QFileInfo info(path);
    std::error_code failure;
    for (int attempt = 0; attempt < 20; ++attempt) {
        *keep = NewWorkPath(info.path(), info.fileName(), QStringLiteral("keep"));
        if (keep->isEmpty()) // too long a name to record: the old kind, which cleaning trashes as it is
            *keep = WorkName(info.path(), QStringLiteral("keep"));
        fs::create_hard_link(fs::path(path.toStdU16String()), fs::path(keep->toStdU16String()), failure);
        if (!failure)
            return true;
        if (failure == std::errc::file_exists)
            continue;
        QFile copy(*keep);
        QFile original(path);
        QString error;
        if (original.open(QIODevice::ReadOnly) &&
            copy.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) {
            bool copied = true;
            while (copied && !original.atEnd()) {
                const QByteArray piece = original.read(1 << 20);
                copied = !piece.isEmpty() && copy.write(piece) == piece.size();
            }
            if (copied && FlushFile(copy, &error))
                return true;
            copy.remove();
        }
        break;
    }
    *reason = QStringLiteral("Cannot keep a copy of \"%1\" while it is replaced: %2")
                  .arg(info.fileName(), QString::fromLocal8Bit(failure.message().c_str()));
    return false;
}

// Whether two paths hold the same data: one file under two names, or equal contents.
bool SameData(const QString &a, const QString &b)
{
    const QString identity = FileIdentity(a);
    if (!identity.isEmpty() && identity == FileIdentity(b))
        return true;
    QFile first(a);
    QFile second(b);
    if (first.size() != second.size() || !first.open(QIODevice::ReadOnly) || !second.open(QIODevice::ReadOnly))
        return false;
    while (!first.atEnd()) {
        const QByteArray piece = first.read(1 << 20);
        if (piece.isEmpty() || piece != second.read(piece.size()))
            return false;
    }
    return second.atEnd();
}

// Gives the file the target's name in one step, over whatever stands there.
bool ReplaceFile(const QString &from, const QString &to, QString *error)
{
    std::error_code failure;
    std::filesystem::rename(FileSystemPath(from), FileSystemPath(to), failure);
    if (failure)
        *error = QString::fromLocal8Bit(failure.message().c_str());
    return !failure;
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
    , fTrash(trash ? std::move(trash) : TrashReplacedFile)
{
}

bool TrashReplacedFile(const QString &path, const QString &recordedPath, QString *error)
{
    return path == recordedPath ? MoveToRecycleBin(path, error) : MoveToTrashAs(path, recordedPath, error);
}

void CleanUnfinishedRestores(const QString &folder)
{
    const TFolderLock alone(folder, TFolderLock::AloneIfFree);
    if (!alone.Held())
        return; // a restore is writing there
    static const QRegularExpression oldKind(QStringLiteral(R"(^\.restore-[0-9a-f]{8}\.(tmp|keep)$)"));
    const QDir dir(folder);
    const QFileInfoList entries = dir.entryInfoList({QStringLiteral(".*.keep"), QStringLiteral(".restore-*.tmp")},
                                                    QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QFileInfo &info : entries) {
        if (info.isSymLink() || !info.isFile())
            continue;
        const QString path = info.filePath();
        const QRegularExpressionMatch old = oldKind.match(info.fileName());
        TWorkFileName work;
        if (old.hasMatch() && old.captured(1) == QLatin1String("tmp")) {
            // A restored file that never took its name: the archive has its data.
            QFile::remove(path);
        } else if (old.hasMatch()) {
            // A second name that does not say whose it is: unless the folder has the
            // file under its name, the trash keeps it.
            const QString identity = FileIdentity(path);
            const QFileInfoList others = dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
            const bool elsewhere = std::any_of(others.cbegin(), others.cend(), [&](const QFileInfo &other) {
                return other.filePath() != path && FileIdentity(other.filePath()) == identity;
            });
            if (elsewhere)
                QFile::remove(path);
            else
                MoveToRecycleBin(path);
        } else if (ParseWorkFileName(info.fileName(), &work) && work.Kind == QLatin1String("keep") &&
                   !work.LibzipTemporary) {
            const QString original = dir.filePath(work.Target);
            const QFileInfo now(original);
            if (!now.exists() && !now.isSymLink())
                QFile::rename(path, original); // the savegame's only name: put back
            else if (SameData(path, original))
                QFile::remove(path);
            else
                TrashReplacedFile(path, original, nullptr);
        }
    }
}

bool TRestoreJob::Run(const std::function<void(int)> &progress)
{
    CleanUnfinishedRestores(fFolder);
    const TFolderLock inUse(fFolder, TFolderLock::Shared);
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

    // The old data goes to the trash under its own name while the name itself is never
    // empty: from a second name, where the trash lets us record the name (the file stays
    // under its own name until the new one takes it over in one rename). Elsewhere the
    // file itself goes, and its second name can put it back until the new one is there.
    const bool fromSecondName = CanTrashUnderAnotherName();
    QStringList written; // the names the restored files take
    for (const TZipEntry &entry : std::as_const(entries))
        written << JoinPath(fFolder, entry.Name);
    QList<QPair<QString, QString>> putBack; // a name the trash emptied, and its second name
    const auto undo = [&] {
        for (auto it = putBack.crbegin(); it != putBack.crend(); ++it)
            if (!QFileInfo::exists(it->first))
                QFile::rename(it->second, it->first);
        for (const auto &[path, keep] : std::as_const(putBack))
            QFile::remove(keep);
        removeTemps();
    };
    for (const QString &path : std::as_const(replaced)) {
        QString keep;
        if (!KeepAside(path, &keep, reason)) {
            undo();
            return false;
        }
        const bool overwritten = written.contains(path);
        const QString leaving = overwritten && fromSecondName ? keep : path;
        QString error;
        // Into the trash whatever the deleting setting says: restoring never loses a file.
        if (!fTrash(leaving, path, &error)) {
            QFile::remove(keep);
            *reason = QStringLiteral("Cannot move \"%1\" to the trash, so it was kept: %2")
                          .arg(QFileInfo(path).fileName(), error);
            undo();
            return false;
        }
        if (leaving == path)
            putBack << qMakePair(path, keep);
    }

    for (qsizetype i = 0; i < entries.size(); ++i) {
        QString error;
        if (!ReplaceFile(temps.at(i), written.at(i), &error)) {
            *reason =
                QStringLiteral("Cannot give the restored file its name \"%1\": %2").arg(entries.at(i).Name, error);
            // Files placed already keep the new data: their old data is in the trash.
            temps = temps.mid(i);
            undo();
            return false;
        }
    }
    // The new names must be on the disk before the player is told they are restored.
    if (!FlushFolder(fFolder, reason))
        return false;
    // The trash holds the replaced files now; their second names go.
    for (const auto &[path, keep] : std::as_const(putBack))
        QFile::remove(keep);
    return true;
}

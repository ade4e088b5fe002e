#include "core/jobs/RestoreJob.h"

#include "core/UnitPaths.h"
#include "core/UnitScreenshots.h"
#include "core/platform/AppContext.h"
#include "core/platform/DiskFlush.h"
#include "core/platform/FileChecksum.h"
#include "core/platform/FileIdentity.h"
#include "core/platform/FileRemoval.h"
#include "core/platform/FolderLock.h"
#include "core/platform/SafeReplace.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPair>

#include <algorithm>

// One savegame on its way into the folder: its work files, written and checked, and
// the names they are to take.
struct TRestoreJob::TPlaced
{
    qsizetype Item = -1;
    QStringList Works;    // the work files, in the order of Targets
    QStringList Targets;  // the names they take
    QStringList Replaced; // what goes to the trash: whatever stands under those names, the old screenshot
    QStringList Keeps;    // second names of replaced files, until the new names are on the disk
};

namespace {
// Writes the entry under a work name in the folder: checked against the archive, and
// dated as archived. On failure nothing of it stays. Flushed later, with the others.
bool WriteWorkFile(TZipReader &zip, const TZipEntry &entry, const QString &folder, QString *workPath, QString *reason)
{
    QFile file;
    for (int attempt = 0;; ++attempt) {
        file.setFileName(NewWorkPath(folder, entry.Name, TWorkKind::Writing));
        // NewOnly: never into a file, or through a link, that is there already.
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
            break;
        const QFileInfo taken(file.fileName());
        if (attempt == 20 || !(taken.exists() || taken.isSymLink())) {
            *reason =
                QCoreApplication::translate("Core", "Cannot write into the save folder: %1").arg(file.errorString());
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
    file.close();
    if (!ok) {
        file.remove();
        return false;
    }
    *workPath = file.fileName();
    return true;
}

// Whether the folder's file of the entry's name holds exactly the entry's bytes already.
bool HoldsAlready(const QString &path, const TZipEntry &entry)
{
    const QFileInfo info(path);
    if (info.isSymLink() || !info.isFile() || quint64(info.size()) != entry.Size)
        return false;
    quint64 size = 0;
    quint32 crc = 0;
    QString error;
    return FileChecksum(path, &size, &crc, &error) && size == entry.Size && crc == entry.Crc;
}

bool StillInArchive(const TZipReader &zip, const TZipEntry &entry)
{
    const QList<TZipEntry> &entries = zip.Entries();
    if (entry.Index >= quint64(entries.size()))
        return false;
    const TZipEntry &now = entries.at(qsizetype(entry.Index));
    return now.IsPlainFile && now.Name == entry.Name && now.Size == entry.Size && now.Crc == entry.Crc;
}

void RemoveFiles(const QStringList &paths)
{
    for (const QString &path : paths)
        QFile::remove(path);
}
} // namespace

bool TrashReplacedFile(const QString &path, const QString &recordedPath, QString *error)
{
    return path == recordedPath ? MoveToRecycleBin(path, error) : MoveToTrashAs(path, recordedPath, error);
}

void CleanUnfinishedRestores(const QString &folder)
{
    // Every work file in a save folder is a restore's: savegames and screenshots alike.
    CleanWorkFiles(folder, [](const QString &) { return true; });
}

QList<TRestoreCandidate> CompareWithFolder(const QList<TArchivedSave> &saves, const QString &folder,
                                           const std::function<void(int)> &progress)
{
    QList<TRestoreCandidate> candidates;
    candidates.reserve(saves.size());
    for (const TArchivedSave &save : saves) {
        TRestoreCandidate candidate{save, fsAbsent, {}};
        candidate.Status = CompareWithFolder(save.Save, folder, &candidate.Seen);
        candidates << candidate;
        if (progress)
            progress(int(candidates.size()));
    }
    return candidates;
}

TRestoreSpace CheckRestoreSpace(const QList<TRestoreItem> &items, const QString &folder)
{
    TRestoreSpace space;
    for (const TRestoreItem &item : items)
        space.Needed += item.Save.Save.Size + (item.Save.Screenshot ? item.Save.Screenshot->Size : 0);
    space.Available = FreeDiskSpace(folder);
    space.Enough = space.Available < 0 || space.Needed <= quint64(space.Available);
    return space;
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

int TRestoreJob::Restored() const
{
    return int(std::count_if(fOutcomes.cbegin(), fOutcomes.cend(), [](const TSaveOutcome &o) { return o.Done; }));
}

bool TRestoreJob::Run(TJobProgress *progress)
{
    CleanUnfinishedRestores(fFolder);
    const TFolderLock inUse(fFolder, TFolderLock::Shared);
    fOutcomes.clear();
    for (const TRestoreItem &item : std::as_const(fItems))
        fOutcomes.append({item.Save.Save.Name, false, QString()});
    const int count = int(fItems.size());

    // Every file written and checked beside its place first.
    TZipReader zip;
    const bool opened = zip.Open(fArchivePath);
    QList<TPlaced> prepared;
    for (int i = 0; i < count; ++i) {
        const TRestoreItem &item = fItems.at(i);
        QString &reason = fOutcomes[i].Reason;
        TPlaced placed;
        placed.Item = i;
        if (!opened)
            reason = QCoreApplication::translate("Core", "The backup archive cannot be read: %1").arg(zip.ErrorText());
        else if (!StillInArchive(zip, item.Save.Save) ||
                 (item.Save.Screenshot && !StillInArchive(zip, *item.Save.Screenshot)))
            reason = QCoreApplication::translate("Core", "The backup archive changed after it was opened");
        if (reason.isEmpty() && Prepare(zip, item, &placed, &reason))
            prepared << placed;
        if (progress)
            progress->Step(i + 1, count, item.Save.Save.Name);
    }

    // One flush for all: each file alone would wait for the disk once per file.
    QStringList works;
    for (const TPlaced &placed : std::as_const(prepared))
        works << placed.Works;
    if (QString error; !works.isEmpty() && !FlushFiles(works, &error)) {
        for (const TPlaced &placed : std::as_const(prepared)) {
            RemoveFiles(placed.Works);
            fOutcomes[placed.Item].Reason = error;
        }
        return false;
    }

    QList<TPlaced> done;
    for (TPlaced &placed : prepared) {
        if (Place(placed, &fOutcomes[placed.Item].Reason))
            done << placed;
    }
    // The new names must be on the disk before the player is told they are restored.
    if (QString error; !done.isEmpty() && !FlushFolder(fFolder, &error)) {
        for (const TPlaced &placed : std::as_const(done))
            fOutcomes[placed.Item].Reason = error;
        return false;
    }
    // The trash holds the replaced files now; their second names go.
    for (const TPlaced &placed : std::as_const(done)) {
        fOutcomes[placed.Item].Done = true;
        RemoveFiles(placed.Keeps);
    }
    return Restored() == count;
}

bool TRestoreJob::Prepare(TZipReader &zip, const TRestoreItem &item, TPlaced *placed, QString *reason)
{
    // The player decided on what the list showed; a savegame that the game has written
    // since then is not replaced unasked.
    const QString saveName = item.Save.Save.Name;
    if (FolderFileOf(JoinPath(fFolder, saveName)) != item.Seen) {
        *reason =
            QCoreApplication::translate("Core", "The savegame in the save folder changed after the list was made");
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
    QList<TZipEntry> written;
    for (const TZipEntry &entry : std::as_const(entries)) {
        const QString target = JoinPath(fFolder, entry.Name);
        const QFileInfo info(target);
        if (info.isDir() && !info.isSymLink()) {
            *reason = QCoreApplication::translate("Core", "\"%1\" in the save folder is a folder").arg(entry.Name);
            return false;
        }
        // The very bytes are there already: nothing to write, nothing to the trash.
        if (HoldsAlready(target, entry))
            continue;
        if (info.exists() || info.isSymLink())
            replaced << target;
        written << entry;
    }

    for (const TZipEntry &entry : std::as_const(written)) {
        QString work;
        if (!WriteWorkFile(zip, entry, fFolder, &work, reason)) {
            RemoveFiles(placed->Works);
            placed->Works.clear();
            return false;
        }
        placed->Works << work;
        placed->Targets << JoinPath(fFolder, entry.Name);
    }
    placed->Replaced = replaced;
    return true;
}

bool TRestoreJob::Place(TPlaced &placed, QString *reason)
{
    // The old data goes to the trash under its own name while the name itself is never
    // empty: from a second name, where the trash lets us record the name (the file stays
    // under its own name until the new one takes it over in one rename). Elsewhere the
    // file itself goes, and its second name can put it back until the new one is there.
    const bool fromSecondName = CanTrashUnderAnotherName();
    QList<QPair<QString, QString>> putBack; // a name the trash emptied, and its second name
    QStringList &keeps = placed.Keeps;
    const auto undo = [&] {
        for (auto it = putBack.crbegin(); it != putBack.crend(); ++it)
            if (!QFileInfo::exists(it->first))
                QFile::rename(it->second, it->first);
        RemoveFiles(keeps);
        RemoveFiles(placed.Works);
    };
    for (const QString &path : std::as_const(placed.Replaced)) {
        QString keep;
        if (!KeepAside(path, &keep, reason)) {
            undo();
            return false;
        }
        const bool overwritten = placed.Targets.contains(path);
        const QString leaving = overwritten && fromSecondName ? keep : path;
        QString error;
        // Into the trash whatever the deleting setting says: restoring never loses a file.
        if (!fTrash(leaving, path, &error)) {
            QFile::remove(keep);
            *reason = QCoreApplication::translate("Core", "Cannot move \"%1\" to the trash, so it was kept: %2")
                          .arg(QFileInfo(path).fileName(), error);
            undo();
            return false;
        }
        if (leaving == path) {
            putBack << qMakePair(path, keep);
            keeps << keep;
        }
    }

    for (qsizetype i = 0; i < placed.Works.size(); ++i) {
        QString error;
        if (!PutInPlace(placed.Works.at(i), placed.Targets.at(i), &error)) {
            *reason = QCoreApplication::translate("Core", "Cannot give the restored file its name \"%1\": %2")
                          .arg(QFileInfo(placed.Targets.at(i)).fileName(), error);
            // Files placed already keep the new data: their old data is in the trash.
            placed.Works = placed.Works.mid(i);
            undo();
            return false;
        }
    }
    return true;
}

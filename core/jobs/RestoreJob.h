#pragma once

#include "core/UnitArchivedSaves.h"
#include "core/jobs/JobProgress.h"

#include <QList>
#include <QString>

#include <functional>

// The restore's own way to the trash: the desktop's trash, the file recorded under recordedPath.
bool TrashReplacedFile(const QString &path, const QString &recordedPath, QString *error);

// Cleans up what a restore into this folder that was stopped by a kill or a power cut
// left behind: restored files that never took their names go; a second name of a
// replaced file is put back where its file has no name any more, removed where the
// file still holds its data, and otherwise goes to the trash. Only files named exactly
// as a restore names them are looked at.
void CleanUnfinishedRestores(const QString &folder);

// An archived savegame beside the save folder's file of its name.
struct TRestoreCandidate
{
    TArchivedSave Save;
    TFolderStatus Status = fsAbsent;
    TFolderFile Seen; // what the folder held under its name when it was compared
};

// Compares each archived savegame with the save folder; reads the folder's files that
// have an archived twin of their size. progress(n): n savegames compared.
QList<TRestoreCandidate> CompareWithFolder(const QList<TArchivedSave> &saves, const QString &folder,
                                           const std::function<void(int)> &progress = {});

// One savegame to bring back, with what the save folder held under its name when
// the player chose it.
struct TRestoreItem
{
    TArchivedSave Save;
    TFolderFile Seen;
};

// Whether the save folder's disk has room for what restoring the items writes.
struct TRestoreSpace
{
    bool Enough = true;
    quint64 Needed = 0;    // each savegame and its screenshot
    qint64 Available = -1; // -1: the system does not say
};
TRestoreSpace CheckRestoreSpace(const QList<TRestoreItem> &items, const QString &folder);

// Writes savegames from a backup archive into the save folder, each with its
// screenshot. Every file is first written under a work name in the folder, checked
// against the archive (size and CRC-32) and given its archived time; then all are
// flushed to the disk together. Only then, savegame by savegame, do the files they
// replace go to the trash, and the new ones take their names, each in one rename over
// the old one, so a name never stands empty where the trash can record a file from a
// second name (see MoveToTrashAs). The savegame's old screenshot goes with it. A file
// that holds already exactly what the archive holds (size and CRC-32) stays as it is.
// The folder is flushed once, after the last rename, before any savegame counts as
// restored. A savegame that fails leaves the folder as it was for it, with no work
// file, and its outcome says why; the job goes on with the next.
class TRestoreJob
{
public:
    // Moves a replaced file (or a second name of it) into the trash, recorded under the
    // replaced file's path; false, with the reason in error, when it stays.
    using TTrashFile = std::function<bool(const QString &path, const QString &recordedPath, QString *error)>;

    // trash: the desktop's trash when empty.
    TRestoreJob(const QString &archivePath, const QString &folder, const QList<TRestoreItem> &items,
                bool withScreenshots, const QString &saveMask, TTrashFile trash = {});

    // Runs the whole restore; may run on another thread. progress tells how many
    // savegames are written, from that thread. True when every savegame was restored.
    bool Run(TJobProgress *progress = nullptr);
    int Restored() const;
    // One per item, in the items' order.
    const QList<TSaveOutcome> &Outcomes() const { return fOutcomes; }

private:
    struct TPlaced;
    bool Prepare(TZipReader &zip, const TRestoreItem &item, TPlaced *placed, QString *reason);
    bool Place(TPlaced &placed, QString *reason);

    QString fArchivePath;
    QString fFolder;
    QList<TRestoreItem> fItems;
    bool fWithScreenshots;
    QString fSaveMask;
    TTrashFile fTrash;
    QList<TSaveOutcome> fOutcomes;
};

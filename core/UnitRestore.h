#pragma once

#include "core/UnitArchivedSaves.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// The restore's own way to the trash: the desktop's trash, the file recorded under recordedPath.
bool TrashReplacedFile(const QString &path, const QString &recordedPath, QString *error);

// Cleans up what a restore into this folder that was stopped by a kill or a power cut
// left behind: restored files that never took their names go; a second name of a
// replaced file is put back where its file has no name any more, removed where the
// file still holds its data, and otherwise goes to the trash. Only files named exactly
// as a restore names them are looked at.
void CleanUnfinishedRestores(const QString &folder);

// One savegame to bring back, with what the save folder held under its name when
// the player chose it.
struct TRestoreItem
{
    TArchivedSave Save;
    TFolderFile Seen;
};

// The bytes that restoring the items writes: each savegame and its screenshot.
quint64 RestoreSize(const QList<TRestoreItem> &items);

// Writes savegames from a backup archive into the save folder, each with its
// screenshot. Every file is first written under a temporary name in the folder,
// checked against the archive (size and CRC-32), given its archived time and flushed
// to the disk; only when all files of the savegame are there do the files they replace
// go to the trash, and the new ones take their names, each in one rename over the old
// one, so a name never stands empty where the trash can record a file from a second
// name (see MoveToTrashAs). The savegame's old screenshot goes with it. The folder is
// flushed before a savegame counts as restored. A savegame that fails leaves the folder
// as it was for it, with no temporary file, and is named in Failures() with the reason;
// the job goes on with the next.
class TRestoreJob
{
public:
    // Moves a replaced file (or a second name of it) into the trash, recorded under the
    // replaced file's path; false, with the reason in error, when it stays.
    using TTrashFile = std::function<bool(const QString &path, const QString &recordedPath, QString *error)>;

    // trash: the desktop's trash when empty.
    TRestoreJob(const QString &archivePath, const QString &folder, const QList<TRestoreItem> &items,
                bool withScreenshots, const QString &saveMask, TTrashFile trash = {});

    // Runs the whole restore; may run on another thread. progress(n) tells how many
    // savegames are done, from that thread. True when every savegame was restored.
    bool Run(const std::function<void(int)> &progress = {});
    int Restored() const { return fRestored; }
    // One line per savegame that was not restored: its name, a colon and the reason.
    const QStringList &Failures() const { return fFailures; }

private:
    bool RestoreOne(TZipReader &zip, const TRestoreItem &item, QString *reason);

    QString fArchivePath;
    QString fFolder;
    QList<TRestoreItem> fItems;
    bool fWithScreenshots;
    QString fSaveMask;
    TTrashFile fTrash;
    int fRestored = 0;
    QStringList fFailures;
};

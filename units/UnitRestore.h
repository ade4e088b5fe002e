#pragma once

#include "units/UnitArchivedSaves.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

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
// checked against the archive (size and CRC-32) and given its archived time; only
// when all files of the savegame are there do the files they replace go to the
// trash, and the new ones take their names. The savegame's old screenshot goes with
// it. A savegame that fails leaves the folder as it was for it, with no temporary
// file, and is named in Failures() with the reason; the job goes on with the next.
class TRestoreJob
{
public:
    // Moves a replaced file into the trash; false, with the reason in error, when it stays.
    using TTrashFile = std::function<bool(const QString &path, QString *error)>;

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

#pragma once

#include "core/platform/ZipReader.h"
#include "core/UnitArchivedSaves.h"
#include "core/jobs/RestoreJob.h"

#include <QDialog>

#include <memory>

struct TEditionProfile;
struct TRestoreItem;

namespace Ui {
class TFormRestore;
}

// The window that brings savegames back from a backup archive: the archive's
// savegames of this game, each compared with the save folder, with the screenshot
// of the selected one, and the button that restores the checked ones.
class TFormRestore : public QDialog
{
    Q_OBJECT

public:
    // saveFolder: the folder that the main window lists, where savegames are restored.
    TFormRestore(const TEditionProfile &profile, const QString &saveFolder, QWidget *owner);
    ~TFormRestore() override;

    // Reads the archive and lists its savegames. False, after telling the player why,
    // when there is no save folder or the archive cannot be read.
    bool Open(const QString &archivePath);

signals:
    // Savegames were written into the save folder.
    void SavesRestored();

private:
    void ButtonRestoreSelectedClick();
    void ListViewRestoreColumnClick(int column);
    void ListViewRestoreItemChecked();
    void ListViewRestoreSelectItem();

    // Compares every savegame with the save folder, off the GUI thread, and lists
    // them anew with the marks that their status gives.
    void RefreshRestoreList();
    // Widens the window so that the list shows all its columns.
    void FitToColumns();
    // The checked rows in list order, less the newer savegames that the player keeps.
    QList<TRestoreItem> ChosenItems() const;
    // The savegame of fContents that the row shows, -1 for no row.
    int SaveIndexOf(int row) const;

    std::unique_ptr<Ui::TFormRestore> ui;
    const TEditionProfile &fProfile;
    QString fSaveFolder;
    QString fArchivePath;
    TZipReader fArchive; // kept open for the previews
    TArchivedSaves fContents;
    QList<TRestoreCandidate> fCandidates; // per savegame of fContents
};

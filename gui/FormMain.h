#pragma once

#include "core/EditionProfile.h"
#include "core/jobs/SaveSet.h"
#include "core/platform/FolderFileSizes.h"

#include <QWidget>

#include <memory>

namespace Ui {
class TEcranMain;
}

// The main window of both programs: the savegame list of the edition's save
// folder with sizes, dates and totals, and the buttons that act on it.
class TEcranMain : public QWidget
{
    Q_OBJECT

public:
    explicit TEcranMain(const TEditionProfile &profile, QWidget *parent = nullptr);
    ~TEcranMain() override;

    // Rebuilds the list and the total from the save folder in the settings.
    void RefreshSaveList();
    // Removes the checked savegames (with their screenshots), warns for each that
    // stays, and rescans.
    void DeleteCheckedSaves();

    const TEditionProfile &Profile() const { return fProfile; }
    // How much the designed lengths grew for the window's font.
    double DesignScale() const { return fDesignScale; }
    // The row that the player marked or selected last, -1 for none.
    int PreviousItem() const;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // Grows the designed sizes for the window's font; see the definition.
    void ScaleToFont();
    void AddShortcuts();
    void FormCreate();
    void ButtonExitClick();
    void ButtonRefreshClick();
    void ButtonBrowseClick();
    void ButtonDeleteClick();
    void ButtonBackupClick();
    void ButtonRestoreClick();
    void ButtonOptionsClick();
    void ButtonSelectAllClick();
    void ButtonSelectInvertClick();
    void ListViewSaveColumnClick(int column);
    void ListViewSaveItemChecked(int row);
    void ListViewSaveSelectItem(int row);

    // The selected total from the files on disk now, and the operation buttons with it.
    void UpdateSelectedSize();
    // The checked savegames of the listed folder, in list order, as the jobs take them.
    TSaveSet CheckedSaves() const;
    // The file name of the savegame's screenshot, empty when it has none.
    QString FindScreenshot(const QString &saveName) const;

    // Tells the player that a savegame stayed, with the system's reason.
    void WarnNotRemoved(const QString &saveName, const QString &reason);

    QString SaveGameDir() const;
    // Shows a picture at its own size; a picture that cannot be read is reported
    // in the platform's error box and false is returned.
    bool LoadPreview(const QString &path);

    std::unique_ptr<Ui::TEcranMain> ui;
    const TEditionProfile &fProfile;
    double fDesignScale = 1.0;
    QString fListedFolder;         // the folder whose savegames the list shows
    TKeptFileSizes fSelectedSizes; // of the listed savegames, by their place in the listing
};

#pragma once

#include "app/EditionProfile.h"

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

    const TEditionProfile &Profile() const { return fProfile; }
    int PreviousItem() const { return fPreviousItem; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void FormCreate();
    void ButtonExitClick();
    void ButtonRefreshClick();

    QString SaveGameDir() const;
    // Shows a picture at its own size; a picture that cannot be read is reported
    // in the platform's error box and false is returned.
    bool LoadPreview(const QString &path);

    std::unique_ptr<Ui::TEcranMain> ui;
    const TEditionProfile &fProfile;
    int fPreviousItem = -1;
};

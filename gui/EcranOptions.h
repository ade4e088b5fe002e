#pragma once

#include "core/EditionProfile.h"

#include <QDialog>

#include <memory>

class QLineEdit;

namespace Ui {
class TFormOptions;
}

// Every setting, changed in place the moment a control changes; "Exit" and the
// close box only close it. The other edition's save folder is shown disabled and
// passes through unchanged. The daily backup is no setting: its box turns the system's
// own daily run on and off at once, and shows what the system says each time it opens.
class TFormOptions : public QDialog
{
    Q_OBJECT

public:
    TFormOptions(const TEditionProfile &profile, QWidget *owner);
    ~TFormOptions() override;

private:
    void FormCreate();
    void RadioSave2AutoClick();
    void RadioSave2ManualClick();
    void RadioSave1AutoClick();
    void RadioSave1ManualClick();
    void RadioBackupAskClick();
    void RadioBackupAutoClick();
    void ButtonSave2BrowseClick();
    void ButtonSave1BrowseClick();
    void ButtonBackupBrowseClick();
    void ButtonSaveClick();
    void CheckBoxKeepArchivesClick(bool checked);
    void CheckBoxDailyBackupClick(bool checked);
    // The daily backup's box as the system says it is now; greyed, with the reason, where
    // the system cannot run it.
    void ShowDailyBackup();

    // A picked folder goes into the box and the setting; a cancelled picker changes neither.
    void Browse(const QString &title, QLineEdit *edit, QString &field);

    std::unique_ptr<Ui::TFormOptions> ui;
    const TEditionProfile &fProfile;
};

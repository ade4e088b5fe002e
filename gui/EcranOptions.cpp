#include "gui/EcranOptions.h"
#include "ui_EcranOptions.h"

#include "core/UnitDailyBackup.h"
#include "core/UnitOptions.h"
#include "gui/UnitDialogs.h"
#include "gui/UnitFolderChooser.h"

#include <QApplication>
#include <QSignalBlocker>

#include <QDir>
#include <QFileInfo>
#include <QStyle>
#include <QStyleOptionFrame>

namespace {
// Connects a radio button so that the handler runs when it becomes checked, by the
// player or by code; becoming unchecked runs nothing.
template <typename Handler>
void OnChecked(QRadioButton *radio, TFormOptions *form, Handler handler)
{
    QObject::connect(radio, &QRadioButton::toggled, form, [form, handler](bool checked) {
        if (checked)
            (form->*handler)();
    });
}

// A folder box and its Browse button are usable only while their group's manual choice is on.
void EnableFolderBox(QLineEdit *edit, QPushButton *browse, bool enabled)
{
    edit->setEnabled(enabled);
    browse->setEnabled(enabled);
}

// What detection finds, shown while the folder box itself stays empty: greyed in the
// box (elided in the middle, where a long path says least) and whole in the tooltips.
void ShowDetectedFolder(QRadioButton *radio, QLineEdit *edit, const QString &folder)
{
    const bool found = QFileInfo(folder).isDir();
    const QString path = QDir::toNativeSeparators(folder);
    const QString tip =
        found ? TFormOptions::tr("Detected: %1").arg(path) : TFormOptions::tr("Not found: %1").arg(path);
    radio->setToolTip(tip);
    edit->setToolTip(tip);
    edit->setAccessibleDescription(tip);
    if (!found) {
        edit->setPlaceholderText(TFormOptions::tr("No save folder found"));
        return;
    }
    QString shown = path;
#ifndef Q_OS_WIN
    // "~/.local/share/Steam/..." is how a Linux player knows these paths.
    const QString home = QDir::homePath() + u'/';
    if (folder.startsWith(home))
        shown = "~/" + folder.mid(home.size());
#endif
    // The width the box draws text in: inside its frame, less its own margins and the
    // font's overhangs, a few pixels in all.
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit);
    const int width = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit).width() - 8;
    edit->setPlaceholderText(edit->fontMetrics().elidedText(shown, Qt::ElideMiddle, width));
}

void OnToggled(QCheckBox *box, QDialog *form, bool &field)
{
    QObject::connect(box, &QCheckBox::toggled, form, [&field](bool checked) { field = checked; });
}
} // namespace

TFormOptions::TFormOptions(const TEditionProfile &profile, QWidget *owner)
    : QDialog(owner)
    , ui(std::make_unique<Ui::TFormOptions>())
    , fProfile(profile)
{
    ui->setupUi(this);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
#ifndef Q_OS_WIN
    // The same setting; only Windows calls its trash by that name.
    ui->CheckBoxUseTrash->setText(tr("Delete savegame using the trash"));
#endif

    OnChecked(ui->RadioSave2Auto, this, &TFormOptions::RadioSave2AutoClick);
    OnChecked(ui->RadioSave2Manual, this, &TFormOptions::RadioSave2ManualClick);
    OnChecked(ui->RadioSave1Auto, this, &TFormOptions::RadioSave1AutoClick);
    OnChecked(ui->RadioSave1Manual, this, &TFormOptions::RadioSave1ManualClick);
    OnChecked(ui->RadioBackupAsk, this, &TFormOptions::RadioBackupAskClick);
    OnChecked(ui->RadioBackupAuto, this, &TFormOptions::RadioBackupAutoClick);
    OnToggled(ui->CheckBoxNoConfirm, this, AppOptions.isNoConfirm);
    OnToggled(ui->CheckBoxBackupNoDelete, this, AppOptions.isBackupNonDelete);
    OnToggled(ui->CheckBoxUseTrash, this, AppOptions.isUsingTrash);
    OnToggled(ui->CheckBoxCheckOnSelect, this, AppOptions.isCheckOnSelect);
    connect(ui->ButtonSave2Browse, &QPushButton::clicked, this, &TFormOptions::ButtonSave2BrowseClick);
    connect(ui->ButtonSave1Browse, &QPushButton::clicked, this, &TFormOptions::ButtonSave1BrowseClick);
    connect(ui->ButtonBackupBrowse, &QPushButton::clicked, this, &TFormOptions::ButtonBackupBrowseClick);
    connect(ui->ButtonSave, &QPushButton::clicked, this, &TFormOptions::ButtonSaveClick);
    connect(ui->CheckBoxKeepArchives, &QCheckBox::toggled, this, &TFormOptions::CheckBoxKeepArchivesClick);
    connect(ui->SpinKeepArchives, &QSpinBox::valueChanged, this,
            [](int count) { AppOptions.KeepArchivesCount = count; });
    // Only the player's click (or key) turns the daily backup on or off; showing its
    // state does not.
    connect(ui->CheckBoxDailyBackup, &QCheckBox::clicked, this, &TFormOptions::CheckBoxDailyBackupClick);

    FormCreate();
}

TFormOptions::~TFormOptions() = default;

void TFormOptions::FormCreate()
{
    struct TSaveGroup
    {
        QRadioButton *Auto;
        QRadioButton *Manual;
        QLineEdit *Edit;
        QPushButton *Browse;
        bool Detect;
        QString Folder;
    };
    const TSaveGroup edition2{ui->RadioSave2Auto,    ui->RadioSave2Manual,         ui->EditSave2Dir,
                              ui->ButtonSave2Browse, AppOptions.isSave2GameDetect, AppOptions.Save2GameDir};
    const TSaveGroup edition1{ui->RadioSave1Auto,    ui->RadioSave1Manual,         ui->EditSave1Dir,
                              ui->ButtonSave1Browse, AppOptions.isSave1GameDetect, AppOptions.Save1GameDir};
    const TSaveGroup &own = fProfile.Edition == 1 ? edition1 : edition2;
    const TSaveGroup &other = fProfile.Edition == 1 ? edition2 : edition1;

    for (QWidget *control : {static_cast<QWidget *>(other.Auto), static_cast<QWidget *>(other.Manual),
                             static_cast<QWidget *>(other.Edit), static_cast<QWidget *>(other.Browse)})
        control->setEnabled(false);
    if (own.Detect) {
        own.Auto->setChecked(true);
    } else {
        own.Manual->setChecked(true);
        // In the system's own spelling, as Browse puts a chosen folder there.
        own.Edit->setText(QDir::toNativeSeparators(own.Folder));
    }
    layout()->activate(); // the box's final width, for the detected folder's text
    ShowDetectedFolder(own.Auto, own.Edit, TSaveFolderDetection().SaveFolder(*fProfile.SaveKind));

    if (AppOptions.isBackupAsk) {
        ui->RadioBackupAsk->setChecked(true);
    } else {
        ui->RadioBackupAuto->setChecked(true);
        ui->EditBackupDir->setText(QDir::toNativeSeparators(AppOptions.BackupDir));
    }

    ui->CheckBoxNoConfirm->setChecked(AppOptions.isNoConfirm);
    ui->CheckBoxBackupNoDelete->setChecked(AppOptions.isBackupNonDelete);
    ui->CheckBoxUseTrash->setChecked(AppOptions.isUsingTrash);
    ui->CheckBoxCheckOnSelect->setChecked(AppOptions.isCheckOnSelect);

    {
        // Shown as it is; only the player's change is written back.
        const QSignalBlocker quiet(ui->SpinKeepArchives);
        ui->SpinKeepArchives->setRange(KeepArchivesMin, KeepArchivesMax);
        ui->SpinKeepArchives->setValue(AppOptions.KeepArchivesCount);
    }
    ui->CheckBoxKeepArchives->setChecked(AppOptions.isKeepNewestArchives);
    CheckBoxKeepArchivesClick(AppOptions.isKeepNewestArchives);
    ShowDailyBackup();
}

void TFormOptions::CheckBoxKeepArchivesClick(bool checked)
{
    AppOptions.isKeepNewestArchives = checked;
    ui->SpinKeepArchives->setEnabled(checked);
    ui->LabelKeepArchives->setEnabled(checked);
}

void TFormOptions::ShowDailyBackup()
{
    const TDailySchedule daily(DailyBackupTask(fProfile));
    QString reason;
    const bool available = daily.IsAvailable(&reason);
    const QSignalBlocker quiet(ui->CheckBoxDailyBackup);
    ui->CheckBoxDailyBackup->setEnabled(available);
    ui->CheckBoxDailyBackup->setChecked(available && daily.IsOn());
    const QString tip = available ? tr("Once a day, when a savegame changed, a new archive in the backup "
                                       "folder; a day the computer was off is made up for later")
                                  : tr("Not available here: %1").arg(reason);
    ui->CheckBoxDailyBackup->setToolTip(tip);
    ui->CheckBoxDailyBackup->setAccessibleDescription(tip);
}

void TFormOptions::CheckBoxDailyBackupClick(bool checked)
{
    const TDailySchedule daily(DailyBackupTask(fProfile));
    QString error;
    bool done = false;
    {
        // The system may take a moment, a user manager starting the timer.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        done = checked ? daily.TurnOn(&error) : daily.TurnOff(&error);
        QApplication::restoreOverrideCursor();
    }
    if (!done)
        ShowWarning(error,
                    checked ? tr("Unable to turn the daily backup on") : tr("Unable to turn the daily backup off"));
    // What the system says now, whatever was asked of it.
    ShowDailyBackup();
}

void TFormOptions::RadioSave2AutoClick()
{
    EnableFolderBox(ui->EditSave2Dir, ui->ButtonSave2Browse, false);
    AppOptions.isSave2GameDetect = true;
}

void TFormOptions::RadioSave2ManualClick()
{
    EnableFolderBox(ui->EditSave2Dir, ui->ButtonSave2Browse, true);
    AppOptions.isSave2GameDetect = false;
}

void TFormOptions::RadioSave1AutoClick()
{
    EnableFolderBox(ui->EditSave1Dir, ui->ButtonSave1Browse, false);
    AppOptions.isSave1GameDetect = true;
}

void TFormOptions::RadioSave1ManualClick()
{
    EnableFolderBox(ui->EditSave1Dir, ui->ButtonSave1Browse, true);
    AppOptions.isSave1GameDetect = false;
}

void TFormOptions::RadioBackupAskClick()
{
    EnableFolderBox(ui->EditBackupDir, ui->ButtonBackupBrowse, false);
    AppOptions.isBackupAsk = true;
}

void TFormOptions::RadioBackupAutoClick()
{
    EnableFolderBox(ui->EditBackupDir, ui->ButtonBackupBrowse, true);
    AppOptions.isBackupAsk = false;
}

void TFormOptions::ButtonSave2BrowseClick()
{
    Browse(Edition2Profile().PickerTitle(), ui->EditSave2Dir, AppOptions.Save2GameDir);
}

void TFormOptions::ButtonSave1BrowseClick()
{
    Browse(Edition1Profile().PickerTitle(), ui->EditSave1Dir, AppOptions.Save1GameDir);
}

void TFormOptions::ButtonBackupBrowseClick()
{
    Browse(tr("Please select the backup directory"), ui->EditBackupDir, AppOptions.BackupDir);
}

void TFormOptions::ButtonSaveClick()
{
    close();
}

void TFormOptions::Browse(const QString &title, QLineEdit *edit, QString &field)
{
    const QString chosen = ChooseFolder(title, edit->text(), BIF_RETURNONLYFSDIRS);
    if (chosen.isEmpty())
        return;
    edit->setText(QDir::toNativeSeparators(chosen));
    field = edit->text();
}

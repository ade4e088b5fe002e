#include "gui/FormMain.h"
#include "ui_FormMain.h"

#include "gui/EcranOptions.h"
#include "gui/EcranRestore.h"
#include "core/platform/AppContext.h"
#include "gui/ErrorReport.h"
#include "gui/InputBlocker.h"
#include "core/platform/RegularFile.h"
#include "core/jobs/BackupJob.h"
#include "core/jobs/RestoreJob.h"
#include "core/UnitSaveScan.h"
#include "core/jobs/DeleteJob.h"
#include "gui/UnitDialogs.h"
#include "gui/UnitFormScale.h"
#include "core/UnitOptions.h"
#include "gui/UnitProgressJob.h"
#include "core/UnitScreenshots.h"
#include "core/platform/UserFolders.h"
#include "core/UnitDateText.h"
#include "gui/UnitFolderChooser.h"
#include "gui/UnitListRows.h"
#include "core/UnitPaths.h"
#include "gui/UnitSaveListModel.h"
#include "gui/UnitSaveListView.h"
#include "core/UnitSaveName.h"
#include "core/UnitSizeText.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QImageReader>
#include <QLayout>
#include <QScreen>
#include <QShortcut>
#include <QStyle>

namespace {
const int InitialColumnWidth = 50;
// The screenshot's own size, at which the preview shows it whatever the font.
const QSize PreviewSize(640, 360);
// A typical savegame's size and time, for the width a typical row needs.
const qint64 TypicalSaveBytes = 999'999;
const QDateTime TypicalSaveTime(QDate(2026, 12, 28), QTime(23, 58, 58));

bool ShiftHeld()
{
    return QGuiApplication::keyboardModifiers() & Qt::ShiftModifier;
}
} // namespace

TEcranMain::TEcranMain(const TEditionProfile &profile, QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::TEcranMain>())
    , fProfile(profile)
{
    ui->setupUi(this);
    ui->lbl2->setText(fProfile.FolderLabel());
    ui->lbl2->setBuddy(ui->EditSaveDirectory);
    ui->EditSaveDirectory->setAccessibleName(fProfile.FolderLabel());
    if (!fProfile.HasScreenshots) {
        delete ui->img1;
        ui->img1 = nullptr;
    }

    TSaveListView *list = ui->ListViewSave;
    const QStringList titles = fProfile.ColumnTitles();
    list->SetColumns(titles, ListColumnsOf(fProfile));
    list->SetBoxClickMarksOnly(true);
    list->SetRefusesSelectionWhileDisabled(true);
    // A column is never narrower than its caption, which a language may make long ("Dimensione").
    for (int c = 0; c < titles.size(); ++c)
        list->setColumnWidth(
            c, std::max(InitialColumnWidth, list->header()->fontMetrics().horizontalAdvance(titles[c]) + 20));

    ScaleToFont();
    if (const QScreen *s = screen())
        setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), s->availableGeometry()));
    // The list takes its start width now, which the first listing's columns keep to.
    layout()->activate();

    connect(ui->ButtonExit, &QPushButton::clicked, this, &TEcranMain::ButtonExitClick);
    connect(ui->ButtonRefresh, &QPushButton::clicked, this, &TEcranMain::ButtonRefreshClick);
    connect(ui->ButtonBrowse, &QPushButton::clicked, this, &TEcranMain::ButtonBrowseClick);
    connect(ui->ButtonDelete, &QPushButton::clicked, this, &TEcranMain::ButtonDeleteClick);
    connect(ui->ButtonBackup, &QPushButton::clicked, this, &TEcranMain::ButtonBackupClick);
    connect(ui->ButtonRestore, &QPushButton::clicked, this, &TEcranMain::ButtonRestoreClick);
    connect(ui->ButtonOptions, &QPushButton::clicked, this, &TEcranMain::ButtonOptionsClick);
    connect(ui->ButtonSelectAll, &QPushButton::clicked, this, &TEcranMain::ButtonSelectAllClick);
    connect(ui->ButtonSelectInvert, &QPushButton::clicked, this, &TEcranMain::ButtonSelectInvertClick);
    connect(list->header(), &QHeaderView::sectionClicked, this, &TEcranMain::ListViewSaveColumnClick);
    connect(list->Model(), &TSaveListModel::MarkChanged, this, &TEcranMain::ListViewSaveItemChecked);
    connect(list, &TSaveListView::RowSelected, this, &TEcranMain::ListViewSaveSelectItem);
    AddShortcuts();

    FormCreate();
}

TEcranMain::~TEcranMain() = default;

void TEcranMain::ScaleToFont()
{
    // The window was drawn for 8-point Tahoma. With a wider font each designed length
    // grows by as much, and the list at least so far that a typical row shows every
    // column whole; the preview keeps the screenshot's own size.
    TSaveListView *list = ui->ListViewSave;
    const QMargins margins = ui->LayoutWindow->contentsMargins();
    const int middleSpacing = ui->LayoutMiddle->spacing();
    const int preview = fProfile.HasScreenshots ? PreviewSize.width() : 0;
    const int designList = fProfile.ClientSize.width() - preview - margins.left() - margins.right() -
                           (fProfile.HasScreenshots ? middleSpacing : 0);

    QStringList row{fProfile.TypicalSaveName};
    if (fProfile.NameColumn >= 0)
        row << SaveNameOf(fProfile.TypicalSaveName);
    row << FormatSize(TypicalSaveBytes, 1) << DateTimeText(TypicalSaveTime, AppLocale(), DateTimeFormat(AppLocale()));
    int rowWidth = 2 * list->frameWidth() + list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list);
    for (int c = 0; c < row.size(); ++c)
        rowWidth += ListCellWidth(list, row[c], c);
    const double scale = std::max(FontWidthScale(font()), double(rowWidth) / designList);
    fDesignScale = scale;

    const auto scaled = [scale](int length) { return ScaledLength(length, scale); };
    ui->LayoutWindow->setContentsMargins(scaled(margins.left()), scaled(margins.top()), scaled(margins.right()),
                                         scaled(margins.bottom()));
    for (QBoxLayout *layout :
         std::initializer_list<QBoxLayout *>{ui->LayoutWindow, ui->LayoutFolder, ui->LayoutMiddle, ui->LayoutButtons})
        layout->setSpacing(scaled(layout->spacing()));
    ui->LayoutTotals->setHorizontalSpacing(scaled(ui->LayoutTotals->horizontalSpacing()));
    // A button is never narrower than its caption, which a language may make longer than English.
    for (QPushButton *button : findChildren<QPushButton *>())
        button->setMinimumWidth(std::max(scaled(button->minimumWidth()), button->sizeHint().width()));
    list->setMinimumSize(scaled(list->minimumWidth()), scaled(list->minimumHeight()));

    // Everything but the preview grows: with screenshots, the height beside its 360 pixels too.
    int width = preview + scaled(fProfile.ClientSize.width() - preview);
    const int fixedHeight = fProfile.HasScreenshots ? PreviewSize.height() : 0;
    int height = fixedHeight + scaled(fProfile.ClientSize.height() - fixedHeight);
    // Never larger than the screen it opens on, title bar and frame included: a large text on a
    // small screen takes the room from the list, then from the preview. Nor smaller than what
    // the controls need.
    const QSize room = ScreenRoom(this);
    width = std::min(width, room.width());
    height = std::min(height, room.height());
    // Only the screen narrows the picture; a window merely wider than designed keeps it whole.
    if (ui->img1)
        NarrowPictureToFit(this, ui->img1, PreviewSize.width(), room.width());
    const QSize least = layout()->totalMinimumSize();
    width = std::max(width, least.width());
    height = std::max(height, least.height());
    resize(width, height);
    setMinimumSize(width, height);
}

void TEcranMain::AddShortcuts()
{
    // Each key presses its button, so it does what the button does and nothing while
    // the button is disabled; the button's tooltip names it.
    const QList<QPair<QPushButton *, QKeySequence>> keys{
        {ui->ButtonSelectAll, QKeySequence(Qt::CTRL | Qt::Key_A)},
        {ui->ButtonSelectInvert, QKeySequence(Qt::CTRL | Qt::Key_I)},
        {ui->ButtonRefresh, QKeySequence(Qt::Key_F5)},
        {ui->ButtonDelete, QKeySequence(Qt::Key_Delete)},
        {ui->ButtonBackup, QKeySequence(Qt::CTRL | Qt::Key_B)},
        {ui->ButtonOptions, QKeySequence(Qt::CTRL | Qt::Key_O)},
        {ui->ButtonExit, QKeySequence(Qt::CTRL | Qt::Key_Q)},
    };
    for (const auto &[button, sequence] : keys) {
        auto *shortcut = new QShortcut(sequence, this);
        connect(shortcut, &QShortcut::activated, button, &QAbstractButton::click);
        button->setToolTip(QStringLiteral("%1 (%2)").arg(button->text(), sequence.toString(QKeySequence::NativeText)));
    }
    // Where no window manager does it, Alt+F4 closes the window as its close box does.
    auto *closeKey = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_F4), this);
    connect(closeKey, &QShortcut::activated, this, &QWidget::close);
}

void TEcranMain::FormCreate()
{
    ReportSettingsProblems(LoadOptions());
    setWindowTitle(fProfile.Caption());
    if (fProfile.HasScreenshots && !LoadPreview(NoPreviewFile()))
        return;

    const QString folder = SaveGameDir();
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        ShowError(fProfile.MissingFolderMessage());
        return;
    }
    ui->EditSaveDirectory->setText(QDir::toNativeSeparators(folder));
    // What a restore or a backup stopped by a kill or a power cut left behind goes first.
    CleanUnfinishedRestores(folder);
    if (!AppOptions.BackupDir.isEmpty() && QFileInfo(AppOptions.BackupDir).isDir())
        CleanUnfinishedBackups(AppOptions.BackupDir);
    RefreshSaveList();
}

void TEcranMain::closeEvent(QCloseEvent *event)
{
    // The window stays open when the settings cannot be written, so the player
    // can make room or fix the folder and close again without losing them.
    QString error;
    QStringList problems;
    const bool saved = SaveOptions(&error, &problems);
    ReportSettingsProblems(problems);
    if (!saved) {
        ReportPlatformError(this, error);
        event->ignore();
        return;
    }
    event->accept();
}

void TEcranMain::ButtonExitClick()
{
    close();
}

void TEcranMain::ButtonRefreshClick()
{
    RefreshSaveList();
}

QString TEcranMain::SaveGameDir() const
{
    return AppOptions.*fProfile.SaveGameDir;
}

bool TEcranMain::LoadPreview(const QString &path)
{
    // Opened as a regular file or not at all: a pipe named like a screenshot would
    // otherwise hold the window for good.
    QString error;
    const std::unique_ptr<QFile> file = OpenRegularFile(path, &error);
    if (!file) {
        ReportPlatformError(this, tr("Unable to load the picture: %1.").arg(error));
        return false;
    }
    QImageReader reader(file.get());
    const QImage picture = reader.read();
    if (picture.isNull()) {
        ReportPlatformError(
            this,
            tr("Unable to load the picture \"%1\": %2.").arg(QDir::toNativeSeparators(path), reader.errorString()));
        return false;
    }
    ui->img1->setPixmap(QPixmap::fromImage(picture));
    return true;
}

void TEcranMain::RefreshSaveList()
{
    TSaveListView *list = ui->ListViewSave;
    const QString folder = SaveGameDir();
    fListedFolder = folder;
    // Watched before it is read, so that the sizes the listing reads are kept true from then on.
    fSelectedSizes.Watch(folder);
    quint64 total = 0;
    const QList<TSaveEntry> entries = ScanSaveFolder(folder, fProfile.FileMask, &total);
    QList<TSaveRow> rows;
    rows.reserve(entries.size());
    for (const TSaveEntry &entry : entries) {
        fSelectedSizes.Keep(entry.FileName, entry.Size, entry.Link);
        TSaveRow &row = rows.emplaceBack();
        row.Entry = entry;
    }
    const qsizetype count = rows.size();
    list->SetRows(std::move(rows));
    // The columns stay in sight as at start: a longer name gives up its middle rather than
    // push the other columns out of the list.
    list->WidenColumns(true);
    ui->LabelTotalSize->setText(FormatSize(qint64(total), 1));

    // Every new row comes unchecked, so the selected total and the operation buttons
    // end as the check handler would leave them after the last row: computed once here.
    if (count > 0) {
        ui->LabelSelectedSize->setText(FormatSize(0, 1));
        ui->ButtonDelete->setEnabled(false);
        ui->ButtonBackup->setEnabled(false);
        list->Model()->SetPreviousRow(int(count) - 1);
    }
}

int TEcranMain::PreviousItem() const
{
    return ui->ListViewSave->Model()->PreviousRow();
}

void TEcranMain::ListViewSaveColumnClick(int column)
{
    ui->ListViewSave->Model()->SortSaveList(column);
}

void TEcranMain::ListViewSaveItemChecked(int row)
{
    TSaveListModel *rows = ui->ListViewSave->Model();
    if (ShiftHeld())
        rows->CheckRangeFromPrevious(row); // accounted for below with this row's mark
    UpdateSelectedSize();
    rows->SetPreviousRow(row);
}

void TEcranMain::ListViewSaveSelectItem(int row)
{
    TSaveListModel *rows = ui->ListViewSave->Model();
    if (AppOptions.isCheckOnSelect)
        rows->ToggleMark(row);
    if (ShiftHeld() && rows->CheckRangeFromPrevious(row))
        UpdateSelectedSize();
    if (fProfile.HasScreenshots) {
        const QString screenshot = FindScreenshot(rows->Row(row).Entry.FileName);
        const QString picture = screenshot.isEmpty() ? NoPreviewFile() : JoinPath(fListedFolder, screenshot);
        if (!LoadPreview(picture))
            return;
    }
    rows->SetPreviousRow(row);
}

void TEcranMain::ButtonSelectAllClick()
{
    TSaveListModel *rows = ui->ListViewSave->Model();
    const int changed = rows->SetMarks(0, rows->rowCount() - 1, TMarkChange::Check);
    if (changed < 0)
        return;
    UpdateSelectedSize();
    rows->SetPreviousRow(changed);
}

void TEcranMain::ButtonSelectInvertClick()
{
    TSaveListModel *rows = ui->ListViewSave->Model();
    const int changed = rows->SetMarks(0, rows->rowCount() - 1, TMarkChange::Invert);
    if (changed < 0)
        return;
    UpdateSelectedSize();
    rows->SetPreviousRow(changed);
}

void TEcranMain::UpdateSelectedSize()
{
    // The total is that of the files as they are on disk now: the kept sizes are read
    // again where the folder's watch says that they may have changed.
    const QList<int> checked = ui->ListViewSave->Model()->CheckedListings();
    ui->LabelSelectedSize->setText(FormatSize(qint64(fSelectedSizes.Total(checked)), 1));
    ui->ButtonDelete->setEnabled(!checked.isEmpty());
    ui->ButtonBackup->setEnabled(!checked.isEmpty());
}

TSaveSet TEcranMain::CheckedSaves() const
{
    return {fListedFolder, ui->ListViewSave->Model()->CheckedEntries(), fProfile.HasScreenshots, fProfile.FileMask};
}

QString TEcranMain::FindScreenshot(const QString &saveName) const
{
    return FindScreenshotIn(fListedFolder, saveName, fProfile.FileMask);
}

void TEcranMain::ButtonBrowseClick()
{
    const QString chosen = ChooseFolder(fProfile.PickerTitle(), SaveGameDir(), BIF_RETURNONLYFSDIRS);
    if (chosen.isEmpty())
        return; // a cancelled picker keeps the player's folder and list
    AppOptions.*fProfile.SaveGameDir = chosen;
    if (fProfile.HasScreenshots && !LoadPreview(NoPreviewFile()))
        return;
    ui->EditSaveDirectory->setText(QDir::toNativeSeparators(chosen));
    RefreshSaveList();
}

void TEcranMain::ButtonDeleteClick()
{
    if (!AppOptions.isNoConfirm) {
        const QString content = tr("This will delete %1 of savegame. Are you sure you want to continue?")
                                    .arg(ui->LabelSelectedSize->text().trimmed());
        const TTaskButtonList buttons{{tr("Don't delete"), 3}, {tr("Confirm deletion"), 2}};
        if (ShowTaskDialog(tr("Confirmation"), QString(), content, TTaskDialogIcon::tiQuestion, buttons, QString(),
                           101) != 2)
            return;
    }
    DeleteCheckedSaves();
}

void TEcranMain::DeleteCheckedSaves()
{
    // Only what the player saw checked is removed: should the folder setting have
    // changed since the list was made, the list is made anew and nothing goes.
    if (!SameFolder(SaveGameDir(), fListedFolder)) {
        RefreshSaveList();
        return;
    }
    {
        const TInputBlocker blocker(this);
        DeleteSaveGames(CheckedSaves(), AppOptions.isUsingTrash, [this](const TSaveOutcome &outcome) {
            if (!outcome.Done)
                WarnNotRemoved(outcome.Name, outcome.Reason);
        });
    }
    RefreshSaveList();
}

void TEcranMain::WarnNotRemoved(const QString &saveName, const QString &reason)
{
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    ShowWarning(tr("Unable to delete savegame %1").arg(saveName) + (reason.isEmpty() ? "" : "\n\n" + reason));
    QApplication::restoreOverrideCursor();
}

void TEcranMain::ButtonBackupClick()
{
    const QString name = BackupArchiveName(fProfile.ArchivePrefix, CurrentDateTime());
    QString path;
    if (!AppOptions.isBackupAsk && QFileInfo(AppOptions.BackupDir).isDir()) {
        path = JoinPath(AppOptions.BackupDir, name);
    } else {
        // No overwrite question: an existing archive takes the new entries beside its own.
        path = QFileDialog::getSaveFileName(this, QString(), JoinPath(GetDocumentsDir(), name), QString(), nullptr,
                                            QFileDialog::DontConfirmOverwrite);
        if (path.isEmpty())
            return;
    }

    const TSaveSet saves = CheckedSaves();
    const bool removing = !AppOptions.isBackupNonDelete;
    // "Keep only the newest" of Options: the older of our archives in the folder the
    // archive went into follow it to the trash.
    const int keep = AppOptions.isKeepNewestArchives ? AppOptions.KeepArchivesCount : 0;
    TBackupJob job({saves, path, removing, AppOptions.isUsingTrash, keep, fProfile.ArchivePrefix});
    const bool succeeded = RunWithProgress(
        this, int(saves.Saves.size()), [&job](TJobProgress &progress) { return job.Run(&progress); },
        [&job, this](bool) {
            // Only an archive that was written, closed and read back let the savegames go,
            // and exactly the files it holds; each that stayed is named while the window is busy.
            for (const TSaveOutcome &removal : job.Removals())
                if (!removal.Done)
                    WarnNotRemoved(removal.Name, removal.Reason);
            // An old archive that stays takes room, but loses nothing: the backup succeeded.
            for (const TSaveOutcome &old : job.OldArchives())
                if (!old.Done) {
                    QApplication::setOverrideCursor(Qt::ArrowCursor);
                    ShowWarning(
                        tr("Unable to move the old archive %1 to the trash").arg(QDir::toNativeSeparators(old.Name)) +
                        (old.Reason.isEmpty() ? "" : "\n\n" + old.Reason));
                    QApplication::restoreOverrideCursor();
                }
        });
    if (succeeded && removing)
        RefreshSaveList();
    if (succeeded) {
        ShowInformation(tr("Backup successful"));
    } else {
        ReportPlatformError(this, job.Error());
        ShowError(tr("Unable to create backup of savegames"));
    }
}

void TEcranMain::ButtonRestoreClick()
{
    const QString start = QFileInfo(AppOptions.BackupDir).isDir() ? AppOptions.BackupDir : GetDocumentsDir();
    const QString archive =
        QFileDialog::getOpenFileName(this, tr("Choose a backup archive"), start, tr("Backup archives (*.zip)"));
    if (archive.isEmpty())
        return;
    TFormRestore restore(fProfile, fListedFolder, this);
    connect(&restore, &TFormRestore::SavesRestored, this, &TEcranMain::RefreshSaveList);
    if (restore.Open(archive))
        restore.exec();
}

void TEcranMain::ButtonOptionsClick()
{
    const QString folderBefore = SaveGameDir();
    {
        TFormOptions options(fProfile, this);
        options.exec();
    }
    // A save folder changed in the dialog is shown and listed at once, so the list, the
    // folder box and the files that deleting and backing up touch stay one folder.
    const QString folder = SaveGameDir();
    if (SameFolder(folder, folderBefore))
        return;
    if (fProfile.HasScreenshots && !LoadPreview(NoPreviewFile()))
        return;
    ui->EditSaveDirectory->setText(QDir::toNativeSeparators(folder));
    RefreshSaveList();
}

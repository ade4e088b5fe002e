#include "gui/EcranRestore.h"
#include "ui_EcranRestore.h"

#include "core/EditionProfile.h"
#include "core/platform/AppContext.h"
#include "core/platform/BackgroundTask.h"
#include "gui/InputBlocker.h"
#include "gui/UnitDialogs.h"
#include "gui/UnitFormScale.h"
#include "gui/UnitProgressJob.h"
#include "core/jobs/RestoreJob.h"
#include "core/UnitScreenshots.h"
#include "gui/UnitListRows.h"
#include "gui/UnitSaveListModel.h"
#include "gui/UnitSaveListView.h"
#include "core/UnitSizeText.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QImage>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>

namespace {
const int InitialColumnWidth = 50;
// The screenshot's own width, at which the preview shows it where the screen has room.
const int PreviewWidth = 640;
// A screenshot is a few hundred KB; an entry far beyond that is no picture to show.
const quint64 MaxPreviewBytes = 64 * 1000 * 1000;
// The answers to the question about a newer savegame in the folder.
const int KeepNewer = 3;
const int ReplaceNewer = 2;

// What the list leaves out, one line for each kind.
QString LeftOutNote(const TArchivedSaves &contents)
{
    QStringList lines;
    if (contents.Ignored > 0)
        lines << TFormRestore::tr("%n other entries are not savegames of this game and are not shown", nullptr,
                                  contents.Ignored);
    if (contents.Encrypted > 0)
        lines << TFormRestore::tr("%n entries are protected by a password and are not shown", nullptr,
                                  contents.Encrypted);
    return lines.join(u'\n');
}

QString Quoted(const QString &path)
{
    return QStringLiteral("\"%1\"").arg(QDir::toNativeSeparators(path));
}
} // namespace

TFormRestore::TFormRestore(const TEditionProfile &profile, const QString &saveFolder, QWidget *owner)
    : QDialog(owner)
    , ui(std::make_unique<Ui::TFormRestore>())
    , fProfile(profile)
    , fSaveFolder(saveFolder)
{
    ui->setupUi(this);
    if (!fProfile.HasScreenshots) {
        delete ui->ImagePreview;
        ui->ImagePreview = nullptr;
    }
    ui->LabelNoSaves->hide();
    ui->LabelIgnored->hide();

    TSaveListView *list = ui->ListViewRestore;
    const QStringList columns = fProfile.ColumnTitles() + QStringList({tr("In save folder")});
    list->SetColumns(columns, ListColumnsOf(fProfile) << lcNote);
    const QFontMetrics header = list->header()->fontMetrics();
    for (int c = 0; c < columns.size(); ++c)
        list->setColumnWidth(c, std::max(InitialColumnWidth, header.horizontalAdvance(columns.at(c)) + 20));
    // Wide enough for the list's columns beside the picture, or for the list alone.
    resize(fProfile.HasScreenshots ? QSize(1010, 460) : QSize(660, 420));

    connect(ui->ButtonRestoreSelected, &QPushButton::clicked, this, &TFormRestore::ButtonRestoreSelectedClick);
    connect(ui->ButtonClose, &QPushButton::clicked, this, &TFormRestore::reject);
    connect(list->header(), &QHeaderView::sectionClicked, this, &TFormRestore::ListViewRestoreColumnClick);
    connect(list->Model(), &TSaveListModel::MarkChanged, this, &TFormRestore::ListViewRestoreItemChecked);
    connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TFormRestore::ListViewRestoreSelectItem);
}

TFormRestore::~TFormRestore() = default;

bool TFormRestore::Open(const QString &archivePath)
{
    fArchivePath = archivePath;
    if (fSaveFolder.isEmpty() || !QFileInfo(fSaveFolder).isDir()) {
        ShowError(fProfile.MissingFolderMessage());
        return false;
    }
    if (!fArchive.Open(archivePath)) {
        ShowError(tr("Unable to read the backup archive %1\n\n%2")
                      .arg(QDir::toNativeSeparators(archivePath), fArchive.ErrorText()));
        return false;
    }
    fContents = ArchivedSavesOf(fArchive.Entries(), fProfile.FileMask, fProfile.HasScreenshots);
    // Nothing offered because nothing could be read: said at once, not at the restore.
    if (fContents.Saves.isEmpty() && fContents.Encrypted > 0) {
        ShowError(tr("%1 is protected by a password; this program restores only archives without one")
                      .arg(Quoted(archivePath)));
        return false;
    }
    //: %1 is the archive, %2 the game ("Corvane 2").
    ui->LabelNoSaves->setText(tr("%1 holds no savegames of %2").arg(Quoted(archivePath), fProfile.GameName));
    ui->LabelNoSaves->setVisible(fContents.Saves.isEmpty());
    ui->LabelIgnored->setText(LeftOutNote(fContents));
    ui->LabelIgnored->setVisible(!ui->LabelIgnored->text().isEmpty());
    RefreshRestoreList();
    FitToColumns();
    TSaveListView *list = ui->ListViewRestore;
    if (list->Model()->rowCount() > 0)
        list->setCurrentIndex(list->Model()->index(0, 0));
    else
        ListViewRestoreSelectItem(); // the preview shows that there is none
    return true;
}

void TFormRestore::FitToColumns()
{
    // Every column in sight beside the picture, as far as the screen allows.
    const TSaveListView *list = ui->ListViewRestore;
    int columns = 0;
    for (int c = 0; c < list->Model()->columnCount(); ++c)
        columns += list->columnWidth(c);
    const QMargins margins = layout()->contentsMargins();
    int wanted = margins.left() + margins.right() + columns + 2 * list->frameWidth() +
                 list->verticalScrollBar()->sizeHint().width();
    if (ui->ImagePreview)
        wanted += std::max(0, ui->LayoutMiddle->spacing()) + PreviewWidth;
    // Within the screen, frame included; on a narrow one the picture gives way, clipped.
    const QSize room = ScreenRoom(this);
    if (ui->ImagePreview)
        NarrowPictureToFit(this, ui->ImagePreview, PreviewWidth, room.width());
    const QSize least = layout()->totalMinimumSize();
    resize(std::max(least.width(), std::min(std::max(wanted, width()), room.width())),
           std::max(least.height(), std::min(height(), room.height())));
}

void TFormRestore::RefreshRestoreList()
{
    const qsizetype count = fContents.Saves.size();
    {
        // Comparing reads each savegame of the folder that has an archived twin of its size.
        const TInputBlocker blockThis(this), blockOwner(parentWidget());
        RunInBackground(
            [this](const TStepReport &report) {
                fCandidates = CompareWithFolder(fContents.Saves, fSaveFolder, report);
                return true;
            },
            {});
    }

    TSaveListView *list = ui->ListViewRestore;
    const QModelIndexList selected = list->selectionModel()->selectedIndexes();
    const int selectedSave = selected.isEmpty() ? -1 : SaveIndexOf(selected.first().row());
    // Listed in archive order, so a row's place in the listing is its savegame's in fContents.
    QList<TSaveRow> rows;
    for (int row = 0; row < int(count); ++row) {
        const TZipEntry &save = fContents.Saves.at(row).Save;
        const TFolderStatus status = fCandidates.at(row).Status;
        TSaveRow item{{save.Name, save.Size, save.Modified.toLocalTime()}, FolderStatusShown(status)};
        // This very file is there already: nothing to restore.
        item.Checkable = status != fsSame;
        const bool checked = status == fsAbsent || status == fsOlder;
        item.Mark = checked ? Qt::Checked : Qt::Unchecked;
        rows.append(std::move(item));
    }
    list->SetRows(std::move(rows));
    list->WidenColumns(false);
    if (selectedSave >= 0)
        list->setCurrentIndex(list->Model()->index(selectedSave, 0));
    ListViewRestoreItemChecked();
}

int TFormRestore::SaveIndexOf(int row) const
{
    return row >= 0 ? ui->ListViewRestore->Model()->ListedIndex(row) : -1;
}

void TFormRestore::ListViewRestoreItemChecked()
{
    ui->ButtonRestoreSelected->setEnabled(!ui->ListViewRestore->Model()->CheckedListings().isEmpty());
}

void TFormRestore::ListViewRestoreSelectItem()
{
    if (!ui->ImagePreview)
        return;
    const QModelIndexList cells = ui->ListViewRestore->selectionModel()->selectedIndexes();
    const int save = cells.isEmpty() ? -1 : SaveIndexOf(cells.first().row());
    QImage picture;
    if (save >= 0 && fContents.Saves.at(save).Screenshot) {
        const TZipEntry &screenshot = *fContents.Saves.at(save).Screenshot;
        QBuffer bytes;
        bytes.open(QIODevice::WriteOnly);
        // A picture that cannot be read from the archive shows as none.
        if (screenshot.Size <= MaxPreviewBytes && fArchive.Extract(screenshot, bytes))
            picture.loadFromData(bytes.data());
    }
    if (picture.isNull())
        picture.load(NoPreviewFile());
    ui->ImagePreview->setPixmap(QPixmap::fromImage(picture));
}

void TFormRestore::ListViewRestoreColumnClick(int column)
{
    ui->ListViewRestore->Model()->SortSaveList(column);
}

QList<TRestoreItem> TFormRestore::ChosenItems() const
{
    QList<TRestoreItem> items;
    for (const int save : ui->ListViewRestore->Model()->CheckedListings()) {
        const TRestoreCandidate &candidate = fCandidates.at(save);
        if (candidate.Status == fsNewer) {
            // Never over a newer savegame unasked; keeping it is the safe answer.
            const QString question =
                tr("The savegame %1 in the save folder is newer than the one in the backup. Replace it?")
                    .arg(candidate.Save.Save.Name);
            const TTaskButtonList buttons{{tr("Keep the newer one"), KeepNewer}, {tr("Replace"), ReplaceNewer}};
            if (ShowTaskDialog(tr("Confirmation"), QString(), question, TTaskDialogIcon::tiQuestion, buttons, QString(),
                               KeepNewer) != ReplaceNewer)
                continue;
        }
        items.append({candidate.Save, candidate.Seen});
    }
    return items;
}

void TFormRestore::ButtonRestoreSelectedClick()
{
    const QList<TRestoreItem> items = ChosenItems();
    if (items.isEmpty())
        return;
    if (!QFileInfo(fSaveFolder).isDir()) {
        ShowError(fProfile.MissingFolderMessage());
        return;
    }
    if (const TRestoreSpace space = CheckRestoreSpace(items, fSaveFolder); !space.Enough) {
        ShowError(tr("Not enough free space to restore the selected savegames: they need %1, and the disk of the "
                     "save folder has %2 free. Nothing was restored.")
                      .arg(FormatSize(qint64(space.Needed), 1), FormatSize(space.Available, 1)));
        return;
    }

    TRestoreJob job(fArchivePath, fSaveFolder, items, fProfile.HasScreenshots, fProfile.FileMask);
    RunWithProgress(this, int(items.size()), [&job](TJobProgress &progress) { return job.Run(&progress); });
    if (job.Restored() > 0)
        emit SavesRestored();
    RefreshRestoreList();

    const QString restored = tr("Restored %n savegames", nullptr, job.Restored());
    QStringList failures;
    for (const TSaveOutcome &outcome : job.Outcomes())
        if (!outcome.Done)
            //: One line of the failures: a savegame's file name and why it was not restored.
            failures << tr("%1: %2").arg(outcome.Name, outcome.Reason);
    if (failures.isEmpty()) {
        ShowInformation(restored);
        return;
    }
    ShowWarning((job.Restored() > 0 ? restored + QStringLiteral(".\n\n") : QString()) +
                tr("Unable to restore %n savegames:", nullptr, int(failures.size())) + u'\n' + failures.join(u'\n'));
}

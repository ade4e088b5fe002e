/*
 * Shows the entries of one save folder in a checkable list, with the wording, columns, file mask
 * and folder option all taken from the edition profile. The constructor shapes the widgets to that
 * profile and then runs the start-up step, which loads the options, the preview picture where the
 * edition has one, and finally the list. The refresh button rebuilds the list through the same
 * routine as start-up. Closing the window writes the options back and is refused when that fails.
 */
#include "forms/FormMain.h"
#include "ui_FormMain.h"

#include "platform/AppContext.h"
#include "platform/ErrorReport.h"
#include "units/UnitDialogs.h"
#include "units/UnitHelpers.h"
#include "units/UnitOptions.h"

#include <QCloseEvent>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QHeaderView>
#include <QImageReader>
#include <QScreen>
#include <QStyle>

namespace {
const int InitialColumnWidth = 50;

// A folder is listed only when it carries more than the plain folder attribute;
// read-only and hidden are the ones every platform can tell.
bool IsPlainFolder(const QFileInfo &info)
{
    return info.isDir() && !info.isHidden() && (info.permissions() & QFile::WriteOwner);
}
} // namespace

TEcranMain::TEcranMain(const TEditionProfile &profile, QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::TEcranMain>())
    , fProfile(profile)
{
    ui->setupUi(this);
    ui->lbl2->setText(fProfile.FolderLabel);
    ui->lbl2->setBuddy(ui->EditSaveDirectory);
    ui->EditSaveDirectory->setAccessibleName(fProfile.FolderLabel);
    // Without screenshots img1 is null from here on, so whatever touches it must test
    // HasScreenshots first, as FormCreate() does.
    if (!fProfile.HasScreenshots) {
        delete ui->img1;
        ui->img1 = nullptr;
    }

    QTreeWidget *list = ui->ListViewSave;
    list->setHeaderLabels(fProfile.Columns);
    list->header()->setStretchLastSection(false);
    list->header()->setSectionsClickable(true);
    list->header()->setSectionResizeMode(QHeaderView::Interactive);
    for (int c = 0; c < fProfile.Columns.size(); ++c)
        list->setColumnWidth(c, InitialColumnWidth);

    // The size is set before centring, because alignedRect() works from size().
    resize(fProfile.ClientSize);
    setMinimumSize(fProfile.ClientSize);
    if (const QScreen *s = screen())
        setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), s->availableGeometry()));

    connect(ui->ButtonExit, &QPushButton::clicked, this, &TEcranMain::ButtonExitClick);
    connect(ui->ButtonRefresh, &QPushButton::clicked, this, &TEcranMain::ButtonRefreshClick);

    // Comes last: it fills the widgets and columns prepared above.
    FormCreate();
}

TEcranMain::~TEcranMain() = default;

void TEcranMain::FormCreate()
{
    // Must precede SaveGameDir(), which reads the folder from AppOptions.
    LoadOptions();
    fPreviousItem = -1;
    setWindowTitle(fProfile.Caption);
    // The && keeps LoadPreview() from running when img1 is gone. A picture that fails to load ends
    // the start-up here, with the list still unfilled.
    if (fProfile.HasScreenshots && !LoadPreview(JoinPath(ProgramDir(), "nopreview.bmp")))
        return;

    const QString folder = SaveGameDir();
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        ShowError(fProfile.MissingFolderMessage);
        return;
    }
    ui->EditSaveDirectory->setText(QDir::toNativeSeparators(folder));
    RefreshSaveList();
}

void TEcranMain::closeEvent(QCloseEvent *event)
{
    // The window stays open when the settings cannot be written, so the player
    // can make room or fix the folder and close again without losing them.
    QString error;
    if (!SaveOptions(&error)) {
        ReportPlatformError(this, error);
        event->ignore();
        return;
    }
    event->accept();
}

void TEcranMain::ButtonExitClick()
{
    // Goes through closeEvent(), so this button saves the options too and may leave the window
    // open.
    close();
}

void TEcranMain::ButtonRefreshClick()
{
    RefreshSaveList();
}

QString TEcranMain::SaveGameDir() const
{
    // The profile holds a pointer to a member, which picks the edition's own folder among the
    // fields of AppOptions.
    return AppOptions.*fProfile.SaveGameDir;
}

bool TEcranMain::LoadPreview(const QString &path)
{
    QImageReader reader(path);
    const QImage picture = reader.read();
    if (picture.isNull()) {
        ReportPlatformError(this, QStringLiteral("Unable to load the picture \"%1\": %2.")
                                      .arg(QDir::toNativeSeparators(path), reader.errorString()));
        return false;
    }
    ui->img1->setPixmap(QPixmap::fromImage(picture));
    return true;
}

void TEcranMain::RefreshSaveList()
{
    fPreviousItem = -1;
    QTreeWidget *list = ui->ListViewSave;
    list->setUpdatesEnabled(false);
    list->clear();

    const QString folder = SaveGameDir();
    const TDateTimeFormat dateFormat = DateTimeFormat(AppLocale());
    QList<QTreeWidgetItem *> rows;
    quint64 total = 0;
    int row = 0;
    // No Subdirectories flag, so only the folder's own entries are visited, hidden and system ones
    // included.
    QDirIterator search(IncludeTrailingPathDelimiter(folder), {fProfile.FileMask},
                        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (search.hasNext()) {
        search.next();
        const QFileInfo info = search.fileInfo();
        if (IsPlainFolder(info))
            continue;
        int column = 0;
        AddListCell(list, rows, row, column, info.fileName());
        // NameColumn serves only as a switch here: when it is not negative, the save's name
        // follows the file name.
        if (fProfile.NameColumn >= 0)
            AddListCell(list, rows, row, column, SaveNameOf(info.fileName()));
        AddListCell(list, rows, row, column, FormatSize(qint64(FileSizeOf(JoinPath(folder, info.fileName()))), 1));
        AddListCell(list, rows, row, column, DateTimeText(info.lastModified(), AppLocale(), dateFormat));
        // Folders add nothing to the total: files of 1000 and 2000 bytes beside a hidden folder
        // give 3000.
        total += info.isDir() ? 0 : quint64(info.size());
        ++row;
    }
    // Done before the rows join the list, so that setting the boxes raises no itemChanged signal
    // for each row.
    for (QTreeWidgetItem *item : std::as_const(rows)) {
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemNeverHasChildren);
        item->setCheckState(0, Qt::Unchecked);
    }
    list->addTopLevelItems(rows);
    list->setUpdatesEnabled(true);
    ui->LabelTotalSize->setText(FormatSize(qint64(total), 1));

    // Every new row comes unchecked, so the selected total and the operation buttons
    // end as the check handler would leave them after the last row: computed once here.
    if (!rows.isEmpty()) {
        ui->LabelSelectedSize->setText(FormatSize(0, 1));
        ui->ButtonDelete->setEnabled(false);
        ui->ButtonBackup->setEnabled(false);
        // The index of the last row: three rows give 2, while an empty list keeps the -1 set at
        // the start.
        fPreviousItem = int(rows.size()) - 1;
    }
}

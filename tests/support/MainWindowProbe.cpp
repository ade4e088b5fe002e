/*
 * Reads the main window's list through its model and drives it with mouse clicks at points
 * computed from the header and row geometry. The small readers build on one another: captions are
 * the texts of column 0, and searches and checked rows go through CellText() and MarkOf().
 * SelectRowByText() joins both halves, finding a row in the model, clicking its text and comparing
 * the resulting selection. Row numbers are positions in the model's present order, so they have to
 * be looked up again after a sort.
 */
#include "tests/support/MainWindowProbe.h"

#include "core/EditionProfile.h"
#include "gui/FormMain.h"
#include "tests/support/TempHome.h"
#include "tests/support/WindowTools.h"
#include "gui/UnitSaveListModel.h"

#include <QHeaderView>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTreeView>
#include <QtTest>

const TEditionProfile &EditionProfile(int edition)
{
    // Any number other than 1 gives edition 2.
    return edition == 1 ? Edition1Profile() : Edition2Profile();
}

std::unique_ptr<TEcranMain> ShowMainWindow(const TEditionProfile &profile)
{
    auto window = std::make_unique<TEcranMain>(profile);
    window->show();
    return window;
}

QTreeView *SaveList(const QWidget *window)
{
    return FindControl<QTreeView>(window, "ListViewSave");
}

int RowCount(const QAbstractItemView *list)
{
    return list->model()->rowCount();
}

int ColumnCount(const QAbstractItemView *list)
{
    return list->model()->columnCount();
}

QString CellText(const QAbstractItemView *list, int row, int column)
{
    return list->model()->index(row, column).data().toString();
}

QStringList HeaderTexts(const QAbstractItemView *list)
{
    QStringList texts;
    for (int c = 0; c < ColumnCount(list); ++c)
        texts << list->model()->headerData(c, Qt::Horizontal).toString();
    return texts;
}

QStringList ColumnTexts(const QAbstractItemView *list, int column)
{
    QStringList texts;
    for (int i = 0; i < RowCount(list); ++i)
        texts << CellText(list, i, column);
    return texts;
}

QStringList RowCaptions(const QAbstractItemView *list)
{
    return ColumnTexts(list, 0);
}

QStringList CheckedCaptions(const QAbstractItemView *list)
{
    QStringList captions;
    // A partially checked row is left out.
    for (int i = 0; i < RowCount(list); ++i)
        if (MarkOf(list, i) == Qt::Checked)
            captions << CellText(list, i);
    return captions;
}

QList<int> FindRows(const QAbstractItemView *list, const QString &caption)
{
    QList<int> rows;
    for (int i = 0; i < RowCount(list); ++i)
        if (CellText(list, i) == caption)
            rows << i;
    return rows;
}

Qt::CheckState MarkOf(const QAbstractItemView *list, int row)
{
    // A row that offers no check state gives an invalid value, which toInt() turns into 0, that is
    // Qt::Unchecked.
    return Qt::CheckState(list->model()->index(row, 0).data(Qt::CheckStateRole).toInt());
}

void SetMark(QAbstractItemView *list, int row, Qt::CheckState mark)
{
    list->model()->setData(list->model()->index(row, 0), mark, Qt::CheckStateRole);
}

QList<int> SelectedRows(const QAbstractItemView *list)
{
    QList<int> rows;
    // There is one index for each selected cell, in no promised order, so a row selected across
    // its columns comes up several times. Cells (2,0), (2,1) and (0,0) give the rows 0 and 2.
    for (const QModelIndex &index : list->selectionModel()->selectedIndexes())
        if (!rows.contains(index.row()))
            rows << index.row();
    std::sort(rows.begin(), rows.end());
    return rows;
}

int CurrentRow(const QAbstractItemView *list)
{
    return list->currentIndex().isValid() ? list->currentIndex().row() : -1;
}

void SetCurrentRow(QAbstractItemView *list, int row)
{
    list->setCurrentIndex(list->model()->index(row, 0));
}

QList<bool> SortDirections(const QAbstractItemView *list)
{
    const auto *model = qobject_cast<const TSaveListModel *>(list->model());
    // The directions exist only in TSaveListModel. With any other model the process ends here, as
    // there is no result to return.
    if (!model)
        qFatal("%s holds no savegame rows", qPrintable(list->objectName()));
    QList<bool> directions;
    for (int c = 0; c < model->columnCount(); ++c)
        directions << model->IsReversed(c);
    return directions;
}

QRect CheckBoxRect(const QTreeView *list, int row)
{
    // Describes the cell to the style much as a delegate does when painting. The top and height
    // come from the row, the left edge and width from the first header section. Without
    // HasCheckIndicator the style would have no indicator to place.
    QStyleOptionViewItem option;
    option.initFrom(list);
    option.rect = list->visualRect(list->model()->index(row, 0));
    option.rect.setLeft(list->header()->sectionViewportPosition(0));
    option.rect.setWidth(list->columnWidth(0));
    option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    option.text = CellText(list, row);
    return list->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, list);
}

QPoint TextPos(const QTreeView *list, int row, int column)
{
    const QRect rowRect = list->visualRect(list->model()->index(row, 0));
    const int left = list->header()->sectionViewportPosition(column);
    // With a first column from 0 to 200 the point lies at x 194; in a second column that starts at
    // 200 it lies at 206. The height is the middle of the row in either case.
    const QPoint pos(column == 0 ? left + list->columnWidth(0) - 6 : left + 6, rowRect.center().y());
    // A click at a point scrolled out of view would miss the row, so the process stops here with
    // the row and column named.
    if (!list->viewport()->rect().contains(pos))
        qFatal("row %d, column %d lies outside the list", row, column);
    return pos;
}

void ClickHeader(QTreeView *list, int column)
{
    QHeaderView *header = list->header();
    // Section positions count from the header's viewport, which also receives the click. A section
    // that starts at 200 and is 80 wide is clicked at x 240.
    const QPoint centre(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                        header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
}

void SelectRowByText(QTreeView *list, const QString &caption)
{
    const QList<int> found = FindRows(list, caption);
    // A caption shared by two rows fails just as a missing one does, since the click needs one
    // target. The macros return from this function only: the caller runs on after a failure unless
    // it checks for one.
    QVERIFY2(found.size() == 1, qPrintable(caption));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, TextPos(list, found.first()));
    QCOMPARE(SelectedRows(list), QList<int>({found.first()}));
}

QImage PreviewImage(const QWidget *window)
{
    // RGB32 has no alpha channel, so transparency plays no part in a comparison. A label without a
    // pixmap gives a null image.
    return FindControl<QLabel>(window, "img1")->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
}

QImage NoPreviewImage(const TTempHome &home)
{
    return QImage(home.ProgramDir() + "/nopreview.bmp").convertToFormat(QImage::Format_RGB32);
}

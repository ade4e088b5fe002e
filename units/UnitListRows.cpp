/*
 * Lays out savegame rows for a tree list and sizes the columns as the cells arrive. AddSaveRow
 * turns one file's facts into texts and feeds them to AddListCell from left to right, the shared
 * column counter telling which cell comes next. Finished rows gather in the caller's list and are
 * not put into the tree here. Text widths come from a cache that outlives the calls and holds one
 * font at a time.
 */
#include "units/UnitListRows.h"

#include "platform/AppContext.h"
#include "units/UnitSaveName.h"
#include "units/UnitSizeText.h"
#include "units/UnitSort.h"
#include "units/UnitDateText.h"

#include <QFont>
#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>
#include <QTreeWidget>

#include <array>

namespace {
// Shaping every cell with the full text engine was most of the cost of listing a
// large folder. For Latin text the sum of the glyph advances measures as well (it
// leaves out kerning, which only narrows), so those come from a table per font.
int CellTextWidth(const QWidget *list, const QString &text)
{
    static QFont tableFont;
    static std::array<int, 0x250> advances;
    static bool tableValid = false;
    if (!tableValid || list->font() != tableFont) {
        tableFont = list->font();
        // -1 marks a glyph not yet measured, since 0 can be a real advance.
        advances.fill(-1);
        tableValid = true;
    }
    const QFontMetrics metrics = list->fontMetrics();
    int width = 0;
    for (const QChar c : text) {
        // Beyond the table the sum so far is dropped and the whole text is measured in one go.
        if (c.unicode() >= advances.size())
            return metrics.horizontalAdvance(text);
        int &advance = advances[c.unicode()];
        if (advance < 0)
            advance = metrics.horizontalAdvance(c);
        width += advance;
    }
    return width;
}
} // namespace

int ListCellWidth(const QTreeWidget *list, const QString &text, int column)
{
    // With text 100 pixels wide and a 16-pixel indicator, column 0 needs 100 + 15 + 16 + 8 = 139,
    // any other column 115.
    int width = CellTextWidth(list, text) + 15;
    // The first column also holds the row's check box.
    if (column == 0)
        width += list->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, list) + 8;
    return width;
}

void AddListCell(QTreeWidget *list, QList<QTreeWidgetItem *> &rows, int row, int &column, const QString &text)
{
    const int width = ListCellWidth(list, text, column);
    if (column == 0)
        rows.append(new TSaveListItem);
    if (width > list->columnWidth(column))
        list->setColumnWidth(column, width);
    rows[row]->setText(column, text);
    ++column;
}

void SetUpSaveList(QTreeWidget *list, const QStringList &columns)
{
    list->setHeaderLabels(columns);
    list->header()->setStretchLastSection(false);
    list->header()->setSectionsClickable(true);
    list->header()->setSectionsMovable(false);
    list->header()->setSectionResizeMode(QHeaderView::Interactive);
    QObject::connect(
        list->selectionModel(), &QItemSelectionModel::currentChanged, list, [list](const QModelIndex &current) {
            // The move to column 0 calls this handler once more, and the column test stops it
            // there.
            if (current.isValid() && current.column() != 0)
                list->selectionModel()->setCurrentIndex(current.siblingAtColumn(0), QItemSelectionModel::NoUpdate);
        });
}

TSaveListItem *AddSaveRow(QTreeWidget *list, QList<QTreeWidgetItem *> &rows, int row, int &column,
                          const QString &fileName, bool nameColumn, quint64 size, const QDateTime &modified,
                          const TDateTimeFormat &format)
{
    const QString dateText = DateTimeText(modified, AppLocale(), format);
    AddListCell(list, rows, row, column, fileName);
    if (nameColumn)
        AddListCell(list, rows, row, column, SaveNameOf(fileName));
    AddListCell(list, rows, row, column, FormatSize(qint64(size), 1));
    AddListCell(list, rows, row, column, dateText);
    auto *item = static_cast<TSaveListItem *>(rows[row]);
    // The exact size stays with the row because the cell's text is rounded: 1250 and 1260 bytes
    // both show as 1.3 KB.
    item->ByteCount = size;
    item->DateText = dateText;
    item->DateSeconds = ClockSeconds(modified);
    return item;
}

/*
 * Sorts the rows of a savegame list by text, date or size. SortSaveList records the kind in the
 * shared SortKind, gives each row its key and only then starts the tree's sort, which reaches
 * CompareSaveItems through operator<. A comparison made before the keys are set would use old or
 * missing ones.
 */
#include "units/UnitSort.h"

#include "platform/AppContext.h"
#include "units/UnitDateText.h"
#include "units/UnitSortKeys.h"

#include <QCollator>
#include <QTimeZone>
#include <QTreeWidget>

TSortKind SortKind = skText;
std::array<bool, 8> SortReversed = {};

namespace {
// d is one less than the column, so -1 stands for column 0; a column the row lacks gives an empty
// text.
QString ColumnText(const QTreeWidgetItem *item, int d)
{
    return d + 1 < item->columnCount() ? item->text(d + 1) : QString();
}

qint64 SecondsOfDateColumn(const TSaveListItem *item, int d)
{
    // The listed text maps to the second kept with the row; any other text is read.
    const QString text = ColumnText(item, d);
    if (text == item->DateText)
        return item->DateSeconds;
    qint64 seconds = 0;
    TryTextToUnixSeconds(text, &seconds);
    return seconds;
}
} // namespace

bool TSaveListItem::operator<(const QTreeWidgetItem &other) const
{
    return CompareSaveItems(this, static_cast<const TSaveListItem *>(&other), treeWidget()->sortColumn() - 1) < 0;
}

int CompareSaveItems(const TSaveListItem *first, const TSaveListItem *second, int d)
{
    if (!first || !second)
        return 0;
    int result = 0;
    switch (SortKind) {
    case skText:
        result = first->TextKey && second->TextKey ? first->TextKey->compare(*second->TextKey) : 0;
        break;
    case skDate:
        // Later rows first: the comparison is of the second row against the first.
        result = CompareReals(double(first->NumberKey), double(second->NumberKey));
        break;
    case skSize:
        // Compared rather than subtracted, as a 64-bit difference may not fit the int result.
        result = first->NumberKey < second->NumberKey ? -1 : (first->NumberKey > second->NumberKey ? 1 : 0);
        break;
    }
    const size_t column = size_t(d + 1);
    // A negative d + 1 becomes a huge size_t, so this one check covers both ends; columns from 8
    // up are never reversed.
    if (column < SortReversed.size() && SortReversed[column])
        result = -result;
    return result;
}

void SortSaveList(QTreeWidget *list, int column, TSortKind kind)
{
    SortKind = kind;
    const int d = column - 1;
    QCollator collator(AppLocale());
    collator.setCaseSensitivity(Qt::CaseSensitive);
    // Each row's key is made once here, not in every one of the sort's comparisons.
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        // The cast needs every top-level row to be a TSaveListItem.
        auto *item = static_cast<TSaveListItem *>(list->topLevelItem(i));
        item->TextKey.reset();
        switch (kind) {
        case skText:
            item->TextKey = collator.sortKey(ColumnText(item, d));
            break;
        case skDate:
            item->NumberKey = SecondsOfDateColumn(item, d);
            break;
        case skSize:
            item->NumberKey = qint64(item->ByteCount);
            break;
        }
    }
    // Always ascending, because CompareSaveItems already applies SortReversed; a descending order
    // here would turn a reversed column back.
    list->sortItems(column, Qt::AscendingOrder);
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        static_cast<TSaveListItem *>(list->topLevelItem(i))->TextKey.reset();
}

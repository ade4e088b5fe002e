#pragma once

#include <QCollatorSortKey>
#include <QDateTime>
#include <QString>
#include <QTreeWidgetItem>

#include "units/UnitSortKeys.h"

#include <array>
#include <optional>

class QTreeWidget;

// The kind of the sort in progress, set before every sort.
extern TSortKind SortKind;
// Per column: the column's next sort runs the other way. Kept for the whole run.
extern std::array<bool, 8> SortReversed;

// One savegame row. Besides its texts it keeps what the list knew when it listed
// the file, so sorting by size or date needs no second look at the disk or the text.
class TSaveListItem : public QTreeWidgetItem
{
public:
    quint64 ByteCount = 0;  // the size shown in the Size column
    QString DateText;       // the Date column's text as listed,
    qint64 DateSeconds = 0; // and the second it shows

    // The key of the sort in progress, made once per row by SortSaveList.
    std::optional<QCollatorSortKey> TextKey;
    qint64 NumberKey = 0;

    bool operator<(const QTreeWidgetItem &other) const override;
};

// Negative when the first row goes first, positive when it goes after, 0 when equal;
// d is the column index minus one. A missing row compares equal.
int CompareSaveItems(const TSaveListItem *first, const TSaveListItem *second, int d);
// Sorts the rows by the column with the given kind, in the direction that the
// column's flag says; marks, selection and current row stay with their rows.
void SortSaveList(QTreeWidget *list, int column, TSortKind kind);

/*
 * Holds the rows of a savegame table and answers a Qt view's questions about them. SetColumns says
 * what each column shows and SetRows fills in a listing; both reset the model. A single mark
 * changes through setData, which emits MarkChanged, a range through SetMarks, which does not.
 * SortSaveList gets an order of row indexes from the sort functions, moves the rows to match and
 * tells the views where each one went.
 */
#include "gui/UnitSaveListModel.h"

#include "core/platform/AppContext.h"
#include "gui/UnitSort.h"

#include <algorithm>

TSaveListModel::TSaveListModel(QObject *parent)
    : QAbstractTableModel(parent)
    , fLocale(AppLocale())
    , fDateFormat(DateTimeFormat(fLocale))
{
}

void TSaveListModel::SetColumns(const QStringList &captions, const QList<TListColumn> &columns)
{
    beginResetModel();
    fCaptions = captions;
    fColumns = columns;
    // One direction per caption, the same count that columnCount gives.
    fReversed = QList<bool>(captions.size(), false);
    endResetModel();
}

TSortKind TSaveListModel::SortKindOf(int column) const
{
    // A column without an entry in fColumns counts as text. The leading :: is needed: a
    // TListColumn converts to int, so the plain name would call this member again.
    return column >= 0 && column < int(fColumns.size()) ? ::SortKindOf(fColumns.at(column)) : skText;
}

void TSaveListModel::SetRows(QList<TSaveRow> rows)
{
    beginResetModel();
    fLocale = AppLocale();
    fDateFormat = DateTimeFormat(fLocale);
    fRows.clear();
    fRows.reserve(rows.size());
    for (int i = 0; i < int(rows.size()); ++i) {
        TListedRow &listed = fRows.emplaceBack();
        listed.Row = std::move(rows[i]);
        listed.Listed = i;
        // Worked out once per listing, so a sort by date need not convert every row again.
        listed.DateSeconds = ClockSeconds(listed.Row.Entry.Modified);
    }
    // The old number referred to rows that are now gone.
    fPreviousRow = -1;
    endResetModel();
}

QString TSaveListModel::Text(int row, int column) const
{
    if (row < 0 || row >= int(fRows.size()) || column < 0 || column >= int(fColumns.size()))
        return QString();
    const TListedRow &listed = fRows.at(row);
    // A text set through setData wins over the made one, even an empty text, because the test is
    // whether an entry exists for the column.
    if (!listed.Edited.isEmpty()) {
        const auto edited = listed.Edited.constFind(column);
        if (edited != listed.Edited.cend())
            return edited.value();
    }
    return ListCellText(listed.Row, fColumns.at(column), fLocale, fDateFormat);
}

QList<TSaveEntry> TSaveListModel::CheckedEntries() const
{
    QList<TSaveEntry> entries;
    for (const TListedRow &listed : fRows)
        if (listed.Row.Mark == Qt::Checked)
            entries << listed.Row.Entry;
    return entries;
}

QList<int> TSaveListModel::CheckedListings() const
{
    QList<int> listings;
    for (const TListedRow &listed : fRows)
        if (listed.Row.Mark == Qt::Checked)
            listings << listed.Listed;
    return listings;
}

void TSaveListModel::ToggleMark(int row)
{
    if (row < 0 || row >= int(fRows.size()))
        return;
    // Going through setData repaints the box and emits MarkChanged. A partially checked row
    // becomes checked.
    setData(index(row, 0), Row(row).Mark == Qt::Checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
}

int TSaveListModel::SetMarks(int first, int last, TMarkChange change)
{
    // The range may reach past either end. With no rows, last becomes -1 and the loop does not
    // run.
    first = std::max(first, 0);
    last = std::min(last, int(fRows.size()) - 1);
    int firstChanged = -1;
    int lastChanged = -1;
    for (int i = first; i <= last; ++i) {
        Qt::CheckState &mark = fRows[i].Row.Mark;
        // Check wants every row checked, Invert the opposite of what each row has. For marks on,
        // off, on, Check changes just the middle row and returns its number, while Invert gives
        // off, on, off.
        const Qt::CheckState wanted = change == TMarkChange::Check || mark != Qt::Checked ? Qt::Checked : Qt::Unchecked;
        if (wanted == mark)
            continue;
        mark = wanted;
        if (firstChanged < 0)
            firstChanged = i;
        lastChanged = i;
    }
    // One change for the whole range: the view repaints once, not once per row.
    if (lastChanged >= 0)
        emit dataChanged(index(firstChanged, 0), index(lastChanged, 0), {Qt::CheckStateRole});
    return lastChanged;
}

bool TSaveListModel::CheckRangeFromPrevious(int row)
{
    if (fPreviousRow == -1 || row < 0)
        return false;
    // The row may lie above or below the previous one: going from 7 to 3 checks rows 3 to 7.
    // SetMarks returns a row number, so 0 also means that a mark changed.
    return SetMarks(std::min(fPreviousRow, row), std::max(fPreviousRow, row), TMarkChange::Check) >= 0;
}

qint64 TSaveListModel::SortKey(int row, int column, TSortKind kind) const
{
    const TListedRow &listed = fRows.at(row);
    // Size compares the savegame's byte count, even where setData gave the cell another text.
    if (kind == skSize)
        return qint64(listed.Row.Entry.Size);
    // A Date text set by hand sorts by the second it shows, or as 1970 when it shows none.
    const auto edited = listed.Edited.constFind(column);
    if (edited == listed.Edited.cend())
        return listed.DateSeconds;
    qint64 seconds = 0;
    TryTextToUnixSeconds(edited.value(), &seconds);
    return seconds;
}

void TSaveListModel::SortSaveList(int column)
{
    const bool reversed = IsReversed(column);
    const TSortKind kind = SortKindOf(column);
    const int count = int(fRows.size());
    QList<int> order;
    // For a column out of range every text is empty, so all rows compare equal and stay where they
    // are.
    if (kind == skText) {
        QStringList texts;
        texts.reserve(count);
        for (int i = 0; i < count; ++i)
            texts << Text(i, column);
        order = TextOrder(texts, reversed);
    } else {
        QList<qint64> keys(count);
        for (int i = 0; i < count; ++i)
            keys[i] = SortKey(i, column, kind);
        order = kind == skDate ? DateOrder(keys, reversed) : SizeOrder(keys, reversed);
    }

    // Must come before any row moves, as views save their layout state on this signal.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    QList<TListedRow> sorted;
    sorted.reserve(count);
    QList<int> newRow(count);
    for (int i = 0; i < count; ++i) {
        // order names the old row for each new place, and newRow is its inverse. An order of 2, 0,
        // 1 gives newRow 1, 2, 0, so a selection on old row 0 moves to row 1. Each old row occurs
        // once in order, so none is moved from twice.
        sorted.append(std::move(fRows[order.at(i)]));
        newRow[order.at(i)] = i;
    }
    fRows = std::move(sorted);
    // What the views hold on to (the current row, the selection) moves with its row.
    const QModelIndexList from = persistentIndexList();
    QModelIndexList to;
    to.reserve(from.size());
    for (const QModelIndex &old : from)
        to.append(index(newRow.at(old.row()), old.column()));
    changePersistentIndexList(from, to);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);

    // Turned only after the sort: the first sort by a column runs forwards, the second backwards.
    if (column >= 0 && column < int(fReversed.size()))
        fReversed[column] = !reversed;
}

int TSaveListModel::rowCount(const QModelIndex &parent) const
{
    // The table is flat. Giving a count for a valid parent would make a tree view look for child
    // rows.
    return parent.isValid() ? 0 : int(fRows.size());
}

int TSaveListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(fCaptions.size());
}

QVariant TSaveListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return Text(index.row(), index.column());
    case Qt::CheckStateRole:
        // Other columns answer with an invalid value, so the view draws no box in them.
        return index.column() == 0 ? QVariant(int(Row(index.row()).Mark)) : QVariant();
    default:
        return QVariant();
    }
}

bool TSaveListModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return false;
    TListedRow &listed = fRows[index.row()];
    if (role == Qt::CheckStateRole) {
        if (index.column() != 0)
            return false;
        const auto mark = Qt::CheckState(value.toInt());
        // Setting the mark a row already has succeeds without a signal, so MarkChanged stands for
        // a real change.
        if (mark == listed.Row.Mark)
            return true;
        listed.Row.Mark = mark;
        emit dataChanged(index, index, {Qt::CheckStateRole});
        emit MarkChanged(index.row());
        return true;
    }
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return false;
    // The savegame entry itself stays as listed; Text and a sort by date look here first.
    listed.Edited.insert(index.column(), value.toString());
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

Qt::ItemFlags TSaveListModel::flags(const QModelIndex &index) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren |
           (Row(index.row()).Checkable ? Qt::ItemIsUserCheckable : Qt::NoItemFlags);
}

QVariant TSaveListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return fCaptions.value(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

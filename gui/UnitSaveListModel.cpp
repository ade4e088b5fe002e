#include "gui/UnitSaveListModel.h"

#include "gui/UnitSort.h"

#include <algorithm>

TSaveListModel::TSaveListModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

void TSaveListModel::SetColumns(const QStringList &captions, const QList<TSortKind> &kinds)
{
    beginResetModel();
    fCaptions = captions;
    fKinds = kinds;
    fReversed = QList<bool>(captions.size(), false);
    endResetModel();
}

void TSaveListModel::SetRows(QList<TSaveRow> rows)
{
    beginResetModel();
    fRows = std::move(rows);
    fPreviousRow = -1;
    endResetModel();
}

QList<int> TSaveListModel::CheckedRows() const
{
    QList<int> rows;
    for (int i = 0; i < int(fRows.size()); ++i)
        if (fRows.at(i).Mark == Qt::Checked)
            rows << i;
    return rows;
}

void TSaveListModel::ToggleMark(int row)
{
    if (row < 0 || row >= int(fRows.size()))
        return;
    setData(index(row, 0), fRows.at(row).Mark == Qt::Checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
}

int TSaveListModel::SetMarks(int first, int last, TMarkChange change)
{
    first = std::max(first, 0);
    last = std::min(last, int(fRows.size()) - 1);
    int firstChanged = -1;
    int lastChanged = -1;
    for (int i = first; i <= last; ++i) {
        Qt::CheckState &mark = fRows[i].Mark;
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
    return SetMarks(std::min(fPreviousRow, row), std::max(fPreviousRow, row), TMarkChange::Check) >= 0;
}

void TSaveListModel::SortSaveList(int column)
{
    const bool reversed = IsReversed(column);
    const QList<int> order = SortedRowOrder(fRows, column, SortKindOf(column), reversed);

    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    QList<TSaveRow> sorted;
    sorted.reserve(fRows.size());
    QList<int> newRow(fRows.size());
    for (int i = 0; i < int(order.size()); ++i) {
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

    if (column >= 0 && column < int(fReversed.size()))
        fReversed[column] = !reversed;
}

int TSaveListModel::rowCount(const QModelIndex &parent) const
{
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
    const TSaveRow &row = fRows.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return row.Cells.value(index.column());
    case Qt::CheckStateRole:
        return index.column() == 0 ? QVariant(int(row.Mark)) : QVariant();
    default:
        return QVariant();
    }
}

bool TSaveListModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return false;
    TSaveRow &row = fRows[index.row()];
    if (role == Qt::CheckStateRole) {
        if (index.column() != 0)
            return false;
        const auto mark = Qt::CheckState(value.toInt());
        if (mark == row.Mark)
            return true;
        row.Mark = mark;
        emit dataChanged(index, index, {Qt::CheckStateRole});
        emit MarkChanged(index.row());
        return true;
    }
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return false;
    while (row.Cells.size() <= index.column())
        row.Cells.append(QString());
    row.Cells[index.column()] = value.toString();
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

Qt::ItemFlags TSaveListModel::flags(const QModelIndex &index) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren |
           (fRows.at(index.row()).Checkable ? Qt::ItemIsUserCheckable : Qt::NoItemFlags);
}

QVariant TSaveListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return fCaptions.value(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

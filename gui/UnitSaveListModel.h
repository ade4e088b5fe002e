#pragma once

#include "gui/UnitListRows.h"
#include "core/UnitSortKeys.h"

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>

// What a change of many marks at once does to each row's mark.
enum class TMarkChange { Check, Invert };

// The rows of a savegame list: their texts, marks (the check box in the first
// column) and what sorting reads, with each column's sort direction. One model per list.
class TSaveListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit TSaveListModel(QObject *parent = nullptr);

    // The columns' captions, left to right, and how a sort by each compares its rows.
    // Every column starts with its first sort running forwards.
    void SetColumns(const QStringList &captions, const QList<TSortKind> &kinds);
    TSortKind SortKindOf(int column) const { return fKinds.value(column, skText); }

    // Replaces the rows, as a new listing; no row is the previous one. The sort directions stay.
    void SetRows(QList<TSaveRow> rows);
    const QList<TSaveRow> &Rows() const { return fRows; }
    const TSaveRow &Row(int row) const { return fRows.at(row); }
    // The rows whose box is checked, top row first.
    QList<int> CheckedRows() const;

    // Toggles the row's mark as a click on its box does, reported by MarkChanged.
    void ToggleMark(int row);
    // Sets the marks of rows first..last in one change, which MarkChanged does not report:
    // the caller accounts for them once. The last row whose mark changed, -1 for none.
    int SetMarks(int first, int last, TMarkChange change);

    // The row that the player marked or selected last, -1 for none: a range reaches from
    // it. It is a row number, which sorting leaves as it is.
    int PreviousRow() const { return fPreviousRow; }
    void SetPreviousRow(int row) { fPreviousRow = row; }
    // Checks every row from the previous one to this one; true when a mark changed.
    bool CheckRangeFromPrevious(int row);

    // Sorts the rows by the column in the direction that is its turn, and turns the
    // column's direction for its next sort. Marks, selection and the current row stay
    // with their rows; the previous row stays a row number.
    void SortSaveList(int column);
    // Whether the column's next sort runs backwards.
    bool IsReversed(int column) const { return fReversed.value(column); }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    // Texts and the first column's mark; a mark set here is reported by MarkChanged.
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

signals:
    // One row's mark changed, by the player or by code; SetMarks reports nothing.
    void MarkChanged(int row);

private:
    QStringList fCaptions;
    QList<TSortKind> fKinds;
    QList<bool> fReversed; // per column: its next sort runs backwards
    QList<TSaveRow> fRows;
    int fPreviousRow = -1;
};

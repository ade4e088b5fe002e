#pragma once

#include "gui/UnitListRows.h"
#include "core/UnitDateText.h"
#include "core/UnitSaveScan.h"
#include "core/UnitSortKeys.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QList>
#include <QLocale>
#include <QStringList>

// What a change of many marks at once does to each row's mark.
enum class TMarkChange { Check, Invert };

// The rows of a savegame list: the savegames as listed, their marks (the check box in
// the first column), and each column's sort direction. The texts are made from the
// savegames when shown, not kept. One model per list.
class TSaveListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit TSaveListModel(QObject *parent = nullptr);

    // The columns' captions, left to right, and what each shows, which says how a sort
    // by it compares its rows. Every column starts with its first sort running forwards.
    void SetColumns(const QStringList &captions, const QList<TListColumn> &columns);
    TSortKind SortKindOf(int column) const;

    // Replaces the rows, as a new listing in this order; no row is the previous one. The
    // texts are made in the program's locale as it is now. The sort directions stay.
    void SetRows(QList<TSaveRow> rows);
    const TSaveRow &Row(int row) const { return fRows.at(row).Row; }
    // The row's place in the listing that SetRows was given: it moves with the row.
    int ListedIndex(int row) const { return fRows.at(row).Listed; }
    // The text that the row's cell shows.
    QString Text(int row, int column) const;
    // The savegames of the checked rows, top row first.
    QList<TSaveEntry> CheckedEntries() const;
    // The listing places (ListedIndex) of the checked rows, top row first.
    QList<int> CheckedListings() const;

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
    // column's direction for its next sort: text by the locale's collation, case-sensitive;
    // Date by the second its text shows, later rows first; Size by the byte count. Rows
    // that compare equal keep their order. Marks, selection and the current row stay
    // with their rows; the previous row stays a row number.
    void SortSaveList(int column);
    // Whether the column's next sort runs backwards.
    bool IsReversed(int column) const { return fReversed.value(column); }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    // A cell's text, which it shows and sorts by from then on, and the first column's
    // mark; a mark set here is reported by MarkChanged.
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

signals:
    // One row's mark changed, by the player or by code; SetMarks reports nothing.
    void MarkChanged(int row);

private:
    struct TListedRow
    {
        TSaveRow Row;
        int Listed = -1;
        qint64 DateSeconds = 0;     // the second that the Date text shows
        QHash<int, QString> Edited; // texts set through setData, by column
    };

    // What a sort by Date or Size compares: the second or the byte count.
    qint64 SortKey(int row, int column, TSortKind kind) const;

    QStringList fCaptions;
    QList<TListColumn> fColumns;
    QList<bool> fReversed; // per column: its next sort runs backwards
    QList<TListedRow> fRows;
    QLocale fLocale; // the texts' locale and Date format, as at the listing
    TDateTimeFormat fDateFormat;
    int fPreviousRow = -1;
};

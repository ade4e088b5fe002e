#pragma once

#include "core/UnitDateText.h"
#include "core/UnitSaveScan.h"
#include "core/UnitSortKeys.h"

#include <QList>
#include <QString>

class QLocale;
class QWidget;
struct TEditionProfile;

// What a column of a savegame list shows of its row.
enum TListColumn { lcFile, lcName, lcSize, lcDate, lcNote };

// How a click on the column's header sorts its rows.
TSortKind SortKindOf(TListColumn column);
// The columns of the edition's savegame list, left to right.
QList<TListColumn> ListColumnsOf(const TEditionProfile &profile);

// One savegame row of a list: the savegame as it was listed, with its mark. The
// texts that the row shows are made from it when they are shown.
struct TSaveRow
{
    TSaveEntry Entry;
    QString Note; // the text of a column of the lister's own (lcNote)
    Qt::CheckState Mark = Qt::Unchecked;
    bool Checkable = true; // the player may change the mark
};

// The text of the row's cell in that column: the file name, the player-given name,
// the size text, the Date text, or the note.
QString ListCellText(const TSaveRow &row, TListColumn column, const QLocale &locale, const TDateTimeFormat &dateFormat);

// The width a column needs to show the text whole: the text, 15 pixels, and in the
// first column the row's check box.
int ListCellWidth(const QWidget *list, const QString &text, int column);

#pragma once

#include "core/UnitDateText.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

class QWidget;

// One savegame row of a list. Besides its texts it keeps what the list knew when it
// listed the file, so sorting by size or date needs no second look at the disk or the text.
struct TSaveRow
{
    QStringList Cells;      // the texts, left to right
    quint64 ByteCount = 0;  // the size shown in the Size column
    QString DateText;       // the Date column's text as listed,
    qint64 DateSeconds = 0; // and the second it shows
    Qt::CheckState Mark = Qt::Unchecked;
    bool Checkable = true; // the player may change the mark
    int Tag = -1;          // the lister's own number for the row, which sorting leaves alone
};

// The width a column needs to show the text whole: the text, 15 pixels, and in the
// first column the row's check box.
int ListCellWidth(const QWidget *list, const QString &text, int column);

// A savegame's row: the file name, with nameColumn the player-given name, the size
// and the Date text; further cells of the lister's own go after them.
TSaveRow SaveRowOf(const QString &fileName, bool nameColumn, quint64 size, const QDateTime &modified,
                   const TDateTimeFormat &format);

#pragma once

#include "units/UnitDateText.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

class QTreeWidget;
class QTreeWidgetItem;
class TSaveListItem;

// The width a column needs to show the text whole: the text, 15 pixels, and in the
// first column the row's check box.
int ListCellWidth(const QTreeWidget *list, const QString &text, int column);
// Adds one cell to the row being built: column 0 starts a new row (a TSaveListItem) in rows, the
// others set the row's next column. The column widens to fit the text, never narrows.
void AddListCell(QTreeWidget *list, QList<QTreeWidgetItem *> &rows, int row, int &column, const QString &text);

// A savegame list's header and keyboard: the given columns in a fixed order, sorted by
// a click on the header, and the current cell kept in the first column, where the check
// box is, so Space toggles the mark wherever in the row the player clicked.
void SetUpSaveList(QTreeWidget *list, const QStringList &columns);
// Adds a savegame's row: the file name, with nameColumn the player-given name, the size
// and the Date text, and keeps with the row what sorting reads. column ends after the
// row's last cell, for cells of the caller's own.
TSaveListItem *AddSaveRow(QTreeWidget *list, QList<QTreeWidgetItem *> &rows, int row, int &column,
                          const QString &fileName, bool nameColumn, quint64 size, const QDateTime &modified,
                          const TDateTimeFormat &format);

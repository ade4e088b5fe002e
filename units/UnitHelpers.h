#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

class QFileInfo;
class QLocale;
class QTreeWidget;
class QTreeWidgetItem;
class TSaveListItem;

// Appends the path separator unless the text already ends with one; empty text
// becomes a lone separator, the root folder.
QString IncludeTrailingPathDelimiter(const QString &folder);
// The folder, a separator unless it already ends with one, and the name.
QString JoinPath(const QString &folder, const QString &name);

// Whether two folder texts name the same folder, whatever their trailing separator.
bool SameFolder(const QString &a, const QString &b);

// Decimal size text, 1 KB being 1000 bytes: "999 Bytes", "1.5 KB", "Invalid size" below 0.
QString FormatSize(qint64 count, int decimals);
// A folder with nothing but the folder attribute. Such entries are never savegames
// or screenshots; read-only and hidden are the further attributes every platform tells.
bool IsPlainFolder(const QFileInfo &info);

// Size of the file at the path, 0 when there is none (or it is a folder).
quint64 FileSizeOf(const QString &path);

// The player-given name in a first-game file name: the text after the first "-",
// trimmed, less its last extension; without "-" the file name less its extension.
QString SaveNameOf(const QString &fileName);

// The Date column's text: the short date with a four-digit year, a blank and the
// long time without its time zone; the time is left out at midnight sharp.
struct TDateTimeFormat
{
    QString Date;
    QString Time;
};
TDateTimeFormat DateTimeFormat(const QLocale &locale);
QString DateTimeText(const QDateTime &local, const QLocale &locale, const TDateTimeFormat &format);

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

#pragma once

#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include <memory>

class QAbstractItemView;
class QTreeView;
class QWidget;
class TEcranMain;
class TTempHome;
struct TEditionProfile;

// Reads and drives the main window as a player sees and uses it: the window of an
// edition, its savegame list (rows, check boxes, header) and the picture in img1.

// The profile of edition 1 or 2.
const TEditionProfile &EditionProfile(int edition);

// The main window of that edition, shown; the test waits for it as it needs.
std::unique_ptr<TEcranMain> ShowMainWindow(const TEditionProfile &profile);

// The savegame list of the main window.
QTreeView *SaveList(const QWidget *window);

// What a savegame list holds, read through its model: the number of rows and of
// columns, one cell's text, and the header's captions.
int RowCount(const QAbstractItemView *list);
int ColumnCount(const QAbstractItemView *list);
QString CellText(const QAbstractItemView *list, int row, int column = 0);
QStringList HeaderTexts(const QAbstractItemView *list);
// The texts of one column, top row first.
QStringList ColumnTexts(const QAbstractItemView *list, int column);
// The rows' captions (their first column), top row first.
QStringList RowCaptions(const QAbstractItemView *list);
// The captions of the checked rows, top row first.
QStringList CheckedCaptions(const QAbstractItemView *list);
// The rows whose caption is exactly this, top row first.
QList<int> FindRows(const QAbstractItemView *list, const QString &caption);

// The row's mark; and setting it by code, which the list reports as any change of a mark.
Qt::CheckState MarkOf(const QAbstractItemView *list, int row);
void SetMark(QAbstractItemView *list, int row, Qt::CheckState mark);
// The rows with a selected cell, top row first; the current row, -1 for none.
QList<int> SelectedRows(const QAbstractItemView *list);
int CurrentRow(const QAbstractItemView *list);
// Makes the row current by code, which selects it as the list's own selection does.
void SetCurrentRow(QAbstractItemView *list, int row);
// Per column: whether its next sort by a header click runs backwards.
QList<bool> SortDirections(const QAbstractItemView *list);

// Where the style draws the row's check box in the first column.
QRect CheckBoxRect(const QTreeView *list, int row);
// A point on the row's text, well clear of the check box: in the first column near
// its right end, in the others near their left end, which the list shows unscrolled.
QPoint TextPos(const QTreeView *list, int row, int column = 0);
// A click on the middle of a header section, as the player makes it.
void ClickHeader(QTreeView *list, int column);
// Selects the row by a click on its text, as a player picks a savegame to look at,
// and verifies that it is the one row selected.
void SelectRowByText(QTreeView *list, const QString &caption);

// The picture in img1, and the program's nopreview.bmp, in one format so that
// they compare equal when img1 shows no screenshot.
QImage PreviewImage(const QWidget *window);
QImage NoPreviewImage(const TTempHome &home);

#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include <memory>

class QTreeWidget;
class QTreeWidgetItem;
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
QTreeWidget *SaveList(const QWidget *window);

// The texts of one column, top row first.
QStringList ColumnTexts(const QTreeWidget *list, int column);
// The rows' captions (their first column), top row first.
QStringList RowCaptions(const QTreeWidget *list);
// The captions of the checked rows, top row first.
QStringList CheckedCaptions(const QTreeWidget *list);

// Where the style draws the row's check box in the first column.
QRect CheckBoxRect(const QTreeWidget *list, const QTreeWidgetItem *item);
// A point on the row's text, well clear of the check box: in the first column near
// its right end, in the others near their left end, which the list shows unscrolled.
QPoint TextPos(const QTreeWidget *list, int row, int column = 0);
// A click on the middle of a header section, as the player makes it.
void ClickHeader(QTreeWidget *list, int column);
// Selects the row by a click on its text, as a player picks a savegame to look at,
// and verifies that it is the one row selected.
void SelectRowByText(QTreeWidget *list, const QString &caption);

// The picture in img1, and the program's nopreview.bmp, in one format so that
// they compare equal when img1 shows no screenshot.
QImage PreviewImage(const QWidget *window);
QImage NoPreviewImage(const TTempHome &home);

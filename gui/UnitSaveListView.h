#pragma once

#include "gui/UnitListRows.h"
#include "core/UnitSortKeys.h"

#include <QPersistentModelIndex>
#include <QTreeView>

class TSaveListModel;

// A savegame list in report style: a check box in the first column of each row, the
// columns in a fixed order and sorted by a click on their header, and the current
// cell kept in the first column, where the check box is, so Space toggles the mark
// wherever in the row the player clicked. Its rows are its own model's.
class TSaveListView : public QTreeView
{
    Q_OBJECT

public:
    explicit TSaveListView(QWidget *parent = nullptr);
    ~TSaveListView() override;

    TSaveListModel *Model() const { return fModel; }
    // The columns' captions, left to right, and what each shows.
    void SetColumns(const QStringList &captions, const QList<TListColumn> &columns);
    // Replaces the rows, as a new listing: no row is selected or current afterwards.
    void SetRows(QList<TSaveRow> rows);
    // Widens each column so that its cells show whole; a column never narrows. Within
    // the view, the text columns share what the others leave of its width (with the
    // vertical scroll bar shown) and longer texts lose their middle.
    void WidenColumns(bool withinView);

    // A left click on a row's check box toggles the mark alone: the selection and
    // the current row stay as they are.
    void SetBoxClickMarksOnly(bool on) { fBoxClickMarksOnly = on; }
    // While the view is disabled, a change of its selection (which a screen reader can
    // still make, without an input event) is undone.
    void SetRefusesSelectionWhileDisabled(bool on) { fRefusesSelectionWhileDisabled = on; }

    // Where the style draws the row's check box, in the viewport.
    QRect CheckBoxRect(int row) const;

signals:
    // A row gained the selection, and the view kept the change.
    void RowSelected(int row);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void selectionChanged(const QItemSelection &selected, const QItemSelection &deselected) override;

private:
    // A press on a check box that only marks: noted, and taken from the view.
    bool PressOnBox(const QMouseEvent *event);
    // The row whose check box is under the point, -1 for none.
    int CheckBoxRowAt(const QPoint &viewportPos) const;
    void KeepCurrentInFirstColumn(const QModelIndex &current);

    TSaveListModel *fModel;
    QPersistentModelIndex fBoxPressed; // the row whose check box the mouse went down on
    bool fBoxClickMarksOnly = false;
    bool fRefusesSelectionWhileDisabled = false;
    bool fUndoingSelection = false; // a selection change refused while disabled is being undone
};

#include "gui/UnitSaveListView.h"

#include "gui/UnitListRows.h"
#include "gui/UnitSaveListModel.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QStyledItemDelegate>
#include <QToolTip>

#include <algorithm>

namespace {
// Rows that cannot be checked draw as disabled, box and text, yet can still be
// selected. A text too long for its column keeps its start and end, where savegame
// names carry their numbers and extensions, loses its middle, and shows whole in its tooltip.
class TSaveListDelegate : public QStyledItemDelegate
{
public:
    explicit TSaveListDelegate(const TSaveListModel *model, QObject *parent)
        : QStyledItemDelegate(parent)
        , fModel(model)
    {
    }

    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override
    {
        if (event->type() == QEvent::ToolTip && index.isValid()) {
            QStyleOptionViewItem cell = option;
            initStyleOption(&cell, index);
            const QStyle *style = view->style();
            // The style keeps this margin either side of the text, as it draws it.
            const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
            const int room = style->subElementRect(QStyle::SE_ItemViewItemText, &cell, view).width() - 2 * margin;
            if (cell.fontMetrics.elidedText(cell.text, cell.textElideMode, room) != cell.text) {
                QToolTip::showText(event->globalPos(), cell.text, view, view->visualRect(index));
                return true;
            }
        }
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    }

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        if (!(index.siblingAtColumn(0).flags() & Qt::ItemIsUserCheckable))
            option->state &= ~QStyle::State_Enabled;
        if (fModel->SortKindOf(index.column()) == skText)
            option->textElideMode = Qt::ElideMiddle;
    }

private:
    const TSaveListModel *fModel;
};
} // namespace

TSaveListView::TSaveListView(QWidget *parent)
    : QTreeView(parent)
    , fModel(new TSaveListModel(this))
{
    setModel(fModel);
    setItemDelegate(new TSaveListDelegate(fModel, this));
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, &TSaveListView::KeepCurrentInFirstColumn);
}

TSaveListView::~TSaveListView() = default;

void TSaveListView::SetColumns(const QStringList &captions, const QList<TListColumn> &columns)
{
    fModel->SetColumns(captions, columns);
    QHeaderView *top = header();
    top->setStretchLastSection(false);
    top->setSectionsClickable(true);
    top->setSectionsMovable(false);
    top->setSectionResizeMode(QHeaderView::Interactive);
}

void TSaveListView::SetRows(QList<TSaveRow> rows)
{
    // Said first, as a change of selection, so that what follows the selection lets go of the old rows.
    selectionModel()->clear();
    fModel->SetRows(std::move(rows));
}

void TSaveListView::WidenColumns(bool withinView)
{
    const int columns = fModel->columnCount();
    const int rows = fModel->rowCount();
    QList<int> needed(columns, 0);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            needed[c] = std::max(needed[c], ListCellWidth(this, fModel->Text(r, c), c));
    if (withinView) {
        // The text columns share the room that the others leave, a narrow one taking only
        // what it needs and the wide ones an equal part of the rest.
        int room = width() - 2 * frameWidth() - style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
        QList<int> texts;
        for (int c = 0; c < columns; ++c) {
            if (fModel->SortKindOf(c) == skText)
                texts << c;
            else
                room -= std::max(needed[c], columnWidth(c));
        }
        std::sort(texts.begin(), texts.end(), [&needed](int a, int b) { return needed[a] < needed[b]; });
        for (int i = 0; i < int(texts.size()); ++i) {
            const int share = std::max(0, room) / int(texts.size() - i);
            needed[texts[i]] = std::min(needed[texts[i]], share);
            room -= std::max(needed[texts[i]], columnWidth(texts[i]));
        }
    }
    for (int c = 0; c < columns; ++c)
        if (needed[c] > columnWidth(c))
            setColumnWidth(c, needed[c]);
}

QRect TSaveListView::CheckBoxRect(int row) const
{
    QStyleOptionViewItem option;
    option.initFrom(this);
    option.rect = visualRect(fModel->index(row, 0));
    option.rect.setLeft(header()->sectionViewportPosition(0));
    option.rect.setWidth(columnWidth(0));
    option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    option.text = fModel->index(row, 0).data().toString();
    return style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, this);
}

int TSaveListView::CheckBoxRowAt(const QPoint &viewportPos) const
{
    const QModelIndex index = indexAt(viewportPos);
    if (!index.isValid() || index.column() != 0 || !(index.flags() & Qt::ItemIsUserCheckable))
        return -1;
    return CheckBoxRect(index.row()).contains(viewportPos) ? index.row() : -1;
}

bool TSaveListView::PressOnBox(const QMouseEvent *event)
{
    // Were the row selected too, check-on-select would undo the click.
    if (!fBoxClickMarksOnly || event->button() != Qt::LeftButton)
        return false;
    const int row = CheckBoxRowAt(event->position().toPoint());
    if (row < 0)
        return false;
    fBoxPressed = fModel->index(row, 0);
    setFocus(Qt::MouseFocusReason);
    return true;
}

void TSaveListView::mousePressEvent(QMouseEvent *event)
{
    if (!PressOnBox(event))
        QTreeView::mousePressEvent(event);
}

void TSaveListView::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (!PressOnBox(event))
        QTreeView::mouseDoubleClickEvent(event);
}

void TSaveListView::mouseReleaseEvent(QMouseEvent *event)
{
    if (fBoxClickMarksOnly && event->button() == Qt::LeftButton && fBoxPressed.isValid()) {
        const int row = CheckBoxRowAt(event->position().toPoint());
        const int pressed = fBoxPressed.row();
        fBoxPressed = QPersistentModelIndex();
        if (row >= 0 && row == pressed)
            fModel->ToggleMark(row);
        return;
    }
    QTreeView::mouseReleaseEvent(event);
}

void TSaveListView::selectionChanged(const QItemSelection &selected, const QItemSelection &deselected)
{
    if (fRefusesSelectionWhileDisabled && !isEnabled()) {
        // The change is undone, so no mark follows it.
        if (fUndoingSelection)
            return;
        const QScopedValueRollback undoing(fUndoingSelection, true);
        selectionModel()->select(selected, QItemSelectionModel::Deselect);
        selectionModel()->select(deselected, QItemSelectionModel::Select);
        return;
    }
    QTreeView::selectionChanged(selected, deselected);
    // Only a row gaining the selection counts; losing it is no event of ours.
    const QModelIndexList cells = selectionModel()->selectedIndexes();
    if (!selected.isEmpty() && !cells.isEmpty())
        emit RowSelected(cells.first().row());
}

void TSaveListView::KeepCurrentInFirstColumn(const QModelIndex &current)
{
    if (current.isValid() && current.column() != 0)
        selectionModel()->setCurrentIndex(current.siblingAtColumn(0), QItemSelectionModel::NoUpdate);
}

#include "tests/support/MainWindowProbe.h"

#include "app/EditionProfile.h"
#include "forms/FormMain.h"
#include "tests/support/TempHome.h"
#include "tests/support/WindowTools.h"

#include <QHeaderView>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTreeWidget>
#include <QtTest>

const TEditionProfile &EditionProfile(int edition)
{
    return edition == 1 ? Edition1Profile() : Edition2Profile();
}

std::unique_ptr<TEcranMain> ShowMainWindow(const TEditionProfile &profile)
{
    auto window = std::make_unique<TEcranMain>(profile);
    window->show();
    return window;
}

QTreeWidget *SaveList(const QWidget *window)
{
    return FindControl<QTreeWidget>(window, "ListViewSave");
}

QStringList ColumnTexts(const QTreeWidget *list, int column)
{
    QStringList texts;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        texts << list->topLevelItem(i)->text(column);
    return texts;
}

QStringList RowCaptions(const QTreeWidget *list)
{
    return ColumnTexts(list, 0);
}

QStringList CheckedCaptions(const QTreeWidget *list)
{
    QStringList captions;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        if (list->topLevelItem(i)->checkState(0) == Qt::Checked)
            captions << list->topLevelItem(i)->text(0);
    return captions;
}

QRect CheckBoxRect(const QTreeWidget *list, const QTreeWidgetItem *item)
{
    QStyleOptionViewItem option;
    option.initFrom(list);
    option.rect = list->visualItemRect(item);
    option.rect.setLeft(list->header()->sectionViewportPosition(0));
    option.rect.setWidth(list->columnWidth(0));
    option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    option.text = item->text(0);
    return list->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, list);
}

QPoint TextPos(const QTreeWidget *list, int row, int column)
{
    const QRect rowRect = list->visualItemRect(list->topLevelItem(row));
    const int left = list->header()->sectionViewportPosition(column);
    const QPoint pos(column == 0 ? left + list->columnWidth(0) - 6 : left + 6, rowRect.center().y());
    if (!list->viewport()->rect().contains(pos))
        qFatal("row %d, column %d lies outside the list", row, column);
    return pos;
}

void ClickHeader(QTreeWidget *list, int column)
{
    QHeaderView *header = list->header();
    const QPoint centre(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                        header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
}

void SelectRowByText(QTreeWidget *list, const QString &caption)
{
    const QList<QTreeWidgetItem *> found = list->findItems(caption, Qt::MatchExactly, 0);
    QVERIFY2(found.size() == 1, qPrintable(caption));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                      TextPos(list, list->indexOfTopLevelItem(found.first())));
    QCOMPARE(list->selectedItems(), QList<QTreeWidgetItem *>({found.first()}));
}

QImage PreviewImage(const QWidget *window)
{
    return FindControl<QLabel>(window, "img1")->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
}

QImage NoPreviewImage(const TTempHome &home)
{
    return QImage(home.ProgramDir() + "/nopreview.bmp").convertToFormat(QImage::Format_RGB32);
}

/*
 * Drives windows by two routes: key events and activation, which go through the event system, and
 * the accessibility interfaces, which call a control directly. The checks are QVERIFY macros,
 * which on failure return from the helper itself; the calling test runs on with the failure
 * recorded.
 */
#include "tests/support/WindowTools.h"

#include <QAccessible>
#include <QApplication>
#include <QAbstractItemView>
#include <QtTest>

void TypeText(QWidget *widget, const QString &text)
{
    for (const QChar c : text) {
        // keyClick takes a plain ASCII character; "é" (0xE9) goes out as an unknown key that
        // carries its text.
        if (c.unicode() < 0x80)
            QTest::keyClick(widget, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

bool MakeActive(QWidget *window)
{
    QApplication::setActiveWindow(window);
    return QTest::qWaitForWindowActive(window);
}

void VerifyNoWindowShown()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (const QWidget *window : windows)
        QVERIFY2(!window->isVisible(), qPrintable(window->metaObject()->className() + (": " + window->windowTitle())));
}

void DoAccessibleAction(QWidget *control, const QString &action)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
    QVERIFY2(accessible, qPrintable(control->objectName()));
    // Without an action interface nothing happens, and the test does not fail here.
    if (QAccessibleActionInterface *actions = accessible->actionInterface())
        actions->doAction(action);
}

void DoAccessibleCellAction(QAbstractItemView *list, int row, int column, const QString &action)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(list);
    QVERIFY(accessible && accessible->tableInterface());
    QAccessibleInterface *cell = accessible->tableInterface()->cellAt(row, column);
    QVERIFY2(cell, qPrintable(QStringLiteral("no cell %1, %2").arg(row).arg(column)));
    if (QAccessibleActionInterface *actions = cell->actionInterface())
        actions->doAction(action);
}

void SelectRowAccessibly(QAbstractItemView *list, int row)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(list);
    QVERIFY(accessible && accessible->tableInterface());
    // The result is dropped: whether the list took the selection is for the caller to check.
    accessible->tableInterface()->selectRow(row);
}

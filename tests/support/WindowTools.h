#pragma once

#include <QString>
#include <QWidget>
#include <QtGlobal>

// What any test does with a window or dialog: find its controls, type into them,
// make it active, and check at the end that nothing was left on screen.

// The control of that object name; a missing one ends the run, as the test cannot go on.
template <typename T>
T *FindControl(const QWidget *parent, const QString &name)
{
    T *control = parent->findChild<T *>(name);
    if (!control)
        qFatal("no control %s", qPrintable(name));
    return control;
}

// Types the text as keys; letters that no key of the test's keyboard has come as text alone.
void TypeText(QWidget *widget, const QString &text);

// Makes the window active as a player's window is, so that the dialogs it opens belong
// to it. False when it did not become active in time.
[[nodiscard]] bool MakeActive(QWidget *window);

// Fails the test for each top-level window still visible, naming its class and title.
void VerifyNoWindowShown();

class QAbstractItemView;

// What a screen reader does, which sends no input event: the action (for example
// QAccessibleActionInterface::pressAction()) on the control's accessible object.
// A control that does not offer the action at the moment ignores it.
void DoAccessibleAction(QWidget *control, const QString &action);
// The same on one cell of a list, and selecting a row through the list's table.
void DoAccessibleCellAction(QAbstractItemView *list, int row, int column, const QString &action);
void SelectRowAccessibly(QAbstractItemView *list, int row);

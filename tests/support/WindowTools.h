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

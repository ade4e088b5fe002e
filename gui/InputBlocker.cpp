#include "gui/InputBlocker.h"

#include <QApplication>
#include <QCloseEvent>
#include <QWidget>

TInputBlocker::TInputBlocker(QWidget *window)
    : fWindow(window)
    , fFocus(window ? window->focusWidget() : nullptr)
    , fWasEnabled(window && window->isEnabled())
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (!window)
        return; // a window without an owner blocks itself alone
    // Disabled rather than filtered: Qt then refuses input that comes as no event too.
    window->setEnabled(false);
    window->installEventFilter(this);
}

TInputBlocker::~TInputBlocker()
{
    QApplication::restoreOverrideCursor();
    if (!fWindow)
        return;
    fWindow->removeEventFilter(this);
    if (!fWasEnabled)
        return;
    fWindow->setEnabled(true);
    if (fFocus && fFocus->isEnabled())
        fFocus->setFocus(Qt::OtherFocusReason);
}

bool TInputBlocker::eventFilter(QObject *watched, QEvent *event)
{
    // A disabled window can still be closed from its title bar.
    if (event->type() != QEvent::Close || watched != fWindow)
        return false;
    event->ignore(); // a refused close leaves the window open
    return true;
}

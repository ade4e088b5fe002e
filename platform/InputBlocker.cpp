/*
 * Filters events for the whole application, but swallows only the input bound for one window and
 * its child widgets.
 */
#include "platform/InputBlocker.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

TInputBlocker::TInputBlocker(QWidget *window)
    : fWindow(window)
{
    qApp->installEventFilter(this);
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

TInputBlocker::~TInputBlocker()
{
    QApplication::restoreOverrideCursor();
    qApp->removeEventFilter(this);
}

bool TInputBlocker::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Wheel:
    case QEvent::Close:
        break;
    default:
        return false;
    }
    // isAncestorOf() stops at window borders, so a dialog owned by the window keeps its input.
    // fWindow becomes null once the window is destroyed, and then nothing is blocked.
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget || !fWindow || (widget != fWindow && !fWindow->isAncestorOf(widget)))
        return false;
    event->ignore(); // a refused close leaves the window open
    return true;
}

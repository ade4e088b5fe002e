#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

// While it lives, the window is disabled: its controls take no mouse, keys, wheel
// or a screen reader's press (which comes without an input event), its close box
// does nothing, and the wait cursor shows. It still repaints. A screen reader can
// still change an item view's selection, which the window must refuse itself.
// Windows opened over it afterwards, such as message boxes and a progress window,
// work as usual. For work that lets the event loop run while it acts on the
// window's state.
class TInputBlocker : public QObject
{
public:
    explicit TInputBlocker(QWidget *window);
    ~TInputBlocker() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QWidget> fWindow;
    QPointer<QWidget> fFocus; // the control that had the focus, given it back afterwards
    bool fWasEnabled = false;
};

#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

// While it lives, the window takes no input (mouse, keys, wheel, closing) and
// shows the wait cursor; other windows, such as message boxes, work as usual.
// For work that lets the event loop run while it acts on the window's state.
class TInputBlocker : public QObject
{
public:
    explicit TInputBlocker(QWidget *window);
    ~TInputBlocker() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QWidget> fWindow;
};

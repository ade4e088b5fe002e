/*
 * Records the state of each progress window at the moment it is shown, through an event filter on
 * the whole application. A connection to its bar then keeps the highest value reached.
 */
#include "tests/support/ProgressWatcher.h"

#include "gui/EcranMessageProgress.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

TProgressWatcher::TProgressWatcher()
{
    qApp->installEventFilter(this);
}

TProgressWatcher::~TProgressWatcher()
{
    qApp->removeEventFilter(this);
}

bool TProgressWatcher::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Show)
        return false;
    auto *window = qobject_cast<TFormEcrMesProgress *>(watched);
    if (!window)
        return false;
    const QProgressBar *bar = window->ProgressBar1;
    Shown.append({window->windowTitle(), window->LabelSelectInfo->text(), bar->minimum(), bar->maximum(), bar->value(),
                  window->ButtonCancel->isEnabled(), window->isModal() || QApplication::activeModalWidget() == window});
    // The lambda keeps an index because a later append can move the entries of Shown, which would
    // leave a reference dangling.
    const qsizetype index = Shown.size() - 1;
    connect(bar, &QProgressBar::valueChanged, this,
            [this, index](int value) { Shown[index].Highest = std::max(Shown[index].Highest, value); });
    // Runs from the event loop, once the show event is through; if the window is destroyed first,
    // the call is dropped.
    if (WhileShown)
        QTimer::singleShot(0, window, [this, window] { WhileShown(window); });
    return false;
}

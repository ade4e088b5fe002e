/*
 * Answers modal dialogs from a timer that keeps firing inside their own event loops. Poll looks
 * for the active modal dialog, records it once, takes the next caption and queues Answer, which
 * runs the optional action and clicks the matching button. fOpenAnswered holds the dialogs already
 * dealt with until they hide or are destroyed, so that one dialog does not use up two captions.
 * Failures go through Fail, which keeps the first reason, and a dialog that cannot be answered is
 * closed by EndUnanswered.
 */
#include "tests/support/DialogAnswerer.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <algorithm>

namespace {

// Reading order within the dialog: rows from the top, then from the left.
template <typename T>
void SortByPosition(QWidget *dialog, QList<T *> &widgets)
{
    // Positions are mapped to the dialog because pos() is relative to each widget's own parent,
    // and the widgets may sit in different containers. Widgets at the same point keep the order in
    // which they were found.
    std::stable_sort(widgets.begin(), widgets.end(), [dialog](const T *a, const T *b) {
        const QPoint pa = a->mapTo(dialog, QPoint(0, 0));
        const QPoint pb = b->mapTo(dialog, QPoint(0, 0));
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
}

QList<QPushButton *> VisibleButtons(QWidget *dialog)
{
    QList<QPushButton *> buttons = dialog->findChildren<QPushButton *>();
    buttons.removeIf([](const QPushButton *button) { return !button->isVisible(); });
    SortByPosition(dialog, buttons);
    return buttons;
}

int AliveAnswerers = 0;

} // namespace

TSeenDialog TDialogAnswerer::Describe(QWidget *dialog)
{
    TSeenDialog seen;
    seen.Title = dialog->windowTitle();
    seen.ClassName = QString::fromLatin1(dialog->metaObject()->className());

    QList<QLabel *> labels = dialog->findChildren<QLabel *>();
    labels.removeIf([](const QLabel *label) { return !label->isVisible() || label->text().isEmpty(); });
    SortByPosition(dialog, labels);
    for (const QLabel *label : labels)
        seen.Texts.append(label->text());

    const QList<QPushButton *> buttons = VisibleButtons(dialog);
    const QPushButton *preferred = nullptr;
    for (const QPushButton *button : buttons) {
        seen.Buttons.append(TDialogAnswerer::PlainCaption(button->text()));
        if (button->isDefault() && !preferred)
            preferred = button;
    }
    // Focus counts only when no visible button is the default. If the focused widget is not one of
    // the buttons, DefaultButton stays empty.
    if (!preferred) {
        for (const QPushButton *button : buttons) {
            if (button == dialog->focusWidget())
                preferred = button;
        }
    }
    if (preferred)
        seen.DefaultButton = TDialogAnswerer::PlainCaption(preferred->text());
    return seen;
}

int TDialogAnswerer::Alive()
{
    return AliveAnswerers;
}

TDialogAnswerer::TDialogAnswerer(const QStringList &captions, int timeoutMs, QObject *parent)
    : QObject(parent)
    , fCaptions(captions)
    , fTimeoutMs(timeoutMs)
{
    ++AliveAnswerers;
    fSinceLastDialog.start();
    fTimer.setInterval(20);
    connect(&fTimer, &QTimer::timeout, this, &TDialogAnswerer::Poll);
    fTimer.start();
}

TDialogAnswerer::~TDialogAnswerer()
{
    --AliveAnswerers;
    fTimer.stop();
    // The answerer may go before the dialogs do. The pointers are guarded, so a dialog already
    // destroyed is skipped.
    for (const QPointer<QWidget> &dialog : std::as_const(fOpenAnswered)) {
        if (dialog)
            dialog->removeEventFilter(this);
    }
}

bool TDialogAnswerer::AllAnswered() const
{
    // A timeout also moves fNext to the end, so the count alone does not prove success.
    return fNext == fCaptions.size() && fFailure.isEmpty();
}

void TDialogAnswerer::SetBeforePress(std::function<void(QWidget *dialog)> action)
{
    fBeforePress = std::move(action);
}

QString TDialogAnswerer::PlainCaption(const QString &caption)
{
    QString plain = caption;
    // After a removal the index still moves on, which steps over the character that followed.
    // "&Yes" becomes "Yes", and "&&" loses its first "&" and keeps the second.
    for (int i = 0; i < plain.size(); ++i) {
        if (plain.at(i) == QLatin1Char('&'))
            plain.remove(i, 1); // the "&" after it, if any, is kept as text
    }
    return plain;
}

bool TDialogAnswerer::eventFilter(QObject *watched, QEvent *event)
{
    // A dialog that was answered and hides may be shown again later: it is then a new question.
    if (event->type() == QEvent::Hide && watched->isWidgetType()) {
        // Forgetting the dialog lets Poll record it again and spend a new caption when it is next
        // shown. The event itself is not consumed.
        fOpenAnswered.removeAll(QPointer<QWidget>(static_cast<QWidget *>(watched)));
        watched->removeEventFilter(this);
    }
    return QObject::eventFilter(watched, event);
}

void TDialogAnswerer::Poll()
{
    fOpenAnswered.removeIf([](const QPointer<QWidget> &dialog) { return dialog.isNull(); });

    QWidget *modal = QApplication::activeModalWidget();
    // A dialog whose window is not yet exposed counts as absent, so it is neither described nor
    // clicked before it is on screen. The time limit goes on running meanwhile.
    if (!modal || !modal->isVisible() || (modal->windowHandle() && !modal->windowHandle()->isExposed())) {
        if (fNext < fCaptions.size() && fSinceLastDialog.hasExpired(fTimeoutMs)) {
            Fail(QStringLiteral("no dialog came up to press \"%1\" within %2 ms")
                     .arg(fCaptions.at(fNext))
                     .arg(fTimeoutMs));
            // Gives up the remaining captions, so the same timeout is not reported again at each
            // tick. A dialog that comes up later is then unexpected.
            fNext = static_cast<int>(fCaptions.size());
        }
        return;
    }

    if (fOpenAnswered.contains(modal)) {
        // Answered, on top again, and still up long after: the press did not end it.
        if (fSinceLastDialog.hasExpired(fTimeoutMs))
            EndUnanswered(modal,
                          QStringLiteral("dialog \"%1\" stayed open after it was answered").arg(modal->windowTitle()));
        return;
    }

    // The dialog is listed before its answer is queued, so ticks that come before Answer runs do
    // not record it twice. Its place in fSeen is kept as an index because a nested dialog can
    // append to the list and move its elements.
    fSeen.append(Describe(modal));
    fOpenAnswered.append(modal);
    modal->installEventFilter(this);
    fSinceLastDialog.restart();
    const int index = static_cast<int>(fSeen.size()) - 1;

    if (fNext >= fCaptions.size()) {
        EndUnanswered(modal, QStringLiteral("unexpected dialog \"%1\": %2")
                                 .arg(modal->windowTitle(), fSeen.at(index).Texts.join(QLatin1String(" | "))));
        return;
    }

    // Pressed outside this timer's slot: a dialog that the press opens runs its
    // own event loop, and only there can the timer fire again to answer it.
    const QString caption = fCaptions.at(fNext++);
    // The guarded pointer becomes null if the dialog is destroyed before the queued call runs. The
    // caption is copied, since fNext has already moved on.
    QMetaObject::invokeMethod(
        this, [this, dialog = QPointer<QWidget>(modal), index, caption] { Answer(dialog, index, caption); },
        Qt::QueuedConnection);
}

void TDialogAnswerer::Answer(const QPointer<QWidget> &dialog, int seenIndex, const QString &caption)
{
    if (!dialog || !dialog->isVisible()) {
        Fail(QStringLiteral("dialog \"%1\" went away before \"%2\" could be pressed")
                 .arg(fSeen.at(seenIndex).Title, caption));
        return;
    }

    if (fBeforePress) {
        // Note whichever button the action presses, should it end the dialog itself.
        QList<QMetaObject::Connection> watches;
        for (QPushButton *button : VisibleButtons(dialog)) {
            watches.append(connect(button, &QPushButton::clicked, this, [this, seenIndex, button] {
                if (fSeen[seenIndex].Pressed.isEmpty())
                    fSeen[seenIndex].Pressed = PlainCaption(button->text());
            }));
        }
        // The action may close or even destroy the dialog, hence the second check of the pointer
        // below. The watches are cut right after it, so they do not see the click made further
        // down.
        fBeforePress(dialog);
        for (const QMetaObject::Connection &watch : std::as_const(watches))
            disconnect(watch);
        if (!dialog || !dialog->isVisible()) {
            // When the action ended the dialog without clicking a button, as Escape may, pressed
            // is empty and differs from a non-empty caption, so it is a failure.
            const QString pressed = fSeen.at(seenIndex).Pressed;
            if (pressed != caption)
                Fail(QStringLiteral("dialog \"%1\" ended with \"%2\" instead of \"%3\"")
                         .arg(fSeen.at(seenIndex).Title, pressed, caption));
            fSinceLastDialog.restart();
            return;
        }
    }

    QPushButton *target = nullptr;
    const QList<QPushButton *> buttons = VisibleButtons(dialog);
    // The buttons are looked up afresh, since the action may have changed them. If several have
    // the caption, the last in reading order is clicked.
    for (QPushButton *button : buttons) {
        if (PlainCaption(button->text()) == caption)
            target = button;
    }
    if (!target) {
        EndUnanswered(dialog, QStringLiteral("dialog \"%1\" has no button \"%2\" (it has: %3)")
                                  .arg(fSeen.at(seenIndex).Title, caption,
                                       fSeen.at(seenIndex).Buttons.join(QLatin1String(", "))));
        return;
    }
    // A click on a disabled button has no effect and would leave the dialog waiting.
    if (!target->isEnabled()) {
        EndUnanswered(
            dialog,
            QStringLiteral("button \"%1\" of dialog \"%2\" is disabled").arg(caption, fSeen.at(seenIndex).Title));
        return;
    }

    // Noted before the click, because the click may open another dialog and return only when that
    // one has closed. The restart after it gives the next dialog the full time limit.
    fSeen[seenIndex].Pressed = caption;
    QTest::mouseClick(target, Qt::LeftButton);
    fSinceLastDialog.restart();
}

void TDialogAnswerer::EndUnanswered(QWidget *dialog, const QString &why)
{
    Fail(why);
    // Ended through code rather than left up: a test that would hang fails instead.
    if (auto *box = qobject_cast<QDialog *>(dialog))
        box->done(QDialog::Rejected);
    else
        dialog->close();
}

void TDialogAnswerer::Fail(const QString &why)
{
    qWarning("TDialogAnswerer: %s", qPrintable(why));
    // Later failures often follow from the first, so they are only logged.
    if (fFailure.isEmpty())
        fFailure = why;
}

#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>

class QWidget;

// What a dialog showed when it came up, and how it was answered.
struct TSeenDialog
{
    QString Title;
    QStringList Texts;     // visible, non-empty label texts, top to bottom
    QStringList Buttons;   // visible push-button captions in reading order, mnemonics removed
    QString DefaultButton; // caption of the default button, else of the focused one
    QString Pressed;       // caption of the button that ended it; empty when none did
    QString ClassName;     // e.g. "TTaskDialog", "QMessageBox"
};

// Answers modal dialogs the way a player does: it waits for each new modal
// dialog, notes what it shows, and clicks the button with the next caption of
// its list with the mouse. Create it before the code that opens the dialogs;
// the dialogs' own event loops (nested ones too) drive it.
//
// A dialog that was not expected (the list is used up) or that lacks the
// expected button is recorded and then ended through done(), so a faulty test
// fails instead of hanging; AllAnswered() is then false and Failure() says why.
class TDialogAnswerer : public QObject
{
    Q_OBJECT

public:
    // One caption per expected dialog, in order. When no new dialog comes up for
    // timeoutMs while captions remain, the rest are given up as a failure.
    explicit TDialogAnswerer(const QStringList &captions, int timeoutMs = 10000, QObject *parent = nullptr);
    ~TDialogAnswerer() override;

    TDialogAnswerer(const TDialogAnswerer &) = delete;
    TDialogAnswerer &operator=(const TDialogAnswerer &) = delete;

    const QList<TSeenDialog> &Seen() const { return fSeen; }
    // Every caption was pressed on a dialog and nothing unexpected happened.
    bool AllAnswered() const;
    // The first thing that went wrong, empty when nothing did.
    QString Failure() const { return fFailure; }

    // Runs on each dialog after it has been recorded and before its button is
    // pressed (Seen().last() describes it): type into it, press keys, check that
    // it stays open. If the action ends the dialog itself, for instance with Enter,
    // the button it pressed must be the expected caption, and no click follows.
    void SetBeforePress(std::function<void(QWidget *dialog)> action);

    // Caption as shown, with "&" mnemonics removed ("&&" stays a single "&").
    static QString PlainCaption(const QString &caption);

    // What the dialog shows now, as Seen() records it.
    static TSeenDialog Describe(QWidget *dialog);

    // How many answerers there are now; while there is one, it deals with every dialog.
    static int Alive();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Poll();
    void Answer(const QPointer<QWidget> &dialog, int seenIndex, const QString &caption);
    void EndUnanswered(QWidget *dialog, const QString &why);
    void Fail(const QString &why);

    QStringList fCaptions;
    int fNext = 0;
    int fTimeoutMs;
    QTimer fTimer;
    QElapsedTimer fSinceLastDialog;
    QList<QPointer<QWidget>> fOpenAnswered; // answered dialogs that are still up
    QList<TSeenDialog> fSeen;
    QString fFailure;
    std::function<void(QWidget *)> fBeforePress;
};

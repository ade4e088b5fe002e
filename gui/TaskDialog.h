#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

class QCloseEvent;
class QKeyEvent;

enum class TTaskDialogIcon {
    tiBlank = 0,
    tiWarning = 1,
    tiQuestion = 2,
    tiError = 3,
    tiInformation = 4,
    tiNotUsed = 5,
    tiShield = 6
};

// A modal message window with a title, a large instruction, content text, an
// optional footer, an icon and the caller's own buttons. The buttons are numbered
// from 100 in the order of CustomButtons and shown in that order. It cannot be
// cancelled: Escape and the close box do nothing, only a button ends it.
//
// Fill the public fields, then call Execute(); the window is built from them at
// that moment. With an owner the dialog is parented to it and centred over it,
// without one it is centred on the screen.
class TTaskDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr int FirstButtonId = 100;

    explicit TTaskDialog(QWidget *owner = nullptr);

    QString Title;
    QString Instruction; // shown large and bold, left out when empty
    QString Content;
    QString Footer; // the footer area is shown only when this is not empty
    TTaskDialogIcon Icon = TTaskDialogIcon::tiBlank;
    QStringList CustomButtons;
    int DefaultButton = 0; // identifier of the button that has the focus and answers Enter

    // Shows the dialog modally and returns the identifier (100 + position) of the
    // pressed button, or -1 when it cannot be shown (no buttons at all) or was
    // ended without a button (only code can do that, through done()).
    int Execute();

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

public slots:
    // Ends the dialog with the code; the only way out besides a button, meant for code.
    void done(int r) override;
    // Does nothing: the dialog cannot be cancelled.
    void reject() override;

private:
    void BuildWindow();
    void PlaceWindow();
    void ButtonClick(int id);

    QWidget *fBody = nullptr;
    int fPressed = -1;
    bool fEnding = false;
};

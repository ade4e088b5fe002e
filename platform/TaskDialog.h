#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

class QLabel;
class QPushButton;

enum class TTaskDialogIcon { tiBlank = 0, tiWarning = 1, tiQuestion = 2, tiError = 3, tiInformation = 4, tiNotUsed = 5, tiShield = 6 };

// A modal message window with a title, a large instruction, content text, an
// optional footer, an icon and the caller's own buttons. The buttons are numbered
// from 100 in the order of CustomButtons and shown in that order. It cannot be
// cancelled: Escape and the close box do nothing, only a button ends it.
class TTaskDialog : public QDialog
{
    Q_OBJECT

public:
    explicit TTaskDialog(QWidget *owner = nullptr);

    QString Title;
    QString Instruction;
    QString Content;
    QString Footer; // the footer area is shown only when this is not empty
    TTaskDialogIcon Icon = TTaskDialogIcon::tiBlank;
    QStringList CustomButtons;
    int DefaultButton = 0;

    // Shows the dialog modally and returns the identifier (100 + position) of the
    // pressed button, or -1 when it cannot be shown (no buttons at all).
    int Execute();

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

public slots:
    void reject() override;
};

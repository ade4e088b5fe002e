#pragma once

#include <QDialog>

#include <memory>

class QLabel;
class QProgressBar;
class QPushButton;

namespace Ui {
class TFormEcrMesProgress;
}

// A small window that asks the player to wait while a long operation runs, with
// a progress bar and a Cancel button whose press the operation reads itself.
// It cannot be closed from its title bar.
class TFormEcrMesProgress : public QDialog
{
    Q_OBJECT

public:
    explicit TFormEcrMesProgress(QWidget *owner);
    ~TFormEcrMesProgress() override;

    bool CancelIt() const { return fCancel; }

    QLabel *LabelSelectInfo;
    QLabel *LabelProgress;
    QProgressBar *ProgressBar1;
    QPushButton *ButtonCancel;

    // Advances the bar by its step of one.
    void StepIt();
    // Follows a job that cannot stop half-way: a bar of that many steps, no Cancel.
    void FollowJob(int steps);
    // The job's count of steps done.
    void ShowStep(int done);

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

public slots:
    void reject() override;

private:
    void FormCreate();
    void ButtonCancelClick();

    std::unique_ptr<Ui::TFormEcrMesProgress> ui;
    bool fCancel = false;
};

#include "gui/EcranMessageProgress.h"
#include "ui_EcranMessageProgress.h"

#include "gui/UnitDialogs.h"

#include <QCloseEvent>
#include <QScreen>
#include <QStyle>

TFormEcrMesProgress::TFormEcrMesProgress(QWidget *owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint)
    , ui(std::make_unique<Ui::TFormEcrMesProgress>())
{
    ui->setupUi(this);
    LabelSelectInfo = ui->LabelSelectInfo;
    LabelProgress = ui->LabelProgress;
    ProgressBar1 = ui->ProgressBar1;
    ButtonCancel = ui->ButtonCancel;
    connect(ButtonCancel, &QPushButton::clicked, this, &TFormEcrMesProgress::ButtonCancelClick);
    FormCreate();
}

TFormEcrMesProgress::~TFormEcrMesProgress() = default;

void TFormEcrMesProgress::FormCreate()
{
    ApplyVistaFont(this);
    // Qt paints every widget through a back buffer already: nothing to switch on.
    fCancel = false;
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void TFormEcrMesProgress::ButtonCancelClick()
{
    fCancel = true;
}

void TFormEcrMesProgress::StepIt()
{
    ProgressBar1->setValue(std::min(ProgressBar1->value() + 1, ProgressBar1->maximum()));
}

void TFormEcrMesProgress::FollowJob(int steps)
{
    ProgressBar1->setRange(0, steps);
    ButtonCancel->setEnabled(false);
}

void TFormEcrMesProgress::ShowStep(int done)
{
    ProgressBar1->setValue(done);
}

void TFormEcrMesProgress::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Centred on the screen whatever its designed position: move() places the frame,
    // so the frame is what gets centred.
    if (const QScreen *s = screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(s->availableGeometry().center());
        move(frame.topLeft());
    }
}

void TFormEcrMesProgress::closeEvent(QCloseEvent *event)
{
    event->ignore(); // no way to close it but the operation's own end
}

void TFormEcrMesProgress::reject()
{
    // Escape does not close it either.
}

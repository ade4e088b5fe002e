#include "gui/UnitProgressJob.h"

#include "gui/EcranMessageProgress.h"
#include "gui/InputBlocker.h"

#include <QProgressBar>
#include <QPushButton>
#include <QWidget>

bool RunWithProgress(QWidget *window, int steps, const std::function<bool(const TStepReport &)> &work,
                     const std::function<void(bool)> &afterwards)
{
    // The windows are disabled first, so the progress window opened over them is not.
    const TInputBlocker blockWindow(window), blockOwner(window->parentWidget());
    TFormEcrMesProgress progress(window);
    progress.ProgressBar1->setRange(0, steps);
    progress.ButtonCancel->setEnabled(false);
    progress.show();
    const bool succeeded = RunInBackground(work, [&progress](int done) { progress.ProgressBar1->setValue(done); });
    if (afterwards)
        afterwards(succeeded);
    progress.hide();
    return succeeded;
}

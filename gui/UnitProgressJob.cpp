/*
 * Runs a job in the background while a progress window follows its steps, then hands the result to
 * an optional last step before that window goes away.
 */
#include "gui/UnitProgressJob.h"

#include "core/platform/BackgroundTask.h"
#include "gui/EcranMessageProgress.h"
#include "gui/InputBlocker.h"

#include <QWidget>

bool RunWithProgress(QWidget *window, int steps, const std::function<bool(TJobProgress &)> &work,
                     const std::function<void(bool)> &afterwards)
{
    // The windows are disabled first, so the progress window opened over them is not.
    const TInputBlocker blockWindow(window), blockOwner(window->parentWidget());
    TFormEcrMesProgress progress(window);
    progress.FollowJob(steps);
    progress.show();
    const bool succeeded = RunInBackground(
        [&work](const TStepReport &report) {
            // Wraps the plain step report in the TJobProgress that the work takes.
            TProgressCallback count(report);
            return work(count);
        },
        [&progress](int done) { progress.ShowStep(done); });
    // The default is an empty std::function, which would throw if called.
    if (afterwards)
        afterwards(succeeded);
    progress.hide();
    return succeeded;
}

#pragma once

#include "core/jobs/JobProgress.h"

#include <functional>

class QWidget;

// Runs a long job as the backup and the restore do: the window (and the window that
// owns it) take no input, the progress window shows over them with one step per unit
// of work, and the work runs on a worker thread while the windows repaint. afterwards
// runs with the work's result while the windows are still busy and the progress window
// still up. Returns the work's result.
bool RunWithProgress(QWidget *window, int steps, const std::function<bool(TJobProgress &)> &work,
                     const std::function<void(bool)> &afterwards = {});

#pragma once

#include <functional>

// What a piece of work reports from its thread: how many of its steps are done.
using TStepReport = std::function<void(int)>;

// Runs the work on a worker thread while this thread's event loop goes on, so
// windows repaint. progress(n) is called on this thread, at least ten times a
// second and once more at the end, with the last count that the work reported.
// Returns the work's result.
bool RunInBackground(const std::function<bool(const TStepReport &)> &work, const TStepReport &progress);

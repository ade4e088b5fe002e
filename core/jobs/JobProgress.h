#pragma once

#include <QString>

#include <functional>
#include <utility>

// What a job tells while it runs: current of total items are done, and the name of
// the item at hand (empty when there is none). Called on the job's own thread, one call
// at a time; the progress window and the terminal each show it in their way.
class TJobProgress
{
public:
    virtual ~TJobProgress() = default;
    virtual void Step(int current, int total, const QString &name) = 0;
};

// A progress that hands each count of steps done to a function, for callers that need no more.
class TProgressCallback final : public TJobProgress
{
public:
    explicit TProgressCallback(std::function<void(int)> step)
        : fStep(std::move(step))
    {
    }
    void Step(int current, int, const QString &) override { fStep(current); }

private:
    std::function<void(int)> fStep;
};

// What became of one savegame (or archive) in a job: done, or why not.
struct TSaveOutcome
{
    QString Name;
    bool Done = false;
    QString Reason; // the system's words when not done; may be empty
};

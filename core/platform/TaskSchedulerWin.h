#pragma once

// Windows only: a daily task of the current user in the Task Scheduler's root folder,
// through its COM API (ITaskService). Plain wide strings, so this side builds without Qt.

#include <string>

struct TSchedulerTask
{
    std::wstring Name;
    std::wstring Description;
    std::wstring Program;       // the executable's full path
    std::wstring Arguments;     // one command line, quoted as the C runtime splits it
    std::wstring WorkingFolder; // empty: the Task Scheduler's default
};

// What the Task Scheduler holds of a task, read back through the same API.
struct TSchedulerTaskState
{
    bool Exists = false;
    bool Enabled = false;
    bool Daily = false;              // one daily trigger, every day
    bool StartWhenAvailable = false; // a missed start is made up for as soon as possible
    bool InteractiveUser = false;    // runs as the user who is logged on, with that user's rights
    std::wstring Program;
    std::wstring Arguments;
};

// The step of a call that failed. This side has no translations: the caller words the
// step in the player's language.
enum class TSchedulerStep {
    UseCom,
    Start,
    Connect,
    OpenRootFolder,
    NewTask,
    StartAfterMissed,
    DailyStart,
    Program,
    ReadTask,
    Register,
    Delete,
};

// Why a call failed: the step, the system's own words for the failure (already in the
// system's language; empty where it has none) and its code.
struct TSchedulerFailure
{
    TSchedulerStep Step = TSchedulerStep::UseCom;
    std::wstring SystemText;
    long Result = 0; // the HRESULT
};

// Whether the Task Scheduler can be reached; when not, why.
bool TaskSchedulerAvailable(TSchedulerFailure *reason);
// The task as registered; false, with the reason, when the Task Scheduler cannot say.
bool TaskSchedulerRead(const std::wstring &name, TSchedulerTaskState *state, TSchedulerFailure *error);
// Registered and enabled.
bool TaskSchedulerHasTask(const std::wstring &name);
// Creates the task, or replaces one of that name: daily, started as soon as possible
// after a missed start, as the logged-on user without raised rights, on batteries too.
bool TaskSchedulerRegister(const TSchedulerTask &task, TSchedulerFailure *error);
// Deletes it; a task that is not there is no failure.
bool TaskSchedulerDelete(const std::wstring &name, TSchedulerFailure *error);

/*
 * Registers, reads and deletes a daily task through the Task Scheduler's COM interfaces. Each
 * public call gets its own connection to the service, works in the root folder and lets everything
 * go on return, so no COM state is shared between calls. A failed HRESULT becomes a step, a system
 * text and a code for the caller. Registering builds the whole definition before writing it, so a
 * failure while building leaves an existing task as it was.
 */
#include "core/platform/TaskSchedulerWin.h"

#include <windows.h>
// The Task Scheduler's class and interface ids are defined here, once.
#include <initguid.h>
#include <oleauto.h>
#include <taskschd.h>

#include <cstdio>

namespace {
// COM for this thread while one call lasts. A thread that has it already (the window's,
// which Qt gives a single-threaded apartment) keeps it as it is.
class TComScope
{
public:
    TComScope()
        : fResult(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))
    {
    }
    ~TComScope()
    {
        // S_FALSE, COM already set up here in the same mode, is a success too and needs its own
        // CoUninitialize. RPC_E_CHANGED_MODE took no reference, so giving one back would unbalance
        // the thread's owner.
        if (SUCCEEDED(fResult))
            CoUninitialize();
    }
    TComScope(const TComScope &) = delete;
    TComScope &operator=(const TComScope &) = delete;
    // Usable also when the thread has another apartment already.
    bool Usable() const { return SUCCEEDED(fResult) || fResult == RPC_E_CHANGED_MODE; }
    HRESULT Result() const { return fResult; }

private:
    HRESULT fResult;
};

// An interface pointer, released when it goes.
template <typename T>
class TCom
{
public:
    TCom() = default;
    ~TCom() { Reset(); }
    // A copy would release the same reference twice.
    TCom(const TCom &) = delete;
    TCom &operator=(const TCom &) = delete;
    T *operator->() const { return fPointer; }
    T *Get() const { return fPointer; }
    // For calls that return an interface through a pointer. They overwrite it without releasing
    // what was there, so the old reference goes first.
    T **Out()
    {
        Reset();
        return &fPointer;
    }
    void **OutVoid() { return reinterpret_cast<void **>(Out()); }
    void Reset()
    {
        if (fPointer)
            fPointer->Release();
        fPointer = nullptr;
    }

private:
    T *fPointer = nullptr;
};

// Owns one BSTR, either allocated from text or received from a call through Out.
class TBstr
{
public:
    explicit TBstr(const std::wstring &text)
        : fText(SysAllocStringLen(text.data(), UINT(text.size())))
    {
    }
    TBstr() = default;
    ~TBstr() { SysFreeString(fText); }
    TBstr(const TBstr &) = delete;
    TBstr &operator=(const TBstr &) = delete;
    // Lends the string without giving it up. A temporary passed as an argument lives until the
    // whole call expression ends, so the callee can read it throughout.
    operator BSTR() const { return fText; }
    BSTR *Out()
    {
        // The callee overwrites the pointer, so the old string is freed here; clearing it keeps
        // the destructor from freeing it again if the call stores nothing.
        SysFreeString(fText);
        fText = nullptr;
        return &fText;
    }
    // The length comes from the BSTR itself, not from a search for a terminator; a null BSTR reads
    // as an empty string.
    std::wstring Text() const { return fText ? std::wstring(fText, SysStringLen(fText)) : std::wstring(); }

private:
    BSTR fText = nullptr;
};

// The system's words for a failure, without the final full stop.
std::wstring SystemText(HRESULT result)
{
    wchar_t *message = nullptr;
    // With ALLOCATE_BUFFER the system allocates the text and stores its address through the buffer
    // argument, hence the cast. IGNORE_INSERTS leaves placeholders such as %1 alone, as no
    // arguments are given for them.
    const DWORD length =
        FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, DWORD(result), 0, reinterpret_cast<wchar_t *>(&message), 0, nullptr);
    std::wstring said;
    if (length > 0 && message) {
        said.assign(message, length);
        // System messages usually end in a full stop and a line break: "Access is denied.", CR, LF
        // becomes "Access is denied".
        while (!said.empty() &&
               (said.back() == L'\n' || said.back() == L'\r' || said.back() == L' ' || said.back() == L'.'))
            said.pop_back();
    }
    LocalFree(message);
    return said;
}

// Returns false in every case, so a caller can report and leave in one statement. error may be
// null, as when TaskSchedulerHasTask asks.
bool Fail(TSchedulerFailure *error, TSchedulerStep step, HRESULT result)
{
    if (error)
        *error = {step, SystemText(result), long(result)};
    return false;
}

VARIANT Empty()
{
    VARIANT value;
    VariantInit(&value);
    return value;
}

// COM for this thread, the service connected to this computer as the current user, and
// its root folder, for one call. Members go in reverse order: COM last.
struct TScheduler
{
    TComScope Com;
    TCom<ITaskService> Service;
    TCom<ITaskFolder> Root;

    bool Open(TSchedulerFailure *error)
    {
        if (!Com.Usable())
            return Fail(error, TSchedulerStep::UseCom, Com.Result());
        HRESULT result =
            CoCreateInstance(CLSID_TaskScheduler, nullptr, CLSCTX_INPROC_SERVER, IID_ITaskService, Service.OutVoid());
        if (FAILED(result))
            return Fail(error, TSchedulerStep::Start, result);
        // The service must be connected before its other methods are used. Four empty variants
        // stand for server, user, domain and password: this computer, as the current user.
        result = Service->Connect(Empty(), Empty(), Empty(), Empty());
        if (FAILED(result))
            return Fail(error, TSchedulerStep::Connect, result);
        const TBstr folder(L"\\");
        result = Service->GetFolder(folder, Root.Out());
        // Fail runs only when GetFolder failed, and its false is then the result.
        return SUCCEEDED(result) || Fail(error, TSchedulerStep::OpenRootFolder, result);
    }
};

// GetTask and DeleteTask report an absent task as a failure; these two codes let the callers tell
// it from a real one.
bool IsMissing(HRESULT result)
{
    return result == HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND) || result == HRESULT_FROM_WIN32(ERROR_PATH_NOT_FOUND);
}

// Today at noon, local time, as the Task Scheduler writes a start: the day's run is at
// noon, or as soon as possible after it where the computer was off.
std::wstring TodayAtNoon()
{
    SYSTEMTIME now;
    GetLocalTime(&now);
    wchar_t text[32];
    // Month and day are padded to two digits, 7 as 07. With no zone suffix the time is read as
    // local. A four-digit year gives 19 characters and the terminator, well within 32.
    std::swprintf(text, 32, L"%04u-%02u-%02uT12:00:00", unsigned(now.wYear), unsigned(now.wMonth), unsigned(now.wDay));
    return text;
}

// Fills a new definition in memory; nothing is registered yet. The settings, trigger and action
// steps that make the task run daily must succeed, while the description, author, principal and
// battery settings are best effort and their results are ignored.
bool Define(ITaskService *service, const TSchedulerTask &task, TCom<ITaskDefinition> &definition,
            TSchedulerFailure *error)
{
    HRESULT result = service->NewTask(0, definition.Out());
    if (FAILED(result))
        return Fail(error, TSchedulerStep::NewTask, result);

    TCom<IRegistrationInfo> registration;
    if (SUCCEEDED(definition->get_RegistrationInfo(registration.Out()))) {
        registration->put_Description(TBstr(task.Description));
        registration->put_Author(TBstr(task.Program));
    }
    // The logged-on user with that user's own rights: no password kept, nothing raised.
    // Some implementations keep these as their defaults and refuse to be told.
    TCom<IPrincipal> principal;
    if (SUCCEEDED(definition->get_Principal(principal.Out()))) {
        // RegisterTaskDefinition is given the same logon type again, so a refusal here does not
        // end the registration.
        principal->put_LogonType(TASK_LOGON_INTERACTIVE_TOKEN);
        principal->put_RunLevel(TASK_RUNLEVEL_LUA);
    }

    TCom<ITaskSettings> settings;
    // This one is required: without it a computer that is off at noon would miss that day's run.
    result = definition->get_Settings(settings.Out());
    if (SUCCEEDED(result))
        result = settings->put_StartWhenAvailable(VARIANT_TRUE);
    if (FAILED(result))
        return Fail(error, TSchedulerStep::StartAfterMissed, result);
    // A laptop backs up on its battery too.
    settings->put_DisallowStartIfOnBatteries(VARIANT_FALSE);
    // Separate from the setting above: that one lets a run begin on battery, this one lets a
    // running task go on when the power is unplugged.
    settings->put_StopIfGoingOnBatteries(VARIANT_FALSE);

    TCom<ITriggerCollection> triggers;
    TCom<ITrigger> trigger;
    TCom<IDailyTrigger> daily;
    // Each step runs only if the one before succeeded, so no null interface is used and result
    // keeps the first failure.
    result = definition->get_Triggers(triggers.Out());
    if (SUCCEEDED(result))
        result = triggers->Create(TASK_TRIGGER_DAILY, trigger.Out());
    // Create returns the general trigger interface; the day interval belongs to the daily one,
    // which has to be asked for.
    if (SUCCEEDED(result))
        result = trigger->QueryInterface(IID_IDailyTrigger, daily.OutVoid());
    if (SUCCEEDED(result))
        result = daily->put_StartBoundary(TBstr(TodayAtNoon()));
    // 1 means every day, 2 would be every second day. ReadTrigger accepts only 1 as daily.
    if (SUCCEEDED(result))
        result = daily->put_DaysInterval(1);
    if (FAILED(result))
        return Fail(error, TSchedulerStep::DailyStart, result);

    TCom<IActionCollection> actions;
    TCom<IAction> action;
    TCom<IExecAction> exec;
    result = definition->get_Actions(actions.Out());
    if (SUCCEEDED(result))
        result = actions->Create(TASK_ACTION_EXEC, action.Out());
    if (SUCCEEDED(result))
        result = action->QueryInterface(IID_IExecAction, exec.OutVoid());
    if (SUCCEEDED(result))
        result = exec->put_Path(TBstr(task.Program));
    // Empty arguments, like an empty working folder below, are left unset.
    if (SUCCEEDED(result) && !task.Arguments.empty())
        result = exec->put_Arguments(TBstr(task.Arguments));
    if (SUCCEEDED(result) && !task.WorkingFolder.empty())
        result = exec->put_WorkingDirectory(TBstr(task.WorkingFolder));
    if (FAILED(result))
        return Fail(error, TSchedulerStep::Program, result);
    return true;
}

// The one program the task runs, when it runs exactly one.
void ReadAction(ITaskDefinition *definition, TSchedulerTaskState *state)
{
    TCom<IActionCollection> actions;
    LONG count = 0;
    // The order matters: the count is asked only once the collection is there. With no action or
    // several, Program and Arguments stay empty.
    if (FAILED(definition->get_Actions(actions.Out())) || FAILED(actions->get_Count(&count)) || count != 1)
        return;
    TCom<IAction> action;
    TCom<IExecAction> exec;
    // Task Scheduler collections count from 1. An action that does not run a program has no
    // IExecAction and ends the reading here.
    if (FAILED(actions->get_Item(1, action.Out())) || FAILED(action->QueryInterface(IID_IExecAction, exec.OutVoid())))
        return;
    TBstr path, arguments;
    if (SUCCEEDED(exec->get_Path(path.Out())))
        state->Program = path.Text();
    if (SUCCEEDED(exec->get_Arguments(arguments.Out())))
        state->Arguments = arguments.Text();
}

void ReadTrigger(ITaskDefinition *definition, TSchedulerTaskState *state)
{
    TCom<ITriggerCollection> triggers;
    LONG count = 0;
    // With no trigger or several, Daily keeps its default, false.
    if (FAILED(definition->get_Triggers(triggers.Out())) || FAILED(triggers->get_Count(&count)) || count != 1)
        return;
    TCom<ITrigger> trigger;
    TCom<IDailyTrigger> daily;
    short interval = 0;
    state->Daily = SUCCEEDED(triggers->get_Item(1, trigger.Out())) &&
                   SUCCEEDED(trigger->QueryInterface(IID_IDailyTrigger, daily.OutVoid())) &&
                   SUCCEEDED(daily->get_DaysInterval(&interval)) && interval == 1;
}
} // namespace

bool TaskSchedulerAvailable(TSchedulerFailure *reason)
{
    // Opening the connection is the whole test; no task is read or changed.
    TScheduler scheduler;
    return scheduler.Open(reason);
}

// Returns true with Exists false when there is no such task, so false is left for a service that
// could not answer. state must not be null, and it is reset first, so nothing from an earlier read
// remains.
bool TaskSchedulerRead(const std::wstring &name, TSchedulerTaskState *state, TSchedulerFailure *error)
{
    *state = TSchedulerTaskState();
    TScheduler scheduler;
    if (!scheduler.Open(error))
        return false;
    TCom<IRegisteredTask> task;
    const HRESULT result = scheduler.Root->GetTask(TBstr(name), task.Out());
    // Must come before the general check, since the codes for a missing task are failures too.
    if (IsMissing(result))
        return true;
    if (FAILED(result))
        return Fail(error, TSchedulerStep::ReadTask, result);
    state->Exists = true;
    VARIANT_BOOL enabled = VARIANT_FALSE;
    // VARIANT_TRUE is -1, not 1, so the value is compared with VARIANT_FALSE.
    state->Enabled = SUCCEEDED(task->get_Enabled(&enabled)) && enabled != VARIANT_FALSE;

    TCom<ITaskDefinition> definition;
    // The task is known to exist by now, so an unreadable definition is no failure: the details
    // just keep their defaults.
    if (FAILED(task->get_Definition(definition.Out())))
        return true;
    TCom<ITaskSettings> settings;
    VARIANT_BOOL startWhenAvailable = VARIANT_FALSE;
    state->StartWhenAvailable = SUCCEEDED(definition->get_Settings(settings.Out())) &&
                                SUCCEEDED(settings->get_StartWhenAvailable(&startWhenAvailable)) &&
                                startWhenAvailable != VARIANT_FALSE;
    TCom<IPrincipal> principal;
    TASK_LOGON_TYPE logon = TASK_LOGON_NONE;
    state->InteractiveUser = SUCCEEDED(definition->get_Principal(principal.Out())) &&
                             SUCCEEDED(principal->get_LogonType(&logon)) && logon == TASK_LOGON_INTERACTIVE_TOKEN;
    ReadAction(definition.Get(), state);
    ReadTrigger(definition.Get(), state);
    return true;
}

bool TaskSchedulerHasTask(const std::wstring &name)
{
    TSchedulerTaskState state;
    // A failed read also answers false, so this cannot tell a missing or disabled task from an
    // unreachable service; TaskSchedulerRead can.
    return TaskSchedulerRead(name, &state, nullptr) && state.Exists && state.Enabled;
}

bool TaskSchedulerRegister(const TSchedulerTask &task, TSchedulerFailure *error)
{
    TScheduler scheduler;
    if (!scheduler.Open(error))
        return false;
    TCom<ITaskDefinition> definition;
    if (!Define(scheduler.Service.Get(), task, definition, error))
        return false;
    // No user and no password: the task is the current user's, run while that user is logged on.
    TCom<IRegisteredTask> registered;
    // CREATE_OR_UPDATE replaces a task of the same name. The last empty variant leaves the task's
    // access rights at their default.
    const HRESULT result =
        scheduler.Root->RegisterTaskDefinition(TBstr(task.Name), definition.Get(), TASK_CREATE_OR_UPDATE, Empty(),
                                               Empty(), TASK_LOGON_INTERACTIVE_TOKEN, Empty(), registered.Out());
    if (FAILED(result))
        return Fail(error, TSchedulerStep::Register, result);
    return true;
}

bool TaskSchedulerDelete(const std::wstring &name, TSchedulerFailure *error)
{
    TScheduler scheduler;
    if (!scheduler.Open(error))
        return false;
    const HRESULT result = scheduler.Root->DeleteTask(TBstr(name), 0);
    // A missing task counts as deleted, so a repeated call succeeds as well.
    if (SUCCEEDED(result) || IsMissing(result))
        return true;
    return Fail(error, TSchedulerStep::Delete, result);
}

#include "cli/GameProcess.h"

#include "cli/CliConsole.h"

#ifdef Q_OS_WIN
#include "core/platform/WindowsCommandLine.h"

#include <QDir>

#include <windows.h>

#include <string>

namespace {
// Ctrl+C and Ctrl+Break reach every process of the console: the game decides what
// they do to it, and this process, told they were handled, waits for it and backs up.
BOOL WINAPI LeaveItToTheGame(DWORD event)
{
    return event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT;
}

bool IsNotFound(DWORD failure)
{
    return failure == ERROR_FILE_NOT_FOUND || failure == ERROR_PATH_NOT_FOUND || failure == ERROR_INVALID_NAME ||
           failure == ERROR_BAD_PATHNAME || failure == ERROR_INVALID_DRIVE;
}

bool IsHandle(HANDLE handle)
{
    return handle != nullptr && handle != INVALID_HANDLE_VALUE;
}
} // namespace

int RunGame(const TGameCommand &command, QString *error)
{
    // The system finds the program as a prompt does: in this program's folder, the
    // current one, the system's, then on the PATH, ".exe" added when it has no extension.
    std::wstring line = WindowsCommandLine(command.Text).toStdWString();
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    // The game writes where this program writes: its console, or what it was handed.
    const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
    const HANDLE errors = GetStdHandle(STD_ERROR_HANDLE);
    if (IsHandle(input) || IsHandle(output) || IsHandle(errors)) {
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdInput = input;
        startup.hStdOutput = output;
        startup.hStdError = errors;
    }
    SetConsoleCtrlHandler(LeaveItToTheGame, TRUE);
    PROCESS_INFORMATION game = {};
    if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, startup.dwFlags != 0, 0, nullptr, nullptr, &startup,
                        &game)) {
        const DWORD failure = GetLastError();
        SetConsoleCtrlHandler(LeaveItToTheGame, FALSE);
        *error = TCli::tr("Cannot start %1: %2")
                     .arg(QDir::toNativeSeparators(command.Text.value(0)), qt_error_string(int(failure)).trimmed());
        return IsNotFound(failure) ? 127 : 126;
    }
    CloseHandle(game.hThread);
    WaitForSingleObject(game.hProcess, INFINITE);
    DWORD code = 0;
    GetExitCodeProcess(game.hProcess, &code);
    CloseHandle(game.hProcess);
    SetConsoleCtrlHandler(LeaveItToTheGame, FALSE);
    return int(code);
}
#else
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {
// The game's process while it runs; 0 before it starts and once it has ended.
std::atomic<pid_t> gGame{0};
constexpr int Forwarded[] = {SIGTERM, SIGINT, SIGHUP};

void PassOn(int signal)
{
    const int saved = errno;
    if (const pid_t game = gGame.load(); game > 0)
        kill(game, signal);
    errno = saved;
}

// The forwarded signals, held back while the game's process id is not yet (or no
// longer) what the handler may signal.
sigset_t ForwardedSet()
{
    sigset_t set;
    sigemptyset(&set);
    for (const int signal : Forwarded)
        sigaddset(&set, signal);
    return set;
}
} // namespace

int RunGame(const TGameCommand &command, QString *error)
{
    char **const arguments = command.Bytes;
    const sigset_t forwarded = ForwardedSet();
    sigset_t before;
    sigprocmask(SIG_BLOCK, &forwarded, &before);

    struct sigaction passOn = {};
    passOn.sa_handler = PassOn;
    passOn.sa_flags = SA_RESTART;
    sigemptyset(&passOn.sa_mask);
    struct sigaction previous[std::size(Forwarded)] = {};
    sigset_t defaults;
    sigemptyset(&defaults);
    for (size_t i = 0; i < std::size(Forwarded); ++i) {
        sigaction(Forwarded[i], nullptr, &previous[i]);
        if (previous[i].sa_handler == SIG_IGN)
            continue; // as nohup left it, for the game too
        sigaction(Forwarded[i], &passOn, nullptr);
        sigaddset(&defaults, Forwarded[i]);
    }

    // The game starts with the signal mask this process had, its handlers at their defaults.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setsigmask(&attributes, &before);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    pid_t game = 0;
    const int failure = posix_spawnp(&game, arguments[0], nullptr, &attributes, arguments, environ);
    posix_spawnattr_destroy(&attributes);

    int status = 0;
    if (failure == 0) {
        gGame.store(game);
        // Signals that came while it started reach it now.
        sigprocmask(SIG_SETMASK, &before, nullptr);
        // Waited for without reaping, so its process id stays its own until the
        // handler can no longer signal it.
        siginfo_t ended = {};
        while (waitid(P_PID, id_t(game), &ended, WEXITED | WNOWAIT) != 0 && errno == EINTR) {
        }
        sigprocmask(SIG_BLOCK, &forwarded, nullptr);
        gGame.store(0);
        while (waitpid(game, &status, 0) < 0 && errno == EINTR) {
        }
    }
    for (size_t i = 0; i < std::size(Forwarded); ++i)
        sigaction(Forwarded[i], &previous[i], nullptr);
    sigprocmask(SIG_SETMASK, &before, nullptr);

    if (failure != 0) {
        *error = TCli::tr("Cannot start %1: %2")
                     .arg(QString::fromLocal8Bit(arguments[0]), QString::fromLocal8Bit(std::strerror(failure)));
        return failure == ENOENT ? 127 : 126;
    }
    if (WIFSIGNALED(status))
        return 128 + WTERMSIG(status);
    return WEXITSTATUS(status);
}
#endif

#include "app/WindowProgram.h"

#include "cli/CliConsole.h"
#include "cli/CliExitCode.h"
#include "core/platform/AppTranslations.h"
#include "core/platform/WindowsCommandLine.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <windows.h>

#include <string>

int StartWindowProgram(int argc, char **argv)
{
    const QCoreApplication app(argc, argv);
    const QFileInfo companion(QCoreApplication::applicationFilePath());
    const QString program =
        QDir::toNativeSeparators(companion.absolutePath() + u'/' + companion.completeBaseName() + ".exe");
    const std::wstring path = program.toStdWString();
    std::wstring line = QuoteWindowsProgram(program).toStdWString();
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started = {};
    // Nothing of this console goes with it: the window program lives on its own.
    if (!CreateProcessW(path.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &started)) {
        const QString reason = qt_error_string(int(GetLastError())).trimmed();
        // Said at the prompt in the player's language, as the command line says it.
        InstallTranslations();
        PrintMessage(TCli::tr("Cannot start %1: %2").arg(program, reason));
        return ecFailed;
    }
    CloseHandle(started.hThread);
    CloseHandle(started.hProcess);
    return ecDone;
}

#include "cli/RunCommandLine.h"

#include "core/EditionProfile.h"
#include "cli/CliArguments.h"
#include "cli/CliConsole.h"
#include "cli/CliExitCode.h"
#include "cli/CommandBackup.h"
#include "cli/CommandBackupAfter.h"
#include "cli/CommandList.h"
#include "cli/CommandRestore.h"
#include "core/platform/AppContext.h"
#include "core/platform/AppTranslations.h"

#include "cli/GameProcess.h"

#include <QCoreApplication>

#include <vector>

#ifdef Q_OS_WIN
#include <windows.h>

#include <shellapi.h>
#endif

namespace {
// The arguments as given. Windows keeps them as UTF-16 text, which main's argv would
// have turned into the system's code page, question marks for what it lacks (a
// Cyrillic folder on a Western system); Linux gives bytes in the locale's encoding.
QStringList GivenArguments(int argc, char **argv)
{
    QStringList arguments;
#ifdef Q_OS_WIN
    int count = 0;
    if (LPWSTR *given = CommandLineToArgvW(GetCommandLineW(), &count)) {
        for (int i = 0; i < count; ++i)
            arguments << QString::fromWCharArray(given[i]);
        LocalFree(given);
        return arguments;
    }
#endif
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}
} // namespace

int RunCommandLine(int argc, char **argv, const TEditionProfile &profile)
{
    // The arguments as given: the application object takes some of Qt's own out of argv,
    // and a game's arguments must reach it untouched.
    std::vector<char *> given(argv, argv + argc);
    given.push_back(nullptr);
    const QStringList arguments = GivenArguments(argc, argv);

    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral(CORVANE_VERSION));
    SetAppLocale(QLocale::system());
    InstallTranslations();

    TCliRequest request;
    QString error;
    if (!ParseCliArguments(arguments, &request, &error)) {
        PrintMessage(error + u' ' + TCli::tr("See --help."));
        return ecBadInput;
    }
    switch (request.Command) {
    case TCliCommand::Help:
        PrintResultBytes(CliHelpText(profile).toUtf8());
        return ecDone;
    case TCliCommand::Version:
        PrintResult(QCoreApplication::applicationName() + u' ' + QCoreApplication::applicationVersion());
        return ecDone;
    case TCliCommand::List:
        return RunListCommand(profile, request);
    case TCliCommand::Backup:
        return RunBackupCommand(profile, request);
    case TCliCommand::Restore:
        return RunRestoreCommand(profile, request);
    case TCliCommand::BackupAfter: {
        TGameCommand game{arguments.mid(request.GameArgument)};
#ifndef Q_OS_WIN
        game.Bytes = given.data() + request.GameArgument;
#endif
        return RunBackupAfterCommand(profile, request, game);
    }
    }
    return ecBadInput;
}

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

#include <QCoreApplication>

#include <vector>

int RunCommandLine(int argc, char **argv, const TEditionProfile &profile)
{
    // The arguments as given: the application object takes some of Qt's own out of argv,
    // and a game's arguments must reach it untouched.
    std::vector<char *> given(argv, argv + argc);
    given.push_back(nullptr);
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);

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
    case TCliCommand::BackupAfter:
        return RunBackupAfterCommand(profile, request, given.data());
    }
    return ecBadInput;
}

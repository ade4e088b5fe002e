/*
 * Turns the program's arguments into a TCliRequest or a one-line error, and builds the --help text
 * from the same set of options. Parsing goes in stages: the list is cut at the first "--",
 * QCommandLineParser reads the front part, then repeats, the choice of one command, options
 * foreign to that command and bad values are checked in turn. The request is filled along the way,
 * so it counts only when true comes back. No folder or setting is looked at here; a path is only
 * checked for being non-empty.
 */
#include "cli/CliArguments.h"

#include "core/EditionProfile.h"
#include "cli/CliConsole.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

namespace {
// Compared with whole arguments, so "--list" does not match it.
const QString EndOfOptions = QStringLiteral("--");

// The options, described for --help; the commands first.
struct TCliOptions
{
    // The texts are translated when a TCliOptions is built, so a translator has to be installed
    // before that.
    QCommandLineOption Help{{QStringLiteral("h"), QStringLiteral("help")}, TCli::tr("Show this help and end.")};
    QCommandLineOption Version{QStringLiteral("version"), TCli::tr("Show the program's version and end.")};
    QCommandLineOption List{QStringLiteral("list"),
                            TCli::tr("List the savegames of the save folder, one tab-separated line each.")};
    QCommandLineOption Backup{QStringLiteral("backup"),
                              TCli::tr("Back up every savegame into a new dated archive; print its path.")};
    QCommandLineOption IfChanged{QStringLiteral("if-changed"),
                                 TCli::tr("With --backup: make no archive when the newest of this program's "
                                          "archives in that folder already holds every savegame as it is "
                                          "(--backup-after always does so).")};
    // The third argument, a value name, is what makes the parser demand a value after the option;
    // options without one are plain switches.
    QCommandLineOption Restore{QStringLiteral("restore"),
                               TCli::tr("Restore the savegames of the archive that the folder is missing or "
                                        "has older."),
                               TCli::tr("ARCHIVE")};
    // It has no value name on purpose: the command to run stands after "--" and is found by its
    // position, not as this option's value.
    QCommandLineOption BackupAfter{QStringLiteral("backup-after"),
                                   TCli::tr("Run the command after \"--\" (a game), wait for it to end, then back "
                                            "up as --backup --keep --if-changed; end with the command's exit code.")};
    QCommandLineOption Folder{QStringLiteral("folder"),
                              TCli::tr("Use this save folder instead of the one the settings give."), TCli::tr("DIR")};
    QCommandLineOption Json{QStringLiteral("json"), TCli::tr("With --list: print one JSON document.")};
    QCommandLineOption To{QStringLiteral("to"),
                          TCli::tr("With --backup or --backup-after: write the archive into this folder "
                                   "instead of the backup folder of the settings (Documents when none is "
                                   "set)."),
                          TCli::tr("DIR")};
    QCommandLineOption Keep{QStringLiteral("keep"),
                            TCli::tr("With --backup: leave the savegames in the save folder (the default).")};
    QCommandLineOption Remove{QStringLiteral("remove"),
                              TCli::tr("With --backup: remove the archived savegames once the archive is "
                                       "written and read back, as the window does.")};
    QCommandLineOption KeepArchives{QStringLiteral("keep-archives"),
                                    TCli::tr("With --backup or --backup-after: after the backup, move this "
                                             "program's archives beyond the N newest in that folder to the "
                                             "trash (without it, as \"Keep only the newest\" in Options "
                                             "says)."),
                                    TCli::tr("N")};
    QCommandLineOption ReplaceNewer{QStringLiteral("replace-newer"),
                                    TCli::tr("With --restore: also replace savegames that are newer in the "
                                             "folder (the replaced ones go to the trash).")};
    QCommandLineOption DryRun{QStringLiteral("dry-run"),
                              TCli::tr("With --restore: print what would be restored, writing nothing.")};

    // Both the help text and the parsing register their options here, so a new option must join
    // this list to be known to either. Names must be unique, as the parser refuses an option whose
    // name is already taken.
    void AddTo(QCommandLineParser &parser) const
    {
        parser.addOptions({Help, Version, List, Backup, Restore, BackupAfter, Folder, Json, To, Keep, Remove,
                           KeepArchives, IfChanged, ReplaceNewer, DryRun});
    }
};

// Takes the last name because the long one stands last: Help, with "h" and "help", gives "--help".
QString Dashed(const QCommandLineOption &option)
{
    return QStringLiteral("--") + option.names().constLast();
}
} // namespace

QString CliHelpText(const TEditionProfile &profile)
{
    // This parser only formats text; it is never given arguments to parse.
    QCommandLineParser parser;
    parser.setApplicationDescription(
        TCli::tr("Lists, backs up and restores the savegames of %1. Without arguments the window opens; with "
                 "any, the program runs without one.\n\nExit codes: 0 done, 1 failed (the reason is said, "
                 "nothing is lost), 2 bad arguments or input (nothing is touched); --backup-after ends with the "
                 "game's own exit code.")
            .arg(profile.GameName));
    TCliOptions options;
    options.AddTo(parser);
    // The first text names the entry in the list of arguments, the third is how it appears in the
    // usage line. It affects the help alone: ParseCliArguments declares no positional argument and
    // refuses those it meets.
    parser.addPositionalArgument(TCli::tr("-- COMMAND [ARGS...]"),
                                 TCli::tr("With --backup-after: the game's command, run as given, no shell."),
                                 TCli::tr("[-- COMMAND [ARGS...]]"));
    return parser.helpText();
}

// Pass a fresh request: KeepArchives and GameArgument are written only when their options are
// given, and --help and --version return with nothing but Command set, so older values would
// survive.
bool ParseCliArguments(const QStringList &arguments, TCliRequest *request, QString *error)
{
    // The game's command is never read as ours, whatever it looks like.
    const qsizetype end = arguments.indexOf(EndOfOptions, 1);
    // The search starts at 1 to skip the program's name. For "prog --backup-after -- game -x" end
    // is 2, ours keeps the first two arguments, and "-x" is not seen by the parser.
    const QStringList ours = end < 0 ? arguments : arguments.first(end);

    QCommandLineParser parser;
    // Makes "-list" mean "--list"; by default the parser would take it as the four short options
    // l, i, s and t.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    TCliOptions o;
    o.AddTo(parser);
    if (!parser.parse(ours)) {
        *error = parser.errorText();
        return false;
    }
    // A game's command given without "--" ends up here, since its first word is then a stray
    // argument.
    if (!parser.positionalArguments().isEmpty()) {
        *error = TCli::tr("Unexpected argument '%1'.").arg(parser.positionalArguments().constFirst());
        return false;
    }
    // These are the options that take a value. For a repeated one value() would return the last
    // and drop the others silently; a repeated switch changes nothing, so it is let through.
    for (const QCommandLineOption *option : {&o.Restore, &o.Folder, &o.To, &o.KeepArchives})
        if (parser.values(*option).size() > 1) {
            *error = TCli::tr("%1 is given more than once.").arg(Dashed(*option));
            return false;
        }

    // Help comes before the command checks, so "--help --list" shows the help, and it wins over
    // --version. Unknown options and stray arguments have already been refused by now.
    if (parser.isSet(o.Help)) {
        request->Command = TCliCommand::Help;
        return true;
    }
    if (parser.isSet(o.Version)) {
        request->Command = TCliCommand::Version;
        return true;
    }
    // Gathers the commands as typed names, so that the error can list each one in conflict, as in
    // "--list --backup".
    QStringList commands;
    for (const QCommandLineOption *option : {&o.List, &o.Backup, &o.Restore, &o.BackupAfter})
        if (parser.isSet(*option))
            commands << Dashed(*option);
    if (commands.size() > 1) {
        *error = TCli::tr("%1 cannot be used together; give one command.").arg(commands.join(u' '));
        return false;
    }
    if (commands.isEmpty()) {
        *error = TCli::tr("No command: give --list, --backup, --restore ARCHIVE or --backup-after.");
        return false;
    }
    // Exactly one command is left here, so the order of the tests below does not matter and the
    // last branch can only be --backup-after.
    const QString command = commands.constFirst();
    if (parser.isSet(o.List))
        request->Command = TCliCommand::List;
    else if (parser.isSet(o.Backup))
        request->Command = TCliCommand::Backup;
    else if (parser.isSet(o.Restore))
        request->Command = TCliCommand::Restore;
    else
        request->Command = TCliCommand::BackupAfter;

    // Each option with the commands it belongs to.
    const bool backs = request->Command == TCliCommand::Backup || request->Command == TCliCommand::BackupAfter;
    // --folder is absent because it goes with each of the commands. An option that belongs to only
    // some commands needs a row here, or it would be accepted and ignored elsewhere.
    const QList<QPair<const QCommandLineOption *, bool>> belonging = {
        {&o.Json, request->Command == TCliCommand::List},
        {&o.To, backs},
        {&o.Keep, backs},
        {&o.KeepArchives, backs},
        {&o.IfChanged, backs},
        {&o.Remove, request->Command == TCliCommand::Backup},
        {&o.ReplaceNewer, request->Command == TCliCommand::Restore},
        {&o.DryRun, request->Command == TCliCommand::Restore},
    };
    // For example, "--list --keep" fails on the Keep row, where backs is false, and names both
    // options.
    for (const auto &[option, allowed] : belonging)
        if (parser.isSet(*option) && !allowed) {
            *error = TCli::tr("%1 cannot be used with %2.").arg(Dashed(*option), command);
            return false;
        }
    // --keep is the default, so it sets nothing in the request; this conflict check is its only
    // effect besides the table above.
    if (parser.isSet(o.Keep) && parser.isSet(o.Remove)) {
        *error = TCli::tr("--keep and --remove cannot be used together.");
        return false;
    }
    // Savegames that leave the folder after each backup leave nothing for the next to compare.
    if (parser.isSet(o.IfChanged) && parser.isSet(o.Remove)) {
        *error = TCli::tr("--if-changed and --remove cannot be used together.");
        return false;
    }

    request->Folder = parser.value(o.Folder);
    request->Json = parser.isSet(o.Json);
    request->BackupTo = parser.value(o.To);
    request->Remove = parser.isSet(o.Remove);
    // --backup-after implies --if-changed. That cannot clash with --remove, which the table allows
    // for --backup alone.
    request->IfChanged = parser.isSet(o.IfChanged) || request->Command == TCliCommand::BackupAfter;
    request->Archive = parser.value(o.Restore);
    request->ReplaceNewer = parser.isSet(o.ReplaceNewer);
    request->DryRun = parser.isSet(o.DryRun);
    // An empty value looks the same as an absent option once it is in the request, and an empty
    // Folder or BackupTo means the settings. Without this test "--folder=" from a script's unset
    // variable would quietly work on the folder of the settings.
    for (const QCommandLineOption *option : {&o.Folder, &o.To, &o.Restore})
        if (parser.isSet(*option) && parser.value(*option).isEmpty()) {
            *error = TCli::tr("%1 needs a path, not empty text.").arg(Dashed(*option));
            return false;
        }
    // Zero is refused because in the request it stands for "as the settings say". toInt() fails on
    // text such as "abc" or a number too large for an int, but it accepts spaces around the
    // digits, so " 5" is caught by comparing with the trimmed text.
    if (parser.isSet(o.KeepArchives)) {
        bool number = false;
        const QString text = parser.value(o.KeepArchives);
        request->KeepArchives = text.toInt(&number);
        if (!number || request->KeepArchives < 1 || text.trimmed() != text) {
            *error = TCli::tr("--keep-archives needs a whole number of 1 or more, not '%1'.").arg(text);
            return false;
        }
    }

    // The command needs at least one word after "--", and that word must not be empty. With the
    // other commands a "--" is an error even when nothing follows it.
    if (request->Command == TCliCommand::BackupAfter) {
        if (end < 0 || end + 1 >= arguments.size() || arguments.at(end + 1).isEmpty()) {
            *error = TCli::tr("--backup-after needs the game's command after \"--\".");
            return false;
        }
        // An index into the full arguments, not into ours: 3 in "prog --backup-after -- game -x".
        // The caller must use it with the same list.
        request->GameArgument = int(end + 1);
    } else if (end >= 0) {
        *error = TCli::tr("Unexpected arguments after \"--\": only --backup-after runs a command.");
        return false;
    }
    return true;
}

#pragma once

#include <QString>
#include <QStringList>

struct TEditionProfile;

// What the command line was asked to do.
enum class TCliCommand { Help, Version, List, Backup, Restore, BackupAfter };

struct TCliRequest
{
    TCliCommand Command = TCliCommand::Help;
    QString Folder;            // --folder: the save folder instead of the setting's
    bool Json = false;         // --list --json
    QString BackupTo;          // --to: the backup folder instead of the setting's
    bool Remove = false;       // --remove: archived savegames leave the save folder
    int KeepArchives = 0;      // --keep-archives N; 0: as the settings say
    bool IfChanged = false;    // --if-changed, and always --backup-after: no archive when the newest holds it all
    QString Archive;           // --restore ARCHIVE
    bool ReplaceNewer = false; // --restore --replace-newer
    bool DryRun = false;       // --restore --dry-run
    int GameArgument = -1;     // --backup-after: where the game's command begins among the arguments
};

// Reads the program's arguments (the program's own name first). Everything after the
// first "--" is the game's command, taken as it stands. False, with a one-line reason
// naming the argument in error, for unknown, missing, repeated or conflicting ones.
bool ParseCliArguments(const QStringList &arguments, TCliRequest *request, QString *error);

// What --help prints.
QString CliHelpText(const TEditionProfile &profile);

/*
 * Settles which folders a command works on: an explicit argument comes first, then the loaded
 * settings, then for backups the Documents folder. LoadCliSettings has to succeed before the two
 * finders run, because they read their fallbacks from the shared AppOptions. Both hand back a
 * clean absolute path and write it only on success.
 */
#include "cli/CliFolders.h"

#include "core/EditionProfile.h"
#include "cli/CliConsole.h"
#include "core/platform/UserFolders.h"
#include "core/UnitOptions.h"

#include <QDir>
#include <QFileInfo>

namespace {
// Tidies a path for messages, so "saves//old/../new" shows as "saves/new" with the platform's
// separators. An empty path stays empty.
QString Shown(const QString &path)
{
    return QDir::toNativeSeparators(QDir::cleanPath(path));
}
} // namespace

// Any problem counts as failure, and all of them are joined into one line with "; ".
bool LoadCliSettings(QString *error)
{
    const QStringList problems = LoadOptions(TOptionsAccess::ReadOnly);
    if (problems.isEmpty())
        return true;
    *error = problems.join(QStringLiteral("; "));
    return false;
}

bool FindSaveFolder(const TEditionProfile &profile, const QString &folderArgument, QString *folder, QString *error)
{
    // An empty argument means that none was given. A given folder that is wrong ends the search:
    // falling back to the settings would work on savegames the player did not ask for.
    if (!folderArgument.isEmpty()) {
        const QFileInfo info(folderArgument);
        if (!info.isDir()) {
            *error = info.exists()
                         ? TCli::tr("--folder %1: not a folder").arg(QDir::toNativeSeparators(folderArgument))
                         : TCli::tr("--folder %1: no such folder").arg(QDir::toNativeSeparators(folderArgument));
            return false;
        }
        *folder = QDir::cleanPath(info.absoluteFilePath());
        return true;
    }
    // SaveGameDir is a pointer to a member, so the profile picks which field of AppOptions holds
    // its game's folder.
    const QString setting = AppOptions.*profile.SaveGameDir;
    if (setting.isEmpty() || !QFileInfo(setting).isDir()) {
        //: %1 is the game ("Corvane 2").
        *error = setting.isEmpty()
                     ? TCli::tr("No %1 save folder found: choose it in the window's Options or give --folder DIR.")
                           .arg(profile.GameName)
                     //: %1 is the game ("Corvane 2"), %2 the folder of the settings.
                     : TCli::tr("No %1 save folder found at %2: choose it in the window's Options or give --folder "
                                "DIR.")
                           .arg(profile.GameName, Shown(setting));
        return false;
    }
    *folder = QDir::cleanPath(QFileInfo(setting).absoluteFilePath());
    return true;
}

// Each fallback is taken only when the choice before it is empty, not when its folder is missing.
// A backup folder that is set but gone is therefore reported, and the archive does not land in
// Documents unnoticed.
bool FindBackupFolder(const QString &toArgument, QString *folder, QString *error)
{
    QString chosen = toArgument;
    // Kept in step with chosen, so that the errors below say where the folder came from. With an
    // empty argument this first text is replaced before use.
    QString named = QStringLiteral("--to ") + QDir::toNativeSeparators(toArgument);
    if (chosen.isEmpty()) {
        chosen = AppOptions.BackupDir;
        named = TCli::tr("The backup folder %1").arg(Shown(chosen));
    }
    if (chosen.isEmpty()) {
        chosen = GetDocumentsDir();
        named = TCli::tr("The Documents folder %1").arg(Shown(chosen));
    }
    if (chosen.isEmpty()) {
        *error = TCli::tr("No backup folder: set one in the window's Options or give --to DIR.");
        return false;
    }
    const QFileInfo info(chosen);
    if (!info.isDir()) {
        //: %1 names the folder: "--to DIR", "The backup folder DIR" or "The Documents folder DIR".
        *error = info.exists() ? TCli::tr("%1: not a folder").arg(named) : TCli::tr("%1: no such folder").arg(named);
        return false;
    }
    // Asked before any backup starts, so a folder without write permission is reported as bad
    // input and not as a failed backup.
    if (!info.isWritable()) {
        *error = TCli::tr("%1: cannot be written (permission denied)").arg(named);
        return false;
    }
    *folder = QDir::cleanPath(info.absoluteFilePath());
    return true;
}

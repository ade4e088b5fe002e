#include "cli/CliFolders.h"

#include "core/EditionProfile.h"
#include "core/platform/UserFolders.h"
#include "core/UnitOptions.h"

#include <QDir>
#include <QFileInfo>

namespace {
QString Shown(const QString &path)
{
    return QDir::toNativeSeparators(QDir::cleanPath(path));
}
} // namespace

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
    if (!folderArgument.isEmpty()) {
        const QFileInfo info(folderArgument);
        if (!info.isDir()) {
            *error = QStringLiteral("--folder %1: %2")
                         .arg(QDir::toNativeSeparators(folderArgument),
                              info.exists() ? QStringLiteral("not a folder") : QStringLiteral("no such folder"));
            return false;
        }
        *folder = QDir::cleanPath(info.absoluteFilePath());
        return true;
    }
    const QString setting = AppOptions.*profile.SaveGameDir;
    if (setting.isEmpty() || !QFileInfo(setting).isDir()) {
        *error = QStringLiteral("No %1 save folder found%2: choose it in the window's Options or give --folder DIR.")
                     .arg(profile.GameName, setting.isEmpty() ? QString() : QStringLiteral(" at ") + Shown(setting));
        return false;
    }
    *folder = QDir::cleanPath(QFileInfo(setting).absoluteFilePath());
    return true;
}

bool FindBackupFolder(const QString &toArgument, QString *folder, QString *error)
{
    QString chosen = toArgument;
    QString named = QStringLiteral("--to ") + QDir::toNativeSeparators(toArgument);
    if (chosen.isEmpty()) {
        chosen = AppOptions.BackupDir;
        named = QStringLiteral("The backup folder ") + Shown(chosen);
    }
    if (chosen.isEmpty()) {
        chosen = GetDocumentsDir();
        named = QStringLiteral("The Documents folder ") + Shown(chosen);
    }
    if (chosen.isEmpty()) {
        *error = QStringLiteral("No backup folder: set one in the window's Options or give --to DIR.");
        return false;
    }
    const QFileInfo info(chosen);
    if (!info.isDir()) {
        *error = named + (info.exists() ? QStringLiteral(": not a folder") : QStringLiteral(": no such folder"));
        return false;
    }
    if (!info.isWritable()) {
        *error = named + QStringLiteral(": cannot be written (permission denied)");
        return false;
    }
    *folder = QDir::cleanPath(info.absoluteFilePath());
    return true;
}

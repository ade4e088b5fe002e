#include "core/UnitDailyBackup.h"

#include "core/EditionProfile.h"
#include "core/platform/AppContext.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

TDailyTask DailyBackupTask(const TEditionProfile &profile)
{
    QString program = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
#ifdef Q_OS_WIN
    // The window program, whichever of the two files asked: it runs with no console.
    if (program.endsWith(QLatin1String(".com"), Qt::CaseInsensitive))
        program = program.chopped(4) + QStringLiteral(".exe");
    // The name stays English: it is how the task is found again, whatever the language.
    const QString name = QStringLiteral("%1 daily savegame backup").arg(profile.GameName);
    // The Task Scheduler's window shows the player the description.
    const QString description = QCoreApplication::translate("Core", "Back up the %1 savegames");
#else
    const QString name = QStringLiteral("corvane%1-save-backup").arg(profile.Edition);
    // English, as in the units the package installs; systemd's own tools speak English of them.
    const QString description = QStringLiteral("Back up the %1 savegames");
#endif
    return {name,
            description.arg(profile.GameName),
            QDir(ProgramDir()).absoluteFilePath(program),
            {QStringLiteral("--backup"), QStringLiteral("--if-changed")}};
}

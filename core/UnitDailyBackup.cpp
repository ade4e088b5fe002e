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
    const QString name = QStringLiteral("%1 daily savegame backup").arg(profile.GameName);
#else
    const QString name = QStringLiteral("corvane%1-save-backup").arg(profile.Edition);
#endif
    return {name,
            QStringLiteral("Back up the %1 savegames").arg(profile.GameName),
            QDir(ProgramDir()).absoluteFilePath(program),
            {QStringLiteral("--backup"), QStringLiteral("--if-changed")}};
}

#include "cli/CommandRestore.h"

#include "core/EditionProfile.h"
#include "cli/CliArguments.h"
#include "cli/CliConsole.h"
#include "cli/CliExitCode.h"
#include "cli/CliFolders.h"
#include "core/platform/AppContext.h"
#include "core/platform/ZipReader.h"
#include "core/UnitArchivedSaves.h"
#include "core/jobs/RestoreJob.h"
#include "core/UnitSizeText.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

namespace {
// The restore window leaves an absent status blank; a line here says it.
QString StatusWord(TFolderStatus status)
{
    return status == fsAbsent ? QStringLiteral("Missing") : FolderStatusText(status);
}

QString Counted(qsizetype count, const QString &one, const QString &many)
{
    return QString::number(count) + u' ' + (count == 1 ? one : many);
}

void PrintLine(const QString &action, const QString &save, TFolderStatus status)
{
    PrintResult(action + u'\t' + TextField(save) + u'\t' + StatusWord(status));
}
} // namespace

int RunRestoreCommand(const TEditionProfile &profile, const TCliRequest &request)
{
    QString error;
    QString folder;
    if (!LoadCliSettings(&error) || !FindSaveFolder(profile, request.Folder, &folder, &error)) {
        PrintMessage(error);
        return ecBadInput;
    }
    const QString archive = QFileInfo(request.Archive).absoluteFilePath();
    const QString shown = QDir::toNativeSeparators(request.Archive);
    const QFileInfo archiveInfo(archive);
    if (!archiveInfo.exists()) {
        PrintMessage(QStringLiteral("--restore %1: no such file").arg(shown));
        return ecBadInput;
    }
    if (!archiveInfo.isFile()) {
        PrintMessage(QStringLiteral("--restore %1: not a file").arg(shown));
        return ecBadInput;
    }
    TZipReader zip;
    if (!zip.Open(archive)) {
        PrintMessage(QStringLiteral("Unable to read the backup archive %1: %2").arg(shown, zip.ErrorText()));
        return ecBadInput;
    }
    const TArchivedSaves contents = ArchivedSavesOf(zip.Entries(), profile.FileMask, profile.HasScreenshots);
    if (contents.Ignored > 0)
        PrintMessage(QStringLiteral("%1 of %2 %3 not a savegame of %4 and left out")
                         .arg(Counted(contents.Ignored, QStringLiteral("entry"), QStringLiteral("entries")), shown,
                              contents.Ignored == 1 ? QStringLiteral("is") : QStringLiteral("are"), profile.GameName));
    if (contents.Saves.isEmpty()) {
        PrintMessage(QStringLiteral("The archive %1 holds no savegames of %2").arg(shown, profile.GameName));
        return ecBadInput;
    }

    // The window's starting marks: missing and older ones; a newer one only when asked.
    const QList<TRestoreCandidate> candidates = CompareWithFolder(contents.Saves, folder);
    QList<TRestoreItem> items;
    for (const TRestoreCandidate &candidate : candidates) {
        const TFolderStatus status = candidate.Status;
        if (status == fsAbsent || status == fsOlder || (status == fsNewer && request.ReplaceNewer))
            items.append({candidate.Save, candidate.Seen});
    }

    const auto planned = [&](const TRestoreCandidate &candidate) {
        switch (candidate.Status) {
        case fsSame:
            return QStringLiteral("same");
        case fsNewer:
            return request.ReplaceNewer ? QStringLiteral("restore") : QStringLiteral("keep");
        default:
            return QStringLiteral("restore");
        }
    };
    const auto printPlan = [&] {
        for (const TRestoreCandidate &candidate : candidates)
            PrintLine(planned(candidate), candidate.Save.Save.Name, candidate.Status);
    };
    if (request.DryRun) {
        printPlan();
        PrintMessage(QStringLiteral("Dry run: %1 would be restored into %2; nothing was written")
                         .arg(Counted(items.size(), QStringLiteral("savegame"), QStringLiteral("savegames")),
                              QDir::toNativeSeparators(folder)));
        return ecDone;
    }
    if (items.isEmpty()) {
        printPlan();
        PrintMessage(QStringLiteral("Nothing to restore"));
        return ecDone;
    }

    if (const TRestoreSpace space = CheckRestoreSpace(items, folder); !space.Enough) {
        PrintMessage(QStringLiteral("Not enough free space in %1: the savegames need %2, the disk has %3 free. "
                                    "Nothing was restored.")
                         .arg(QDir::toNativeSeparators(folder), FormatSize(qint64(space.Needed), 1),
                              FormatSize(space.Available, 1)));
        return ecFailed;
    }

    TRestoreJob job(archive, folder, items, profile.HasScreenshots, profile.FileMask);
    {
        TProgressLine progress(QStringLiteral("Restoring savegames:"), int(items.size()));
        job.Run(&progress);
    }
    // The job's outcomes come in the items' order, which is the candidates' order.
    QHash<QString, TSaveOutcome> outcomes;
    for (const TSaveOutcome &outcome : job.Outcomes()) {
        outcomes.insert(outcome.Name, outcome);
        if (!outcome.Done)
            PrintMessage(QStringLiteral("Unable to restore %1: %2").arg(outcome.Name, outcome.Reason));
    }
    for (const TRestoreCandidate &candidate : candidates) {
        const QString name = candidate.Save.Save.Name;
        QString action = planned(candidate);
        if (action == QLatin1String("restore"))
            action = outcomes.value(name).Done ? QStringLiteral("restored") : QStringLiteral("failed");
        else if (action == QLatin1String("keep"))
            action = QStringLiteral("kept");
        PrintLine(action, name, candidate.Status);
    }
    PrintMessage(QStringLiteral("Restored %1 into %2")
                     .arg(Counted(job.Restored(), QStringLiteral("savegame"), QStringLiteral("savegames")),
                          QDir::toNativeSeparators(folder)));
    return job.Restored() == items.size() ? ecDone : ecFailed;
}

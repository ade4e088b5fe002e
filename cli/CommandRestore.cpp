/*
 * Restores savegames from a backup archive into the save folder and reports what became of them.
 * The archive's entries are narrowed to savegames, compared with the folder, and those that
 * qualify become the job's items; a dry run, an empty selection or too little space ends the
 * command before the job starts. The tab-separated lines for savegames are the result, while
 * counts and reasons go out as messages.
 */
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
    // Both words stay in English whatever the player's language, so a script can match them.
    return status == fsAbsent ? QStringLiteral("Missing") : FolderStatusText(status);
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
        PrintMessage(TCli::tr("--restore %1: no such file").arg(shown));
        return ecBadInput;
    }
    if (!archiveInfo.isFile()) {
        PrintMessage(TCli::tr("--restore %1: not a file").arg(shown));
        return ecBadInput;
    }
    TZipReader zip;
    if (!zip.Open(archive)) {
        PrintMessage(TCli::tr("Unable to read the backup archive %1: %2").arg(shown, zip.ErrorText()));
        return ecBadInput;
    }
    // A paired screenshot does not count as ignored, but an earlier entry whose name occurs again
    // later does. Ten entries with four savegames, three paired screenshots and none encrypted
    // give Ignored = 3.
    const TArchivedSaves contents = ArchivedSavesOf(zip.Entries(), profile.FileMask, profile.HasScreenshots);
    if (contents.Ignored > 0)
        //: %1 is the archive, %2 the game ("Corvane 2").
        PrintMessage(TCli::tr("%n entries of %1 are not a savegame of %2 and left out", nullptr, contents.Ignored)
                         .arg(shown, profile.GameName));
    if (contents.Saves.isEmpty()) {
        PrintMessage(TCli::tr("The archive %1 holds no savegames of %2").arg(shown, profile.GameName));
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

    // Must say "restore" for exactly the statuses that went into items above. If the two drift
    // apart, the report at the end looks up an outcome that the job never made.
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
    // Comes before the space check, so a dry run shows the plan even when the disk is too full to
    // carry it out.
    if (request.DryRun) {
        printPlan();
        PrintMessage(
            TCli::tr("Dry run: %n savegames would be restored into %1; nothing was written", nullptr, int(items.size()))
                .arg(QDir::toNativeSeparators(folder)));
        return ecDone;
    }
    // Having nothing to do is a success: a second run over an unchanged folder finds its savegames
    // the same and still returns ecDone.
    if (items.isEmpty()) {
        printPlan();
        PrintMessage(TCli::tr("Nothing to restore"));
        return ecDone;
    }

    // Checked for all items together before the first is written, so a shortage known in advance
    // does not leave half of them restored.
    if (const TRestoreSpace space = CheckRestoreSpace(items, folder); !space.Enough) {
        PrintMessage(TCli::tr("Not enough free space in %1: the savegames need %2, the disk has %3 free. Nothing was "
                              "restored.")
                         .arg(QDir::toNativeSeparators(folder), FormatSize(qint64(space.Needed), 1),
                              FormatSize(space.Available, 1)));
        return ecFailed;
    }

    TRestoreJob job(archive, folder, items, profile.HasScreenshots, profile.FileMask);
    {
        // The block ends the progress line's life before the messages below are printed.
        TProgressLine progress(TCli::tr("Restoring savegames:"), int(items.size()));
        job.Run(&progress);
    }
    // The job's outcomes come in the items' order, which is the candidates' order.
    QHash<QString, TSaveOutcome> outcomes;
    // The name can serve as the key because ArchivedSavesOf keeps just the last entry of a name,
    // so no outcome overwrites another.
    for (const TSaveOutcome &outcome : job.Outcomes()) {
        outcomes.insert(outcome.Name, outcome);
        if (!outcome.Done)
            PrintMessage(TCli::tr("Unable to restore %1: %2").arg(outcome.Name, outcome.Reason));
    }
    // Goes through the candidates, not the items, so savegames left alone get their line too. The
    // status is the one from before the restore: a replaced older file reads "restored", its name,
    // "Older".
    for (const TRestoreCandidate &candidate : candidates) {
        const QString name = candidate.Save.Save.Name;
        QString action = planned(candidate);
        if (action == QLatin1String("restore"))
            action = outcomes.value(name).Done ? QStringLiteral("restored") : QStringLiteral("failed");
        else if (action == QLatin1String("keep"))
            action = QStringLiteral("kept");
        PrintLine(action, name, candidate.Status);
    }
    PrintMessage(
        TCli::tr("Restored %n savegames into %1", nullptr, job.Restored()).arg(QDir::toNativeSeparators(folder)));
    // Measured against the items, so kept and same savegames do not count as failures. With five
    // items and four restored the result is ecFailed.
    return job.Restored() == items.size() ? ecDone : ecFailed;
}

/*
 * Removes savegames file by file, giving one outcome each in input order; DeleteSaveGames passes
 * its set's file lists to RemoveSaveGameFiles, which does the work.
 */
#include "core/jobs/DeleteJob.h"

#include "core/platform/FileRemoval.h"

#include <algorithm>

QList<TSaveOutcome> DeleteSaveGames(const TSaveSet &saves, bool useTrash, const TOutcomeReport &report)
{
    return RemoveSaveGameFiles(saves.Files(), useTrash, report);
}

QList<TSaveOutcome> RemoveSaveGameFiles(const QList<TSaveGameFiles> &saves, bool useTrash, const TOutcomeReport &report)
{
    QList<TSaveOutcome> outcomes;
    outcomes.reserve(saves.size());
    for (const TSaveGameFiles &save : saves) {
        TSaveOutcome outcome{save.SaveName, false, QString()};
        // The screenshot goes first; a savegame whose screenshot stays, stays too.
        outcome.Done = std::all_of(save.Files.cbegin(), save.Files.cend(), [&](const QString &path) {
            // The first failure ends the loop, so the files after it stay; an empty list counts as
            // done.
            return useTrash ? MoveToRecycleBin(path, &outcome.Reason) : DeleteFilePermanently(path, &outcome.Reason);
        });
        // A successful removal may still have written text here.
        if (outcome.Done)
            outcome.Reason.clear();
        if (report)
            report(outcome);
        outcomes << outcome;
    }
    return outcomes;
}

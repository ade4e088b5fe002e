#pragma once

#include "core/jobs/JobProgress.h"
#include "core/jobs/SaveSet.h"

#include <QList>
#include <QString>

#include <functional>

// Called as each savegame is done with, on the job's thread.
using TOutcomeReport = std::function<void(const TSaveOutcome &)>;

// Removes the savegames, in the given order, each with its screenshot first: into the
// trash, or for good. Pairs are taken from the folder as it was before anything went, so
// removing one savegame never hands its neighbour a picture that was not its own. A
// savegame whose screenshot cannot be removed stays. One outcome per savegame.
QList<TSaveOutcome> DeleteSaveGames(const TSaveSet &saves, bool useTrash, const TOutcomeReport &report = {});

// The same for savegames whose files are already known, such as those a backup archived:
// exactly these files go, in this order, and nothing is looked up anew.
QList<TSaveOutcome> RemoveSaveGameFiles(const QList<TSaveGameFiles> &saves, bool useTrash,
                                        const TOutcomeReport &report = {});

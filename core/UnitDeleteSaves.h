#pragma once

#include "core/UnitScreenshots.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// Called for a savegame that could not be removed, with the system's reason.
using TRemovalWarning = std::function<void(const QString &saveName, const QString &reason)>;

// Removes the named savegames from the folder, in the given order, each with its
// screenshot first when withScreenshots: into the trash or for good, as the
// setting says at each removal. A savegame whose screenshot cannot be removed
// stays. warn is called once for each savegame that was not removed.
void RemoveSaveGames(const QString &folder, const QStringList &saveNames, bool withScreenshots, const QString &saveMask,
                     const TRemovalWarning &warn);

// The same for savegames whose files are already known, such as those a backup
// archived: exactly these files go, in this order, and nothing is looked up anew.
void RemoveSaveGameFiles(const QList<TSaveGameFiles> &saves, const TRemovalWarning &warn);

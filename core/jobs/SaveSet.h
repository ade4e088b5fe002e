#pragma once

#include "core/UnitSaveScan.h"
#include "core/UnitScreenshots.h"

#include <QList>
#include <QString>

// The savegames that a job acts on: entries of one save folder, and how the edition pairs
// them with screenshots.
struct TSaveSet
{
    QString Folder;
    QList<TSaveEntry> Saves;
    bool WithScreenshots = false;
    QString SaveMask;

    // Each savegame's files, its screenshot first, paired from the folder as it is now.
    QList<TSaveGameFiles> Files() const;
};

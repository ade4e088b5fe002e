/*
 * Reduces the entries to their file names, in order, and leaves the pairing to SaveGameFilesOf.
 */
#include "core/jobs/SaveSet.h"

#include <QStringList>

QList<TSaveGameFiles> TSaveSet::Files() const
{
    QStringList names;
    names.reserve(Saves.size());
    for (const TSaveEntry &save : Saves)
        names << save.FileName;
    return SaveGameFilesOf(Folder, names, WithScreenshots, SaveMask);
}

#include "core/UnitDeleteSaves.h"

#include "core/UnitOptions.h"
#include "core/UnitFileRemoval.h"

#include <algorithm>

namespace {
bool RemoveFile(const QString &path, QString *reason)
{
    // Read at every removal, as the setting may change while warnings are up.
    return AppOptions.isUsingTrash ? MoveToRecycleBin(path, reason) : DeleteFilePermanently(path, reason);
}
} // namespace

void RemoveSaveGames(const QString &folder, const QStringList &saveNames, bool withScreenshots, const QString &saveMask,
                     const TRemovalWarning &warn)
{
    // Pairs are taken from the folder as it was before anything went, so removing
    // one savegame never hands its neighbour a picture that was not its own.
    RemoveSaveGameFiles(SaveGameFilesOf(folder, saveNames, withScreenshots, saveMask), warn);
}

void RemoveSaveGameFiles(const QList<TSaveGameFiles> &saves, const TRemovalWarning &warn)
{
    for (const TSaveGameFiles &save : saves) {
        QString reason;
        // The screenshot goes first; a savegame whose screenshot stays, stays too.
        const bool removed = std::all_of(save.Files.cbegin(), save.Files.cend(),
                                         [&reason](const QString &path) { return RemoveFile(path, &reason); });
        if (!removed)
            warn(save.SaveName, reason);
    }
}

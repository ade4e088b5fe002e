#include "units/UnitDeleteSaves.h"

#include "units/UnitHelpers.h"
#include "units/UnitOptions.h"
#include "units/UnitScreenshots.h"
#include "units/UnitShell.h"

#include <optional>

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
    std::optional<TScreenshotFinder> screenshots;
    if (withScreenshots)
        screenshots.emplace(folder, saveMask);
    for (const QString &name : saveNames) {
        QString reason;
        bool removed = true;
        if (screenshots) {
            const QString screenshot = screenshots->Find(name);
            if (!screenshot.isEmpty())
                removed = RemoveFile(JoinPath(folder, screenshot), &reason);
        }
        if (removed)
            removed = RemoveFile(JoinPath(folder, name), &reason);
        if (!removed)
            warn(name, reason);
    }
}

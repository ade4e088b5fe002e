#pragma once

#include "core/platform/ZipReader.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// One savegame in a backup archive, with the screenshot that the archive pairs with it.
struct TArchivedSave
{
    TZipEntry Save;
    std::optional<TZipEntry> Screenshot;
};

// The savegames of one game that an archive holds, in archive order, and how many of
// its other entries are left out: the encrypted files, which cannot be read without
// a password, and the rest: files of other games, pictures that are the screenshot of
// none of them, and anything that is not a plain file under a plain name (folders,
// links, names with a folder part). Of two entries with one name the later one
// counts, as it is the one that an archiving tool added last.
struct TArchivedSaves
{
    QList<TArchivedSave> Saves;
    int Encrypted = 0;
    int Ignored = 0;
};
TArchivedSaves ArchivedSavesOf(const QList<TZipEntry> &entries, const QString &saveMask, bool withScreenshots);

// What stands under a name in the save folder, as it was when it was looked at.
struct TFolderFile
{
    bool Exists = false; // anything by that name, a dangling link too
    qint64 Size = 0;
    QDateTime Modified;

    bool operator==(const TFolderFile &other) const = default;
};
TFolderFile FolderFileOf(const QString &path);

// How the save folder's file of the savegame's name compares with the archived one:
// none there, this very file (size and CRC-32), or another one, newer or older.
enum TFolderStatus { fsAbsent, fsSame, fsNewer, fsOlder };
// "", "Same", "Newer", "Older": always English, as the command line prints them for scripts.
QString FolderStatusText(TFolderStatus status);
// The same in the player's language, as the restore window shows it.
QString FolderStatusShown(TFolderStatus status);

// Compares the archived savegame with the file of its name in the folder; seen gets
// what the folder held.
TFolderStatus CompareWithFolder(const TZipEntry &save, const QString &folder, TFolderFile *seen);

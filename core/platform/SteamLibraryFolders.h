#pragma once

#include <QByteArray>
#include <QStringList>

// Steam's list of its game libraries, steamapps/libraryfolders.vdf, in Valve's
// KeyValues text. Both layouts Steam has written are read:
//   "libraryfolders" { "0" { "path" "/home/p/.local/share/Steam" ... } "1" { ... } }
//   "LibraryFolders" { "TimeNextStatsReport" "..." "1" "/mnt/games/SteamLibrary" }
// The file is outside input: it is read within bounds (size, string length, nesting,
// entries), and a path that is not plainly absolute is left out. A malformed file
// gives the paths read before the fault.

// The library folders that the file lists, in file order, each once.
QStringList ReadSteamLibraryFolders(const QString &vdfPath);
// The same for the file's bytes.
QStringList ParseSteamLibraryFolders(const QByteArray &text);

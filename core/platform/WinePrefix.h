#pragma once

#include <QString>
#include <QStringList>

// How a Wine prefix lays out the Windows file system on disk: drive C: is
// drive_c, every drive has a link in dosdevices ("c:", "z:"), and names match
// without regard to case, as Windows matches them.

// The names in folder (no "." or ".."), at most 10,000 of them, in no particular order.
QStringList FolderEntryNames(const QString &folder);

// Of names, the one that is name without regard to case: the exact spelling when
// present, else the first match in name order; empty when none.
QString MatchNoCase(const QStringList &names, const QString &name);

// The entry of folder whose name is name without regard to case: the exact
// spelling when it exists, else the first match in name order; empty when none.
QString FindChildNoCase(const QString &folder, const QString &name);

// base joined with the segments of relative ("/" or "\" separated), each
// segment matched by FindChildNoCase; empty when a segment is missing or is
// "." or "..".
QString ResolvePathNoCase(const QString &base, const QString &relative);

// Where a Windows path of the prefix ("C:\users\steamuser\Documents") is on
// disk; empty when it is not a plain drive path or does not exist.
QString UnixPathOfWinePath(const QString &prefix, const QString &windowsPath);

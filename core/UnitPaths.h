#pragma once

#include <QString>

class QFileInfo;

// Appends the path separator unless the text already ends with one; empty text
// becomes a lone separator, the root folder.
QString IncludeTrailingPathDelimiter(const QString &folder);
// The folder, a separator unless it already ends with one, and the name.
QString JoinPath(const QString &folder, const QString &name);

// Whether two folder texts name the same folder, whatever their trailing separator.
bool SameFolder(const QString &a, const QString &b);

// A folder with nothing but the folder attribute. Such entries are never savegames
// or screenshots; read-only and hidden are the further attributes every platform tells.
bool IsPlainFolder(const QFileInfo &info);

// Size of the file at the path, 0 when there is none (or it is a folder).
quint64 FileSizeOf(const QString &path);

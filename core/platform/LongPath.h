#pragma once

#include <QString>

#include <filesystem>

// A path as Windows' wide calls (CreateFileW and the like) take it: absolute, with
// backslashes, and from the old limit of 260 characters on in the "\\?\" form, which no
// length stops. Qt's own file calls do the same for themselves.
QString Win32LongPath(const QString &path);

// The path for std::filesystem: on Windows in the form above, elsewhere as it is.
std::filesystem::path FileSystemPath(const QString &path);

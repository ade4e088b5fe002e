#pragma once

#include <QByteArray>
#include <QString>

// Files that other programs wrote (launcher settings, Wine's registry) are read
// within bounds: a huge, binary or hostile file costs at most the bytes asked for.

// At most maxBytes from the start of a regular file; empty when it is missing, not
// a regular file (a pipe or a device would block or never end) or unreadable.
QByteArray ReadFileHead(const QString &path, qint64 maxBytes);

// Whether a path read from such a file may be looked at: absolute, no "." or ".."
// segment, no NUL or other control character, and of a sane length.
bool IsPlainAbsolutePath(const QString &path);

#pragma once

#include <QString>

// Which file or folder a path reaches, whatever links and spellings lead there: two
// paths with the same identity are the same folder. Empty when the path reaches nothing.
// One stat() on Unix, where this is the device and inode; the canonical path elsewhere.
QString FileIdentity(const QString &path);

#pragma once

#include <QString>

#include <memory>

class QFile;

// Opens a file for reading in a way that never waits on the file itself. A named
// pipe, a socket or a device can hold a plain open() forever, so the file is opened
// without blocking and its type is checked on the open handle: a file swapped for a
// pipe between a check and the open cannot block either. Anything but a regular
// file is refused. Safe to call from any thread.
//
// Returns the file opened read-only, or null with the reason in error, which names
// the file ("\"<path>\" is not a regular file", "Cannot read \"<path>\": <why>").
std::unique_ptr<QFile> OpenRegularFile(const QString &path, QString *error);

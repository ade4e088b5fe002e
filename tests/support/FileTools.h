#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// What is on disk, read so that a test can compare it before and after an action.

// Everything in the folder, hidden entries too, in name order.
QStringList FolderEntries(const QString &folder);

// The file's bytes; empty when it cannot be read or is no regular file.
QByteArray FileContents(const QString &path);

// The names in sorted order, for listings whose order does not matter.
QStringList Sorted(QStringList names);

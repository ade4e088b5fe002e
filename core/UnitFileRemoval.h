#pragma once

#include <QString>

// Moves one file into the trash; false, with the reason in error, when it stayed.
bool MoveToRecycleBin(const QString &path, QString *error = nullptr);
// Deletes one file for good; a link to a folder is removed as a link, its target
// untouched. False, with the system's reason in error, when nothing was removed.
bool DeleteFilePermanently(const QString &path, QString *error = nullptr);

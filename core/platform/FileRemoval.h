#pragma once

#include <QString>

// The two ways a file leaves a folder: into the desktop's trash, or for good.

// Moves one file (or link) into the desktop's trash, where the desktop and the
// standard tools list it and can restore it under its own name and folder.
// It never deletes: where there is no trash to take the file (a file system
// without one, no permission), the file stays and error says why.
bool MoveToRecycleBin(const QString &path, QString *error = nullptr);

// Whether MoveToTrashAs() can be used here: the desktop's trash is ours to write
// (the freedesktop.org trash), not a shell's that records only where a file is.
bool CanTrashUnderAnotherName();

// As MoveToRecycleBin(), but the trash records the file as having been at recordedPath,
// a path in the same folder: a file's old data can go to the trash from a second name
// while the new data takes the name itself, which then is never empty.
bool MoveToTrashAs(const QString &path, const QString &recordedPath, QString *error = nullptr);

// Deletes one file for good; a link to a folder is removed as a link, its target
// untouched. False, with the system's reason in error, when nothing was removed.
bool DeleteFilePermanently(const QString &path, QString *error = nullptr);

#pragma once

#include <QString>

// Moves one file (or link) into the desktop's trash, where the desktop and the
// standard tools list it and can restore it under its own name and folder.
// It never deletes: where there is no trash to take the file (a file system
// without one, no permission), the file stays and error says why.
bool MoveToTrash(const QString &path, QString *error = nullptr);

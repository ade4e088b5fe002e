#pragma once

#include <QString>

class QFileDevice;

// Makes what was written reach the disk itself, not only the system's cache: a
// power cut after these return keeps it. A file's data and size, then the folder
// that holds its name (after a rename into it, the name is on the disk only once
// its folder is flushed). False, with the reason in error, when the system refuses.
bool FlushFile(QFileDevice &file, QString *error);
bool FlushFile(const QString &path, QString *error);
bool FlushFolder(const QString &folder, QString *error);

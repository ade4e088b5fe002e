#pragma once

#include <QString>
#include <QStringList>

// Whether the file name is exactly one that a backup of this prefix gives its archive:
// the prefix, a real local time as yyyy-MM-dd_HH-mm-ss, ".zip" (see BackupArchiveName).
bool IsBackupArchiveName(const QString &fileName, const QString &prefix);

// The archives of this prefix in the folder that fall beyond the keep newest, oldest
// first, as full paths. Only regular files (no links, no folders) named exactly as a
// backup names them are counted; anything else in the folder is never looked at. The
// archive just written (a full path, may be empty) is always one of those kept, even
// when a clock set back gave it an older name than the others.
QStringList ArchivesBeyondNewest(const QString &folder, const QString &prefix, int keep,
                                 const QString &justWritten = QString());

// The newest of this prefix's archives in the folder, by the time in its name, as a full
// path; counted as ArchivesBeyondNewest counts them. Empty when there is none.
QString NewestArchive(const QString &folder, const QString &prefix);

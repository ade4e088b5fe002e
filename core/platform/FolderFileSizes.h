#pragma once

#include <QString>
#include <QStringList>

// The sizes of the named files of one folder added up, each read from the disk now:
// 0 for a name that reaches nothing or a folder, a link counting as what it reaches.
// On Unix one stat per name relative to the open folder, which spares resolving the
// folder's path again for every name.
quint64 TotalFileSize(const QString &folder, const QStringList &names);

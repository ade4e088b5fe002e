/*
 * Turns what a path leads to, links followed, into a string to compare.
 */
#include "core/platform/FileIdentity.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

QString FileIdentity(const QString &path)
{
#ifdef Q_OS_UNIX
    struct stat info;
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &info) != 0)
        return QString();
    // An inode number is unique only within its device: device 5, inode 12 gives "5:12".
    return QString::number(quint64(info.st_dev)) + u':' + QString::number(quint64(info.st_ino));
#else
    return QFileInfo(path).canonicalFilePath();
#endif
}

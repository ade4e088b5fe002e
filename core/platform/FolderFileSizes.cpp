#include "core/platform/FolderFileSizes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {
quint64 SizeOf(const QFileInfo &info)
{
    return info.exists() && !info.isDir() ? quint64(info.size()) : 0;
}
} // namespace

quint64 TotalFileSize(const QString &folder, const QStringList &names)
{
    quint64 total = 0;
#ifdef Q_OS_UNIX
#ifdef O_PATH
    // A path handle needs no right to read the folder, only to pass through it, as a path does.
    const int openFlags = O_PATH | O_DIRECTORY | O_CLOEXEC;
#else
    const int openFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
#endif
    const int dir = folder.isEmpty() ? -1 : ::open(QFile::encodeName(folder).constData(), openFlags);
    if (dir >= 0) {
        for (const QString &name : names) {
            struct stat info;
            if (::fstatat(dir, QFile::encodeName(name).constData(), &info, 0) == 0 && !S_ISDIR(info.st_mode))
                total += quint64(info.st_size);
        }
        ::close(dir);
        return total;
    }
#endif
    const bool separated = folder.endsWith(u'/') || (QDir::separator() == u'\\' && folder.endsWith(u'\\'));
    const QString prefix = separated ? folder : folder + u'/';
    for (const QString &name : names)
        total += SizeOf(QFileInfo(prefix + name));
    return total;
}

#include "platform/FolderFileSizes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <algorithm>
#include <future>
#include <vector>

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
        auto sizesOf = [dir, &names](qsizetype first, qsizetype end) {
            quint64 sum = 0;
            for (qsizetype i = first; i < end; ++i) {
                struct stat info;
                if (::fstatat(dir, QFile::encodeName(names[i]).constData(), &info, 0) == 0 && !S_ISDIR(info.st_mode))
                    sum += quint64(info.st_size);
            }
            return sum;
        };
        // Each stat is a system call; on thousands of checked savegames, sharing them among
        // the cores keeps "Select all" on a large list from being felt.
        constexpr qsizetype NamesPerThread = 2048;
        const qsizetype parts = std::clamp<qsizetype>(names.size() / NamesPerThread, 1, QThread::idealThreadCount());
        std::vector<std::future<quint64>> others;
        const qsizetype step = (names.size() + parts - 1) / parts;
        for (qsizetype first = step; first < names.size(); first += step)
            others.push_back(std::async(std::launch::async, sizesOf, first, std::min(first + step, names.size())));
        total = sizesOf(0, std::min(step, names.size()));
        for (std::future<quint64> &part : others)
            total += part.get();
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

#include "core/platform/FolderFileSizes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <optional>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {
// One folder, open for reading the sizes of its entries by name.
class TSizeReader
{
public:
    explicit TSizeReader(const QString &folder)
    {
#ifdef Q_OS_UNIX
#ifdef O_PATH
        // A path handle needs no right to read the folder, only to pass through it, as a path does.
        const int openFlags = O_PATH | O_DIRECTORY | O_CLOEXEC;
#else
        const int openFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
#endif
        fDir = folder.isEmpty() ? -1 : ::open(QFile::encodeName(folder).constData(), openFlags);
        if (fDir >= 0)
            return;
#endif
        const bool separated = folder.endsWith(u'/') || (QDir::separator() == u'\\' && folder.endsWith(u'\\'));
        fPrefix = separated ? folder : folder + u'/';
    }
    ~TSizeReader()
    {
#ifdef Q_OS_UNIX
        if (fDir >= 0)
            ::close(fDir);
#endif
    }
    TSizeReader(const TSizeReader &) = delete;
    TSizeReader &operator=(const TSizeReader &) = delete;

    // The entry's size: 0 for nothing or a folder, a link counting as what it reaches.
    // unwatched, when asked, says whether the size can change without a notice in this
    // folder: a link's target lies elsewhere, and so may another name of the same file.
    quint64 SizeOf(const QString &name, bool *unwatched = nullptr) const
    {
#ifdef Q_OS_UNIX
        if (fDir >= 0) {
            const QByteArray encoded = QFile::encodeName(name);
            struct stat info;
            if (unwatched) {
                if (::fstatat(fDir, encoded.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
                    *unwatched = false; // nothing there: its coming is noticed
                    return 0;
                }
                *unwatched = S_ISLNK(info.st_mode) || (S_ISREG(info.st_mode) && info.st_nlink > 1);
                if (!S_ISLNK(info.st_mode))
                    return S_ISDIR(info.st_mode) ? 0 : quint64(info.st_size);
            }
            if (::fstatat(fDir, encoded.constData(), &info, 0) == 0 && !S_ISDIR(info.st_mode))
                return quint64(info.st_size);
            return 0;
        }
#endif
        const QFileInfo info(fPrefix + name);
        if (unwatched) {
#ifdef Q_OS_UNIX
            *unwatched = true; // the folder did not open: no notice can be trusted for it
#else
            *unwatched = info.isSymLink();
#endif
        }
        return info.exists() && !info.isDir() ? quint64(info.size()) : 0;
    }

private:
    int fDir = -1;
    QString fPrefix; // when the folder did not open: the folder and a separator
};
} // namespace

quint64 TotalFileSize(const QString &folder, const QStringList &names)
{
    const TSizeReader reader(folder);
    quint64 total = 0;
    for (const QString &name : names)
        total += reader.SizeOf(name);
    return total;
}

void TKeptFileSizes::Watch(const QString &folder)
{
    fWatch.Watch(folder);
    fFolder = folder;
    fNames.clear();
    fByName.clear(); // made when a notice first names a file
    fSizes.clear();
    fStates.clear();
}

void TKeptFileSizes::Keep(const QString &name, quint64 size, bool link)
{
    fByName.clear();
    fNames << name;
    fSizes << size;
    fStates << (link ? ReadEveryTime : Read);
}

quint64 TKeptFileSizes::Total(const QList<int> &files)
{
    const TFolderChanges changes = fWatch.TakeChanges();
    if (changes.Everything) {
        for (TState &state : fStates)
            if (state == Read)
                state = Unread;
    } else {
        if (fByName.isEmpty() && !changes.Names.isEmpty()) {
            fByName.reserve(fNames.size());
            for (int i = 0; i < int(fNames.size()); ++i)
                fByName.insert(fNames.at(i), i);
        }
        for (const QString &name : changes.Names) {
            for (auto [at, end] = fByName.equal_range(name); at != end; ++at)
                if (fStates.at(at.value()) == Read)
                    fStates[at.value()] = Unread;
        }
    }

    std::optional<TSizeReader> reader; // opened once, and only when a size is read
    quint64 total = 0;
    const int count = int(fNames.size());
    for (const int file : files) {
        if (file < 0 || file >= count)
            continue;
        if (fStates.at(file) != Read) {
            if (!reader)
                reader.emplace(fFolder);
            bool unwatched = false;
            fSizes[file] = reader->SizeOf(fNames.at(file), &unwatched);
            fStates[file] = unwatched ? ReadEveryTime : Read;
        }
        total += fSizes.at(file);
    }
    return total;
}

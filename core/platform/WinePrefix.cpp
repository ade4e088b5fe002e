#include "core/platform/WinePrefix.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <cstring>

#ifdef Q_OS_UNIX
#include <dirent.h>
#endif

namespace {
// A Windows folder of more entries than this is no folder a prefix would have.
const int MaxEntriesCompared = 10000;
const int MaxSegments = 64;
} // namespace

QStringList FolderEntryNames(const QString &folder)
{
    QStringList names;
#ifdef Q_OS_UNIX
    // Straight from the directory: this runs for every prefix's Documents folder, and
    // QDirIterator costs several times more to set up than the listing itself.
    DIR *dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return names;
    while (names.size() < MaxEntriesCompared) {
        const dirent *entry = ::readdir(dir);
        if (!entry)
            break;
        const char *name = entry->d_name;
        if (std::strcmp(name, ".") != 0 && std::strcmp(name, "..") != 0)
            names.append(QFile::decodeName(name));
    }
    ::closedir(dir);
#else
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (names.size() < MaxEntriesCompared && it.hasNext()) {
        it.next();
        names.append(it.fileName());
    }
#endif
    return names;
}

QString MatchNoCase(const QStringList &names, const QString &name)
{
    QString best;
    for (const QString &entry : names) {
        if (entry == name)
            return entry;
        if (entry.compare(name, Qt::CaseInsensitive) == 0 && (best.isEmpty() || entry < best))
            best = entry;
    }
    return best;
}

QString FindChildNoCase(const QString &folder, const QString &name)
{
    if (folder.isEmpty() || name.isEmpty())
        return QString();
    const QString exact = folder + u'/' + name;
    if (QFileInfo::exists(exact))
        return exact;
    const QString match = MatchNoCase(FolderEntryNames(folder), name);
    return match.isEmpty() ? QString() : folder + u'/' + match;
}

QString ResolvePathNoCase(const QString &base, const QString &relative)
{
    QString path = base;
    const QStringList segments = QString(relative).replace(u'\\', u'/').split(u'/', Qt::SkipEmptyParts);
    if (segments.size() > MaxSegments)
        return QString();
    for (const QString &segment : segments) {
        if (segment == u"." || segment == u"..")
            return QString();
        path = FindChildNoCase(path, segment);
        if (path.isEmpty())
            return QString();
    }
    return path;
}

QString UnixPathOfWinePath(const QString &prefix, const QString &windowsPath)
{
    // Only "X:\..." paths; a share ("\\server\...") or a relative path has no place in a prefix.
    if (windowsPath.size() < 3 || !windowsPath[0].isLetter() || windowsPath[0].unicode() > 0x7f ||
        windowsPath[1] != u':' || (windowsPath[2] != u'\\' && windowsPath[2] != u'/'))
        return QString();
    for (const QChar c : windowsPath) {
        if (c.unicode() < 0x20)
            return QString();
    }
    // C: is drive_c (its dosdevices link leads there too); other drives only have their link.
    const QChar letter = windowsPath[0].toLower();
    QString drive = prefix + "/drive_c";
    if (letter != u'c' || !QFileInfo(drive).isDir())
        drive = FindChildNoCase(prefix + "/dosdevices", QString(letter) + u':');
    if (drive.isEmpty())
        return QString();
    const QString path = ResolvePathNoCase(drive, windowsPath.mid(3));
    return QFileInfo(path).isDir() ? path : QString();
}

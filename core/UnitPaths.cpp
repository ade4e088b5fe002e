/*
 * Joins and compares folder paths purely as text, without touching the disk, and answers two
 * questions about real entries through QFileInfo.
 */
#include "core/UnitPaths.h"

#include <QDir>
#include <QFileInfo>

namespace {
bool EndsWithSeparator(const QString &folder)
{
    // Off Windows a backslash is an ordinary name character, so "a\" still gets its slash.
    return folder.endsWith(u'/') || (QDir::separator() == u'\\' && folder.endsWith(u'\\'));
}
} // namespace

QString IncludeTrailingPathDelimiter(const QString &folder)
{
    return EndsWithSeparator(folder) ? folder : folder + u'/';
}

QString JoinPath(const QString &folder, const QString &name)
{
    return IncludeTrailingPathDelimiter(folder) + name;
}

bool SameFolder(const QString &a, const QString &b)
{
    // On Windows "C:/Saves/" matches "c:/saves"; links are not resolved.
    const Qt::CaseSensitivity cs = QDir::separator() == u'\\' ? Qt::CaseInsensitive : Qt::CaseSensitive;
    return QDir::cleanPath(a).compare(QDir::cleanPath(b), cs) == 0;
}

bool IsPlainFolder(const QFileInfo &info)
{
    return info.isDir() && !info.isHidden() && (info.permissions() & QFile::WriteOwner);
}

quint64 FileSizeOf(const QString &path)
{
    const QFileInfo info(path);
    // A folder can report a nonzero size of its own.
    if (!info.exists() || info.isDir())
        return 0;
    return quint64(info.size());
}

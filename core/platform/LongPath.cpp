#include "core/platform/LongPath.h"

#include <QDir>
#include <QFileInfo>

QString Win32LongPath(const QString &path)
{
    // 248, not 260: a folder's own limit leaves room for an 8.3 name inside it.
    constexpr qsizetype OldLimit = 248;
    // "\\?\" turns off the parsing that resolves "." and "..", so the path is cleaned first.
    QString native = QDir::toNativeSeparators(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    if (native.size() < OldLimit || native.startsWith(QLatin1String("\\\\?\\")))
        return native;
    if (native.startsWith(QLatin1String("\\\\")))
        return QStringLiteral("\\\\?\\UNC\\") + native.mid(2);
    return QStringLiteral("\\\\?\\") + native;
}

std::filesystem::path FileSystemPath(const QString &path)
{
#ifdef Q_OS_WIN
    return std::filesystem::path(Win32LongPath(path).toStdU16String());
#else
    return std::filesystem::path(path.toStdU16String());
#endif
}

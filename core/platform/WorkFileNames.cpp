/*
 * Builds the hidden names of work files and takes them apart again, keeping no state. Both
 * directions must agree on the layout: a kind other than "writing" or "keep" gives a name that the
 * parser rejects.
 */
#include "core/platform/WorkFileNames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

namespace {
// What most file systems take in one name: 255 bytes on Linux, 255 UTF-16 units on Windows.
// libzip's own six characters and a dot must fit as well.
constexpr qsizetype LongestName = 255 - 7;

qsizetype NameLength(const QString &name)
{
#ifdef Q_OS_WIN
    return name.size();
#else
    return QFile::encodeName(name).size();
#endif
}
} // namespace

QString NewWorkPath(const QString &folder, const QString &name, const QString &kind)
{
    for (;;) {
        // One arg() call fills all three places at once, so a "%2" inside name stays as it is.
        const QString fileName =
            QStringLiteral(".%1.%2.%3")
                .arg(name, QStringLiteral("%1").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')),
                     kind);
        // ".writing" names add 18 characters, which leaves 230 for name.
        if (NameLength(fileName) > LongestName)
            return QString();
        const QString path = QDir(folder).filePath(fileName);
        const QFileInfo taken(path);
        // exists() follows links, so a dangling link needs the second test.
        if (!taken.exists() && !taken.isSymLink())
            return path;
    }
}

bool ParseWorkFileName(const QString &fileName, TWorkFileName *parsed)
{
    // The greedy first group keeps dots in the target: ".a.b.1a2b3c4d.keep" gives "a.b".
    static const QRegularExpression pattern(
        QStringLiteral(R"(^\.(.+)\.[0-9a-f]{8}\.(writing|keep)(\.[A-Za-z0-9]{6})?$)"),
        QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = pattern.match(fileName);
    if (!match.hasMatch())
        return false;
    const bool libzipTemporary = match.capturedLength(3) > 0;
    // On failure parsed stays untouched.
    if (libzipTemporary && match.captured(2) != QLatin1String("writing"))
        return false;
    parsed->Target = match.captured(1);
    parsed->Kind = match.captured(2);
    parsed->LibzipTemporary = libzipTemporary;
    return true;
}

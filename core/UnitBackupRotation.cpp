#include "core/UnitBackupRotation.h"

#include <QDate>
#include <QTime>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {
const QLatin1String Extension(".zip");
const QLatin1String TimeFormat("yyyy-MM-dd_HH-mm-ss");
} // namespace

bool IsBackupArchiveName(const QString &fileName, const QString &prefix)
{
    if (!fileName.startsWith(prefix) || !fileName.endsWith(Extension) ||
        fileName.size() != prefix.size() + TimeFormat.size() + Extension.size())
        return false;
    const QString time = fileName.mid(prefix.size(), TimeFormat.size());
    // Digits only, and a time that reads back as written: "2024-13-40_..." is no backup's name.
    if (!std::all_of(time.cbegin(), time.cend(), [](QChar c) { return c.isDigit() || c == u'-' || c == u'_'; }))
        return false;
    // Date and time read apart: a name written in another time zone may fall into this
    // zone's clock change and still be a backup's.
    const QString datePart = time.left(10), timePart = time.mid(11);
    const QDate date = QDate::fromString(datePart, QStringLiteral("yyyy-MM-dd"));
    const QTime clock = QTime::fromString(timePart, QStringLiteral("HH-mm-ss"));
    return time.at(10) == u'_' && date.isValid() && clock.isValid() &&
           date.toString(QStringLiteral("yyyy-MM-dd")) == datePart &&
           clock.toString(QStringLiteral("HH-mm-ss")) == timePart;
}

namespace {
// This prefix's archives in the folder, as full paths sorted by name, which sorts them by
// time: regular files only (no links, no folders) named exactly as a backup names them.
QStringList OurArchives(const QString &folder, const QString &prefix)
{
    QStringList archives;
    for (const QFileInfo &info : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name))
        if (!info.isSymLink() && info.isFile() && IsBackupArchiveName(info.fileName(), prefix))
            archives << info.absoluteFilePath();
    std::sort(archives.begin(), archives.end());
    return archives;
}
} // namespace

QStringList ArchivesBeyondNewest(const QString &folder, const QString &prefix, int keep, const QString &justWritten)
{
    const QString written = justWritten.isEmpty() ? QString() : QFileInfo(justWritten).absoluteFilePath();
    QStringList archives = OurArchives(folder, prefix); // the others, once the one just written is out
    const int kept = !written.isEmpty() && archives.removeAll(written) > 0 ? 1 : 0;
    const qsizetype room = std::max<qsizetype>(0, keep - kept);
    if (archives.size() <= room)
        return {};
    return archives.first(archives.size() - room);
}

QString NewestArchive(const QString &folder, const QString &prefix)
{
    const QStringList archives = OurArchives(folder, prefix);
    return archives.isEmpty() ? QString() : archives.constLast();
}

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

QStringList ArchivesBeyondNewest(const QString &folder, const QString &prefix, int keep, const QString &justWritten)
{
    const QDir dir(folder);
    const QString written = justWritten.isEmpty() ? QString() : QFileInfo(justWritten).absoluteFilePath();
    QStringList archives; // full paths of the others, by name, which sorts them by time
    int kept = 0;
    for (const QFileInfo &info : dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name)) {
        if (info.isSymLink() || !info.isFile() || !IsBackupArchiveName(info.fileName(), prefix))
            continue;
        if (!written.isEmpty() && info.absoluteFilePath() == written)
            ++kept;
        else
            archives << info.absoluteFilePath();
    }
    std::sort(archives.begin(), archives.end());
    const qsizetype room = std::max<qsizetype>(0, keep - kept);
    if (archives.size() <= room)
        return {};
    return archives.first(archives.size() - room);
}

/*
 * Finds the picture that belongs to a savegame by comparing file names without regard to case.
 * FindScreenshotIn reads the folder once and gathers the pictures and savegames whose names begin
 * with the savegame's base name; PickScreenshot then chooses from those lists alone, without
 * touching the disk. An empty result means that no picture fits.
 */
#include "units/UnitScreenshots.h"

#include "units/UnitHelpers.h"

#include <QDir>
#include <QDirIterator>

#include <algorithm>

namespace {
QString BaseName(const QString &fileName)
{
    // Only the last dot counts: "a.b.sav" gives "a.b".
    const qsizetype dot = fileName.lastIndexOf(u'.');
    return dot < 0 ? fileName : fileName.left(dot);
}

bool IsPictureOf(const QString &name, const QString &base)
{
    return name.startsWith(base, Qt::CaseInsensitive) && name.endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive);
}
} // namespace

QString PickScreenshot(const QString &saveName, const QStringList &pictures, const QStringList &saveNames)
{
    const QString base = BaseName(saveName);
    QStringList rivals; // longer savegame names that begin with ours
    for (const QString &other : saveNames) {
        const QString otherBase = BaseName(other);
        // Strictly longer, so neither the savegame itself nor one that differs only in its
        // extension is a rival.
        if (otherBase.size() > base.size() && otherBase.startsWith(base, Qt::CaseInsensitive))
            rivals << otherBase;
    }

    QStringList ours;
    for (const QString &picture : pictures) {
        if (!IsPictureOf(picture, base))
            continue;
        if (picture.compare(base + ".bmp", Qt::CaseInsensitive) == 0)
            return picture;
        // A picture that also begins with a longer savegame name is left to that one: beside
        // "Fort2.sav", "Fort2-a.bmp" is not taken for "Fort.sav", while "Fort-a.bmp" is.
        const bool taken = std::any_of(rivals.cbegin(), rivals.cend(), [&picture](const QString &rival) {
            return picture.startsWith(rival, Qt::CaseInsensitive);
        });
        if (!taken)
            ours << picture;
    }
    if (ours.isEmpty())
        return QString();
    // Folder order differs between file systems; name order gives the same answer everywhere.
    ours.sort(Qt::CaseInsensitive);
    return ours.first();
}

QString FindScreenshotIn(const QString &folder, const QString &saveName, const QString &saveMask)
{
    // Names are matched here rather than by a search pattern, so brackets or
    // wildcards in a savegame's name are taken as they stand.
    const QString base = BaseName(saveName);
    QStringList pictures;
    QStringList saves;
    QDirIterator it(folder.isEmpty() ? QStringLiteral("/") : folder,
                    QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        const QString name = it.fileName();
        // Skipping these loses no rival, since a rival's name begins with base as well.
        if (!name.startsWith(base, Qt::CaseInsensitive))
            continue;
        if (QDir::match(saveMask, name))
            saves << name;
        if (IsPictureOf(name, base) && !IsPlainFolder(it.fileInfo()))
            pictures << name;
    }
    return PickScreenshot(saveName, pictures, saves);
}

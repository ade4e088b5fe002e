/*
 * Decides which ".bmp" belongs to which savegame by comparing names alone; no picture is opened.
 * TScreenshotFinder splits a listing into savegames and pictures, sorts both by case-folded name,
 * and for each question hands PickScreenshot just the names that begin with the savegame's base
 * name. PickScreenshot then makes the choice, leaving out pictures that a longer savegame name
 * claims. FindScreenshotIn reads the folder for one savegame, SaveGameFilesOf reads it once for
 * many.
 */
#include "core/UnitScreenshots.h"

#include "core/platform/AppContext.h"
#include "core/UnitPaths.h"

#include <QDir>
#include <QDirIterator>

#include <algorithm>
#include <optional>

namespace {
QString BaseName(const QString &fileName)
{
    const qsizetype dot = fileName.lastIndexOf(u'.');
    return dot < 0 ? fileName : fileName.left(dot);
}

// The savegame's name less its extension, then any text, then ".bmp": the two ends
// may not overlap, so "X.b.sav" never takes "X.bmp", which is "X.sav"'s.
bool IsPictureOf(const QString &name, const QString &base)
{
    const QLatin1String extension(".bmp");
    // "X.bmp" begins with "X.b" and ends in ".bmp", but its 5 characters are fewer than the 3 + 4
    // needed, so the length test turns it down.
    return name.size() >= base.size() + extension.size() && name.startsWith(base, Qt::CaseInsensitive) &&
           name.endsWith(extension, Qt::CaseInsensitive);
}
} // namespace

QString PickScreenshot(const QString &saveName, const QStringList &pictures, const QStringList &saveNames)
{
    const QString base = BaseName(saveName);
    QStringList rivals; // longer savegame names that begin with ours
    for (const QString &other : saveNames) {
        const QString otherBase = BaseName(other);
        // Only strictly longer names count, so the savegame's own entry in saveNames is no rival
        // to itself.
        if (otherBase.size() > base.size() && otherBase.startsWith(base, Qt::CaseInsensitive))
            rivals << otherBase;
    }

    QStringList ours;
    for (const QString &picture : pictures) {
        if (!IsPictureOf(picture, base))
            continue;
        // This needs no look at the rivals: the exact name is too short to be the picture of a
        // longer savegame name.
        if (picture.compare(base + ".bmp", Qt::CaseInsensitive) == 0)
            return picture;
        // With S1.sav and S12.sav, "S12_x.bmp" fits both: for S1 the rival "S12" takes it, while
        // S12 has no rival and keeps it.
        const bool taken = std::any_of(rivals.cbegin(), rivals.cend(),
                                       [&picture](const QString &rival) { return IsPictureOf(picture, rival); });
        if (!taken)
            ours << picture;
    }
    if (ours.isEmpty())
        return QString();
    // Folder order differs between file systems; name order gives the same answer everywhere.
    ours.sort(Qt::CaseInsensitive);
    return ours.first();
}

QRegularExpression SaveMaskPattern(const QString &saveMask)
{
    return QRegularExpression::fromWildcard(saveMask, Qt::CaseInsensitive);
}

TScreenshotFinder::TScreenshotFinder(const QString &folder, const QString &saveMask, const QString &namesBeginning)
{
    // Names are matched here rather than by a search pattern, so brackets or
    // wildcards in a savegame's name are taken as they stand.
    const QRegularExpression mask = SaveMaskPattern(saveMask);
    QDirIterator it(folder.isEmpty() ? QStringLiteral("/") : folder,
                    QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        // Longer rivals begin with the same base name, so this filter loses none that Find needs.
        // An empty beginning filters nothing out by name.
        if (it.fileName().startsWith(namesBeginning, Qt::CaseInsensitive) && !IsPlainFolder(it.fileInfo()))
            Add(it.fileName(), mask);
    }
    // Beginning uses a binary search, so sorting has to follow the last Add.
    Sort();
}

TScreenshotFinder::TScreenshotFinder(const QStringList &fileNames, const QString &saveMask)
{
    const QRegularExpression mask = SaveMaskPattern(saveMask);
    for (const QString &name : fileNames)
        Add(name, mask);
    Sort();
}

void TScreenshotFinder::Add(const QString &fileName, const QRegularExpression &saveMask)
{
    if (saveMask.match(fileName).hasMatch())
        fSaves.append({fileName.toCaseFolded(), fileName});
    if (fileName.endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive))
        fPictures.append({fileName.toCaseFolded(), fileName});
}

void TScreenshotFinder::Sort()
{
    std::sort(fSaves.begin(), fSaves.end());
    std::sort(fPictures.begin(), fPictures.end());
}

QStringList TScreenshotFinder::Beginning(const QList<TName> &names, const QString &base)
{
    const QString folded = base.toCaseFolded();
    QStringList found;
    // For base "S1" the search lands on the first key not below "s1", then walks on through
    // "s1.bmp" and "s12_x.bmp" until "s2.bmp" ends it.
    auto it = std::lower_bound(names.cbegin(), names.cend(), folded,
                               [](const TName &name, const QString &key) { return name.first < key; });
    for (; it != names.cend() && it->first.startsWith(folded); ++it)
        found << it->second;
    return found;
}

QString TScreenshotFinder::Find(const QString &saveName) const
{
    const QString base = BaseName(saveName);
    const QStringList pictures = Beginning(fPictures, base);
    if (pictures.isEmpty())
        return QString();
    return PickScreenshot(saveName, pictures, Beginning(fSaves, base));
}

QString FindScreenshotIn(const QString &folder, const QString &saveName, const QString &saveMask)
{
    return TScreenshotFinder(folder, saveMask, BaseName(saveName)).Find(saveName);
}

QString NoPreviewFile()
{
    return ProgramDataFile(QStringLiteral("nopreview.bmp"));
}

QList<TSaveGameFiles> SaveGameFilesOf(const QString &folder, const QStringList &saveNames, bool withScreenshots,
                                      const QString &saveMask)
{
    std::optional<TScreenshotFinder> screenshots;
    // No name beginning is given here, as the savegames may each have a different one.
    if (withScreenshots)
        screenshots.emplace(folder, saveMask);
    QList<TSaveGameFiles> saves;
    for (const QString &name : saveNames) {
        TSaveGameFiles save{name, {}};
        if (screenshots) {
            const QString screenshot = screenshots->Find(name);
            if (!screenshot.isEmpty())
                save.Files << JoinPath(folder, screenshot);
        }
        save.Files << JoinPath(folder, name);
        saves << save;
    }
    return saves;
}

#include "core/UnitArchivedSaves.h"

#include "core/platform/FileChecksum.h"
#include "core/UnitScreenshots.h"
#include "core/UnitPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>

TArchivedSaves ArchivedSavesOf(const QList<TZipEntry> &entries, const QString &saveMask, bool withScreenshots)
{
    QHash<QString, qsizetype> latest; // name -> the last entry of that name
    for (qsizetype i = 0; i < entries.size(); ++i)
        if (entries.at(i).IsPlainFile)
            latest.insert(entries.at(i).Name, i);
    TArchivedSaves found;
    QStringList names;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const TZipEntry &entry = entries.at(i);
        if (!entry.IsPlainFile || latest.value(entry.Name) != i)
            continue;
        // Neither offered nor paired: its data cannot be read.
        if (entry.Encrypted)
            ++found.Encrypted;
        else
            names << entry.Name;
    }

    const TScreenshotFinder screenshots(withScreenshots ? names : QStringList(), saveMask);
    QSet<QString> paired;
    const QRegularExpression mask = SaveMaskPattern(saveMask);
    for (const QString &name : std::as_const(names)) {
        if (!mask.match(name).hasMatch())
            continue;
        TArchivedSave save{entries.at(latest.value(name)), std::nullopt};
        const QString screenshot = screenshots.Find(name);
        if (!screenshot.isEmpty()) {
            save.Screenshot = entries.at(latest.value(screenshot));
            paired.insert(screenshot);
        }
        found.Saves << save;
    }
    found.Ignored = int(entries.size() - found.Saves.size() - paired.size()) - found.Encrypted;
    return found;
}

TFolderFile FolderFileOf(const QString &path)
{
    const QFileInfo info(path);
    TFolderFile file;
    file.Exists = info.exists() || info.isSymLink();
    if (info.exists()) {
        file.Size = info.size();
        file.Modified = info.lastModified();
    }
    return file;
}

namespace {
const char *FolderStatusWord(TFolderStatus status)
{
    switch (status) {
    case fsAbsent:
        break;
    case fsSame:
        //: The restore list's "In save folder" column: the folder holds this very file.
        return QT_TRANSLATE_NOOP("FolderStatus", "Same");
    case fsNewer:
        //: The restore list's "In save folder" column: the folder's file is newer.
        return QT_TRANSLATE_NOOP("FolderStatus", "Newer");
    case fsOlder:
        //: The restore list's "In save folder" column: the folder's file is older.
        return QT_TRANSLATE_NOOP("FolderStatus", "Older");
    }
    return "";
}
} // namespace

QString FolderStatusText(TFolderStatus status)
{
    return QString::fromLatin1(FolderStatusWord(status));
}

QString FolderStatusShown(TFolderStatus status)
{
    const char *word = FolderStatusWord(status);
    return *word ? QCoreApplication::translate("FolderStatus", word) : QString();
}

TFolderStatus CompareWithFolder(const TZipEntry &save, const QString &folder, TFolderFile *seen)
{
    const QString path = JoinPath(folder, save.Name);
    *seen = FolderFileOf(path);
    if (!seen->Exists)
        return fsAbsent;
    // FileChecksum reads regular files only: a folder or a pipe of that name is never the same.
    if (quint64(seen->Size) == save.Size) {
        quint64 size = 0;
        quint32 crc = 0;
        QString error;
        if (FileChecksum(path, &size, &crc, &error) && size == save.Size && crc == save.Crc)
            return fsSame;
    }
    // Whole seconds: an archive's DOS time has no finer steps.
    return seen->Modified.toSecsSinceEpoch() > save.Modified.toSecsSinceEpoch() ? fsNewer : fsOlder;
}

#include "core/UnitSaveScan.h"

#include "core/UnitPaths.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

QList<TSaveEntry> ScanSaveFolder(const QString &folder, const QString &fileMask, quint64 *total)
{
    QList<TSaveEntry> entries;
    quint64 sum = 0;
    QDirIterator search(IncludeTrailingPathDelimiter(folder), {fileMask},
                        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (search.hasNext()) {
        search.next();
        const QFileInfo info = search.fileInfo();
        if (IsPlainFolder(info))
            continue;
        // The listing read the size already: a folder, or a link to nothing, counts 0.
        const quint64 size = info.isDir() ? 0 : quint64(info.size());
        entries.append({info.fileName(), size, info.lastModified()});
        sum += size;
    }
    if (total)
        *total = sum;
    return entries;
}

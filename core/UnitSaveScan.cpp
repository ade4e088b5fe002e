#include "core/UnitSaveScan.h"

#include "core/UnitPaths.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <algorithm>

namespace {
char16_t CapitalOf(char16_t unit)
{
    // One unit to one unit: a capital beyond the basic plane leaves the unit as it is.
    const char32_t capital = QChar::toUpper(char32_t(unit));
    return capital <= 0xFFFF ? char16_t(capital) : unit;
}
} // namespace

bool ListsBefore(const QString &first, const QString &second)
{
    const qsizetype common = std::min(first.size(), second.size());
    for (qsizetype i = 0; i < common; ++i) {
        const char16_t a = CapitalOf(first.at(i).unicode());
        const char16_t b = CapitalOf(second.at(i).unicode());
        if (a != b)
            return a < b;
    }
    if (first.size() != second.size())
        return first.size() < second.size();
    return QStringView(first).compare(QStringView(second), Qt::CaseSensitive) < 0;
}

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
        entries.append({info.fileName(), size, info.lastModified(), info.isSymLink()});
        sum += size;
    }
    // Windows gives the names sorted; elsewhere the folder's own order is a jumble.
    std::sort(entries.begin(), entries.end(),
              [](const TSaveEntry &a, const TSaveEntry &b) { return ListsBefore(a.FileName, b.FileName); });
    if (total)
        *total = sum;
    return entries;
}

/*
 * Collects Wine prefix paths from a launcher's JSON settings, taking the top-level one first and
 * then one per nested object, all through one filter that drops unsuitable paths and repeats.
 */
#include "core/platform/HeroicGamesConfig.h"

#include "core/platform/OutsideInput.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {
const qint64 MaxFileBytes = 1024 * 1024;
const int MaxGames = 1000;

void AddPrefix(QStringList &prefixes, const QJsonValue &value)
{
    // A missing or non-string value becomes an empty string here, so callers need not check.
    const QString path = value.toString();
    if (IsPlainAbsolutePath(path) && !prefixes.contains(path))
        prefixes.append(path);
}
} // namespace

QStringList ParseHeroicWinePrefixes(const QByteArray &json)
{
    QStringList prefixes;
    const QJsonDocument document = QJsonDocument::fromJson(json);
    if (!document.isObject())
        return prefixes;
    const QJsonObject root = document.object();
    AddPrefix(prefixes, root.value(QLatin1String("winePrefix")));
    int games = 0;
    for (auto it = root.begin(); it != root.end() && games < MaxGames; ++it) {
        if (!it->isObject())
            continue;
        // Only objects count towards the limit; plain members such as a version string are skipped
        // without using it up.
        ++games;
        AddPrefix(prefixes, it->toObject().value(QLatin1String("winePrefix")));
    }
    return prefixes;
}

QStringList ReadHeroicWinePrefixes(const QString &jsonPath)
{
    return ParseHeroicWinePrefixes(ReadFileHead(jsonPath, MaxFileBytes));
}

// Heroic's GamesConfig/<game>.json: whatever the bytes, every Wine prefix read is a
// plain absolute path, each once.
#include "fuzz/FuzzCheck.h"
#include "core/platform/HeroicGamesConfig.h"
#include "core/platform/OutsideInput.h"

#include <QSet>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QStringList prefixes =
        ParseHeroicWinePrefixes(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    FUZZ_CHECK(QSet<QString>(prefixes.cbegin(), prefixes.cend()).size() == prefixes.size());
    for (const QString &prefix : prefixes)
        FUZZ_CHECK(IsPlainAbsolutePath(prefix));
    return 0;
}

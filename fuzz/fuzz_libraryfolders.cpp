// Steam's libraryfolders.vdf, in either layout: whatever the bytes, the reader ends,
// and every library it gives is a plain absolute path, each once.
#include "fuzz/FuzzCheck.h"
#include "core/platform/OutsideInput.h"
#include "core/platform/SteamLibraryFolders.h"

#include <QSet>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QStringList folders =
        ParseSteamLibraryFolders(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    FUZZ_CHECK(QSet<QString>(folders.cbegin(), folders.cend()).size() == folders.size());
    for (const QString &folder : folders)
        FUZZ_CHECK(IsPlainAbsolutePath(folder));
    return 0;
}

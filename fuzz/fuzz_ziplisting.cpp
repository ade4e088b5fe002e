// A backup archive made by anyone: whatever the bytes, listing it ends, the savegames
// offered have plain names of the game's kind and no password, every entry is counted
// once (offered, paired, encrypted or left out), and no extraction writes more than
// the entry declares.
#include "fuzz/FuzzCheck.h"
#include "core/platform/ZipReader.h"
#include "core/UnitArchivedSaves.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("backup.zip"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    TZipReader archive;
    if (!archive.Open(path))
        return 0;

    const TArchivedSaves saves = ArchivedSavesOf(archive.Entries(), QStringLiteral("*.sav"), true);
    FUZZ_CHECK(saves.Ignored >= 0 && saves.Ignored <= archive.Entries().size());
    FUZZ_CHECK(saves.Encrypted >= 0 && saves.Encrypted <= archive.Entries().size());
    QSet<quint64> screenshots;
    for (const TArchivedSave &save : saves.Saves) {
        FUZZ_CHECK(save.Save.IsPlainFile && !save.Save.Encrypted && IsPlainFileName(save.Save.Name));
        FUZZ_CHECK(QDir::match(QStringLiteral("*.sav"), save.Save.Name));
        if (save.Screenshot) {
            FUZZ_CHECK(save.Screenshot->IsPlainFile && !save.Screenshot->Encrypted &&
                       IsPlainFileName(save.Screenshot->Name));
            screenshots.insert(save.Screenshot->Index);
        }
    }
    FUZZ_CHECK(saves.Saves.size() + screenshots.size() + saves.Encrypted + saves.Ignored == archive.Entries().size());
    for (const TZipEntry &entry : archive.Entries()) {
        if (entry.Size > (1 << 20))
            continue; // a declared size this large only costs time here
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        const bool extracted = archive.Extract(entry, out);
        FUZZ_CHECK(quint64(out.size()) <= entry.Size);
        if (extracted)
            FUZZ_CHECK(quint64(out.size()) == entry.Size);
    }
    return 0;
}

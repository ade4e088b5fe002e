// Screenshot pairing: the picture picked for a savegame is one of the pictures, holds the
// savegame's name less its extension and then ".bmp", the two parts not overlapping.
#include "fuzz/FuzzCheck.h"
#include "core/UnitScreenshots.h"

#include <QDir>
#include <QString>
#include <QStringList>

// Lines: the savegame's name first, then the names in its folder.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QStringList lines = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size)).split(u'\n');
    const QString saveName = lines.first();
    QStringList pictures;
    QStringList saves{saveName};
    for (const QString &name : lines.mid(1)) {
        if (name.endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive))
            pictures << name;
        if (QDir::match(QStringLiteral("*.sav"), name))
            saves << name;
    }

    const QString picked = PickScreenshot(saveName, pictures, saves);
    if (picked.isEmpty())
        return 0;
    const qsizetype dot = saveName.lastIndexOf(u'.');
    const QString base = dot < 0 ? saveName : saveName.left(dot);
    FUZZ_CHECK(pictures.contains(picked));
    FUZZ_CHECK(picked.startsWith(base, Qt::CaseInsensitive));
    FUZZ_CHECK(picked.endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive));
    FUZZ_CHECK(picked.size() >= base.size() + 4);
    return 0;
}

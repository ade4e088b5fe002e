// The restore's check of an archive entry's name: a name it lets through, written into
// a folder, is a file of that very folder under that very name.
#include "fuzz/FuzzCheck.h"
#include "core/platform/ZipReader.h"

#include <QDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString name = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    if (!IsPlainFileName(name))
        return 0;
    const QString folder = QStringLiteral("/srv/saves");
    const QString path = QDir::cleanPath(folder + u'/' + name);
    FUZZ_CHECK(path == folder + u'/' + name);
    FUZZ_CHECK(!name.contains(u'/') && !name.contains(u'\\') && !name.contains(u':'));
    FUZZ_CHECK(name != u"." && name != u"..");
    return 0;
}

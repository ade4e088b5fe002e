#include "core/platform/OutsideInput.h"
#include "core/platform/RegularFile.h"

#include <QDir>
#include <QFile>

namespace {
const int MaxPathLength = 4096;
} // namespace

QByteArray ReadFileHead(const QString &path, qint64 maxBytes)
{
    // Another program's file: a pipe in its place must not hold up the start.
    QString ignored;
    const std::unique_ptr<QFile> file = OpenRegularFile(path, &ignored);
    if (!file)
        return {};
    // QIODevice::read(maxBytes) would first allocate all of maxBytes.
    QByteArray bytes(qMin(file->size(), maxBytes), Qt::Uninitialized);
    const qint64 read = file->read(bytes.data(), bytes.size());
    bytes.resize(qMax<qint64>(read, 0));
    return bytes;
}

bool IsPlainAbsolutePath(const QString &path)
{
    if (path.isEmpty() || path.size() > MaxPathLength || !QDir::isAbsolutePath(path))
        return false;
    for (const QChar c : path) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return false;
    }
    const QStringList segments = QDir::fromNativeSeparators(path).split(u'/');
    for (const QString &segment : segments) {
        if (segment == u"." || segment == u"..")
            return false;
    }
    return true;
}

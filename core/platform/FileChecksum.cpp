/*
 * Reads a regular file once, in pieces of at most 1 MiB, so that its size and CRC-32 describe the
 * same bytes.
 */
#include "core/platform/FileChecksum.h"

#include "core/platform/RegularFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <zlib.h>

bool FileChecksum(const QString &path, quint64 *size, quint32 *crc, QString *error)
{
    // A pipe or device named like a savegame is refused, never waited on.
    const std::unique_ptr<QFile> file = OpenRegularFile(path, error);
    if (!file)
        return false;
    // zlib's starting value is 0, which an empty file keeps; each piece read then continues the
    // sum.
    uLong sum = crc32(0L, Z_NULL, 0);
    quint64 total = 0;
    QByteArray buffer(1 << 20, Qt::Uninitialized);
    for (;;) {
        const qint64 n = file->read(buffer.data(), buffer.size());
        // A failure leaves size and crc unset, even after some pieces were read.
        if (n < 0) {
            *error = QCoreApplication::translate("Core", "Cannot read \"%1\": %2")
                         .arg(QDir::toNativeSeparators(path), file->errorString());
            return false;
        }
        if (n == 0)
            break;
        sum = crc32(sum, reinterpret_cast<const Bytef *>(buffer.constData()), uInt(n));
        total += quint64(n);
    }
    *size = total;
    *crc = quint32(sum);
    return true;
}

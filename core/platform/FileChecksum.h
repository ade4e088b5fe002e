#pragma once

#include <QString>

// The file's size and CRC-32 (the checksum ZIP archives keep) as it is on disk now;
// false, with the reason in error, when it cannot be read.
bool FileChecksum(const QString &path, quint64 *size, quint32 *crc, QString *error);

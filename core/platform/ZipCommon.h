#pragma once

#include <QString>

#include <zip.h>

// What the archive writer and reader share of libzip.

// Info-ZIP's "UT" extra field: flags, then the modification time in seconds since 1970 (UTC).
inline constexpr zip_uint16_t ExtendedTimestampId = 0x5455;

// libzip's words for an error.
QString ZipErrorText(zip_error_t *error);

// zip_open() on the path with these flags; null, with libzip's reason, when it fails.
zip_t *OpenZip(const QString &path, int flags, QString *reason);

// OpenZip(), then our own check of an existing archive's layout (see ZipLayout.h) in
// place of ZIP_CHECKCONS, which libzip 1.7.3 fails on sound entries followed by a data
// descriptor. The layout read must list the very entries that libzip lists: the same
// number, sizes and CRC-32s. A file that is not a regular file is not opened at all.
zip_t *OpenCheckedZip(const QString &path, int flags, QString *reason);

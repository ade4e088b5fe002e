#pragma once

#include <QString>

// Decimal size text, 1 KB being 1000 bytes: "999 Bytes", "1.5 KB", "Invalid size" below 0.
QString FormatSize(qint64 count, int decimals);

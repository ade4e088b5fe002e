#pragma once

#include <QString>

class QLocale;

// Decimal size text, 1 KB being 1000 bytes: "999 Bytes", "1.5 KB", "Invalid size" below 0.
QString FormatSize(qint64 count, int decimals);
// The same with that locale's decimal separator instead of the program's.
QString FormatSize(qint64 count, int decimals, const QLocale &locale);

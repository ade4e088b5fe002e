#pragma once

#include <QDateTime>
#include <QString>

// The time as ISO 8601 in local time with its offset from UTC, to the second:
// "2024-05-20T14:03:09+02:00". Invalid times give empty text.
QString IsoTime(const QDateTime &time);

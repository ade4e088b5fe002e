#pragma once

#include <QString>

class QDate;
class QDateTime;
class QLocale;
class QTime;

// The Date column's text: the short date with a four-digit year, a blank and the
// long time without its time zone; the time is left out at midnight sharp.
struct TDateTimeFormat
{
    QString Date;
    QString Time;
};
TDateTimeFormat DateTimeFormat(const QLocale &locale);
QString DateTimeText(const QDateTime &local, const QLocale &locale, const TDateTimeFormat &format);

// A Date column text as whole seconds since 1970-01-01 on the local clock, without a
// time-zone conversion; false (and 0) for a text that is not a date and time.
bool TryTextToUnixSeconds(const QString &text, qint64 *seconds);
// The second that the Date column shows for a local time: the clock's reading in whole
// seconds, counted as if it were UTC, so no time zone shifts it.
qint64 ClockSeconds(const QDateTime &local);

// Reads back a date and time that QLocale::toString wrote with these formats (the
// date and the time part joined by one blank; the time part with its blank left out
// when timeFormat is empty): the same fields, in the locale's own digits, month and
// day names and AM/PM words. Only what the formats write is read, so Qt's own parser,
// which is lenient in ways that do not read its own texts back, is not involved.
// False for any text that the formats cannot have written.
bool ReadDateTimeText(const QString &text, const QLocale &locale, const QString &dateFormat, const QString &timeFormat,
                      QDate *date, QTime *time);

#pragma once

#include <QString>

class QDate;
class QLocale;
class QTime;

// Reads back a date and time that QLocale::toString wrote with these formats (the
// date and the time part joined by one blank; the time part with its blank left out
// when timeFormat is empty): the same fields, in the locale's own digits, month and
// day names and AM/PM words. Only what the formats write is read, so Qt's own parser,
// which is lenient in ways that do not read its own texts back, is not involved.
// False for any text that the formats cannot have written.
bool ReadDateTimeText(const QString &text, const QLocale &locale, const QString &dateFormat, const QString &timeFormat,
                      QDate *date, QTime *time);

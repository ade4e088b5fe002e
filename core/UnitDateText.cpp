#include "core/UnitDateText.h"

#include "core/platform/AppContext.h"

#include <QDateTime>
#include <QTimeZone>

#include <QDate>
#include <QList>
#include <QLocale>
#include <QStringView>
#include <QTime>

#include <functional>
#include <optional>

namespace {
// What one piece of a date or time format reads.
enum class TField { Literal, Year, Month, Day, WeekDay, Hour, Minute, Second, Millisecond, AmPm };

struct TToken
{
    TField Field = TField::Literal;
    QString Text;                     // a literal, or the format letters of a field
    int MinDigits = 0;                // a number of this many digits and up to MaxDigits
    int MaxDigits = 0;                //   (both 0 for a field written as a word)
    QList<QPair<int, QString>> Words; // a word field: each value with the word written for it
};

struct TValues
{
    int Year = -1;
    int Month = -1;
    int Day = -1;
    int Hour = -1;
    int Minute = 0;
    int Second = 0;
    int AmPm = -1; // 0 before noon, 1 after
};

// Texts longer than any date and time, so a hostile text is turned away at once.
constexpr qsizetype MaxTextLength = 256;

int RunLength(const QString &format, qsizetype i)
{
    qsizetype n = 1;
    while (i + n < format.size() && format[i + n] == format[i])
        ++n;
    return int(n);
}

void AddLiteral(QList<TToken> &tokens, const QString &text)
{
    if (text.isEmpty())
        return;
    if (!tokens.isEmpty() && tokens.last().Field == TField::Literal)
        tokens.last().Text += text;
    else
        tokens.append({TField::Literal, text, 0, 0, {}});
}

// The words Qt writes for a field, found by letting it write each value.
QList<QPair<int, QString>> MonthWords(const QLocale &locale, const QString &letters)
{
    QList<QPair<int, QString>> words;
    for (int month = 1; month <= 12; ++month)
        words.append({month, locale.toString(QDate(2001, month, 15), letters)});
    return words;
}

QList<QPair<int, QString>> WeekDayWords(const QLocale &locale, const QString &letters)
{
    QList<QPair<int, QString>> words;
    for (int day = 1; day <= 7; ++day) // 2001-01-01 was a Monday
        words.append({day, locale.toString(QDate(2001, 1, day), letters)});
    return words;
}

QList<QPair<int, QString>> AmPmWords(const QLocale &locale, const QString &letters)
{
    return {{0, locale.toString(QTime(1, 0), letters)}, {1, locale.toString(QTime(13, 0), letters)}};
}

// Splits a format as QLocale::toString reads it: quoted text, runs of field letters
// (date letters only in a date format, time letters only in a time format), and
// everything else as it stands.
QList<TToken> Tokenize(const QString &format, const QLocale &locale, bool dateFields)
{
    QList<TToken> tokens;
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format[i];
        if (c == u'\'') {
            qsizetype j = i + 1;
            QString text;
            for (; j < format.size(); ++j) {
                if (format[j] != u'\'') {
                    text += format[j];
                } else if (j + 1 < format.size() && format[j + 1] == u'\'') {
                    text += u'\'';
                    ++j;
                } else {
                    break;
                }
            }
            AddLiteral(tokens, j == i + 1 ? QStringLiteral("'") : text);
            i = j + 1;
            continue;
        }
        const int run = RunLength(format, i);
        TToken token;
        int used = run;
        if (dateFields && c == u'y' && run >= 2) {
            used = run >= 4 ? 4 : 2;
            token = {TField::Year, QString(used, c), used, used, {}};
        } else if (dateFields && (c == u'M' || c == u'd')) {
            used = std::min(run, 4);
            const QString letters(used, c);
            if (used <= 2)
                token = {c == u'M' ? TField::Month : TField::Day, letters, 1, 2, {}};
            else if (c == u'M')
                token = {TField::Month, letters, 0, 0, MonthWords(locale, letters)};
            else
                token = {TField::WeekDay, letters, 0, 0, WeekDayWords(locale, letters)};
        } else if (!dateFields && (c == u'h' || c == u'H' || c == u'm' || c == u's')) {
            used = std::min(run, 2);
            const TField field = c == u'm' ? TField::Minute : (c == u's' ? TField::Second : TField::Hour);
            token = {field, QString(used, c), 1, 2, {}};
        } else if (!dateFields && c == u'z') {
            used = run >= 3 ? 3 : 1;
            token = {TField::Millisecond, QString(used, c), 1, 3, {}};
        } else if (!dateFields && (c == u'a' || c == u'A')) {
            used = i + 1 < format.size() && (format[i + 1] == u'p' || format[i + 1] == u'P') ? 2 : 1;
            const QString letters = format.mid(i, used);
            token = {TField::AmPm, letters, 0, 0, AmPmWords(locale, letters)};
        } else {
            AddLiteral(tokens, QString(run, c));
            i += run;
            continue;
        }
        tokens.append(token);
        i += used;
    }
    return tokens;
}

// The value of the digit at pos, ASCII or the locale's own, and how many UTF-16 units it takes.
std::optional<int> DigitAt(QStringView text, qsizetype pos, char32_t localZero, qsizetype *units)
{
    const QChar c = text[pos];
    if (c >= u'0' && c <= u'9') {
        *units = 1;
        return c.unicode() - u'0';
    }
    char32_t code = c.unicode();
    *units = 1;
    if (c.isHighSurrogate() && pos + 1 < text.size() && text[pos + 1].isLowSurrogate()) {
        code = QChar::surrogateToUcs4(c, text[pos + 1]);
        *units = 2;
    }
    if (code >= localZero && code <= localZero + 9)
        return int(code - localZero);
    return std::nullopt;
}

void Store(TValues &values, TField field, int value)
{
    switch (field) {
    case TField::Year:
        values.Year = value;
        break;
    case TField::Month:
        values.Month = value;
        break;
    case TField::Day:
        values.Day = value;
        break;
    case TField::Hour:
        values.Hour = value;
        break;
    case TField::Minute:
        values.Minute = value;
        break;
    case TField::Second:
        values.Second = value;
        break;
    case TField::AmPm:
        values.AmPm = value;
        break;
    case TField::WeekDay:
    case TField::Millisecond:
    case TField::Literal:
        break; // written, but nothing that the second depends on
    }
}

// Tries every way the tokens can cover the text (numbers of one or two digits, words
// that begin alike) and keeps the first whose values the formats write back as the text.
class TMatcher
{
public:
    TMatcher(QStringView text, const QList<TToken> &tokens, char32_t localZero,
             const std::function<bool(const TValues &)> &accept)
        : fText(text)
        , fTokens(tokens)
        , fZero(localZero)
        , fAccept(accept)
    {
    }

    bool Match(qsizetype token, qsizetype pos, TValues values) const
    {
        if (token == fTokens.size())
            return pos == fText.size() && fAccept(values);
        const TToken &t = fTokens[token];
        const QStringView rest = fText.sliced(pos);
        if (t.Field == TField::Literal)
            return rest.startsWith(t.Text) && Match(token + 1, pos + t.Text.size(), values);
        if (t.MaxDigits == 0) {
            for (const auto &[value, word] : t.Words) {
                if (word.isEmpty() || !rest.startsWith(word))
                    continue;
                TValues next = values;
                Store(next, t.Field, value);
                if (Match(token + 1, pos + word.size(), next))
                    return true;
            }
            return false;
        }
        // Every prefix of digits that the field can hold, longest first.
        QList<QPair<int, qsizetype>> numbers; // value, end
        int value = 0;
        qsizetype end = pos;
        for (int digits = 1; digits <= t.MaxDigits && end < fText.size(); ++digits) {
            qsizetype units = 0;
            const std::optional<int> digit = DigitAt(fText, end, fZero, &units);
            if (!digit)
                break;
            value = value * 10 + *digit;
            end += units;
            if (digits >= t.MinDigits)
                numbers.prepend({value, end});
        }
        for (const auto &[number, after] : numbers) {
            TValues next = values;
            Store(next, t.Field, number);
            if (Match(token + 1, after, next))
                return true;
        }
        return false;
    }

private:
    QStringView fText;
    const QList<TToken> &fTokens;
    char32_t fZero;
    const std::function<bool(const TValues &)> &fAccept;
};

char32_t LocalZero(const QLocale &locale)
{
    const QString zero = locale.zeroDigit();
    if (zero.size() == 2 && zero[0].isHighSurrogate() && zero[1].isLowSurrogate())
        return QChar::surrogateToUcs4(zero[0], zero[1]);
    return zero.isEmpty() ? U'0' : zero[0].unicode();
}
} // namespace

bool ReadDateTimeText(const QString &text, const QLocale &locale, const QString &dateFormat, const QString &timeFormat,
                      QDate *date, QTime *time)
{
    *date = QDate();
    *time = QTime();
    if (text.isEmpty() || text.size() > MaxTextLength)
        return false;
    QList<TToken> tokens = Tokenize(dateFormat, locale, true);
    if (!timeFormat.isEmpty()) {
        AddLiteral(tokens, QStringLiteral(" "));
        tokens.append(Tokenize(timeFormat, locale, false));
    }

    // A candidate counts only when the formats write it back as this very text; that
    // settles the 12-hour clock, leading zeros and names that begin alike.
    const std::function<bool(const TValues &)> accept = [&](const TValues &v) {
        const QDate d(v.Year, v.Month, v.Day);
        if (!d.isValid())
            return false;
        const QString writtenDate = locale.toString(d, dateFormat);
        if (timeFormat.isEmpty()) {
            if (writtenDate != text)
                return false;
            *date = d;
            *time = QTime(0, 0);
            return true;
        }
        // On a 12-hour clock "12" before noon is hour 0; a format may also carry the
        // words beside a 24-hour field, so the hour as written is tried too.
        QList<int> hours;
        if (v.AmPm >= 0 && v.Hour >= 1 && v.Hour <= 12)
            hours << v.Hour % 12 + 12 * v.AmPm;
        hours << v.Hour;
        for (const int hour : std::as_const(hours)) {
            const QTime t(hour, v.Minute, v.Second);
            if (t.isValid() && writtenDate + u' ' + locale.toString(t, timeFormat) == text) {
                *date = d;
                *time = t;
                return true;
            }
        }
        return false;
    };
    return TMatcher(text, tokens, LocalZero(locale), accept).Match(0, 0, TValues());
}

namespace {
// Replaces each run of the letter outside quoted literals by what make() gives for its length.
template <typename Make>
QString ReplaceRuns(const QString &format, QChar letter, Make make)
{
    QString out;
    bool quoted = false;
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format.at(i);
        if (c == u'\'') {
            quoted = !quoted;
            out += c;
            ++i;
            continue;
        }
        if (!quoted && c == letter) {
            qsizetype n = 0;
            while (i + n < format.size() && format.at(i + n) == letter)
                ++n;
            out += make(n);
            i += n;
            continue;
        }
        out += c;
        ++i;
    }
    return out;
}

// The first character of the short date format that is no field letter.
QChar DateSeparator(const QString &dateFormat)
{
    for (const QChar c : dateFormat)
        if (!c.isLetter() && c != u'\'')
            return c;
    return u'/';
}

} // namespace

TDateTimeFormat DateTimeFormat(const QLocale &locale)
{
    // Qt's short formats often carry a two-digit year, which would read back as 19xx.
    TDateTimeFormat format;
    format.Date =
        ReplaceRuns(locale.dateFormat(QLocale::ShortFormat), u'y', [](qsizetype) { return QStringLiteral("yyyy"); });
    QString time = ReplaceRuns(locale.timeFormat(QLocale::LongFormat), u't', [](qsizetype) { return QString(); });
    // A zone in brackets, as Spanish writes it ("H:mm:ss (t)"), leaves no empty brackets behind.
    time.remove(QLatin1String("()"));
    format.Time = time.simplified();
    return format;
}

QString DateTimeText(const QDateTime &local, const QLocale &locale, const TDateTimeFormat &format)
{
    const QString date = locale.toString(local.date(), format.Date);
    const QTime t = local.time();
    if (t.hour() == 0 && t.minute() == 0 && t.second() == 0)
        return date;
    return date + u' ' + locale.toString(t, format.Time);
}

bool TryTextToUnixSeconds(const QString &text, qint64 *seconds)
{
    *seconds = 0;
    const QLocale &locale = AppLocale();
    const TDateTimeFormat format = DateTimeFormat(locale);
    const QChar separator = DateSeparator(format.Date);

    // The text is read by the formats that wrote it, the column's own and then the
    // year-first one; the time is left out at midnight.
    const QString yearFirst = QStringLiteral("yyyy%1MM%1dd").arg(separator);
    QDate date;
    QTime time;
    bool read = false;
    for (const QString &dateFormat : {format.Date, yearFirst}) {
        read = ReadDateTimeText(text, locale, dateFormat, format.Time, &date, &time) ||
               ReadDateTimeText(text, locale, dateFormat, QString(), &date, &time);
        if (read)
            break;
    }
    if (!read)
        return false;
    // The clock as shown: read as if it were UTC, so no time zone shifts it.
    *seconds = QDateTime(date, time, QTimeZone::utc()).toMSecsSinceEpoch() / 1000;
    return true;
}

qint64 ClockSeconds(const QDateTime &local)
{
    const QTime t = local.time();
    return QDateTime(local.date(), QTime(t.hour(), t.minute(), t.second()), QTimeZone::utc()).toSecsSinceEpoch();
}

#include "core/UnitSizeText.h"

#include "core/platform/AppContext.h"

#include <QCoreApplication>

namespace {
// The units as each language writes them beside a number: 1 KB is 1000 bytes.
const char *const UnitSizeNames[] = {"",
                                     QT_TRANSLATE_NOOP("SizeText", "KB"),
                                     QT_TRANSLATE_NOOP("SizeText", "MB"),
                                     QT_TRANSLATE_NOOP("SizeText", "GB"),
                                     QT_TRANSLATE_NOOP("SizeText", "TB"),
                                     QT_TRANSLATE_NOOP("SizeText", "PB"),
                                     QT_TRANSLATE_NOOP("SizeText", "EB")};
} // namespace

QString FormatSize(qint64 count, int decimals)
{
    return FormatSize(count, decimals, AppLocale());
}

QString FormatSize(qint64 count, int decimals, const QLocale &locale)
{
    if (count < 0)
        return QCoreApplication::translate("SizeText", "Invalid size");
    if (count < 1000)
        return QCoreApplication::translate("SizeText", "%n Bytes", nullptr, int(count));

    // Exact decimal arithmetic: the unit is chosen first, then the quotient is
    // rounded half up on its decimal digits, so 999,999 shows as 1000.0 KB.
    quint64 divisor = 1;
    int unit = 0;
    while (unit < 6 && quint64(count) / (divisor * 1000) > 0) {
        divisor *= 1000;
        ++unit;
    }
    const quint64 whole = quint64(count) / divisor;
    quint64 rest = quint64(count) % divisor;
    QString digits;
    for (int i = 0; i < decimals; ++i) {
        rest *= 10; // rest < divisor <= 10^18, so this stays below 2^64
        digits += QChar(u'0' + int(rest / divisor));
        rest %= divisor;
    }
    QString integer = QString::number(whole);
    if (2 * rest >= divisor) {
        // Carry the rounding through the decimals into the integer part.
        int i = int(digits.size()) - 1;
        for (; i >= 0; --i) {
            if (digits[i] == u'9') {
                digits[i] = u'0';
            } else {
                digits[i] = QChar(digits[i].unicode() + 1);
                break;
            }
        }
        if (i < 0)
            integer = QString::number(whole + 1);
    }
    QString text = integer;
    if (decimals > 0)
        text += locale.decimalPoint() + digits;
    return (text + u' ' + QCoreApplication::translate("SizeText", UnitSizeNames[unit])).trimmed();
}

// The Date column's text: every locale's text for a point in time reads back to that
// second, and any other text is read without harm.
#include "fuzz/FuzzCheck.h"
#include "core/platform/AppContext.h"
#include "core/UnitDateText.h"

#include <QDateTime>
#include <QLocale>
#include <QTimeZone>

namespace {
const QList<QLocale> &Locales()
{
    static const QList<QLocale> all =
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    return all;
}

qint64 UtcMidnightSeconds(int year, int month, int day)
{
    return QDateTime(QDate(year, month, day), QTime(0, 0), QTimeZone::utc()).toSecsSinceEpoch();
}
} // namespace

// Two bytes pick the locale, six the second shown (1900 to 2100); the rest is a text
// read as if the Date column showed it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 8)
        return 0;
    const QLocale &locale = Locales()[(data[0] | data[1] << 8) % Locales().size()];
    SetAppLocale(locale);
    quint64 raw = 0;
    for (size_t i = 2; i < 8; ++i)
        raw = raw << 8 | data[i];
    const qint64 first = UtcMidnightSeconds(1900, 1, 1);
    const qint64 shown = first + qint64(raw % quint64(UtcMidnightSeconds(2101, 1, 1) - first));
    const QDateTime when = QDateTime::fromSecsSinceEpoch(shown, QTimeZone::utc());

    const QString text = DateTimeText(when, locale, DateTimeFormat(locale));
    qint64 seconds = -1;
    FUZZ_CHECK(TryTextToUnixSeconds(text, &seconds));
    FUZZ_CHECK(seconds == shown);

    const QString other = QString::fromUtf8(reinterpret_cast<const char *>(data + 8), qsizetype(size - 8));
    if (!TryTextToUnixSeconds(other, &seconds))
        FUZZ_CHECK(seconds == 0);
    return 0;
}

#include "units/UnitSort.h"

#include "platform/AppContext.h"
#include "units/UnitDateText.h"
#include "units/UnitHelpers.h"

#include <QCollator>
#include <QTimeZone>
#include <QTreeWidget>

TSortKind SortKind = skText;
std::array<bool, 8> SortReversed = {};

namespace {
// The first character of the short date format that is no field letter.
QChar DateSeparator(const QString &dateFormat)
{
    for (const QChar c : dateFormat)
        if (!c.isLetter() && c != u'\'')
            return c;
    return u'/';
}

QString ColumnText(const QTreeWidgetItem *item, int d)
{
    return d + 1 < item->columnCount() ? item->text(d + 1) : QString();
}

qint64 SecondsOfDateColumn(const TSaveListItem *item, int d)
{
    // The listed text maps to the second kept with the row; any other text is read.
    const QString text = ColumnText(item, d);
    if (text == item->DateText)
        return item->DateSeconds;
    qint64 seconds = 0;
    TryTextToUnixSeconds(text, &seconds);
    return seconds;
}
} // namespace

bool TSaveListItem::operator<(const QTreeWidgetItem &other) const
{
    return CompareSaveItems(this, static_cast<const TSaveListItem *>(&other), treeWidget()->sortColumn() - 1) < 0;
}

int CompareSaveItems(const TSaveListItem *first, const TSaveListItem *second, int d)
{
    if (!first || !second)
        return 0;
    int result = 0;
    switch (SortKind) {
    case skText:
        result = first->TextKey && second->TextKey ? first->TextKey->compare(*second->TextKey) : 0;
        break;
    case skDate:
        // Later rows first: the comparison is of the second row against the first.
        result = CompareReals(double(first->NumberKey), double(second->NumberKey));
        break;
    case skSize:
        result = first->NumberKey < second->NumberKey ? -1 : (first->NumberKey > second->NumberKey ? 1 : 0);
        break;
    }
    const size_t column = size_t(d + 1);
    if (column < SortReversed.size() && SortReversed[column])
        result = -result;
    return result;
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

int CompareReals(double first, double second)
{
    if (second > first)
        return 1;
    if (second < first)
        return -1;
    return 0;
}

void SortSaveList(QTreeWidget *list, int column, TSortKind kind)
{
    SortKind = kind;
    const int d = column - 1;
    QCollator collator(AppLocale());
    collator.setCaseSensitivity(Qt::CaseSensitive);
    // Each row's key is made once here, not in every one of the sort's comparisons.
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        auto *item = static_cast<TSaveListItem *>(list->topLevelItem(i));
        item->TextKey.reset();
        switch (kind) {
        case skText:
            item->TextKey = collator.sortKey(ColumnText(item, d));
            break;
        case skDate:
            item->NumberKey = SecondsOfDateColumn(item, d);
            break;
        case skSize:
            item->NumberKey = qint64(item->ByteCount);
            break;
        }
    }
    list->sortItems(column, Qt::AscendingOrder);
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        static_cast<TSaveListItem *>(list->topLevelItem(i))->TextKey.reset();
}

#include "gui/UnitSort.h"

#include "core/platform/AppContext.h"
#include "core/UnitDateText.h"
#include "gui/UnitListRows.h"
#include "core/UnitSortKeys.h"

#include <QCollator>
#include <QCollatorSortKey>

#include <algorithm>
#include <numeric>
#include <vector>

namespace {
qint64 SecondsOfDateCell(const TSaveRow &row, const QString &text)
{
    // The listed text maps to the second kept with the row; any other text is read.
    if (text == row.DateText)
        return row.DateSeconds;
    qint64 seconds = 0;
    TryTextToUnixSeconds(text, &seconds);
    return seconds;
}

// Sorts the indexes by keys made once per row, not in every one of the sort's comparisons.
template <typename Compare>
QList<int> StableOrder(qsizetype count, bool reversed, Compare compare)
{
    QList<int> order(count);
    std::iota(order.begin(), order.end(), 0);
    if (reversed)
        std::stable_sort(order.begin(), order.end(), [&compare](int a, int b) { return compare(a, b) > 0; });
    else
        std::stable_sort(order.begin(), order.end(), [&compare](int a, int b) { return compare(a, b) < 0; });
    return order;
}
} // namespace

QList<int> SortedRowOrder(const QList<TSaveRow> &rows, int column, TSortKind kind, bool reversed)
{
    const qsizetype count = rows.size();
    const auto cell = [&rows, column](qsizetype i) { return rows.at(i).Cells.value(column); };
    if (kind == skText) {
        QCollator collator(AppLocale());
        collator.setCaseSensitivity(Qt::CaseSensitive);
        std::vector<QCollatorSortKey> keys;
        keys.reserve(size_t(count));
        for (qsizetype i = 0; i < count; ++i)
            keys.push_back(collator.sortKey(cell(i)));
        return StableOrder(count, reversed, [&keys](int a, int b) { return keys[size_t(a)].compare(keys[size_t(b)]); });
    }
    std::vector<qint64> keys(static_cast<size_t>(count));
    for (qsizetype i = 0; i < count; ++i)
        keys[size_t(i)] = kind == skDate ? SecondsOfDateCell(rows.at(i), cell(i)) : qint64(rows.at(i).ByteCount);
    if (kind == skDate) {
        // Later rows first: the comparison is of the second row against the first.
        return StableOrder(count, reversed, [&keys](int a, int b) {
            return CompareReals(double(keys[size_t(a)]), double(keys[size_t(b)]));
        });
    }
    return StableOrder(count, reversed, [&keys](int a, int b) {
        return keys[size_t(a)] < keys[size_t(b)] ? -1 : (keys[size_t(a)] > keys[size_t(b)] ? 1 : 0);
    });
}

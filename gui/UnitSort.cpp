/*
 * Turns a column's sort keys into row indexes in sorted order, leaving the keys where they are.
 * The public functions differ in the comparison they hand to StableOrder, which numbers the rows
 * and sorts those numbers.
 */
#include "gui/UnitSort.h"

#include "core/platform/AppContext.h"
#include "core/UnitSortKeys.h"

#include <QCollator>
#include <QCollatorSortKey>

#include <algorithm>
#include <numeric>
#include <vector>

namespace {
// Sorts the indexes by keys made once per row, not in every one of the sort's comparisons.
template <typename Compare>
QList<int> StableOrder(qsizetype count, bool reversed, Compare compare)
{
    QList<int> order(count);
    std::iota(order.begin(), order.end(), 0);
    // Reversing flips the test, not the finished list, so ties keep their order. Byte counts 5, 7,
    // 5 give 0, 2, 1 forwards and 1, 0, 2 reversed, where flipping the list would give 1, 2, 0.
    if (reversed)
        std::stable_sort(order.begin(), order.end(), [&compare](int a, int b) { return compare(a, b) > 0; });
    else
        std::stable_sort(order.begin(), order.end(), [&compare](int a, int b) { return compare(a, b) < 0; });
    return order;
}
} // namespace

QList<int> TextOrder(const QStringList &texts, bool reversed)
{
    QCollator collator(AppLocale());
    collator.setCaseSensitivity(Qt::CaseSensitive);
    std::vector<QCollatorSortKey> keys;
    keys.reserve(size_t(texts.size()));
    for (const QString &text : texts)
        keys.push_back(collator.sortKey(text));
    return StableOrder(texts.size(), reversed,
                       [&keys](int a, int b) { return keys[size_t(a)].compare(keys[size_t(b)]); });
}

QList<int> DateOrder(const QList<qint64> &seconds, bool reversed)
{
    // Later rows first: the comparison is of the second row against the first.
    return StableOrder(seconds.size(), reversed,
                       [&seconds](int a, int b) { return CompareReals(double(seconds[a]), double(seconds[b])); });
}

QList<int> SizeOrder(const QList<qint64> &bytes, bool reversed)
{
    // Compared rather than subtracted, since a qint64 difference may not fit an int.
    return StableOrder(bytes.size(), reversed,
                       [&bytes](int a, int b) { return bytes[a] < bytes[b] ? -1 : (bytes[a] > bytes[b] ? 1 : 0); });
}

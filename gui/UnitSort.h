#pragma once

#include "core/UnitSortKeys.h"

#include <QList>

struct TSaveRow;

// The order of the rows sorted by the column with the given kind, as indexes into
// rows: text by the locale's collation, case-sensitive; Date by the second it shows,
// later rows first; Size by the byte count. Reversed runs the other way; rows that
// compare equal keep their order either way.
QList<int> SortedRowOrder(const QList<TSaveRow> &rows, int column, TSortKind kind, bool reversed);

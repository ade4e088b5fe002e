#pragma once

#include <QList>
#include <QStringList>

// The orders of a sort by a column, as indexes into the keys given, one key per row.
// Reversed runs the other way; rows that compare equal keep their order either way.

// Texts by the program locale's collation, case-sensitive.
QList<int> TextOrder(const QStringList &texts, bool reversed);
// Seconds, later rows first.
QList<int> DateOrder(const QList<qint64> &seconds, bool reversed);
// Byte counts, smaller first.
QList<int> SizeOrder(const QList<qint64> &bytes, bool reversed);

#pragma once

// How the column being sorted compares its rows.
enum TSortKind { skText, skDate, skSize };

// +1 when the second value is greater, 0 when equal, -1 when smaller.
int CompareReals(double first, double second);

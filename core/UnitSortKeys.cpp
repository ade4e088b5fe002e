/*
 * Orders two reals for sorting; a NaN on either side gives 0.
 */
#include "core/UnitSortKeys.h"

int CompareReals(double first, double second)
{
    if (second > first)
        return 1;
    if (second < first)
        return -1;
    return 0;
}

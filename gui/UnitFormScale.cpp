#include "gui/UnitFormScale.h"

#include <QFontMetricsF>
#include <QString>

#include <algorithm>
#include <cmath>

namespace {
// A font's average width as desktop toolkits take it: the 52 Latin letters, which
// 8-point Tahoma draws 313 pixels wide at 96 dots per inch.
const QString Alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
constexpr double DesignAlphabetWidth = 313.0;
} // namespace

double FontWidthScale(const QFont &font)
{
    return std::max(1.0, QFontMetricsF(font).horizontalAdvance(Alphabet) / DesignAlphabetWidth);
}

int ScaledLength(int length, double scale)
{
    // The small allowance keeps a product that is whole in theory from rounding up a pixel.
    return int(std::ceil(length * scale - 1e-9));
}

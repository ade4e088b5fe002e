#include "gui/UnitFormScale.h"

#include <QFontMetricsF>
#include <QLayout>
#include <QScreen>
#include <QString>
#include <QStyle>
#include <QWidget>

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

QSize ScreenRoom(const QWidget *window)
{
    const QScreen *screen = window->screen();
    if (!screen)
        return QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    const int frame = 2 * window->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
    const int title = window->style()->pixelMetric(QStyle::PM_TitleBarHeight);
    return screen->availableGeometry().size() - QSize(frame, frame + title);
}

void NarrowPictureToFit(QWidget *window, QWidget *picture, int fullWidth, int width)
{
    picture->setFixedWidth(fullWidth);
    window->layout()->invalidate();
    const int excess = window->layout()->totalMinimumSize().width() - width;
    if (excess > 0)
        picture->setFixedWidth(std::max(fullWidth / 2, fullWidth - excess));
}

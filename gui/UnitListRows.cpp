#include "gui/UnitListRows.h"

#include "core/platform/AppContext.h"
#include "core/UnitSaveName.h"
#include "core/UnitSizeText.h"
#include "core/UnitDateText.h"

#include <QFont>
#include <QFontMetrics>
#include <QStyle>
#include <QWidget>

#include <array>

namespace {
// Shaping every cell with the full text engine was most of the cost of listing a
// large folder. For Latin text the sum of the glyph advances measures as well (it
// leaves out kerning, which only narrows), so those come from a table per font.
int CellTextWidth(const QWidget *list, const QString &text)
{
    static QFont tableFont;
    static std::array<int, 0x250> advances;
    static bool tableValid = false;
    if (!tableValid || list->font() != tableFont) {
        tableFont = list->font();
        advances.fill(-1);
        tableValid = true;
    }
    const QFontMetrics metrics = list->fontMetrics();
    int width = 0;
    for (const QChar c : text) {
        if (c.unicode() >= advances.size())
            return metrics.horizontalAdvance(text);
        int &advance = advances[c.unicode()];
        if (advance < 0)
            advance = metrics.horizontalAdvance(c);
        width += advance;
    }
    return width;
}
} // namespace

int ListCellWidth(const QWidget *list, const QString &text, int column)
{
    int width = CellTextWidth(list, text) + 15;
    // The first column also holds the row's check box.
    if (column == 0)
        width += list->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, list) + 8;
    return width;
}

TSaveRow SaveRowOf(const QString &fileName, bool nameColumn, quint64 size, const QDateTime &modified,
                   const TDateTimeFormat &format)
{
    TSaveRow row;
    row.DateText = DateTimeText(modified, AppLocale(), format);
    row.Cells << fileName;
    if (nameColumn)
        row.Cells << SaveNameOf(fileName);
    row.Cells << FormatSize(qint64(size), 1) << row.DateText;
    row.ByteCount = size;
    row.DateSeconds = ClockSeconds(modified);
    return row;
}

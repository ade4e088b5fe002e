#include "gui/UnitListRows.h"

#include "core/EditionProfile.h"

#include "core/UnitSaveName.h"
#include "core/UnitSizeText.h"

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

TSortKind SortKindOf(TListColumn column)
{
    switch (column) {
    case lcSize:
        return skSize;
    case lcDate:
        return skDate;
    default:
        return skText;
    }
}

QList<TListColumn> ListColumnsOf(const TEditionProfile &profile)
{
    QList<TListColumn> columns;
    for (int c = 0; c < profile.Columns.size(); ++c) {
        if (c == 0)
            columns << lcFile;
        else if (c == profile.NameColumn)
            columns << lcName;
        else if (c == profile.SizeColumn)
            columns << lcSize;
        else if (c == profile.DateColumn)
            columns << lcDate;
        else
            columns << lcNote;
    }
    return columns;
}

QString ListCellText(const TSaveRow &row, TListColumn column, const QLocale &locale, const TDateTimeFormat &dateFormat)
{
    switch (column) {
    case lcFile:
        return row.Entry.FileName;
    case lcName:
        return SaveNameOf(row.Entry.FileName);
    case lcSize:
        return FormatSize(qint64(row.Entry.Size), 1, locale);
    case lcDate:
        return DateTimeText(row.Entry.Modified, locale, dateFormat);
    case lcNote:
        return row.Note;
    }
    return QString();
}

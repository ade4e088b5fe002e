/*
 * Turns file facts into text for a savegame list and builds that list's rows. The path, size, name
 * and date helpers keep no state; AddSaveRow combines their results and passes the texts to
 * AddListCell, which measures the cell, widens its column and moves the column counter on. The
 * measuring shares one table of glyph widths between calls, so it belongs on the GUI thread.
 * SetUpSaveList comes first, since it creates the columns that the rows then widen.
 */
#include "units/UnitHelpers.h"

#include <array>

#include <QDir>
#include <QFont>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLocale>
#include <QStyle>
#include <QTreeWidget>

#include "platform/AppContext.h"
#include "units/UnitSort.h"

namespace {
// A backslash counts only where it is the platform's separator; elsewhere it can be an ordinary
// character of a folder's name.
bool EndsWithSeparator(const QString &folder)
{
    return folder.endsWith(u'/') || (QDir::separator() == u'\\' && folder.endsWith(u'\\'));
}

const char *const UnitSizeNames[] = {"", "KB", "MB", "GB", "TB", "PB", "EB"};

// Replaces each run of the letter outside quoted literals by what make() gives for its length.
template <typename Make>
QString ReplaceRuns(const QString &format, QChar letter, Make make)
{
    QString out;
    bool quoted = false;
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format.at(i);
        if (c == u'\'') {
            // A doubled quote, which stands for a literal one, flips this twice and so leaves the
            // state as it was.
            quoted = !quoted;
            out += c;
            ++i;
            continue;
        }
        if (!quoted && c == letter) {
            qsizetype n = 0;
            while (i + n < format.size() && format.at(i + n) == letter)
                ++n;
            out += make(n);
            i += n;
            continue;
        }
        out += c;
        ++i;
    }
    return out;
}
} // namespace

QString IncludeTrailingPathDelimiter(const QString &folder)
{
    return EndsWithSeparator(folder) ? folder : folder + u'/';
}

QString JoinPath(const QString &folder, const QString &name)
{
    return IncludeTrailingPathDelimiter(folder) + name;
}

// Compares the texts without asking the disk: cleanPath drops trailing separators and resolves
// "..", so "/saves/" equals "/saves/old/..", but a symbolic link differs from its target.
bool SameFolder(const QString &a, const QString &b)
{
    const Qt::CaseSensitivity cs = QDir::separator() == u'\\' ? Qt::CaseInsensitive : Qt::CaseSensitive;
    return QDir::cleanPath(a).compare(QDir::cleanPath(b), cs) == 0;
}

QString FormatSize(qint64 count, int decimals)
{
    if (count < 0)
        return QStringLiteral("Invalid size");
    if (count < 1000)
        return QString::number(count) + QStringLiteral(" Bytes");

    // Exact decimal arithmetic: the unit is chosen first, then the quotient is
    // rounded half up on its decimal digits, so 999,999 shows as 1000.0 KB.
    quint64 divisor = 1;
    int unit = 0;
    // The limit of 6 keeps unit inside UnitSizeNames and divisor at 10^18, as another factor of
    // 1000 would overflow 64 bits. For 1,250,000 the loop stops with divisor 1,000,000 and unit 2,
    // MB.
    while (unit < 6 && quint64(count) / (divisor * 1000) > 0) {
        divisor *= 1000;
        ++unit;
    }
    const quint64 whole = quint64(count) / divisor;
    quint64 rest = quint64(count) % divisor;
    QString digits;
    for (int i = 0; i < decimals; ++i) {
        rest *= 10; // rest < divisor <= 10^18, so this stays below 2^64
        digits += QChar(u'0' + int(rest / divisor));
        rest %= divisor;
    }
    QString integer = QString::number(whole);
    // What is left decides the rounding: 1250 with one decimal gives digit 2 and rest 500, and as
    // 2 * 500 reaches 1000 it shows as 1.3 KB.
    if (2 * rest >= divisor) {
        // Carry the rounding through the decimals into the integer part.
        int i = int(digits.size()) - 1;
        for (; i >= 0; --i) {
            if (digits[i] == u'9') {
                digits[i] = u'0';
            } else {
                digits[i] = QChar(digits[i].unicode() + 1);
                break;
            }
        }
        // Reached when all decimals were 9 or none were asked for: 1960 with one decimal goes from
        // 1.9 to 2.0 KB, 1500 with none to 2 KB.
        if (i < 0)
            integer = QString::number(whole + 1);
    }
    QString text = integer;
    if (decimals > 0)
        text += AppLocale().decimalPoint() + digits;
    return (text + u' ' + QLatin1String(UnitSizeNames[unit])).trimmed();
}

bool IsPlainFolder(const QFileInfo &info)
{
    return info.isDir() && !info.isHidden() && (info.permissions() & QFile::WriteOwner);
}

quint64 FileSizeOf(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists() || info.isDir())
        return 0;
    return quint64(info.size());
}

// Only the first dash splits, so later ones stay in the name, and only the last dot cuts: "0001-My
// save-2.old.sav" gives "My save-2.old".
QString SaveNameOf(const QString &fileName)
{
    const qsizetype dash = fileName.indexOf(u'-');
    QString name = dash < 0 ? fileName : fileName.mid(dash + 1).trimmed();
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot >= 0)
        name.truncate(dot);
    return name;
}

TDateTimeFormat DateTimeFormat(const QLocale &locale)
{
    // Qt's short formats often carry a two-digit year, which would read back as 19xx.
    TDateTimeFormat format;
    format.Date =
        ReplaceRuns(locale.dateFormat(QLocale::ShortFormat), u'y', [](qsizetype) { return QStringLiteral("yyyy"); });
    // Taking out the zone letters can leave a blank behind, as in "h:mm:ss t"; simplified() drops
    // it.
    format.Time =
        ReplaceRuns(locale.timeFormat(QLocale::LongFormat), u't', [](qsizetype) { return QString(); }).simplified();
    return format;
}

QString DateTimeText(const QDateTime &local, const QLocale &locale, const TDateTimeFormat &format)
{
    const QString date = locale.toString(local.date(), format.Date);
    const QTime t = local.time();
    // Milliseconds are not looked at, so half a second past midnight still shows the date alone.
    if (t.hour() == 0 && t.minute() == 0 && t.second() == 0)
        return date;
    return date + u' ' + locale.toString(t, format.Time);
}

namespace {
// Shaping every cell with the full text engine was most of the cost of listing a
// large folder. For Latin text the sum of the glyph advances measures as well (it
// leaves out kerning, which only narrows), so those come from a table per font.
int CellTextWidth(const QWidget *list, const QString &text)
{
    static QFont tableFont;
    static std::array<int, 0x250> advances;
    static bool tableValid = false;
    // A change of font empties the table. The flag forces the first fill: the array starts as
    // zeros, which would pass for measured widths if the list's font equalled the default one.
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

int ListCellWidth(const QTreeWidget *list, const QString &text, int column)
{
    int width = CellTextWidth(list, text) + 15;
    // The first column also holds the row's check box.
    if (column == 0)
        width += list->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, list) + 8;
    return width;
}

void AddListCell(QTreeWidget *list, QList<QTreeWidgetItem *> &rows, int row, int &column, const QString &text)
{
    const int width = ListCellWidth(list, text, column);
    // Column 0 must come first in a row, and row must then equal the size of rows, so that
    // rows[row] below is the new item.
    if (column == 0)
        rows.append(new TSaveListItem);
    if (width > list->columnWidth(column))
        list->setColumnWidth(column, width);
    rows[row]->setText(column, text);
    ++column;
}

void SetUpSaveList(QTreeWidget *list, const QStringList &columns)
{
    list->setHeaderLabels(columns);
    list->header()->setStretchLastSection(false);
    list->header()->setSectionsClickable(true);
    list->header()->setSectionsMovable(false);
    list->header()->setSectionResizeMode(QHeaderView::Interactive);
    QObject::connect(
        list->selectionModel(), &QItemSelectionModel::currentChanged, list, [list](const QModelIndex &current) {
            // Setting the current cell emits this signal again; the column test ends that second
            // round. NoUpdate leaves the selection as it is.
            if (current.isValid() && current.column() != 0)
                list->selectionModel()->setCurrentIndex(current.siblingAtColumn(0), QItemSelectionModel::NoUpdate);
        });
}

// Expects column to be 0, so that the first cell creates the item; that also makes the cast to
// TSaveListItem below valid.
TSaveListItem *AddSaveRow(QTreeWidget *list, QList<QTreeWidgetItem *> &rows, int row, int &column,
                          const QString &fileName, bool nameColumn, quint64 size, const QDateTime &modified,
                          const TDateTimeFormat &format)
{
    const QString dateText = DateTimeText(modified, AppLocale(), format);
    AddListCell(list, rows, row, column, fileName);
    if (nameColumn)
        AddListCell(list, rows, row, column, SaveNameOf(fileName));
    AddListCell(list, rows, row, column, FormatSize(qint64(size), 1));
    AddListCell(list, rows, row, column, dateText);
    auto *item = static_cast<TSaveListItem *>(rows[row]);
    item->ByteCount = size;
    item->DateText = dateText;
    item->DateSeconds = ClockSeconds(modified);
    return item;
}

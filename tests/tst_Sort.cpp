/*
 * Checks the order in which the savegame list sorts, along with what that order rests on: reading
 * a date text back into seconds, comparing numbers, and the list model itself. The window tests
 * write files with chosen names, sizes and times, open the main window, click column headers and
 * compare the texts that the rows then show. Other tests call the model or the conversion
 * functions directly, without the main window. The locale is global and decides both text order
 * and date format, so a test that needs another one sets it before anything is listed or read, and
 * cleanup() puts the C locale back.
 */
#include "core/EditionProfile.h"
#include "gui/FormMain.h"
#include "core/platform/AppContext.h"
#include "tests/support/MainWindowProbe.h"
#include "gui/UnitListRows.h"
#include "tests/support/FileTools.h"
#include "tests/support/SaveFolderBuilder.h"
#include "tests/support/TempHome.h"
#include "core/UnitOptions.h"
#include "core/UnitDateText.h"
#include "gui/UnitSaveListModel.h"
#include "core/UnitSortKeys.h"

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTimeZone>
#include <QTreeView>
#include <QtTest>

#include <algorithm>

namespace {
// Works on its own copy, so the caller's list keeps its order. It stands for the opposite sort
// direction, which is exact only while no two rows tie.
QStringList Reversed(QStringList texts)
{
    std::reverse(texts.begin(), texts.end());
    return texts;
}

// The clock reading as whole seconds since 1970, no time zone involved.
qint64 Clock(QDate date, QTime time)
{
    // UTC has no daylight saving, so each reading maps to exactly one second: 1970-01-01 00:00:01
    // gives 1 and 1969-12-31 23:59:59 gives -1.
    return QDateTime(date, time, QTimeZone::utc()).toSecsSinceEpoch();
}

// What the Date column shows for that clock reading.
QString Shown(const QLocale &locale, QDate date, QTime time)
{
    return DateTimeText(QDateTime(date, time, QTimeZone::utc()), locale, DateTimeFormat(locale));
}

// Fills in nothing but the file name, which is enough for a sort by the file column.
TSaveRow RowOf(const QString &caption)
{
    TSaveRow row;
    row.Entry.FileName = caption;
    return row;
}
} // namespace

// A test that needs savegames on disk keeps its folder builder as a local variable. The builder is
// therefore gone when cleanup() runs, while home and window live in the members.
class tst_Sort : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void clicksAlternate_data();
    void clicksAlternate();
    void eachColumnKeepsItsDirection();
    void refreshKeepsDirections();
    void sortingKeepsMarksSelectionAndPreviousItem();
    void sortingMovesTheRowsInOneChange();
    void edition1Columns();
    void datesBefore1970SortLast();
    void dateColumnReadsChangedText_data();
    void dateColumnReadsChangedText();
    void textSortFollowsTheLocale_data();
    void textSortFollowsTheLocale();
    void textSortIsCaseSensitive_data();
    void textSortIsCaseSensitive();
    void modelKeepsItsContract();
    void textToUnixSeconds_data();
    void textToUnixSeconds();
    void everyLocaleReadsItsOwnText();
    void compareReals_data();
    void compareReals();

private:
    // The returned view belongs to fWindow, so the pointer is good until cleanup().
    QTreeView *Open(const TEditionProfile &profile);
    // Five savegames whose name, size and date orders all differ.
    void AddMixedSaves(TSaveFolderBuilder &saves);

    // Reverse order of destruction takes the tester first, then the window whose model it watches,
    // then the home.
    std::unique_ptr<TTempHome> fHome;
    std::unique_ptr<TEcranMain> fWindow;
    std::unique_ptr<QAbstractItemModelTester> fModelTester;
};

void tst_Sort::init()
{
    fHome = std::make_unique<TTempHome>();
    fHome->InstallNoPreview();
    AppOptions = TOptions();
    // The expected texts depend on this locale, such as "09.08.2020 07:00:00" for a date.
    SetAppLocale(QLocale(QLocale::German, QLocale::Germany));
}

void tst_Sort::cleanup()
{
    fModelTester.reset();
    fWindow.reset();
    fHome.reset();
    SetAppLocale(QLocale::c());
    // Comes after the window is destroyed and fails the test if a dialog or some other top-level
    // widget has been left behind.
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

QTreeView *tst_Sort::Open(const TEditionProfile &profile)
{
    fWindow = ShowMainWindow(profile);
    // Whatever a test does to the list, its model keeps the contract that views rely on.
    fModelTester = std::make_unique<QAbstractItemModelTester>(SaveList(fWindow.get())->model(),
                                                              QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Ends the program because QVERIFY cannot be used here: on failure it returns without a value,
    // and this function has to return a view.
    if (!QTest::qWaitForWindowExposed(fWindow.get()))
        qFatal("the main window was not shown");
    return SaveList(fWindow.get());
}

// Gives three different orders: a b c d e by name, d c e a b by size, c d e b a from newest to
// oldest. The files are written in yet another order, b d a e c. Sizes of 1,000 and 1,040 bytes
// show the same text, so sorting by what is displayed could not tell c from e.
void tst_Sort::AddMixedSaves(TSaveFolderBuilder &saves)
{
    saves.AddFile("b.sav", 10'000, QDateTime(QDate(2021, 6, 1), QTime(10, 0)));      // 10,0 KB
    saves.AddFile("d.sav", 999, QDateTime(QDate(2023, 1, 15), QTime(8, 30)));        // 999 Bytes
    saves.AddFile("a.sav", 9'000, QDateTime(QDate(2019, 3, 3), QTime(18, 45, 10)));  // 9,0 KB
    saves.AddFile("e.sav", 1'040, QDateTime(QDate(2022, 11, 30), QTime(0, 0)));      // 1,0 KB, shown without time
    saves.AddFile("c.sav", 1'000, QDateTime(QDate(2024, 2, 29), QTime(23, 59, 59))); // 1,0 KB
}

void tst_Sort::clicksAlternate_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QStringList>("firstClick");
    // The first click on a column has a fixed direction of its own: names ascending, sizes from
    // the smallest, dates from the newest.
    QTest::newRow("File: ascending") << 0 << QStringList({"a.sav", "b.sav", "c.sav", "d.sav", "e.sav"});
    // By bytes: as text "1,0 KB" < "10,0 KB" < "9,0 KB" < "999 Bytes", and c and e would tie.
    QTest::newRow("Size: by byte count") << 1 << QStringList({"d.sav", "c.sav", "e.sav", "a.sav", "b.sav"});
    QTest::newRow("Date: newest first") << 2 << QStringList({"c.sav", "d.sav", "e.sav", "b.sav", "a.sav"});
}

void tst_Sort::clicksAlternate()
{
    QFETCH(int, column);
    QFETCH(QStringList, firstClick);
    TSaveFolderBuilder saves(fHome->DetectedSaveDir(2));
    AddMixedSaves(saves);
    QTreeView *list = Open(Edition2Profile());

    // Read before the first click, to show at the end that sorting did not resize a column.
    const QList<int> widths = {list->columnWidth(0), list->columnWidth(1), list->columnWidth(2)};

    ClickHeader(list, column);
    QCOMPARE(ColumnTexts(list, 0), firstClick);
    ClickHeader(list, column);
    QCOMPARE(ColumnTexts(list, 0), Reversed(firstClick));
    // A third click returns to the first order, so the direction really alternates and does not
    // stay reversed.
    ClickHeader(list, column);
    QCOMPARE(ColumnTexts(list, 0), firstClick);
    QVERIFY(!list->header()->isSortIndicatorShown());
    QCOMPARE(QList<int>({list->columnWidth(0), list->columnWidth(1), list->columnWidth(2)}), widths);
}

void tst_Sort::eachColumnKeepsItsDirection()
{
    TSaveFolderBuilder saves(fHome->DetectedSaveDir(2));
    AddMixedSaves(saves);
    QTreeView *list = Open(Edition2Profile());
    const QStringList byName = {"a.sav", "b.sav", "c.sav", "d.sav", "e.sav"};

    ClickHeader(list, 0);
    QCOMPARE(ColumnTexts(list, 0), byName);
    ClickHeader(list, 2);
    QCOMPARE(ColumnTexts(list, 0), QStringList({"c.sav", "d.sav", "e.sav", "b.sav", "a.sav"}));
    // The click on the date column in between has not reset the file column: its second click
    // sorts descending, just as if the two had followed each other.
    ClickHeader(list, 0);
    QCOMPARE(ColumnTexts(list, 0), Reversed(byName));
}

void tst_Sort::refreshKeepsDirections()
{
    TSaveFolderBuilder saves(fHome->DetectedSaveDir(2));
    AddMixedSaves(saves);
    QTreeView *list = Open(Edition2Profile());
    auto *refresh = fWindow->findChild<QPushButton *>("ButtonRefresh");
    // Taken from the list as it opens, because the order in which a folder returns its files is
    // not fixed.
    const QStringList folderOrder = ColumnTexts(list, 0);
    const QStringList newestFirst = {"c.sav", "d.sav", "e.sav", "b.sav", "a.sav"};

    // Newest and oldest first cannot both be the folder's order, so one of the
    // two refreshes below shows the rows going back.
    ClickHeader(list, 2);
    QCOMPARE(ColumnTexts(list, 0), newestFirst);
    QTest::mouseClick(refresh, Qt::LeftButton);
    QCOMPARE(ColumnTexts(list, 0), folderOrder);
    // The refresh has put the rows back in folder order but kept the column's direction, so this
    // click shows the oldest first and not the newest again.
    ClickHeader(list, 2);
    QCOMPARE(ColumnTexts(list, 0), Reversed(newestFirst));
    QTest::mouseClick(refresh, Qt::LeftButton);
    QCOMPARE(ColumnTexts(list, 0), folderOrder);
    ClickHeader(list, 2);
    QCOMPARE(ColumnTexts(list, 0), newestFirst);
}

void tst_Sort::sortingKeepsMarksSelectionAndPreviousItem()
{
    TSaveFolderBuilder saves(fHome->DetectedSaveDir(2));
    AddMixedSaves(saves);
    saves.AddScreenshot("e.bmp", Qt::red, QSize(8, 8));
    QTreeView *list = Open(Edition2Profile());
    const auto *preview = fWindow->findChild<QLabel *>("img1");
    // Looks the row up at the moment of the call, because each sort moves the savegames. A name
    // that is not listed gives -1.
    auto row = [list](const QString &name) { return FindRows(list, name).value(0, -1); };

    SetMark(list, row("b.sav"), Qt::Checked);
    SetMark(list, row("d.sav"), Qt::Checked);
    SetCurrentRow(list, row("e.sav")); // check-on-select marks it too, and shows its screenshot
    QCOMPARE(preview->pixmap().toImage().pixelColor(0, 0), QColor(Qt::red));
    // A row index that must stay the same through the sorts, even though the savegame at that
    // index changes. Marks, selection and current row, in contrast, travel with their savegame.
    const int previousItem = fWindow->PreviousItem();
    // The cache key changes when a pixmap is loaded or set anew, even with equal pixels, so an
    // equal key shows that sorting did not touch the preview.
    const qint64 picture = preview->pixmap().cacheKey();

    QStringList previous; // each sort after the first moves the rows
    // Gives c d e b a, then a b c d e, then d c e a b, then e d c b a. File comes twice so that
    // its second turn sorts descending.
    for (const int column : {2, 0, 1, 0}) {
        ClickHeader(list, column);
        // Passes trivially in the first round, where previous is still empty. Later it shows that
        // the rows did move, without which the checks below would prove little.
        QVERIFY(ColumnTexts(list, 0) != previous);
        previous = ColumnTexts(list, 0);
        QStringList marked = CheckedCaptions(list);
        // The captions arrive in row order, which differs from sort to sort, so they are sorted
        // before comparing.
        marked.sort();
        QCOMPARE(marked, QStringList({"b.sav", "d.sav", "e.sav"}));
        QCOMPARE(CurrentRow(list), row("e.sav"));
        QCOMPARE(SelectedRows(list), QList<int>({row("e.sav")}));
        QCOMPARE(fWindow->PreviousItem(), previousItem);
        QCOMPARE(preview->pixmap().cacheKey(), picture);
    }
}

// The rows move as one change of the list's layout: nothing is listed anew.
void tst_Sort::sortingMovesTheRowsInOneChange()
{
    TSaveFolderBuilder saves(fHome->DetectedSaveDir(2));
    AddMixedSaves(saves);
    QTreeView *list = Open(Edition2Profile());
    // The three spies start after the window has opened, so the signals of the first listing are
    // not counted.
    QSignalSpy layouts(list->model(), &QAbstractItemModel::layoutChanged);
    QSignalSpy resets(list->model(), &QAbstractItemModel::modelReset);
    QSignalSpy changes(list->model(), &QAbstractItemModel::dataChanged);
    for (const int column : {0, 1, 2})
        ClickHeader(list, column);
    // One layout change for each click. A reset would make the view drop its selection and current
    // row, and dataChanged would claim that cell contents differ.
    QCOMPARE(layouts.count(), 3);
    QCOMPARE(resets.count(), 0);
    QCOMPARE(changes.count(), 0);
}

void tst_Sort::edition1Columns()
{
    TSaveFolderBuilder saves(fHome->DetectedSaveDir(1));
    saves.AddFile("0001 - Zulu.TheCorvaneSave", 5'000, QDateTime(QDate(2020, 1, 1), QTime(12, 0)));
    saves.AddFile("0002 - Mike.TheCorvaneSave", 999, QDateTime(QDate(2022, 1, 1), QTime(12, 0)));
    saves.AddFile("0003 - alpha.TheCorvaneSave", 20'000, QDateTime(QDate(2021, 1, 1), QTime(12, 0)));
    QTreeView *list = Open(Edition1Profile());
    // The first four characters identify each file, which keeps the expected lists short.
    auto numbers = [list] {
        QStringList texts = ColumnTexts(list, 0);
        for (QString &text : texts)
            text.truncate(4);
        return texts;
    };

    // Edition 1 has one column more than edition 2: the name sits at 1, which moves size to 2 and
    // date to 3.
    ClickHeader(list, 3);
    QCOMPARE(numbers(), QStringList({"0002", "0003", "0001"}));
    ClickHeader(list, 1);
    // The German locale puts "alpha" before "Mike". By code point the small letter would come
    // after both capitals.
    QCOMPARE(ColumnTexts(list, 1), QStringList({"alpha", "Mike", "Zulu"}));
    ClickHeader(list, 2);
    QCOMPARE(numbers(), QStringList({"0002", "0001", "0003"}));
    // Second click on the date column, so the oldest comes first, despite the sorts by name and
    // size in between.
    ClickHeader(list, 3);
    QCOMPARE(numbers(), QStringList({"0001", "0003", "0002"}));
}

void tst_Sort::datesBefore1970SortLast()
{
    TSaveFolderBuilder saves(fHome->DetectedSaveDir(2));
    // Kept in a variable because the time is compared again below with what the file system
    // stored.
    const QDateTime y1960(QDate(1960, 5, 1), QTime(10, 0));
    saves.AddFile("old.sav", 10, y1960);
    saves.AddFile("eve.sav", 10, QDateTime(QDate(1969, 12, 31), QTime(23, 59, 59)));
    saves.AddFile("new.sav", 10, QDateTime(QDate(2020, 8, 9), QTime(7, 0)));
    saves.AddFile("dawn.sav", 10, QDateTime(QDate(1970, 1, 1), QTime(0, 0, 1)));
    // Checks that the file system can hold a time before 1970. If it could not, the order tested
    // below would say nothing about such dates.
    QCOMPARE(QFileInfo(saves.Path("old.sav")).lastModified(), y1960);
    QTreeView *list = Open(Edition2Profile());

    ClickHeader(list, 2);
    // Times before 1970 count as negative seconds and so sort after the later ones: dawn is 1, eve
    // is -1 and old lies far below both.
    QCOMPARE(ColumnTexts(list, 0), QStringList({"new.sav", "dawn.sav", "eve.sav", "old.sav"}));
    QCOMPARE(ColumnTexts(list, 2),
             QStringList({"09.08.2020 07:00:00", "01.01.1970 00:00:01", "31.12.1969 23:59:59", "01.05.1960 10:00:00"}));
    ClickHeader(list, 2);
    QCOMPARE(ColumnTexts(list, 0), QStringList({"old.sav", "eve.sav", "dawn.sav", "new.sav"}));
}

void tst_Sort::dateColumnReadsChangedText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("newestFirst");
    // One second either side of 1970-01-01 00:00:00, where an unreadable date belongs.
    const QStringList unreadable = {"new.sav", "dawn.sav", "changed.sav", "eve.sav"};
    QTest::newRow("a word") << "garbage" << unreadable;
    QTest::newRow("one separator") << "1.2" << unreadable;
    QTest::newRow("empty") << "" << unreadable;
    // The text has the right form but names a day that does not exist, so it ranks as unreadable
    // and is not moved on into March.
    QTest::newRow("no such day") << "31.02.2024 10:00:00" << unreadable;
    // A date without a time is readable. Being well before 1970, it falls behind eve.sav and does
    // not land at zero like the unreadable texts.
    QTest::newRow("another date") << "01.01.1965" << QStringList({"new.sav", "dawn.sav", "eve.sav", "changed.sav"});
    // The year may come first even though German dates start with the day: 2001 sorts between 2020
    // and 1970.
    QTest::newRow("year first") << "2001.07.08 09:10:11"
                                << QStringList({"new.sav", "changed.sav", "dawn.sav", "eve.sav"});
}

void tst_Sort::dateColumnReadsChangedText()
{
    QFETCH(QString, text);
    QFETCH(QStringList, newestFirst);
    TSaveFolderBuilder saves(fHome->DetectedSaveDir(2));
    saves.AddFile("eve.sav", 10, QDateTime(QDate(1969, 12, 31), QTime(23, 59, 59)));
    saves.AddFile("new.sav", 10, QDateTime(QDate(2020, 8, 9), QTime(7, 0)));
    // The file's own time is the newest of the four, so it leads the first sort, and any later use
    // of that time would show up as a wrong place.
    saves.AddFile("changed.sav", 10, QDateTime(QDate(2030, 1, 1), QTime(12, 0)));
    saves.AddFile("dawn.sav", 10, QDateTime(QDate(1970, 1, 1), QTime(0, 0, 1)));
    QTreeView *list = Open(Edition2Profile());

    ClickHeader(list, 2);
    QCOMPARE(ColumnTexts(list, 0).value(0), "changed.sav");

    // The next sort goes by the text the cell shows now, not by the file's time
    // nor by what the previous sort read.
    const int changed = FindRows(list, "changed.sav").value(0);
    // Changes the text of the date cell alone; the file and its time stay as they are.
    list->model()->setData(list->model()->index(changed, 2), text);
    ClickHeader(list, 2);
    // This is the column's second click, which sorts from the oldest, while the data rows are
    // written newest first.
    QCOMPARE(ColumnTexts(list, 0), Reversed(newestFirst));
}

void tst_Sort::textSortFollowsTheLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QStringList>("ascending");
    // The accent hardly counts in these locales: é ranks with e, so the second letter decides and
    // "élan" falls between "eagle" and "emu".
    const QStringList accentsNearTheirLetter = {"eagle.sav", "élan.sav", "emu.sav", "fox.sav", "zebra.sav"};
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << accentsNearTheirLetter;
    QTest::newRow("French") << QLocale(QLocale::French, QLocale::France) << accentsNearTheirLetter;
    // The letter é has code point 233 and z has 122, so "élan" goes behind "zebra".
    QTest::newRow("C: by code point") << QLocale::c()
                                      << QStringList({"eagle.sav", "emu.sav", "fox.sav", "zebra.sav", "élan.sav"});
}

void tst_Sort::textSortFollowsTheLocale()
{
    QFETCH(QLocale, locale);
    QFETCH(QStringList, ascending);
    // Replaces the German locale from init(), and does so before the window is opened and the rows
    // are sorted.
    SetAppLocale(locale);
    TSaveFolderBuilder saves(fHome->DetectedSaveDir(2));
    for (const char *name : {"zebra.sav", "élan.sav", "fox.sav", "eagle.sav", "emu.sav"})
        saves.AddFile(name, 10);
    QTreeView *list = Open(Edition2Profile());

    ClickHeader(list, 0);
    QCOMPARE(ColumnTexts(list, 0), ascending);
    ClickHeader(list, 0);
    QCOMPARE(ColumnTexts(list, 0), Reversed(ascending));
}

void tst_Sort::textSortIsCaseSensitive_data()
{
    // Names that differ only in case must not compare equal: whatever order they
    // come in, they leave the sort in one order.
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("lower case listed first") << QStringList({"save.sav", "Save.sav", "SAVE.sav"});
    QTest::newRow("upper case listed first") << QStringList({"SAVE.sav", "Save.sav", "save.sav"});
    QTest::newRow("mixed") << QStringList({"Save.sav", "SAVE.sav", "save.sav"});
}

void tst_Sort::textSortIsCaseSensitive()
{
    QFETCH(QStringList, rows);
    // The model is used without a window, which lets the test decide the order in which the rows
    // are listed.
    TSaveListModel list;
    list.SetColumns({"File", "Size", "Date"}, {lcFile, lcSize, lcDate});
    QList<TSaveRow> listed;
    for (const QString &name : rows)
        listed << RowOf(name);
    list.SetRows(listed);

    // The first sort of a new model by the file column is ascending, as with a first click on the
    // header.
    list.SortSaveList(0);
    QStringList sorted;
    for (int i = 0; i < list.rowCount(); ++i)
        sorted << list.Text(i, 0);
    // One expected order for the three inputs. If names differing in case compared equal, a stable
    // sort would hand back each input unchanged.
    QCOMPARE(sorted, QStringList({"save.sav", "Save.sav", "SAVE.sav"}));
}

// The model of a list, driven through all it does with a view on it, passes Qt's own
// checks of what views rely on: indexes, roles, signals, and the rows a sort moves.
void tst_Sort::modelKeepsItsContract()
{
    TSaveListModel list;
    // Attached while the model is still empty, so it follows the setting of columns and rows as
    // well as the changes after that.
    QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QTreeView view;
    view.setModel(&list);
    list.SetColumns({"File", "Name", "Size", "Date", "Note"}, {lcFile, lcName, lcSize, lcDate, lcNote});
    const QDateTime when(QDate(2024, 3, 5), QTime(17, 4, 9));
    QList<TSaveRow> rows;
    // Size and days differ from row to row, so no sort by size or date has to settle a tie.
    for (const auto &[name, size, days] : {std::tuple{"0002 - b.TheCorvaneSave", 5, 3}, std::tuple{"0001 - c.x", 7, 1},
                                           std::tuple{"0003 - a.x", 6, 2}}) {
        TSaveRow row;
        row.Entry = {name, quint64(size), when.addDays(days)};
        row.Note = QString::number(size);
        // Makes the row of 7 bytes, listed at place 1, the one without a box for the user.
        row.Checkable = size != 7;
        rows << row;
    }
    list.SetRows(rows);
    // The name column shows the part between " - " and the extension: "0002 - b.TheCorvaneSave"
    // becomes "b".
    QCOMPARE(list.Text(0, 1), "b");
    QCOMPARE(list.Text(0, 2), "5 Bytes");
    QCOMPARE(list.Text(0, 3), Shown(AppLocale(), when.date().addDays(3), when.time()));
    QCOMPARE(list.Text(0, 4), "5");
    QCOMPARE(list.index(1, 0).flags() & Qt::ItemIsUserCheckable, Qt::NoItemFlags);

    // Puts the current index on "0003 - a.x". The loop below checks that it still points to that
    // savegame after each sort.
    view.setCurrentIndex(list.index(2, 0));
    SetMark(&view, 0, Qt::Checked);
    // Both ends are included. Row 0, marked just before, loses its mark, and rows 1 and 2 gain
    // one. Row 1 is among them although it offers the user no box, which is why "0001 - c.x" is
    // expected below.
    list.SetMarks(0, 2, TMarkChange::Invert);
    QVERIFY(list.setData(list.index(2, 4), "edited"));
    // Date comes twice, so one column is also sorted in its second direction.
    for (const int column : {0, 1, 2, 3, 4, 3}) {
        list.SortSaveList(column);
        QCOMPARE(list.Row(view.currentIndex().row()).Entry.FileName, "0003 - a.x");
    }
    // The checked rows, top row first, as savegames and as their places in the listing.
    const QList<int> listings = list.CheckedListings();
    const QList<TSaveEntry> entries = list.CheckedEntries();
    QCOMPARE(entries.size(), 2);
    QCOMPARE(listings.size(), 2);
    // The listings are places in the rows as given to SetRows(), not the rows shown after sorting,
    // so they index the original list.
    for (int i = 0; i < 2; ++i)
        QCOMPARE(entries.at(i).FileName, rows.at(listings.at(i)).Entry.FileName);
    QCOMPARE(Sorted({entries.at(0).FileName, entries.at(1).FileName}), QStringList({"0001 - c.x", "0003 - a.x"}));

    // Replaces a filled list with a shorter one and then an empty one while the view is attached
    // and has a current index, so the tester also follows the removal of rows.
    list.SetRows(rows.mid(1));
    QCOMPARE(list.rowCount(), 2);
    list.SetRows({});
    QCOMPARE(list.rowCount(), 0);
}

void tst_Sort::textToUnixSeconds_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<qint64>("seconds");

    const QDate march5(2024, 3, 5);
    const QTime afternoon(17, 4, 9);
    const QLocale german(QLocale::German, QLocale::Germany);
    const QLocale american(QLocale::English, QLocale::UnitedStates);
    const QList<QPair<const char *, QLocale>> locales = {{"C", QLocale::c()}, {"German", german}, {"US", american}};
    // Whatever the Date column shows reads back as the second it was made from.
    for (const auto &[name, locale] : locales) {
        // The same five times are used for each locale. Midnight matters because its text leaves
        // the time out, and a day above 12 because day and month cannot be swapped there without
        // failing.
        const QList<QPair<const char *, QDateTime>> shown = {
            {"afternoon", QDateTime(march5, afternoon)},
            {"morning, day above 12", QDateTime(QDate(2001, 12, 31), QTime(8, 9, 10))},
            {"midnight, date alone", QDateTime(march5, QTime(0, 0))},
            {"before 1970", QDateTime(QDate(1960, 5, 1), QTime(10, 0))},
            {"one second before 1970", QDateTime(QDate(1969, 12, 31), QTime(23, 59, 59))},
        };
        for (const auto &[what, when] : shown)
            QTest::addRow("%s: %s shown", name, what)
                << locale << Shown(locale, when.date(), when.time()) << true << Clock(when.date(), when.time());
    }

    // From here on the texts are written by hand, so they do not depend on DateTimeText()
    // producing the right input.
    QTest::newRow("German: as shown") << german << "05.03.2024 17:04:09" << true << Clock(march5, afternoon);
    QTest::newRow("German: year first") << german << "2024.03.05 17:04:09" << true << Clock(march5, afternoon);
    QTest::newRow("German: year first, date alone") << german << "2024.03.05" << true << Clock(march5, QTime(0, 0));
    QTest::newRow("US: as shown") << american << "3/5/2024 5:04:09 PM" << true << Clock(march5, afternoon);
    QTest::newRow("US: year first") << american << "2024/03/05 5:04:09 PM" << true << Clock(march5, afternoon);
    QTest::newRow("US: year first, date alone") << american << "2024/03/05" << true << Clock(march5, QTime(0, 0));
    // A fixed number as a check on Clock(): 3,532 days before 1970 are 305,164,800 seconds, less
    // the 36,000 seconds of ten hours.
    QTest::newRow("German: before 1970 is negative") << german << "01.05.1960 10:00:00" << true << qint64(-305'128'800);

    // The rows with false expect 0 seconds as well, the value a refused text must leave behind. A
    // date needs both of its separators, so a day and month alone are refused.
    QTest::newRow("German: one separator") << german << "05.03 17:04:09" << false << qint64(0);
    QTest::newRow("German: 1.2") << german << "1.2" << false << qint64(0);
    // The slash is right for the US locale and refused in the German one, which separates with
    // dots.
    QTest::newRow("German: other separator") << german << "05/03/2024 17:04:09" << false << qint64(0);
    QTest::newRow("US: one separator") << american << "3/5 5:04:09 PM" << false << qint64(0);
    QTest::newRow("C: one separator") << QLocale::c() << "5 March" << false << qint64(0);
    QTest::newRow("German: a word") << german << "gestern" << false << qint64(0);
    QTest::newRow("US: a word") << american << "yesterday" << false << qint64(0);
    QTest::newRow("C: words") << QLocale::c() << "not a date" << false << qint64(0);
    QTest::newRow("German: letters between separators") << german << "a.b.c" << false << qint64(0);
    QTest::newRow("German: no such day") << german << "31.02.2024 10:00:00" << false << qint64(0);
    QTest::newRow("German: empty") << german << "" << false << qint64(0);
    // AM/PM words that Qt's own parser once read past.
    const QLocale ewe(QLocale::Ewe, QLocale::Ghana);
    // This locale writes its word for the time of day in front of the hour, so the reader cannot
    // count on finding it at the end.
    QTest::newRow("Ewe: as shown") << ewe << "3/5/2024 ŊDI ga 9:07:03" << true << Clock(march5, QTime(9, 7, 3));
    QTest::newRow("Ewe: cut in the word") << ewe << "3/5/2024 Ŋ" << false << qint64(0);
}

void tst_Sort::textToUnixSeconds()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QFETCH(qint64, seconds);
    // The conversion takes no locale argument and goes by the application's, so it has to be set
    // before the call.
    SetAppLocale(locale);

    qint64 result = 12345; // a refused text must leave 0, not what was there
    QCOMPARE(TryTextToUnixSeconds(text, &result), accepted);
    QCOMPARE(result, seconds);
}

// Every locale's Date text, with its own digits, names and AM/PM words, reads back
// to the second it shows; the texts that once made Qt's parser read out of bounds too.
void tst_Sort::everyLocaleReadsItsOwnText()
{
    // The times cover both halves of the day, the hours 12 and 0 that a twelve-hour clock both
    // writes as 12, midnight shown without a time, and a date before 1970. The last is second
    // 2,147,483,648, one more than a signed 32-bit number can hold.
    const QList<QDateTime> shown = {
        QDateTime(QDate(2024, 3, 5), QTime(9, 7, 3)),   QDateTime(QDate(2001, 12, 31), QTime(23, 59, 59)),
        QDateTime(QDate(2011, 5, 20), QTime(12, 0, 1)), QDateTime(QDate(2026, 11, 9), QTime(0, 30, 0)),
        QDateTime(QDate(2010, 1, 2), QTime(0, 0)),      QDateTime(QDate(1969, 12, 31), QTime(13, 1, 2)),
        QDateTime(QDate(2038, 1, 19), QTime(3, 14, 8)),
    };
    // Failures are collected and reported together, so one run shows which locales are affected
    // and does not stop at the first.
    QStringList failures;
    const QList<QLocale> locales =
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    // Guards against a Qt with little locale data, where the loop would pass after trying hardly
    // anything.
    QVERIFY(locales.size() > 300);
    for (const QLocale &locale : locales) {
        // Needed for reading the text back; DateTimeText() is given its locale directly.
        SetAppLocale(locale);
        const TDateTimeFormat format = DateTimeFormat(locale);
        for (const QDateTime &when : shown) {
            const QString text = DateTimeText(when, locale, format);
            qint64 seconds = 0;
            // A text fails when it is refused and also when it is accepted with another second,
            // for example with morning and afternoon mixed up.
            if (!TryTextToUnixSeconds(text, &seconds) || seconds != Clock(when.date(), when.time()))
                failures << locale.name() + ": \"" + text + "\"";
        }
    }
    // The message gives the full count but at most 20 of the texts, which keeps it readable if
    // many locales fail.
    QVERIFY2(failures.isEmpty(), qPrintable(QString::number(failures.size()) + " texts do not read back, such as " +
                                            failures.mid(0, 20).join(", ")));
}

void tst_Sort::compareReals_data()
{
    QTest::addColumn<double>("first");
    QTest::addColumn<double>("second");
    QTest::addColumn<int>("result");
    // The sign is the reverse of the usual comparison: 1 means that the second number is greater,
    // -1 that it is smaller.
    QTest::newRow("second greater") << 1.0 << 2.0 << 1;
    QTest::newRow("second smaller") << 2.0 << 1.0 << -1;
    QTest::newRow("equal") << 2.5 << 2.5 << 0;
    QTest::newRow("negative, second greater") << -305128800.0 << 0.0 << 1;
    QTest::newRow("negative, second smaller") << 0.0 << -1.0 << -1;
    // The two zeros have different bits but are equal as numbers, so the result has to be 0.
    QTest::newRow("zero and minus zero") << 0.0 << -0.0 << 0;
    // At this size neighbouring values of a 32-bit float lie 256 apart, so comparing in that type
    // would call the two equal. A double keeps the single second.
    QTest::newRow("one second apart in 2100") << 4102444800.0 << 4102444801.0 << 1;
}

void tst_Sort::compareReals()
{
    QFETCH(double, first);
    QFETCH(double, second);
    QFETCH(int, result);
    QCOMPARE(CompareReals(first, second), result);
}

QTEST_MAIN(tst_Sort)
#include "tst_Sort.moc"

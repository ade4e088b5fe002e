/*
 * Drives the real main window with clicks and key presses in its savegame list, then checks the
 * marks, the selected total, the buttons, the picture and the row index in PreviousItem(). A test
 * writes its savegames into a temporary home, opens the window on them, acts, and compares
 * State(), read from the widgets, with StateOf(), worked out from the expected rows and the sizes
 * on disk. The savegames have to exist before Open() so that the first listing finds them.
 * Application options and locale are global, so init() sets them and cleanup() takes the window
 * down before the folders it shows.
 */
#include "core/EditionProfile.h"
#include "gui/FormMain.h"
#include "core/platform/AppContext.h"
#include "core/platform/LongPath.h"
#include "tests/support/DialogAnswerer.h"
#include "tests/support/FileTools.h"
#include "tests/support/MainWindowProbe.h"
#include "tests/support/NamedPipe.h"
#include "tests/support/SaveFolderBuilder.h"
#include "tests/support/TempHome.h"
#include "tests/support/WindowTools.h"
#include "core/UnitOptions.h"
#include "core/UnitSizeText.h"

#include <QAbstractItemModelTester>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>
#include <QtTest>

#include <algorithm>
#include <filesystem>
#include <optional>

namespace {
// The tests count on rows 0 to 9. Ten also keeps the hues of ColourOf() apart and the number in a
// file name at two digits.
const int SaveCount = 10;

// Gives each savegame number from 1 to 10 a hue of its own, 36 degrees apart, so a picture can be
// traced back to its savegame: 3 gives hue 108, 7 gives 252.
QColor ColourOf(int number)
{
    // The product is taken first, then the remainder, which keeps the hue within 0 to 359: for 10
    // it is 360 % 360 = 0.
    return QColor::fromHsv(number * 36 % 360, 220, 200);
}

// Both ends are included: Span(2, 4) gives 2, 3, 4, and Span(5, 5) gives the one row 5. A first
// above last gives an empty list.
QList<int> Span(int first, int last)
{
    QList<int> rows;
    for (int i = first; i <= last; ++i)
        rows << i;
    return rows;
}
} // namespace

// Qt Test runs init() before and cleanup() after each test function, and again for each row that a
// matching _data() function supplies, so no window, folder or mark carries over from one case to
// the next.
class tst_Selection : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void refreshClearsMarks();
    void boxClickTogglesMark();
    void spaceTogglesCurrentRow_data();
    void spaceTogglesCurrentRow();
    void shiftSpaceChecksRange();
    void shiftClickOnBox_data();
    void shiftClickOnBox();
    void shiftClickOnText_data();
    void shiftClickOnText();
    void checkOnSelectByMouse();
    void checkOnSelectByKeyboard();
    void checkOnSelectOff();
    void selectButtons_data();
    void selectButtons();
    void selectButtonsThatChangeNoMark_data();
    void selectButtonsThatChangeNoMark();
    void selectButtonsChangeTheListOnce();
    void totalFollowsTheDisk_data();
    void totalFollowsTheDisk();
    void previewFollowsSelection();
    void brokenScreenshotIsReported_data();
    void brokenScreenshotIsReported();
    void edition1SelectsWithoutPreview();

private:
    // Ten savegames of distinct sizes (100 bytes times a power of two, so every set of
    // rows has a total of its own); in edition 2 each but Save_10 has a screenshot in
    // a colour of its own.
    void MakeSaves(int edition);
    // Needs MakeSaves() first. Returns false when the window does not appear in time, so callers
    // wrap it in QVERIFY.
    bool Open(const TEditionProfile &profile);

    // The three lookups below search fWindow on each call, so they work only between Open() and
    // cleanup().
    QTreeView *List() const { return SaveList(fWindow.get()); }
    // Null in edition 1, whose window has no such label.
    QLabel *Preview() const { return fWindow->findChild<QLabel *>("img1"); }
    QPushButton *Button(const QString &name) const { return fWindow->findChild<QPushButton *>(name); }
    // Returns -1 when no row has that caption. Tests use it where they need a certain savegame,
    // because the listing order comes from the folder.
    int RowOf(const QString &caption) const;
    QString Caption(int row) const { return CellText(List(), row); }

    void ClickBox(int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void ClickRow(int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier, int column = 0);
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

    // The checked rows, the selected total and the operation buttons, as one line.
    QString State() const;
    // What State() reads when exactly these rows are checked, the sizes taken from the disk.
    QString StateOf(const QList<int> &checked) const;
    QString StateOfCaptions(const QStringList &checked) const;
    // The picture in img1: "nopreview", or the colour of a fixture screenshot.
    QString ShownPicture() const;
    // What img1 shows once the row is selected.
    QString PictureOf(int row) const;

    // Members are destroyed in reverse order of declaration: tester, window, savegames, home.
    // cleanup() keeps the same order, so keep this sequence when adding a member.
    std::unique_ptr<TTempHome> fHome;
    std::unique_ptr<TSaveFolderBuilder> fSaves;
    std::unique_ptr<TEcranMain> fWindow;
    std::unique_ptr<QAbstractItemModelTester> fModelTester;
};

void tst_Selection::init()
{
    fHome = std::make_unique<TTempHome>();
    fHome->InstallNoPreview();
    // Tests switch isCheckOnSelect off in this global object. Fresh options bring back the
    // default, which tests such as checkOnSelectByMouse() rely on to have a selected row marked.
    AppOptions = TOptions();
    // A fixed locale keeps the size texts the same whatever the machine is set to.
    SetAppLocale(QLocale(QLocale::German, QLocale::Germany));
}

void tst_Selection::cleanup()
{
    // The tester watches the model of the list inside fWindow, so it goes before the window, and
    // the window goes before the folder and the home it was opened on.
    fModelTester.reset();
    fWindow.reset();
    fSaves.reset();
    fHome.reset();
    SetAppLocale(QLocale::c());
    // Has to follow fWindow.reset(), or the main window itself would still be there.
    VerifyNoWindowShown();
}

// Writes into the folder where the given edition's savegames are detected. Edition 1 names carry a
// second part after " - " and get no screenshots; edition 2 gets a .sav and, except for the last,
// a .bmp of the same stem.
void tst_Selection::MakeSaves(int edition)
{
    fSaves = std::make_unique<TSaveFolderBuilder>(fHome->DetectedSaveDir(edition));
    for (int number = 1; number <= SaveCount; ++number) {
        // The zero padding makes Save_01 to Save_10, so name order equals number order and
        // PictureOf() can cut the number out at a fixed place.
        const QString stem = QStringLiteral("Save_%1").arg(number, 2, 10, QLatin1Char('0'));
        if (edition == 1) {
            fSaves->AddFile(stem + " - Camp.TheCorvaneSave", 100LL << (number - 1));
            continue;
        }
        // Sizes run from 100 bytes for number 1 to 51,200 for number 10. Because they are powers
        // of two times 100, two different sets of rows never add up to the same total: 1 and 3
        // give 500, which no other set reaches. Steps of 100 bytes also survive the single decimal
        // that the label shows for kilobytes.
        fSaves->AddFile(stem + ".sav", 100LL << (number - 1));
        // Save_10 stays without a screenshot to provide the "nopreview" case.
        if (number < SaveCount)
            fSaves->AddScreenshot(stem + ".bmp", ColourOf(number), QSize(16, 9));
    }
}

bool tst_Selection::Open(const TEditionProfile &profile)
{
    fWindow = ShowMainWindow(profile);
    // Whatever a test does to the list, its model keeps the contract that views rely on.
    fModelTester = std::make_unique<QAbstractItemModelTester>(List()->model(),
                                                              QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Clicks need a window that is really on the screen, so this waits for it and gives false
    // after the timeout.
    return QTest::qWaitForWindowExposed(fWindow.get());
}

int tst_Selection::RowOf(const QString &caption) const
{
    const QList<int> found = FindRows(List(), caption);
    return found.isEmpty() ? -1 : found.first();
}

void tst_Selection::ClickBox(int row, Qt::KeyboardModifiers modifiers)
{
    // The point is meant for the viewport, since an item view takes its mouse events there and not
    // on the view widget around it.
    const QPoint box = CheckBoxRect(List(), row).center();
    QTest::mouseClick(List()->viewport(), Qt::LeftButton, modifiers, box);
}

// Clicks the text and not the box, so the row becomes selected; with check-on-select that
// selection inverts its mark as well. The default column is the file name.
void tst_Selection::ClickRow(int row, Qt::KeyboardModifiers modifiers, int column)
{
    QTest::mouseClick(List()->viewport(), Qt::LeftButton, modifiers, TextPos(List(), row, column));
}

// The key goes to the view and acts on its current row, which an earlier ClickRow() has to set. A
// ClickBox() in between does not move that row.
void tst_Selection::Press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(List(), key, modifiers);
}

// Folds marks, label and buttons into one text, so a single QCOMPARE covers them and a failure
// shows the whole picture. With nothing marked it reads "checked [] | 0 Bytes | delete off, backup
// off".
QString tst_Selection::State() const
{
    const QStringList checked = CheckedCaptions(List());
    const auto onOff = [this](const char *button) { return Button(button)->isEnabled() ? "on" : "off"; };
    // The overload of arg() with several strings fills in the places in one pass, so a percent
    // sign inside a caption could not be taken for another place.
    return QStringLiteral("checked [%1] | %2 | delete %3, backup %4")
        .arg(checked.join(", "), fWindow->findChild<QLabel *>("LabelSelectedSize")->text(), onOff("ButtonDelete"),
             onOff("ButtonBackup"));
}

// Turns rows into captions by the listing as it is now. After a sort the same numbers mean other
// savegames; such a test collects captions beforehand and calls StateOfCaptions().
QString tst_Selection::StateOf(const QList<int> &checked) const
{
    QStringList captions;
    for (const int row : checked)
        captions << Caption(row);
    return StateOfCaptions(captions);
}

QString tst_Selection::StateOfCaptions(const QStringList &checked) const
{
    // Listed in row order, as State() reads them.
    QStringList inOrder;
    // Summed from the files as they are at this moment, not from the listing, which is what lets
    // totalFollowsTheDisk() notice a stale total.
    quint64 total = 0;
    for (int i = 0; i < RowCount(List()); ++i) {
        // Testing each listed row against the captions makes their order irrelevant and counts a
        // caption given twice once, as happens in shiftClickOnBox() when the range includes the
        // box clicked before.
        if (!checked.contains(Caption(i)))
            continue;
        inOrder << Caption(i);
        total += quint64(QFileInfo(fSaves->Path(Caption(i))).size()); // 0 when gone
    }
    const QString on = checked.isEmpty() ? "off" : "on";
    // The third place is used twice because both buttons are expected to go on and off together.
    return QStringLiteral("checked [%1] | %2 | delete %3, backup %3")
        .arg(inOrder.join(", "), FormatSize(qint64(total), 1), on);
}

QString tst_Selection::ShownPicture() const
{
    const QImage shown = PreviewImage(fWindow.get());
    // An img1 without a picture reads as "nothing", so it cannot pass for the no-preview picture.
    if (shown.isNull())
        return "nothing";
    // The no-preview picture is recognised by comparing the whole image. For anything else the
    // first pixel is enough, as a fixture screenshot is made from one colour.
    return shown == NoPreviewImage(*fHome) ? "nopreview" : shown.pixelColor(0, 0).name();
}

// Works for the edition 2 names from MakeSaves(), where characters 5 and 6 are the number:
// "Save_07.sav" gives 7 and so the name of ColourOf(7).
QString tst_Selection::PictureOf(int row) const
{
    const QString caption = Caption(row);
    if (caption == "Save_10.sav")
        return "nopreview";
    return ColourOf(caption.mid(5, 2).toInt()).name();
}

void tst_Selection::refreshClearsMarks()
{
    MakeSaves(2);
    QVERIFY(Open(Edition2Profile()));
    QCOMPARE(RowCount(List()), SaveCount);
    QCOMPARE(State(), StateOf({}));
    QCOMPARE(fWindow->findChild<QLabel *>("LabelSelectedSize")->text(), "0 Bytes");
    // Right after a listing the previous item is the last row, here 9, so a Shift-click made first
    // would range from there.
    QCOMPARE(fWindow->PreviousItem(), SaveCount - 1);

    ClickBox(3);
    ClickBox(5);
    QCOMPARE(State(), StateOf({3, 5}));
    QTest::mouseClick(Button("ButtonRefresh"), Qt::LeftButton);
    QCOMPARE(State(), StateOf({}));
    // The refresh has put the previous item back to the last row, although the latest click was on
    // row 5.
    QCOMPARE(fWindow->PreviousItem(), SaveCount - 1);

    // A refresh that lists nothing reports no check change: the label and buttons stay.
    ClickBox(3);
    // Taken while the file still exists, since the expected label has to outlive the deletion
    // below.
    const QString label = FormatSize(QFileInfo(fSaves->Path(Caption(3))).size(), 1);
    QCOMPARE(State(), StateOf({3}));
    // Caption(i) can still be read in the loop because the list keeps its rows until the refresh.
    for (int i = 0; i < SaveCount; ++i)
        QVERIFY(QFile::remove(fSaves->Path(Caption(i))));
    QTest::mouseClick(Button("ButtonRefresh"), Qt::LeftButton);
    QCOMPARE(RowCount(List()), 0);
    // Spelled out because StateOf({}) would expect "0 Bytes" and both buttons off.
    QCOMPARE(State(), "checked [] | " + label + " | delete on, backup on");
    // The last row of an empty list: 0 - 1.
    QCOMPARE(fWindow->PreviousItem(), -1);
}

void tst_Selection::boxClickTogglesMark()
{
    MakeSaves(2);
    QVERIFY(Open(Edition2Profile()));
    ClickBox(4);
    QCOMPARE(State(), StateOf({4}));
    QCOMPARE(fWindow->PreviousItem(), 4);
    // The box only marks: the row is not selected, so check-on-select does not undo the click.
    QVERIFY(SelectedRows(List()).isEmpty());
    QCOMPARE(ShownPicture(), "nopreview");

    // Check-on-select is on by default, so selecting row 1 marks it next to row 4.
    ClickRow(1);
    QCOMPARE(State(), StateOf({1, 4}));
    // A box of another row than the selected one: the selection and the picture stay.
    ClickBox(7);
    QCOMPARE(State(), StateOf({1, 4, 7}));
    QCOMPARE(fWindow->PreviousItem(), 7);
    QCOMPARE(SelectedRows(List()), QList<int>{1});
    QCOMPARE(ShownPicture(), PictureOf(1));

    ClickBox(4);
    QCOMPARE(State(), StateOf({1, 7}));
    QCOMPARE(fWindow->PreviousItem(), 4);
    // Row 1 is still the selected row, and its box nevertheless just removes the mark.
    ClickBox(1);
    ClickBox(7);
    QCOMPARE(State(), StateOf({}));
    QCOMPARE(fWindow->PreviousItem(), 7);
}

void tst_Selection::spaceTogglesCurrentRow_data()
{
    QTest::addColumn<int>("column");
    QTest::newRow("row chosen on its file name") << 0;
    QTest::newRow("row chosen on its size") << 1;
    QTest::newRow("row chosen on its date") << 2;
}

void tst_Selection::spaceTogglesCurrentRow()
{
    // Space marks the row that has the focus, wherever in the row the player clicked.
    QFETCH(int, column);
    MakeSaves(2);
    QVERIFY(Open(Edition2Profile()));
    // With check-on-select off the click leaves the row unmarked, so the marks seen afterwards
    // come from the Space key alone. Setting it after Open() works because the option is consulted
    // when a row gets selected.
    AppOptions.isCheckOnSelect = false;
    ClickRow(4, Qt::NoModifier, column);
    QCOMPARE(State(), StateOf({}));
    Press(Qt::Key_Space);
    QCOMPARE(State(), StateOf({4}));
    QCOMPARE(fWindow->PreviousItem(), 4);
    Press(Qt::Key_Space);
    QCOMPARE(State(), StateOf({}));
    // Down moves the focus to row 5 without marking it; the next Space then marks 5 and not 4.
    Press(Qt::Key_Down);
    Press(Qt::Key_Space);
    QCOMPARE(State(), StateOf({5}));
    QCOMPARE(fWindow->PreviousItem(), 5);
}

// The range runs between two separate positions: the previous item, which the box click puts at 2,
// and the focused row, which stays at 7 from the click on its text. Shift+Space marks 2 to 7 and
// makes 7 the previous item.
void tst_Selection::shiftSpaceChecksRange()
{
    MakeSaves(2);
    QVERIFY(Open(Edition2Profile()));
    AppOptions.isCheckOnSelect = false;
    ClickRow(7);
    ClickBox(2);
    QCOMPARE(fWindow->PreviousItem(), 2);
    Press(Qt::Key_Space, Qt::ShiftModifier);
    QCOMPARE(State(), StateOf(Span(2, 7)));
    QCOMPARE(fWindow->PreviousItem(), 7);
}

void tst_Selection::shiftClickOnBox_data()
{
    QTest::addColumn<QList<int>>("boxes"); // plain clicks on boxes first
    QTest::addColumn<bool>("sortByName");  // then the list is sorted
    QTest::addColumn<int>("previous");     // the row index that the range starts from
    QTest::addColumn<int>("shiftRow");     // Shift-click on this row's box

    QTest::newRow("check 2, Shift 7") << QList<int>{2} << false << 2 << 7;
    QTest::newRow("check 7, Shift 2") << QList<int>{7} << false << 7 << 2;
    QTest::newRow("Shift on a checked row") << QList<int>{4, 6} << false << 6 << 4;
    QTest::newRow("Shift on the previous row, which it clears") << QList<int>{5} << false << 5 << 5;
    // No box is clicked first, so the range starts at the row a new listing leaves as previous
    // item: from 9 up to 3, marking 3 to 9.
    QTest::newRow("right after a refresh") << QList<int>{} << false << SaveCount - 1 << 3;
    // The previous item is a row index and not a savegame. After the sort the range is 2 to 7 in
    // the new order, and the savegame marked earlier keeps its mark wherever it has moved.
    QTest::newRow("after sorting") << QList<int>{2} << true << 2 << 7;
}

void tst_Selection::shiftClickOnBox()
{
    QFETCH(QList<int>, boxes);
    QFETCH(bool, sortByName);
    QFETCH(int, previous);
    QFETCH(int, shiftRow);
    MakeSaves(2);
    QVERIFY(Open(Edition2Profile()));
    // Captions and not rows, because the sort below moves the savegames to other rows.
    QStringList checked;
    for (const int row : boxes) {
        ClickBox(row);
        checked << Caption(row);
    }
    if (sortByName) {
        // Name order, either way, as long as the row at the old index is another savegame now.
        const QString before = Caption(previous);
        ClickHeader(List(), 0);
        // The folder may already list by name, in which case the first click changes nothing at
        // this index. The second click reverses the order: Save_03 at index 2 gives way to
        // Save_08.
        if (Caption(previous) == before)
            ClickHeader(List(), 0);
        QVERIFY(Caption(previous) != before);
    }
    // Sorting has left the index alone, although another savegame now sits there.
    QCOMPARE(fWindow->PreviousItem(), previous);

    ClickBox(shiftRow, Qt::ShiftModifier);
    // The Shift-click may lie above or below the start, so the ends are put in order first:
    // previous 7 and shiftRow 2 also give 2 to 7.
    for (const int row : Span(std::min(previous, shiftRow), std::max(previous, shiftRow)))
        checked << Caption(row);
    QCOMPARE(State(), StateOfCaptions(checked));
    QCOMPARE(fWindow->PreviousItem(), shiftRow);
}

void tst_Selection::shiftClickOnText_data()
{
    QTest::addColumn<bool>("checkOnSelect");
    QTest::addColumn<bool>("eventRowChecked");
    QTest::newRow("check-on-select, unchecked row") << true << false;
    QTest::newRow("check-on-select, checked row") << true << true;
    QTest::newRow("no check-on-select, unchecked row") << false << false;
    QTest::newRow("no check-on-select, checked row") << false << true;
}

void tst_Selection::shiftClickOnText()
{
    QFETCH(bool, checkOnSelect);
    QFETCH(bool, eventRowChecked);
    MakeSaves(2);
    QVERIFY(Open(Edition2Profile()));
    AppOptions.isCheckOnSelect = checkOnSelect;
    if (eventRowChecked)
        ClickBox(6);
    // Comes after the click on box 6 so that the range starts at 2. In the other order it would
    // start and end at 6.
    ClickBox(2);
    ClickRow(6, Qt::ShiftModifier);
    // The same result in the four cases: row 6 ends up marked whether it was marked before or not,
    // and whether or not selecting it inverts marks. The click also selects the row, hence its
    // picture below.
    QCOMPARE(State(), StateOf(Span(2, 6)));
    QCOMPARE(fWindow->PreviousItem(), 6);
    QCOMPARE(ShownPicture(), PictureOf(6));
}

void tst_Selection::checkOnSelectByMouse()
{
    MakeSaves(2);
    QVERIFY(Open(Edition2Profile()));
    ClickRow(3);
    QCOMPARE(State(), StateOf({3}));
    QCOMPARE(fWindow->PreviousItem(), 3);
    ClickRow(5);
    QCOMPARE(State(), StateOf({3, 5}));
    QCOMPARE(fWindow->PreviousItem(), 5);
    // A click on the row that is selected already selects nothing new.
    ClickRow(5);
    QCOMPARE(State(), StateOf({3, 5}));
    // Selecting inverts the mark and does not just set it: row 3 was marked by the first click and
    // loses the mark when it is selected again.
    ClickRow(3);
    QCOMPARE(State(), StateOf({5}));
    QCOMPARE(fWindow->PreviousItem(), 3);
}

void tst_Selection::checkOnSelectByKeyboard()
{
    MakeSaves(2);
    QVERIFY(Open(Edition2Profile()));
    ClickRow(1);
    QCOMPARE(State(), StateOf({1}));
    Press(Qt::Key_Down);
    QCOMPARE(State(), StateOf({1, 2}));
    QCOMPARE(fWindow->PreviousItem(), 2);
    Press(Qt::Key_Down);
    QCOMPARE(State(), StateOf({1, 2, 3}));
    QCOMPARE(fWindow->PreviousItem(), 3);
    // Moving up selects row 2 a second time, so its mark goes away while 1 and 3 keep theirs.
    Press(Qt::Key_Up);
    QCOMPARE(State(), StateOf({1, 3}));
    QCOMPARE(fWindow->PreviousItem(), 2);
}

void tst_Selection::checkOnSelectOff()
{
    MakeSaves(2);
    QVERIFY(Open(Edition2Profile()));
    ClickBox(2);
    AppOptions.isCheckOnSelect = false;
    ClickRow(6);
    QCOMPARE(State(), StateOf({2}));
    // The previous item follows the selection even when selecting marks nothing, so a later
    // Shift-click would start from this row.
    QCOMPARE(fWindow->PreviousItem(), 6);
    QCOMPARE(ShownPicture(), PictureOf(6));
    Press(Qt::Key_Down);
    QCOMPARE(State(), StateOf({2}));
    QCOMPARE(fWindow->PreviousItem(), 7);
    QCOMPARE(ShownPicture(), PictureOf(7));
    Press(Qt::Key_Up);
    QCOMPARE(State(), StateOf({2}));
    QCOMPARE(fWindow->PreviousItem(), 6);
    QCOMPARE(ShownPicture(), PictureOf(6));
}

void tst_Selection::selectButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QList<int>>("before");
    QTest::addColumn<QList<int>>("after");
    // The expected previous item is the last row whose mark changed, counted from the top. With 0,
    // 4, 7, 8 and 9 marked, Select all changes 1, 2, 3, 5 and 6, which leaves 6; inverting changes
    // each row and leaves 9.
    QTest::addColumn<int>("previous");

    const QList<int> all = Span(0, SaveCount - 1);
    QTest::newRow("select all, none checked") << "ButtonSelectAll" << QList<int>{} << all << 9;
    QTest::newRow("select all, last row checked") << "ButtonSelectAll" << QList<int>{9} << all << 8;
    QTest::newRow("select all, some checked") << "ButtonSelectAll" << QList<int>{0, 4, 7, 8, 9} << all << 6;
    QTest::newRow("invert, none checked") << "ButtonSelectInvert" << QList<int>{} << all << 9;
    QTest::newRow("invert, both ends checked") << "ButtonSelectInvert" << QList<int>{0, 9} << Span(1, 8) << 9;
    QTest::newRow("invert, all checked") << "ButtonSelectInvert" << all << QList<int>{} << 9;
}

void tst_Selection::selectButtons()
{
    QFETCH(QString, button);
    QFETCH(QList<int>, before);
    QFETCH(QList<int>, after);
    QFETCH(int, previous);
    MakeSaves(2);
    QVERIFY(Open(Edition2Profile()));
    for (const int row : before)
        ClickBox(row);
    // Confirms the starting marks, so a failure further down belongs to the button.
    QCOMPARE(State(), StateOf(before));
    QTest::mouseClick(Button(button), Qt::LeftButton);
    QCOMPARE(State(), StateOf(after));
    QCOMPARE(fWindow->PreviousItem(), previous);
}

void tst_Selection::selectButtonsThatChangeNoMark_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("emptyList");
    QTest::newRow("select all, empty list") << "ButtonSelectAll" << true;
    QTest::newRow("invert, empty list") << "ButtonSelectInvert" << true;
    QTest::newRow("select all, all checked") << "ButtonSelectAll" << false;
}

void tst_Selection::selectButtonsThatChangeNoMark()
{
    QFETCH(QString, button);
    QFETCH(bool, emptyList);
    MakeSaves(2);
    QVERIFY(Open(Edition2Profile()));
    AppOptions.isCheckOnSelect = false;
    if (emptyList) {
        // A mark set before the files vanish leaves a total in the label and both buttons on. With
        // nothing marked, a needless recalculation would show the same values and go unnoticed.
        ClickBox(3);
        for (int i = 0; i < SaveCount; ++i)
            QVERIFY(QFile::remove(fSaves->Path(Caption(i))));
        QTest::mouseClick(Button("ButtonRefresh"), Qt::LeftButton);
        QCOMPARE(RowCount(List()), 0);
    } else {
        QTest::mouseClick(Button("ButtonSelectAll"), Qt::LeftButton);
        ClickRow(4); // touches row 4 without changing a mark
        // A recomputed total would show the grown file.
        fSaves->AddFile(Caption(0), 1'000'000);
    }
    // Kept as the text on screen. StateOf() would read the grown file and expect a new total,
    // while the point here is that nothing is worked out again.
    const QString state = State();
    const int previous = fWindow->PreviousItem();
    QTest::mouseClick(Button(button), Qt::LeftButton);
    QCOMPARE(State(), state);
    QCOMPARE(fWindow->PreviousItem(), previous);
}

// Many marks change as one: the list redraws once, however many rows there are.
void tst_Selection::selectButtonsChangeTheListOnce()
{
    MakeSaves(2);
    QVERIFY(Open(Edition2Profile()));
    ClickBox(4);
    // Attached after the click on box 4, so that click is not counted. The mark on row 4 splits
    // the rows still to be marked into 0 to 3 and 5 to 9, and even so one signal is expected.
    QSignalSpy changes(List()->model(), &QAbstractItemModel::dataChanged);
    QTest::mouseClick(Button("ButtonSelectAll"), Qt::LeftButton);
    QCOMPARE(changes.count(), 1);
    QTest::mouseClick(Button("ButtonSelectInvert"), Qt::LeftButton);
    QCOMPARE(changes.count(), 2);
    QCOMPARE(State(), StateOf({}));
}

void tst_Selection::totalFollowsTheDisk_data()
{
    QTest::addColumn<qint64>("newSize"); // -1: the file is gone
    QTest::addColumn<bool>("replaced");  // another file is renamed over it
    QTest::addColumn<bool>("listed");    // it changes after the listing, before any total
    QTest::addColumn<QString>("next");   // what asks for the next total
    const QList<QPair<const char *, QString>> asks = {
        {"a click on a box", "click"},
        {"a mark set by code, no event loop turn in between", "code"},
        {"Select all", "select all"},
    };
    // Combines three ways of asking for a total with five changes on disk. 2,500,000 lies above
    // the largest savegame, 51,200, and 10 below the smallest, 100, so "grew" and "shrank" hold
    // whichever savegame the folder lists in row 1.
    for (const auto &[ask, next] : asks) {
        QTest::addRow("checked file grew, then %s", ask) << qint64(2'500'000) << false << false << next;
        QTest::addRow("checked file shrank, then %s", ask) << qint64(10) << false << false << next;
        QTest::addRow("checked file vanished, then %s", ask) << qint64(-1) << false << false << next;
        QTest::addRow("checked file replaced, then %s", ask) << qint64(777'777) << true << false << next;
        QTest::addRow("file grew after the listing, then %s", ask) << qint64(1'234'567) << false << true << next;
    }
}

void tst_Selection::totalFollowsTheDisk()
{
    QFETCH(qint64, newSize);
    QFETCH(bool, replaced);
    QFETCH(bool, listed);
    QFETCH(QString, next);
    MakeSaves(2);
    QVERIFY(Open(Edition2Profile()));
    // The file is remembered by name; the lambda and the final size check both go by it.
    const QString changed = Caption(1);
    const auto change = [&] {
        if (newSize < 0)
            return QFile::remove(fSaves->Path(changed));
        if (replaced) {
            fSaves->AddFile("other.tmp", newSize);
            // Unlike QFile::rename(), this replaces an existing target, so the name stays while
            // the file behind it becomes another one.
            std::filesystem::rename(FileSystemPath(fSaves->Path("other.tmp")), FileSystemPath(fSaves->Path(changed)));
        } else {
            fSaves->AddFile(changed, newSize);
        }
        return true;
    };
    // Created before the file is touched, so that the Wait() after change() can cover that very
    // change.
    TFolderWatchesTold told(fSaves->Folder());
    if (listed) {
        QVERIFY(change());
        told.Wait();
    }
    // Produces the first total. If the file changed after the listing, this is already the first
    // chance to use its new size; otherwise the old size is counted here and the next total must
    // drop it.
    ClickBox(1);
    if (!listed) {
        QVERIFY(change());
        told.Wait();
    }
    if (next == "click")
        ClickBox(5);
    else if (next == "code")
        SetMark(List(), 5, Qt::Checked);
    else
        Button("ButtonSelectAll")->click();
    // Makes sure the change reached the disk. A vanished file has size 0 here, which is what
    // max(-1, 0) gives.
    QCOMPARE(QFileInfo(fSaves->Path(changed)).size(), std::max<qint64>(newSize, 0));
    QCOMPARE(State(), StateOf(next == "select all" ? Span(0, SaveCount - 1) : QList<int>{1, 5}));
}

void tst_Selection::previewFollowsSelection()
{
    MakeSaves(2);
    QVERIFY(Open(Edition2Profile()));
    QCOMPARE(ShownPicture(), "nopreview");
    // The savegame without a screenshot stands between others to show that the old picture is
    // replaced by "nopreview" and that a real picture comes back afterwards.
    const QList<QPair<QString, QString>> steps = {{"Save_03.sav", ColourOf(3).name()},
                                                  {"Save_07.sav", ColourOf(7).name()},
                                                  {"Save_10.sav", "nopreview"}, // it has no screenshot
                                                  {"Save_01.sav", ColourOf(1).name()}};
    for (const auto &[save, picture] : steps) {
        ClickRow(RowOf(save));
        QCOMPARE(ShownPicture(), picture);
    }
    // A refresh leaves the picture alone.
    QTest::mouseClick(Button("ButtonRefresh"), Qt::LeftButton);
    QCOMPARE(ShownPicture(), ColourOf(1).name());
}

void tst_Selection::brokenScreenshotIsReported_data()
{
    QTest::addColumn<bool>("checkOnSelect");
    QTest::addColumn<bool>("pipe"); // a named pipe where the screenshot should be, else garbage
    QTest::newRow("check-on-select") << true << false;
    QTest::newRow("no check-on-select") << false << false;
    QTest::newRow("a pipe, check-on-select") << true << true;
    QTest::newRow("a pipe, no check-on-select") << false << true;
}

void tst_Selection::brokenScreenshotIsReported()
{
    QFETCH(bool, checkOnSelect);
    QFETCH(bool, pipe);
    MakeSaves(2);
    fSaves->AddFile("Broken.sav", 50);
    // Declared outside the branch so the pipe lasts until the test ends; it stays empty in the
    // cases that use a garbage file.
    std::optional<TNamedPipe> fifo;
    if (pipe) {
#ifdef Q_OS_WIN
        QSKIP("Windows has no named pipes in its folders");
#endif
        fifo.emplace(fSaves->Path("Broken.bmp"));
        QVERIFY(fifo->Created());
    } else {
        QFile garbage(fSaves->Path("Broken.bmp"));
        QVERIFY(garbage.open(QIODevice::WriteOnly));
        garbage.write(QByteArray(300, '\x5a'));
        // Closed before the window opens, so the bytes are on disk when the preview reads them.
        garbage.close();
    }
    QVERIFY(Open(Edition2Profile()));
    AppOptions.isCheckOnSelect = checkOnSelect;
    const int good = RowOf("Save_03.sav");
    const int broken = RowOf("Broken.sav");
    // Puts a known picture in img1 first, which makes it visible that the failed load leaves the
    // picture as it was.
    ClickRow(good);
    QCOMPARE(ShownPicture(), ColourOf(3).name());

    // Has to be in place before the click, because the error dialog comes up while ClickRow() is
    // still running.
    TDialogAnswerer answerer({"OK"});
    ClickRow(broken);
    QVERIFY2(answerer.AllAnswered(), qPrintable(answerer.Failure()));
    const QString text = answerer.Seen().first().Texts.join(' ');
    QVERIFY2(text.contains("Broken.bmp"), qPrintable(text));
    if (pipe) {
        // On Unix, opening a pipe for reading normally blocks until someone writes to it, so a
        // preview that simply opened the path would hang the window.
        QVERIFY2(!fifo->Released(), "the preview waited on the pipe");
        QVERIFY2(text.contains("is not a regular file"), qPrintable(text));
    }
    QCOMPARE(ShownPicture(), ColourOf(3).name());
    // The mark inverted before the picture failed stays; the handler's own last step
    // is skipped, but the check report of that inversion has named the row already.
    QCOMPARE(MarkOf(List(), broken), checkOnSelect ? Qt::Checked : Qt::Unchecked);
    QCOMPARE(fWindow->PreviousItem(), checkOnSelect ? broken : good);
}

void tst_Selection::edition1SelectsWithoutPreview()
{
    MakeSaves(1);
    QVERIFY(Open(Edition1Profile()));
    QVERIFY(!Preview());
    QCOMPARE(RowCount(List()), SaveCount);
    ClickRow(2);
    QCOMPARE(State(), StateOf({2}));
    Press(Qt::Key_Down);
    QCOMPARE(State(), StateOf({2, 3}));
    QCOMPARE(fWindow->PreviousItem(), 3);
    // The previous item is 3, so the range is 3 to 7. Row 2 was marked before and makes it 2 to 7.
    ClickBox(7, Qt::ShiftModifier);
    QCOMPARE(State(), StateOf(Span(2, 7)));
    QCOMPARE(fWindow->PreviousItem(), 7);
}

// Supplies main() with the QApplication that widgets need. The moc include after it is required
// because a class with Q_OBJECT is defined in this .cpp file.
QTEST_MAIN(tst_Selection)
#include "tst_Selection.moc"

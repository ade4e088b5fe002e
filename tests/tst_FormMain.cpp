/*
 * Drives the main window from outside, finding its controls by object name, and checks what it
 * lists, how it sizes and orders rows and columns, which dialogs it raises, its Tab order and its
 * accessible names. Qt Test calls init before and cleanup after each test function and each of its
 * data rows, so a case starts with a new TTempHome and default options. A test prepares folders
 * and files first and then calls ShowMainWindow, because the window reads them as it starts; files
 * added later appear only after a new listing. AppOptions and the app locale are global and shared
 * with the window, so a test changes a setting by writing to AppOptions. A TDialogAnswerer has to
 * exist before the step that raises its dialog.
 */
#include "core/EditionProfile.h"
#include "gui/FormMain.h"
#include "core/platform/AppContext.h"
#include "tests/support/DialogAnswerer.h"
#include "tests/support/FileTools.h"
#include "tests/support/MainWindowProbe.h"
#include "tests/support/SaveFolderBuilder.h"
#include "tests/support/TempHome.h"
#include "tests/support/WindowTools.h"
#include "core/UnitOptions.h"
#include "core/UnitDateText.h"

#include <QAccessible>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTreeView>
#include <QtTest>

#include <unistd.h>

namespace {
// The rows as "caption|cell|cell..." in name order, so folder order does not matter.
QStringList Rows(const QTreeView *list)
{
    QStringList rows;
    for (int i = 0; i < RowCount(list); ++i) {
        QStringList cells;
        for (int c = 0; c < ColumnCount(list); ++c)
            cells << CellText(list, i, c);
        rows << cells.join('|');
    }
    // The sort compares character codes, capitals before small letters, so an expected list must
    // be written in that order: "AutoSave_0001.sav", "Locked.sav", "Midnight.SAV", "Sauvegarde
    // élan Ærø.sav".
    rows.sort();
    return rows;
}
} // namespace

// The private slots are the tests, run in the order declared here. A slot whose name ends in _data
// fills the table of rows for the slot of the same name without the suffix, which reads them with
// QFETCH.
class tst_FormMain : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void listsTheSaveFolder();
    void edition1ListsNames();
    void columnsOnlyWiden();
    void columnsStayInSight_data();
    void columnsStayInSight();
    void columnsStayInPlace();
    void rowsInWindowsFolderOrder_data();
    void rowsInWindowsFolderOrder();
    void missingFolderIsReported_data();
    void missingFolderIsReported();
    void missingNoPreviewIsReported();
    void installedNoPreviewIsShown_data();
    void installedNoPreviewIsShown();
    void refreshUsesTheCurrentSetting();
    void closingWritesSettings();
    void failedSaveKeepsWindowOpen();
    void tabOrder();
    void controlsHaveAccessibleNames_data();
    void controlsHaveAccessibleNames();

private:
    // Searches the window now held in fWindow, so a test may call it only after ShowMainWindow.
    template <typename T>
    T *Control(const QString &name) const
    {
        return FindControl<T>(fWindow.get(), name);
    }

    // Declared before fWindow, so that it is destroyed after it: the window never outlives the
    // home folder it works in. cleanup resets the two in the same order.
    std::unique_ptr<TTempHome> fHome;
    std::unique_ptr<TEcranMain> fWindow;
};

void tst_FormMain::init()
{
    fHome = std::make_unique<TTempHome>();
    fHome->InstallNoPreview();
    // AppOptions is global and still holds what the test before left in it.
    AppOptions = TOptions();
    // The expected texts are German: a decimal comma as in "1,5 KB" and dates as in "20.05.2011".
    SetAppLocale(QLocale(QLocale::German, QLocale::Germany));
}

void tst_FormMain::cleanup()
{
    fWindow.reset();
    fHome.reset();
    SetAppLocale(QLocale::c());
    // Keeps the event loop running for a while until no modal dialog is active, so a dialog that a
    // test left open fails that test and does not disturb the next one. Other top-level widgets
    // may remain.
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty() || !QApplication::activeModalWidget());
}

void tst_FormMain::listsTheSaveFolder()
{
    TSaveFolderBuilder saves(fHome->DetectedSaveDir(2));
    const QDateTime when(QDate(2011, 5, 20), QTime(14, 3, 9));
    saves.AddFile("AutoSave_0001.sav", 1536, when);
    // 400 days before 20 May 2011 is 15 April 2010, the date expected below. 2,500,000 bytes read
    // as "2,5 MB" because the units step by 1000; with steps of 1024 it would be 2,4.
    saves.AddFile("Sauvegarde élan Ærø.sav", 2'500'000, when.addDays(-400));
    // Two edge cases in one file: an extension in capitals still counts as a savegame, and a time
    // of exactly midnight is left out of the Date cell.
    saves.AddFile("Midnight.SAV", 999, QDateTime(QDate(2010, 1, 2), QTime(0, 0)));
    // Neither the screenshot nor the text file may appear as a row.
    saves.AddScreenshot("AutoSave_0001.bmp");
    saves.AddFile("notes.txt", 10);
    saves.AddFolder("Folder.sav"); // a plain folder is no savegame
    saves.AddFolder("Locked.sav");
    // A folder with another attribute is listed. Wine keeps no read-only flag on a
    // folder: there it stays a plain folder.
    const bool locked = saves.MakeReadOnly("Locked.sav");
#ifndef Q_OS_WIN
    // Outside Windows the attribute has to stick, or the locked folder's row would drop out of the
    // comparison unnoticed.
    QVERIFY(locked);
#endif

    fWindow = ShowMainWindow(Edition2Profile());
    QCOMPARE(fWindow->windowTitle(), "Corvane 2 savegame manager v0.8");
    QCOMPARE(Control<QLineEdit>("EditSaveDirectory")->text(),
             QDir::toNativeSeparators(fHome->DetectedSaveDir(2) + "/"));
    const auto *list = Control<QTreeView>("ListViewSave");
    QCOMPARE(HeaderTexts(list).value(0), "File");
    QCOMPARE(ColumnCount(list), 3);
    // The folder was made without a given time, so its expected date is read back from the disk
    // and formatted as the window formats it.
    const QString lockedDate =
        DateTimeText(QFileInfo(saves.Path("Locked.sav")).lastModified(), AppLocale(), DateTimeFormat(AppLocale()));
    QStringList rows = {"AutoSave_0001.sav|1,5 KB|20.05.2011 14:03:09", "Midnight.SAV|999 Bytes|02.01.2010",
                        "Sauvegarde élan Ærø.sav|2,5 MB|15.04.2010 14:03:09"};
    // Index 1 puts the row between "AutoSave..." and "Midnight...", where the sort in Rows places
    // it.
    if (locked)
        rows.insert(1, "Locked.sav|0 Bytes|" + lockedDate);
    QCOMPARE(Rows(list), rows);
    // 1536 + 2,500,000 + 999 = 2,502,535 bytes, shown as "2,5 MB"; the folder adds nothing.
    QCOMPARE(Control<QLabel>("LabelTotalSize")->text(), "2,5 MB");

    // Rows come unchecked; the selected total and the operation buttons say so.
    for (int i = 0; i < RowCount(list); ++i)
        QCOMPARE(MarkOf(list, i), Qt::Unchecked);
    QCOMPARE(Control<QLabel>("LabelSelectedSize")->text(), "0 Bytes");
    QVERIFY(!Control<QPushButton>("ButtonDelete")->isEnabled());
    QVERIFY(!Control<QPushButton>("ButtonBackup")->isEnabled());
    // After a listing PreviousItem is the index of the last row: 3 with the locked folder, 2
    // without it.
    QCOMPARE(fWindow->PreviousItem(), int(rows.size()) - 1);

    // Every cell fits its column.
    for (int c = 0; c < ColumnCount(list); ++c)
        for (const QString &text : ColumnTexts(list, c))
            QVERIFY2(list->columnWidth(c) >= list->fontMetrics().horizontalAdvance(text) + 15, qPrintable(text));

    // No row has been clicked yet, and the preview must hold a picture all the same.
    QVERIFY(!Control<QLabel>("img1")->pixmap().isNull());
}

void tst_FormMain::edition1ListsNames()
{
    TSaveFolderBuilder saves(fHome->DetectedSaveDir(1));
    // The Name column drops the leading "0012 - " and the extension. The next file has no such
    // number and loses just its extension, while "a.sav" has the other edition's extension and is
    // not listed.
    saves.AddFile("0012 - Before the bridge.TheCorvaneSave", 3000);
    saves.AddFile("quicksave.TheCorvaneSave", 20);
    saves.AddFile("a.sav", 20);

    fWindow = ShowMainWindow(Edition1Profile());
    QCOMPARE(fWindow->windowTitle(), "Corvane 1 savegame manager v0.8");
    QCOMPARE(Control<QLabel>("lbl2")->text(), "Corvane 1 savegame directory");
    // Asked with findChild because null is the right answer here: edition 1 has no preview.
    QVERIFY(!fWindow->findChild<QLabel *>("img1"));
    const auto *list = Control<QTreeView>("ListViewSave");
    QCOMPARE(ColumnCount(list), 4);
    QCOMPARE(HeaderTexts(list).value(1), "Name");
    QStringList names = ColumnTexts(list, 1);
    names.sort();
    QCOMPARE(names, QStringList({"Before the bridge", "quicksave"}));
    // 3000 + 20 = 3020 bytes, which rounds to "3,0 KB".
    QCOMPARE(Control<QLabel>("LabelTotalSize")->text(), "3,0 KB");
}

void tst_FormMain::columnsOnlyWiden()
{
    TSaveFolderBuilder saves(fHome->DetectedSaveDir(2));
    fWindow = ShowMainWindow(Edition2Profile());
    auto *list = Control<QTreeView>("ListViewSave");
    QCOMPARE(list->columnWidth(0), 50); // an empty folder leaves the first widths
    QCOMPARE(Control<QLabel>("LabelTotalSize")->text(), "0 Bytes");

    // Twenty of the widest letter make the name need far more than the starting 50 pixels.
    const QString longName = QString("A savegame with a really rather long name %1.sav").arg(QString(20, 'W'));
    saves.AddFile(longName, 10);
    fWindow->RefreshSaveList();
    const int wide = list->columnWidth(0);
    QVERIFY(wide > 50); // as far as the other columns leave room (columnsStayInSight)

    // With the long name gone the content needs less room than before, so an unchanged width below
    // shows that a refresh does not narrow the column.
    QFile::remove(saves.Path(longName));
    saves.AddFile("a.sav", 10);
    fWindow->RefreshSaveList();
    QCOMPARE(ColumnTexts(list, 0), QStringList({"a.sav"}));
    QCOMPARE(list->columnWidth(0), wide);
}

void tst_FormMain::columnsStayInSight_data()
{
    QTest::addColumn<QString>("action"); // what lists the folder anew
    QTest::newRow("Refresh") << "ButtonRefresh";
    QTest::newRow("Delete selected") << "ButtonDelete";
    QTest::newRow("Backup saves") << "ButtonBackup";
}

// After a new listing, as at start, every column shows whole within the list: a long
// name gives up its middle rather than push the Date column out of sight.
void tst_FormMain::columnsStayInSight()
{
    QFETCH(QString, action);
    TSaveFolderBuilder saves(fHome->DetectedSaveDir(2));
    saves.AddFile("a.sav", 10);
    // A long date and time, so that the Date column needs real room beside the long file name.
    // This file is never checked and must survive all three actions.
    saves.AddFile("b.sav", 2'000'000, QDateTime(QDate(2026, 12, 28), QTime(23, 58, 58)));
    TSaveFolderBuilder backups(fHome->Path() + "/backups");
    AppOptions.BackupDir = backups.Folder();
    fWindow = ShowMainWindow(Edition2Profile());
    // The widths and the scroll bar checked below depend on a window that is laid out and on
    // screen.
    QVERIFY(QTest::qWaitForWindowExposed(fWindow.get()));
    // With these settings Delete and Backup run without asking for confirmation or for a folder;
    // the backup goes to BackupDir.
    AppOptions.isNoConfirm = true;
    AppOptions.isUsingTrash = false;
    AppOptions.isBackupAsk = false;
    // The backup removes the savegame afterwards, so Backup and Delete both leave the long name
    // and "b.sav".
    AppOptions.isBackupNonDelete = false;
    auto *list = Control<QTreeView>("ListViewSave");
    const int fileWidth = list->columnWidth(0);

    const QString longName = "A savegame with a really rather long name " + QString(40, 'W') + ".sav";
    // Added behind the window's back: it can appear only if the action lists the folder anew.
    saves.AddFile(longName, 10);
    // Delete and Backup are disabled while no row is checked, and a click on them would do
    // nothing.
    SetMark(list, FindRows(list, "a.sav").value(0), Qt::Checked);
    {
        // Only the backup ends with a message to close; for the other two actions the empty list
        // says that no dialog is expected.
        TDialogAnswerer answerer(action == "ButtonBackup" ? QStringList({"Ok"}) : QStringList());
        QTest::mouseClick(Control<QPushButton>(action), Qt::LeftButton);
        QVERIFY2(answerer.AllAnswered(), qPrintable(answerer.Failure()));
    }
    // The long name comes first because case is ignored and, after the "A", its blank sorts before
    // the "." of "a.sav".
    QCOMPARE(RowCaptions(list),
             action == "ButtonRefresh" ? QStringList({longName, "a.sav", "b.sav"}) : QStringList({longName, "b.sav"}));

    // Size and Date whole, the file names as wide as the rest of the list allows.
    QVERIFY(list->columnWidth(0) > fileWidth);
    // Narrower than its text, so the long name cannot be shown whole.
    QVERIFY(list->columnWidth(0) < list->fontMetrics().horizontalAdvance(longName));
    for (int c = 1; c < ColumnCount(list); ++c)
        for (const QString &text : ColumnTexts(list, c))
            QVERIFY2(list->columnWidth(c) >= list->fontMetrics().horizontalAdvance(text) + 15, qPrintable(text));
    // The header's length is the sum of its section widths; within the viewport's width, there is
    // nothing to scroll to.
    QVERIFY(list->header()->length() <= list->viewport()->width());
    // The scroll bar may be hidden only when pending layout events have run, so this waits for it.
    QTRY_VERIFY(!list->horizontalScrollBar()->isVisible());
}

void tst_FormMain::rowsInWindowsFolderOrder_data()
{
    // Files made in this order; the rows as a Windows folder lists them.
    QTest::addColumn<QStringList>("made");
    QTest::addColumn<QStringList>("listed");
    // "Alpha.sav" precedes "ALPHA2.sav" because "." has a lower code than "2".
    QTest::newRow("letter case ignored") << QStringList({"beta.sav", "ALPHA2.sav", "charlie.sav", "Alpha.sav"})
                                         << QStringList({"Alpha.sav", "ALPHA2.sav", "beta.sav", "charlie.sav"});
    // "Save_10.sav" comes before "Save_9.sav" since "1" is less than "9"; the numbers are not
    // compared as values. The shorter name wins because "." sorts before the digits.
    QTest::newRow("digits one by one, a shorter name first")
        << QStringList({"Save_9.sav", "Save_100.sav", "Save_1.sav", "Save_10.sav"})
        << QStringList({"Save_1.sav", "Save_10.sav", "Save_100.sav", "Save_9.sav"});
    // As capitals, letters come before "_"; as small letters they would come after it.
    QTest::newRow("capitals against other signs") << QStringList({"a_b.sav", "aZ.sav", "ab.sav", "a-b.sav"})
                                                  << QStringList({"a-b.sav", "ab.sav", "aZ.sav", "a_b.sav"});
    // By the capitals' code: Latin-1 letters after ASCII, "ß" as itself (no "SS").
    QTest::newRow("letters beyond ASCII")
        << QStringList({"ß.sav", "élan.sav", "Øst.sav", "Zeta.sav", "ST.sav", "Ærø.sav", "eagle.sav", "ωmega.sav"})
        << QStringList({"eagle.sav", "ST.sav", "Zeta.sav", "Ærø.sav", "élan.sav", "Øst.sav", "ß.sav", "ωmega.sav"});
    // As capitals the three "save" names are equal, so their own codes decide: "SAVE", "Save",
    // "save", as capitals have lower codes. "Sav.sav" leads because "." is below "E".
    QTest::newRow("names that differ only in case") << QStringList({"save.sav", "Save.sav", "SAVE.sav", "Sav.sav"})
                                                    << QStringList({"Sav.sav", "SAVE.sav", "Save.sav", "save.sav"});
}

// On every system the rows come in the order of the names in a Windows folder, at start
// and after a refresh; a header click still sorts as it does.
void tst_FormMain::rowsInWindowsFolderOrder()
{
    QFETCH(QStringList, made);
    QFETCH(QStringList, listed);
    TSaveFolderBuilder saves(fHome->DetectedSaveDir(2));
    for (const QString &name : made)
        saves.AddFile(name, 10);
    // Where case does not distinguish files, a later name lands on an earlier file, leaving fewer
    // entries than names made; that row cannot be tested there.
    if (FolderEntries(saves.Folder()).size() != made.size())
        QSKIP("this file system keeps no two names that differ only in case");
    fWindow = ShowMainWindow(Edition2Profile());
    auto *list = Control<QTreeView>("ListViewSave");
    QCOMPARE(RowCaptions(list), listed);

    // Two clicks on the same header leave the rows in an order other than the listed one, so that
    // the refresh below has something to restore.
    ClickHeader(list, 0);
    ClickHeader(list, 0);
    QVERIFY(RowCaptions(list) != listed);
    QTest::mouseClick(Control<QPushButton>("ButtonRefresh"), Qt::LeftButton);
    QCOMPARE(RowCaptions(list), listed);
}

void tst_FormMain::columnsStayInPlace()
{
    // A header section dragged onto another stays where it is.
    TSaveFolderBuilder saves(fHome->DetectedSaveDir(2));
    saves.AddFile("a.sav", 10);
    saves.AddFile("b.sav", 20);
    fWindow = ShowMainWindow(Edition2Profile());
    QVERIFY(QTest::qWaitForWindowExposed(fWindow.get()));
    auto *list = Control<QTreeView>("ListViewSave");
    QHeaderView *header = list->header();
    const QStringList cells = Rows(list);
    const int last = ColumnCount(list) - 1;
    // Middle of a section in the coordinates of the header's viewport, which is the widget that
    // receives the mouse events.
    const auto centre = [header](int column) {
        return QPoint(header->sectionViewportPosition(column) + header->sectionSize(column) / 2, header->height() / 2);
    };
    const QPoint from = centre(last);
    const QPoint to = centre(0);
    QTest::mousePress(header->viewport(), Qt::LeftButton, Qt::NoModifier, from);
    // The pointer travels in ten small moves, as in a real drag, and the last one lands exactly on
    // the target.
    for (int step = 1; step <= 10; ++step)
        QTest::mouseMove(header->viewport(), from + (to - from) * step / 10);
    QTest::mouseRelease(header->viewport(), Qt::LeftButton, Qt::NoModifier, to);

    // The visual index is a section's place on screen; equal to the logical index, it shows that
    // no section has moved.
    for (int column = 0; column <= last; ++column)
        QCOMPARE(header->visualIndex(column), column);
    QCOMPARE(header->sectionViewportPosition(0), 0);
    QCOMPARE(Rows(list), cells);
    QVERIFY(!header->sectionsMovable());
}

void tst_FormMain::missingFolderIsReported_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QString>("message");
    // No settings are given and the test creates no save folder, so detection has nothing to find.
    QTest::newRow("edition 2, detected folder missing")
        << 2 << QByteArray() << "Unable to detect your Corvane 2 save directory, please manually select it";
    QTest::newRow("edition 2, empty folder set by hand")
        << 2 << QByteArray("isSaveGameDetect=0\nSaveGameDir=\n")
        << "Unable to detect your Corvane 2 save directory, please manually select it";
    // The path exists but leads to a file, which must count as a missing folder. In this table "~"
    // is a mark of the test's own, replaced by the home path before the settings are written.
    QTest::newRow("edition 1, folder is a file")
        << 1 << QByteArray("isSave1GameDetect=0\nSave1GameDir=~/file\n")
        << "Unable to detect your Corvane 1 save directory, please manually select it";
}

void tst_FormMain::missingFolderIsReported()
{
    QFETCH(int, edition);
    QFETCH(QByteArray, settings);
    QFETCH(QString, message);
    settings.replace("~", fHome->Path().toUtf8());
    TSaveFolderBuilder(fHome->Path()).AddFile("file", 1);
    QVERIFY(fHome->WriteOptionsIni("[Options]\n" + settings));

    // Made before the window, because the message comes up while ShowMainWindow is still running
    // and would otherwise wait for a click.
    TDialogAnswerer answerer({"Ok"});
    fWindow = ShowMainWindow(EditionProfile(edition));
    QVERIFY(answerer.AllAnswered());
    // The title names Corvane 2 in the edition 1 row as well; only the message text follows the
    // edition.
    QCOMPARE(answerer.Seen().first().Title, "Corvane 2 savegame cleanup - Error");
    QVERIFY(answerer.Seen().first().Texts.contains(message));
    QVERIFY(Control<QLineEdit>("EditSaveDirectory")->text().isEmpty());
    QCOMPARE(RowCount(Control<QTreeView>("ListViewSave")), 0);
    // Blank, unlike a folder that exists but is empty, for which the total reads "0 Bytes".
    QVERIFY(Control<QLabel>("LabelTotalSize")->text().isEmpty());
    QVERIFY(Control<QLabel>("LabelSelectedSize")->text().isEmpty());
    // Still enabled, whereas after a listing with rows it is disabled until one is checked.
    QVERIFY(Control<QPushButton>("ButtonDelete")->isEnabled());
}

void tst_FormMain::missingNoPreviewIsReported()
{
    TSaveFolderBuilder saves(fHome->DetectedSaveDir(2));
    saves.AddFile("a.sav", 10);
    // Takes away the picture that init put beside the program.
    QFile::remove(fHome->ProgramDir() + "/nopreview.bmp");

    TDialogAnswerer answerer({"OK"});
    fWindow = ShowMainWindow(Edition2Profile());
    QVERIFY(answerer.AllAnswered());
    QVERIFY(answerer.Seen().first().Texts.join(' ').contains("nopreview.bmp"));
    // The rest of the start is skipped: nothing listed, but the settings are loaded.
    QCOMPARE(RowCount(Control<QTreeView>("ListViewSave")), 0);
    QCOMPARE(AppOptions.isUsingTrash, true);
}

// Each row: where nopreview.bmp is besides the installed place, ../share/corvane-save-cleanup
// relative to the program; the one beside the program comes first.
void tst_FormMain::installedNoPreviewIsShown_data()
{
    QTest::addColumn<bool>("beside");
    QTest::newRow("only installed") << false;
    QTest::newRow("beside the program too") << true;
}

void tst_FormMain::installedNoPreviewIsShown()
{
    QFETCH(bool, beside);
    TSaveFolderBuilder(fHome->DetectedSaveDir(2)).AddFile("a.sav", 10);
    const QString share = fHome->Path() + "/share/corvane-save-cleanup";
    QDir().mkpath(share);
    // Removes the copy from init, so that the "only installed" row really has just the one under
    // share.
    QFile::remove(fHome->ProgramDir() + "/nopreview.bmp");
    QImage installed(640, 360, QImage::Format_RGB32);
    installed.fill(Qt::darkMagenta); // tells the two apart
    QVERIFY(installed.save(share + "/nopreview.bmp", "BMP"));
    if (beside)
        fHome->InstallNoPreview();

    fWindow = ShowMainWindow(Edition2Profile());
    // A listed row shows that the start went on; with no picture found at all it stops before
    // listing, as missingNoPreviewIsReported checks.
    QCOMPARE(RowCount(Control<QTreeView>("ListViewSave")), 1);
    const QImage shown = PreviewImage(fWindow.get());
    // One pixel is enough to tell the pictures apart, as the installed one is a single colour
    // throughout.
    QCOMPARE(shown.pixelColor(10, 10), beside ? NoPreviewImage(*fHome).pixelColor(10, 10) : QColor(Qt::darkMagenta));
}

void tst_FormMain::refreshUsesTheCurrentSetting()
{
    TSaveFolderBuilder(fHome->DetectedSaveDir(2)).AddFile("first.sav", 10);
    TSaveFolderBuilder other(fHome->Path() + "/other");
    other.AddFile("second.sav", 10);
    fWindow = ShowMainWindow(Edition2Profile());
    const QString shown = Control<QLineEdit>("EditSaveDirectory")->text();

    // Changed while detection is still on: the refresh has to list the folder held in the setting,
    // not detect one again.
    AppOptions.Save2GameDir = other.Folder();
    QTest::mouseClick(Control<QPushButton>("ButtonRefresh"), Qt::LeftButton);
    QCOMPARE(ColumnTexts(Control<QTreeView>("ListViewSave"), 0), QStringList({"second.sav"}));
    // The folder box keeps the path from the start, although the rows now come from the other
    // folder.
    QCOMPARE(Control<QLineEdit>("EditSaveDirectory")->text(), shown);
}

void tst_FormMain::closingWritesSettings()
{
    TSaveFolderBuilder(fHome->DetectedSaveDir(2)).AddFile("a.sav", 10);
    fWindow = ShowMainWindow(Edition2Profile());
    // Set after the start, so the file can hold this value only if closing wrote the current
    // options.
    AppOptions.isNoConfirm = true;
    QTest::mouseClick(Control<QPushButton>("ButtonExit"), Qt::LeftButton);
    QVERIFY(!fWindow->isVisible());

    QFile ini(fHome->ProgramDir() + "/options.ini");
    QVERIFY(ini.open(QIODevice::ReadOnly));
    const QByteArray text = ini.readAll();
    QVERIFY(text.contains("isNoConfirm=1"));
    // The field isSave2GameDetect is stored under a key without the "2".
    QVERIFY(text.contains("isSaveGameDetect=1"));
}

void tst_FormMain::failedSaveKeepsWindowOpen()
{
    TSaveFolderBuilder(fHome->DetectedSaveDir(2)).AddFile("a.sav", 10);
    fWindow = ShowMainWindow(Edition2Profile());
    // A folder by the name of the settings file makes the write fail. It is created after the
    // start, so that loading the settings is not affected.
    QDir().mkpath(fHome->ProgramDir() + "/options.ini"); // cannot be replaced by a file

    TDialogAnswerer answerer({"OK"});
    fWindow->close();
    QVERIFY(answerer.AllAnswered());
    QVERIFY(answerer.Seen().first().Texts.join(' ').contains("Unable to write to"));
    // The failed write has to cancel the close, so that the player does not lose the settings
    // unawares.
    QVERIFY(fWindow->isVisible());
}

void tst_FormMain::tabOrder()
{
    TSaveFolderBuilder saves(fHome->DetectedSaveDir(2)); // empty, so every button stays enabled
    fWindow = ShowMainWindow(Edition2Profile());
    // Only an active window has a focus widget; without one the loop below would use a null
    // pointer.
    QVERIFY(MakeActive(fWindow.get()));
    Control<QTreeView>("ListViewSave")->setFocus();
    QStringList order;
    // Each round notes the focused control before pressing Tab, so eleven rounds give eleven
    // names, starting with the list.
    for (int i = 0; i < 11; ++i) {
        order << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(order, QStringList({"ListViewSave", "EditSaveDirectory", "ButtonBrowse", "ButtonSelectAll",
                                 "ButtonSelectInvert", "ButtonDelete", "ButtonRefresh", "ButtonExit", "ButtonBackup",
                                 "ButtonRestore", "ButtonOptions"}));
}

void tst_FormMain::controlsHaveAccessibleNames_data()
{
    QTest::addColumn<int>("edition");
    QTest::newRow("edition 2") << 2;
    QTest::newRow("edition 1") << 1;
}

// A screen reader names every control: captions as shown, and the folder box,
// the list and the preview by what they hold.
void tst_FormMain::controlsHaveAccessibleNames()
{
    QFETCH(int, edition);
    TSaveFolderBuilder(fHome->DetectedSaveDir(edition)).AddFile(edition == 2 ? "a.sav" : "a.TheCorvaneSave", 10);
    fWindow = ShowMainWindow(edition == 2 ? Edition2Profile() : Edition1Profile());
    const QString game = QStringLiteral("Corvane %1").arg(edition);
    QList<QPair<QString, QString>> expected = {{"EditSaveDirectory", game + " savegame directory"},
                                               {"ListViewSave", "Savegames"},
                                               {"ButtonBrowse", "Browse"},
                                               {"ButtonSelectAll", "Select all"},
                                               {"ButtonSelectInvert", "Invert selection"},
                                               {"ButtonDelete", "Delete selected"},
                                               {"ButtonBackup", "Backup saves"},
                                               {"ButtonRefresh", "Refresh"},
                                               {"ButtonRestore", "Restore backup"},
                                               {"ButtonOptions", "Options"},
                                               {"ButtonExit", "Exit"},
                                               {"lbl3", "Total game size:"},
                                               {"lbl5", "Selected game size:"}};
    // The preview exists only in edition 2; looking for it in edition 1 would find no control.
    if (edition == 2)
        expected.append(qMakePair(QStringLiteral("img1"), QStringLiteral("Screenshot preview")));
    for (const auto &[name, accessibleName] : expected) {
        QAccessibleInterface *control = QAccessible::queryAccessibleInterface(Control<QWidget>(name));
        // A null interface would mean that a screen reader gets nothing for this control; checked
        // first, since the next line uses it.
        QVERIFY2(control, qPrintable(name));
        QCOMPARE(control->text(QAccessible::Name), accessibleName);
    }
    // The list's rows and cells are read out too.
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(Control<QWidget>("ListViewSave"));
    QVERIFY(list->tableInterface());
    // First row, first column: the file name with its extension, in both editions.
    QAccessibleInterface *cell = list->tableInterface()->cellAt(0, 0);
    QVERIFY(cell);
    QCOMPARE(cell->text(QAccessible::Name), edition == 2 ? "a.sav" : "a.TheCorvaneSave");
}

// Supplies main with the application object that widgets need. The .moc include below belongs to
// the class, because it has Q_OBJECT and is declared in a .cpp file.
QTEST_MAIN(tst_FormMain)
#include "tst_FormMain.moc"

/*
 * Drives the real main window with simulated keys and measures its layout, using save files built
 * in a temporary home. For each test, or each row of its data table, init makes a new home and
 * default options, the body fills a save folder and then shows the window, and cleanup takes it
 * all down. Tests set the global AppOptions directly, mostly after the window is up. Dialogs
 * opened by a key are answered by a helper or timer set up before the key is sent, and results are
 * read from the list, the widgets and the disk.
 */
#include "core/EditionProfile.h"
#include "gui/FormMain.h"
#include "core/platform/AppContext.h"
#include "tests/support/DialogAnswerer.h"
#include "tests/support/MainWindowProbe.h"
#include "tests/support/SaveFolderBuilder.h"
#include "tests/support/TempHome.h"
#include "tests/support/WindowTools.h"
#include "tests/support/TrashTools.h"
#include "core/UnitOptions.h"

#include <QAccessible>
#include <QCheckBox>
#include <QDialog>
#include <QHeaderView>
#include <QHelpEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QToolTip>
#include <QTreeView>
#include <QtTest>

// The window as a keyboard player meets it: every column readable at the start size,
// the keys of desktop programs, and a visible row where Space acts.
class tst_Keyboard : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init and cleanup around every data row as well as every test, so rows never
    // share a home, a window or changed options.
    void init();
    void cleanup();

    // A slot ending in _data fills the table for the slot of the same name. Each QFETCH variable
    // must match a column there in name and type, or the test aborts.
    void typicalRowShowsEveryColumn_data();
    void typicalRowShowsEveryColumn();
    void longNamesLeaveEveryColumnInSight_data();
    void longNamesLeaveEveryColumnInSight();
    void keysPressTheirButtons_data();
    void keysPressTheirButtons();
    void deleteKeyAsksFirst();
    void keysOfDisabledButtonsDoNothing_data();
    void keysOfDisabledButtonsDoNothing();
    void backupKeyBacksUp();
    void closeKeysCloseAsTheCloseBox_data();
    void closeKeysCloseAsTheCloseBox();
    void optionsKeyAndEscapeKeepChanges();
    void tooltipsNameTheKeys();
    void tabShowsTheRowSpaceActsOn();

private:
    // Fills the save folder of the edition with count savegames, shows the window on it and makes
    // it active, so that key presses reach it.
    void ShowWithSaves(int edition, int count);

    // The window works on the files of the other two, so it is declared last and goes first, both
    // in cleanup and if the members are destroyed together. fSaves stays null in the two layout
    // tests, which use a local builder instead.
    std::unique_ptr<TTempHome> fHome;
    std::unique_ptr<TSaveFolderBuilder> fSaves;
    std::unique_ptr<TEcranMain> fWindow;
};

void tst_Keyboard::init()
{
    fHome = std::make_unique<TTempHome>();
    fHome->InstallNoPreview();
    // AppOptions is global, so without this a test would start with the options the test before it
    // left behind.
    AppOptions = TOptions();
}

void tst_Keyboard::cleanup()
{
    // The window goes first, while its save folder still exists, and the home last.
    fWindow.reset();
    fSaves.reset();
    fHome.reset();
    // One layout test switches the locale per row. Setting it back here lets the tests that set
    // none run in the C locale.
    SetAppLocale(QLocale::c());
    // Comes after the window is destroyed, so anything still on screen is a leftover of the test.
    VerifyNoWindowShown();
}

void tst_Keyboard::ShowWithSaves(int edition, int count)
{
    // The folder is filled before the window is shown, so the saves are there when the window
    // first looks for them.
    fSaves = std::make_unique<TSaveFolderBuilder>(fHome->DetectedSaveDir(edition));
    fSaves->SetScreenshotSize(QSize(64, 36));
    fSaves->FillEdition(edition, count, 2000);
    fWindow = ShowMainWindow(EditionProfile(edition));
    QVERIFY(MakeActive(fWindow.get()));
}

void tst_Keyboard::typicalRowShowsEveryColumn_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("edition 2, C") << 2 << QLocale::c();
    QTest::newRow("edition 2, English (US)") << 2 << QLocale(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("edition 2, German") << 2 << QLocale(QLocale::German, QLocale::Germany);
    QTest::newRow("edition 1, C") << 1 << QLocale::c();
    QTest::newRow("edition 1, English (US)") << 1 << QLocale(QLocale::English, QLocale::UnitedStates);
}

// Many savegames of typical names, a size just under a megabyte and this year's
// dates: at the start size the last column ends inside the list, and the window
// still fits a 1366 x 768 screen with its frame and a task bar.
void tst_Keyboard::typicalRowShowsEveryColumn()
{
    QFETCH(int, edition);
    QFETCH(QLocale, locale);
    // Set before the window is built, because the locale changes how dates and sizes are written
    // and so how wide the columns must be.
    SetAppLocale(locale);
    TSaveFolderBuilder saves(fHome->DetectedSaveDir(edition));
    for (int i = 0; i < 60; ++i) {
        // Pads to five digits with zeros: i = 0 gives 00100 and i = 59 gives 00159, so every name
        // has the same length.
        const QString number = QStringLiteral("%1").arg(100 + i, 5, 10, QLatin1Char('0'));
        const QString name =
            edition == 2 ? "AutoSave_" + number + ".sav" : number + " - Before the bridge.TheCorvaneSave";
        // Each save is a day older than the one before, from 28 December back to 30 October for i
        // = 59, so two-digit days and months appear in every row.
        saves.AddFile(name, 999'999, QDateTime(QDate(2026, 12, 28), QTime(23, 58, 58)).addDays(-i));
    }
    fWindow = ShowMainWindow(EditionProfile(edition));
    QVERIFY(QTest::qWaitForWindowExposed(fWindow.get()));

    const QTreeView *list = SaveList(fWindow.get());
    QCOMPARE(RowCount(list), 60);
    const int last = ColumnCount(list) - 1;
    // The start of the last column in viewport coordinates plus its width. Ending exactly at the
    // viewport's edge still counts as inside.
    const int rightEdge = list->header()->sectionViewportPosition(last) + list->columnWidth(last);
    QVERIFY2(rightEdge <= list->viewport()->width(),
             qPrintable(QStringLiteral("last column ends at %1, viewport is %2 wide (scale %3)")
                            .arg(rightEdge)
                            .arg(list->viewport()->width())
                            .arg(fWindow->DesignScale())));
    QVERIFY(!list->horizontalScrollBar()->isVisible());

    QVERIFY(fWindow->DesignScale() >= 1.0);
    // The limits come to 1350 x 688 for the window without its frame.
    QVERIFY2(fWindow->width() <= 1366 - 16 && fWindow->height() <= 768 - 48 - 32,
             qPrintable(QStringLiteral("%1 x %2").arg(fWindow->width()).arg(fWindow->height())));
    // The start size is also the minimum, so a player can't shrink the window until the columns
    // checked above no longer fit.
    QCOMPARE(fWindow->minimumSize(), fWindow->size());
    if (edition == 2) {
        // At 640 wide, a height of 360 is what a 16:9 picture needs.
        const QWidget *preview = FindControl<QWidget>(fWindow.get(), "img1");
        QCOMPARE(preview->width(), 640);
        QVERIFY(preview->height() >= 360);
    }
}

void tst_Keyboard::longNamesLeaveEveryColumnInSight_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<QStringList>("longNames");
    QTest::newRow("edition 2") << 2
                               << QStringList({"A savegame with a really rather long name WWWWWWWWWWWWWWWWWWWW.sav"});
    QTest::newRow("edition 1") << 1
                               << QStringList({"0007 - The long road to the northern keep beyond the frozen "
                                               "lake.TheCorvaneSave"});
}

// Names longer than the start width allows lose their middle on screen, not the other
// columns: the list still ends inside, and the whole name is in the cell's tooltip and
// what a screen reader reads.
void tst_Keyboard::longNamesLeaveEveryColumnInSight()
{
    QFETCH(int, edition);
    QFETCH(QStringList, longNames);
    TSaveFolderBuilder saves(fHome->DetectedSaveDir(edition));
    for (int i = 0; i < 30; ++i) {
        const QString number = QStringLiteral("%1").arg(100 + i, 5, 10, QLatin1Char('0'));
        saves.AddFile(edition == 2 ? "AutoSave_" + number + ".sav" : number + " - Camp.TheCorvaneSave", 999'999);
    }
    for (const QString &name : longNames)
        saves.AddFile(name, 999'999);
    if (edition == 2)
        saves.AddFile("Sauvegarde élan – Ærø.sav", 999'999); // a little longer than most, whole or not
    fWindow = ShowMainWindow(EditionProfile(edition));
    QVERIFY(QTest::qWaitForWindowExposed(fWindow.get()));

    QTreeView *list = SaveList(fWindow.get());
    const int last = ColumnCount(list) - 1;
    QVERIFY(list->header()->sectionViewportPosition(last) + list->columnWidth(last) <= list->viewport()->width());
    QVERIFY(!list->horizontalScrollBar()->isVisible());
    // The other columns still fit their texts.
    for (int c = 0; c <= last; ++c) {
        // These two columns may cut their text in the middle, so only the others have to be as
        // wide as their longest text plus 15 pixels.
        if (c == 0 || c == EditionProfile(edition).NameColumn)
            continue;
        for (const QString &text : ColumnTexts(list, c))
            QVERIFY2(list->columnWidth(c) >= list->fontMetrics().horizontalAdvance(text) + 15, qPrintable(text));
    }

    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(list);
    QVERIFY(table && table->tableInterface());
    // Returns the tooltip a cell shows, or an empty string if it has none. The old tooltip must be
    // gone first, since hideText works with a delay and its text would be taken for the new one.
    // If it won't go, the returned message matches no expected value, so the comparison fails.
    const auto tipAt = [list](int row, int column) {
        QToolTip::hideText();
        if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); }))
            return QStringLiteral("a tooltip stays");
        // With more than 30 rows the cell may lie outside the viewport, so it is scrolled into
        // view before its position is taken.
        list->scrollTo(list->model()->index(row, column));
        const QPoint pos = TextPos(list, row, column);
        QHelpEvent hover(QEvent::ToolTip, pos, list->viewport()->mapToGlobal(pos));
        // sendEvent handles the event before it returns, so the tooltip can be read at once
        // without waiting for a hover delay.
        QApplication::sendEvent(list->viewport(), &hover);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    for (const QString &name : longNames) {
        const int row = FindRows(list, name).value(0, -1);
        QVERIFY2(row >= 0, qPrintable(name));
        // Makes sure the name really is too long for its column. Otherwise the tooltip checks
        // below would not be testing a shortened name.
        QVERIFY(list->columnWidth(0) < list->fontMetrics().horizontalAdvance(name));
        QCOMPARE(tipAt(row, 0), name);
        QCOMPARE(table->tableInterface()->cellAt(row, 0)->text(QAccessible::Name), name);
        if (edition == 1)
            QCOMPARE(tipAt(row, 1), CellText(list, row, 1));
    }
    // This save is added only for edition 2. For edition 1 the search finds nothing, the row is -1
    // and the check is left out.
    const int demo = FindRows(list, "Sauvegarde élan – Ærø.sav").value(0, -1);
    if (demo >= 0)
        QCOMPARE(table->tableInterface()->cellAt(demo, 0)->text(QAccessible::Name), "Sauvegarde élan – Ærø.sav");
    // A name shown whole has no tooltip.
    QCOMPARE(tipAt(FindRows(list, edition == 2 ? "AutoSave_00100.sav" : "00100 - Camp.TheCorvaneSave").value(0), 0),
             QString());
    // A tooltip is a top-level window of its own and fades with a delay, so the test waits for it
    // to go before cleanup looks for windows still shown.
    QToolTip::hideText();
    QTRY_VERIFY(!QToolTip::isVisible());
}

void tst_Keyboard::keysPressTheirButtons_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QStringList>("checkedBefore");
    QTest::addColumn<int>("checkedAfter");
    QTest::newRow("Ctrl+A checks every row") << 2 << QKeySequence(Qt::CTRL | Qt::Key_A) << QStringList() << 6;
    QTest::newRow("Ctrl+A, edition 1") << 1 << QKeySequence(Qt::CTRL | Qt::Key_A) << QStringList() << 6;
    // Two of the six rows are checked beforehand, so inverting leaves 6 - 2 = 4. Both names must
    // be among those FillEdition makes, because the test takes the first match without looking for
    // an empty result.
    QTest::newRow("Ctrl+I inverts the marks")
        << 2 << QKeySequence(Qt::CTRL | Qt::Key_I) << QStringList({"Save_0001.sav", "AutoSave_0002.sav"}) << 4;
}

void tst_Keyboard::keysPressTheirButtons()
{
    QFETCH(int, edition);
    QFETCH(QKeySequence, keys);
    QFETCH(QStringList, checkedBefore);
    QFETCH(int, checkedAfter);
    ShowWithSaves(edition, 6);
    QTreeView *list = SaveList(fWindow.get());
    for (const QString &name : checkedBefore)
        SetMark(list, FindRows(list, name).first(), Qt::Checked);
    // The focus is on the list and not on a button, so the key has to work as a shortcut of the
    // window.
    list->setFocus();

    QTest::keySequence(fWindow.get(), keys);
    QCOMPARE(CheckedCaptions(list).size(), checkedAfter);
    // Matters for the inverting row: the count alone would not show that the rows marked before
    // are the ones now unmarked.
    for (const QString &name : checkedBefore)
        QVERIFY(!CheckedCaptions(list).contains(name));
    QVERIFY(FindControl<QPushButton>(fWindow.get(), "ButtonDelete")->isEnabled());
}

void tst_Keyboard::deleteKeyAsksFirst()
{
    SKIP_IF_TRASH_UNUSABLE(); // the default removal is into the trash
    ShowWithSaves(2, 3);
    QTreeView *list = SaveList(fWindow.get());
    SetMark(list, 0, Qt::Checked);
    // Read now, because after the deletion row 0 holds another save or none.
    const QString checked = CellText(list, 0);
    list->setFocus();

    {
        // Set up before the key, since the dialog has to be answered while keyClick is still
        // running. The block ends this answerer before the next one starts.
        TDialogAnswerer answerer({"Don't delete"});
        QTest::keyClick(list, Qt::Key_Delete);
        QVERIFY2(answerer.AllAnswered(), qPrintable(answerer.Failure()));
        QCOMPARE(answerer.Seen().first().Title, "Confirmation");
    }
    QVERIFY(QFile::exists(fSaves->Path(checked)));
    QVERIFY(MakeActive(fWindow.get())); // as the desktop gives the window back after a dialog

    {
        TDialogAnswerer answerer({"Confirm deletion"});
        QTest::keyClick(list, Qt::Key_Delete);
        QVERIFY2(answerer.AllAnswered(), qPrintable(answerer.Failure()));
    }
    // The file may go a little after the key press returns, so this polls. One of the three rows
    // is then gone.
    QTRY_VERIFY(!QFile::exists(fSaves->Path(checked)));
    QCOMPARE(RowCount(list), 2);
}

void tst_Keyboard::keysOfDisabledButtonsDoNothing_data()
{
    QTest::addColumn<QKeySequence>("keys");
    QTest::newRow("Delete") << QKeySequence(Qt::Key_Delete);
    QTest::newRow("Ctrl+B") << QKeySequence(Qt::CTRL | Qt::Key_B);
}

// Nothing is checked, so "Delete selected" and "Backup saves" are disabled: their
// keys neither ask nor write anything.
void tst_Keyboard::keysOfDisabledButtonsDoNothing()
{
    QFETCH(QKeySequence, keys);
    AppOptions.isNoConfirm = true;
    ShowWithSaves(2, 3);
    // With no confirmation, no question about the backup and a folder set for it, a key that got
    // through would leave a trace: a row missing from the list or a .zip file in the home.
    AppOptions.isNoConfirm = true;
    AppOptions.isBackupAsk = false;
    AppOptions.BackupDir = fHome->Path();
    QVERIFY(!FindControl<QPushButton>(fWindow.get(), "ButtonDelete")->isEnabled());

    TDialogAnswerer answerer({}, 300);
    QTest::keySequence(fWindow.get(), keys);
    // Gives a late dialog or file time to appear. Without the wait, the checks for nothing having
    // happened could pass too early.
    QTest::qWait(300);
    QVERIFY(answerer.Seen().isEmpty());
    QCOMPARE(RowCount(SaveList(fWindow.get())), 3);
    QCOMPARE(QDir(fHome->Path()).entryList({"*.zip"}), QStringList());
}

void tst_Keyboard::backupKeyBacksUp()
{
    ShowWithSaves(2, 3);
    AppOptions.isBackupAsk = false;
    AppOptions.isBackupNonDelete = true;
    AppOptions.BackupDir = fHome->Path();
    SetMark(SaveList(fWindow.get()), 1, Qt::Checked);

    // A single "Ok" answers the message that reports the result, and the archive is then looked
    // for in the folder set above.
    TDialogAnswerer answerer({"Ok"});
    QTest::keySequence(fWindow.get(), QKeySequence(Qt::CTRL | Qt::Key_B));
    QVERIFY2(answerer.AllAnswered(), qPrintable(answerer.Failure()));
    QVERIFY(answerer.Seen().first().Texts.contains("Backup successful"));
    QCOMPARE(QDir(fHome->Path()).entryList({"Corvane2Save_*.zip"}).size(), 1);
}

void tst_Keyboard::closeKeysCloseAsTheCloseBox_data()
{
    QTest::addColumn<QKeySequence>("keys");
    QTest::newRow("Ctrl+Q") << QKeySequence(Qt::CTRL | Qt::Key_Q);
    QTest::newRow("Alt+F4") << QKeySequence(Qt::ALT | Qt::Key_F4);
}

void tst_Keyboard::closeKeysCloseAsTheCloseBox()
{
    QFETCH(QKeySequence, keys);
    ShowWithSaves(2, 2);
    // Init resets this option to its default, which is off, so finding isNoConfirm=1 in the file
    // proves the settings were written after this point.
    AppOptions.isNoConfirm = true;
    QTest::keySequence(fWindow.get(), keys);
    QTRY_VERIFY(!fWindow->isVisible());
    // Closed as the close box closes it: the settings are written.
    QFile ini(fHome->ProgramDir() + "/options.ini");
    QVERIFY(ini.open(QIODevice::ReadOnly));
    QVERIFY(ini.readAll().contains("isNoConfirm=1"));
}

// Ctrl+O opens the options; Escape closes them as "Exit" does, keeping every change.
void tst_Keyboard::optionsKeyAndEscapeKeepChanges()
{
    ShowWithSaves(2, 2);
    QVERIFY(!AppOptions.isNoConfirm);
    // A failed QVERIFY inside the lambda leaves only the lambda. This flag is set as its last
    // step, so checking it afterwards shows that every step in there was reached.
    bool escaped = false;
    // Queued before the key is sent, because the options dialog is modal and holds up keySequence
    // until it closes. The lambda runs in the event loop during that time and closes the dialog
    // itself.
    QTimer::singleShot(0, this, [&escaped] {
        QTRY_VERIFY(QApplication::activeModalWidget());
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), "Options");
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        auto *noConfirm = FindControl<QCheckBox>(dialog, "CheckBoxNoConfirm");
        noConfirm->setFocus();
        // Space toggles the box, so the result is "checked" only because the option was verified
        // to be off at the start.
        QTest::keyClick(noConfirm, Qt::Key_Space);
        QVERIFY(noConfirm->isChecked());
        QTest::keyClick(dialog, Qt::Key_Escape);
        escaped = true;
    });
    QTest::keySequence(fWindow.get(), QKeySequence(Qt::CTRL | Qt::Key_O));
    QVERIFY(escaped);
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(AppOptions.isNoConfirm);
}

void tst_Keyboard::tooltipsNameTheKeys()
{
    ShowWithSaves(2, 1);
    const QList<QPair<QString, QString>> expected{
        {"ButtonSelectAll", "Select all (Ctrl+A)"},
        {"ButtonSelectInvert", "Invert selection (Ctrl+I)"},
        {"ButtonRefresh", "Refresh (F5)"},
        {"ButtonDelete", "Delete selected (Del)"},
        {"ButtonBackup", "Backup saves (Ctrl+B)"},
        {"ButtonOptions", "Options (Ctrl+O)"},
        {"ButtonExit", "Exit (Ctrl+Q)"},
    };
    for (const auto &[name, tip] : expected) {
        const auto *button = FindControl<QPushButton>(fWindow.get(), name);
        QCOMPARE(button->toolTip(), tip);
        // The key is named in the tooltip only, never in the button's own text.
        QVERIFY(!button->text().contains('('));
    }
}

void tst_Keyboard::tabShowsTheRowSpaceActsOn()
{
    ShowWithSaves(2, 4);
    AppOptions.isCheckOnSelect = false;
    QTreeView *list = SaveList(fWindow.get());
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Down); // the player walks the rows with the arrows,
    QTest::keyClick(list, Qt::Key_Down);
    // Proves that there was a current row, so its absence after the rescan is an effect of
    // RefreshSaveList.
    QVERIFY(CurrentRow(list) >= 0);
    // Switched on before Tab is pressed, so that a row selected by the focus change, and not just
    // made current, would show up as a mark in the checks below.
    AppOptions.isCheckOnSelect = true;
    fWindow->RefreshSaveList(); // and a rescan leaves no current row
    QVERIFY(CurrentRow(list) < 0);
    FindControl<QPushButton>(fWindow.get(), "ButtonOptions")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); // Options is last: Tab wraps to the list
    QCOMPARE(QApplication::focusWidget(), list);

    QVERIFY(CurrentRow(list) >= 0);
    // With no current row to return to, the list makes the first row current when it gets the
    // focus.
    QCOMPARE(CurrentRow(list), 0);
    QVERIFY(SelectedRows(list).isEmpty());
    QVERIFY(CheckedCaptions(list).isEmpty()); // showing the row checks nothing

    QTest::keyClick(list, Qt::Key_Space);
    // Space marks the row that was shown as current, and no other.
    QCOMPARE(CheckedCaptions(list), QStringList({CellText(list, 0)}));
}

// Supplies main, which runs the private slots. The class is defined in a .cpp file, so its moc
// output has to be included here, after the definition.
QTEST_MAIN(tst_Keyboard)
#include "tst_Keyboard.moc"

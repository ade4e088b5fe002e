/*
 * Drives the main window through its Delete button and compares what is left on disk, in the trash
 * and in the list afterwards. A typical test fills a fresh save folder, calls Open() to write the
 * settings and show the window, marks rows, puts a TDialogAnswerer in place and then clicks
 * Delete. The order matters: the window reads the settings and lists the folder while it opens,
 * and the dialogs come up while the click is still being handled. A file added after Open() tells
 * a rebuilt list from the old one. The home and its trash serve the whole run, while folder,
 * window and the global AppOptions are renewed for each data row.
 */
#include "core/EditionProfile.h"
#include "gui/FormMain.h"
#include "core/platform/AppContext.h"
#include "tests/support/DialogAnswerer.h"
#include "tests/support/FileTools.h"
#include "tests/support/MainWindowProbe.h"
#include "tests/support/NamedPipe.h"
#include "tests/support/SaveFolderBuilder.h"
#include "tests/support/TempHome.h"
#include "tests/support/TrashTools.h"
#include "tests/support/WindowTools.h"
#include "core/UnitOptions.h"

#include <QAccessible>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>
#include <QtTest>

#include <unistd.h>

#include <memory>

namespace {
// Tells the warnings apart from the confirmation dialog, whose title is "Confirmation";
// WarnedSaves() and the press hook in vanishedSaveIsReported() both match it exactly.
const QString WarningTitle = QStringLiteral("Corvane 2 savegame cleanup - Warning");
// The space at the end belongs to the prefix: WarnedSaves() cuts off exactly this length, so what
// remains is the bare file name.
const QString WarningStart = QStringLiteral("Unable to delete savegame ");

// Takes names by value, so the caller's list stays as it is. The order of the remaining names is
// kept, which the warning test needs, and a name in gone that does not occur is ignored.
QStringList Without(QStringList names, const QStringList &gone)
{
    for (const QString &name : gone)
        names.removeAll(name);
    return names;
}

// The savegames that the warnings named, in the order they came up. A warning of
// another shape is kept whole, so the comparison shows it.
QStringList WarnedSaves(const TDialogAnswerer &answerer)
{
    // A warning "Unable to delete savegame a.sav", a blank line and a reason yields "a.sav". The
    // same text with the blank line but nothing after it counts as malformed.
    QStringList names;
    for (const TSeenDialog &seen : answerer.Seen()) {
        if (seen.Title != WarningTitle)
            continue;
        // Joining keeps every text of a dialog with several visible in the failure message; such a
        // dialog is malformed whatever the texts say.
        const QString text = seen.Texts.join(" | ");
        // The system's reason may follow after a blank line.
        const QString head = text.section("\n\n", 0, 0);
        // Takes everything after the first blank line, so a reason with blank lines of its own
        // stays in one piece.
        const QString reason = text.section("\n\n", 1);
        const bool wellFormed = seen.Texts.size() == 1 && head.startsWith(WarningStart) &&
                                (!text.contains("\n\n") || !reason.trimmed().isEmpty());
        names << (wellFormed ? head.mid(WarningStart.size()) : "malformed: " + text);
    }
    return names;
}
} // namespace

// Qt Test finds the private slots through the meta-object and runs a test once for each row that
// its _data slot adds. init() and cleanup() surround each such row, not just each function, so two
// rows never share a save folder or a window.
class tst_Delete : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void confirmation_data();
    void confirmation();
    void noConfirmAsksNothing();
    void removesCheckedSaves_data();
    void removesCheckedSaves();
    void vanishedSaveIsReported_data();
    void vanishedSaveIsReported();
    void readOnlyFolderIsReported_data();
    void readOnlyFolderIsReported();
    void unremovableScreenshotKeepsSave_data();
    void unremovableScreenshotKeepsSave();
    void overlappingNamesKeepTheirScreenshots();
    void pipeIsDeleted_data();
    void pipeIsDeleted();
    void changedFolderRemovesNothing_data();
    void changedFolderRemovesNothing();

private:
    // Writes the settings that the window loads: this test's folder for both editions.
    // folderEnd follows the folder's name in the setting, as "/" does in a detected folder.
    void Open(int edition, bool useTrash, bool noConfirm = false, const QString &folderEnd = QString());
    // Usable only after Open(), since the window does not exist before. The same holds for the
    // helpers below that go through List(), Button() or fWindow.
    QTreeView *List() const { return SaveList(fWindow.get()); }
    QPushButton *Button(const QString &name) const { return fWindow->findChild<QPushButton *>(name); }
    QStringList Captions() const { return RowCaptions(List()); }
    QStringList Checked() const { return CheckedCaptions(List()); }
    void Check(const QStringList &captions); // clicks each row's check box
    void ClickSizeHeader() { ClickHeader(List(), fWindow->Profile().SizeColumn); }
    void ClickDelete() { QTest::mouseClick(Button("ButtonDelete"), Qt::LeftButton); }
    QString Path(const QString &name) const { return fSaves->Path(name); }
    // In the trash or gone for good, as the setting said; the trash holds nothing else of this folder.
    void VerifyRemoved(const QStringList &names, bool useTrash) const;

    // GIO reads the trash's place once per process, so the whole suite shares one
    // home; each test has a save folder of its own in it.
    std::unique_ptr<TTempHome> fHome;
    // Declared before the window, so that the window is destroyed first even without cleanup(),
    // and does not outlive the folder it shows.
    std::unique_ptr<TSaveFolderBuilder> fSaves;
    std::unique_ptr<TEcranMain> fWindow;
    // Counts the rows run so far and numbers the save folders. The trash is shared, so a reused
    // folder name would bring an earlier row's trashed files into TrashListedPaths().
    int fCase = 0;
};

void tst_Delete::initTestCase()
{
    fHome = std::make_unique<TTempHome>();
    fHome->InstallNoPreview();
}

void tst_Delete::cleanupTestCase()
{
    fHome.reset();
}

void tst_Delete::init()
{
    // AppOptions is global and some tests write to it directly, so each row starts from the
    // defaults again.
    AppOptions = TOptions();
    // The expected texts contain formatted numbers such as "4.0 KB"; a locale with a decimal comma
    // would break the comparison.
    SetAppLocale(QLocale::c());
    // The space and the accented letter put every path in the suite through quoting and encoding,
    // in the settings file as well as in the trash's records. The first row gets "Saves é 1".
    fSaves = std::make_unique<TSaveFolderBuilder>(fHome->Path() + QStringLiteral("/Saves é %1").arg(++fCase));
}

void tst_Delete::cleanup()
{
    // The window goes first: it still shows the folder, and VerifyNoWindowShown() at the end would
    // otherwise find it.
    fWindow.reset();
    // readOnlyFolderIsReported() takes away the write permission, without which entries cannot be
    // removed from the folder. Giving it back here rather than in the test covers a test that
    // stopped early at a failed check.
    QFile::setPermissions(fSaves->Folder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    fSaves.reset();
    VerifyNoWindowShown();
}

void tst_Delete::Open(int edition, bool useTrash, bool noConfirm, const QString &folderEnd)
{
    // fSaves keeps the path without folderEnd, so the expected paths stay free of the extra slash
    // whatever the setting says.
    const QString folder = fSaves->Folder() + folderEnd;
    // Has to come before ShowMainWindow(), which reads this file. %1 stands there twice and one
    // arg() fills both places; the switches are written as 0 or 1. Detection is turned off for
    // both editions so that the given folder is used.
    QVERIFY(fHome->WriteOptionsIni(
        QStringLiteral("[Options]\nisSaveGameDetect=0\nSaveGameDir=%1\nisSave1GameDetect=0\nSave1GameDir=%1\n"
                       "isUsingTrash=%2\nisNoConfirm=%3\n")
            .arg(folder)
            .arg(int(useTrash))
            .arg(int(noConfirm))
            .toUtf8()));
    fWindow = ShowMainWindow(EditionProfile(edition));
    QVERIFY(QTest::qWaitForWindowExposed(fWindow.get()));
    // Active as a player's window is, so the dialogs belong to it.
    QVERIFY(MakeActive(fWindow.get()));
    // Shows that the file written above really reached AppOptions. Without this, a setting that
    // was not read could let a test run with the wrong kind of removal.
    QCOMPARE(AppOptions.isUsingTrash, useTrash);
}

void tst_Delete::Check(const QStringList &captions)
{
    QTreeView *list = List();
    for (const QString &caption : captions) {
        // Rows are looked up by caption, so the list's sort order does not matter. Exactly one
        // match is required, as a duplicate would leave open which file gets marked.
        const QList<int> found = FindRows(list, caption);
        QVERIFY2(found.size() == 1, qPrintable(caption));
        const QRect box = CheckBoxRect(list, found.first());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, box.center());
        // A click that misses the box fails here, next to its cause, instead of later as a file
        // that was not deleted.
        QCOMPARE(MarkOf(list, found.first()), Qt::Checked);
    }
}

void tst_Delete::VerifyRemoved(const QStringList &names, bool useTrash) const
{
    QStringList paths;
    for (const QString &name : names) {
        // exists() follows a symbolic link and is false for one whose target is gone, so
        // isSymLink() is asked as well to catch a link left behind.
        QVERIFY2(!QFileInfo(Path(name)).exists() && !QFileInfo(Path(name)).isSymLink(), qPrintable(name));
        paths << Path(name);
    }
    if (!HasTrashTools()) {
        qWarning("trash-cli is not installed: what went into the trash is not checked");
        return;
    }
    QString error;
    const QStringList trashed = TrashListedPaths(fSaves->Folder(), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // Compares in both modes: files deleted for good must not turn up in the trash, and the trash
    // must hold exactly the given ones, neither a forgotten picture nor an extra file. Sorting
    // makes the trash's own order irrelevant.
    QCOMPARE(Sorted(trashed), useTrash ? Sorted(paths) : QStringList());
}

void tst_Delete::confirmation_data()
{
    QTest::addColumn<bool>("withSaves");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("content");
    // The checked saves hold 1500 + 2500 bytes. The 700 bytes of the unchecked c.sav would lift
    // the figure to 4.6 KB or more, so the text also shows that only marked rows count.
    const QString checked = "This will delete 4.0 KB of savegame. Are you sure you want to continue?";
    // Nothing listed leaves the selected size blank, yet the button may be pressed.
    const QString blank = "This will delete  of savegame. Are you sure you want to continue?";
    QTest::newRow("two checked, declined") << true << "Don't delete" << checked;
    QTest::newRow("two checked, confirmed") << true << "Confirm deletion" << checked;
    QTest::newRow("nothing listed, declined") << false << "Don't delete" << blank;
    QTest::newRow("nothing listed, confirmed") << false << "Confirm deletion" << blank;
}

void tst_Delete::confirmation()
{
    QFETCH(bool, withSaves);
    QFETCH(QString, answer);
    QFETCH(QString, content);
    if (withSaves) {
        fSaves->AddFile("a.sav", 1500);
        fSaves->AddScreenshot("a.bmp", Qt::red, QSize(4, 4));
        fSaves->AddFile("b.sav", 2500);
        fSaves->AddFile("c.sav", 700);
    }
    Open(2, false);
    if (withSaves)
        Check({"a.sav", "b.sav"});
    QVERIFY(Button("ButtonDelete")->isEnabled());
    // Both snapshots are taken before late.sav is written. After declining, the folder must have
    // the new file while the captions must not.
    const QStringList before = FolderEntries(fSaves->Folder());
    const QStringList listed = Captions();
    fSaves->AddFile("late.sav", 10); // shows whether the list is made anew

    // Has to exist before the click: the answers are given from inside ClickDelete(), and the
    // results are checked as soon as it returns.
    TDialogAnswerer answerer({answer});
    ClickDelete();
    QVERIFY2(answerer.AllAnswered(), qPrintable(answerer.Failure()));
    const TSeenDialog &seen = answerer.Seen().first();
    QCOMPARE(seen.ClassName, "TTaskDialog");
    QCOMPARE(seen.Title, "Confirmation");
    QCOMPARE(seen.Texts, QStringList({content}));
    QCOMPARE(seen.Buttons, QStringList({"Confirm deletion", "Don't delete"}));
    // The harmless button is the default, so pressing Enter by reflex deletes nothing.
    QCOMPARE(seen.DefaultButton, "Don't delete");

    if (answer == "Don't delete") {
        QCOMPARE(FolderEntries(fSaves->Folder()), Sorted(before + QStringList({"late.sav"})));
        QCOMPARE(Captions(), listed);
        QCOMPARE(Checked(), withSaves ? QStringList({"a.sav", "b.sav"}) : QStringList());
        return;
    }
    // a.bmp goes although only savegames were marked, because a picture leaves together with its
    // save. With nothing listed, nothing goes, yet the list is still made anew and shows late.sav.
    const QStringList gone = withSaves ? QStringList({"a.sav", "a.bmp", "b.sav"}) : QStringList();
    // With saves, before holds a.bmp, a.sav, b.sav and c.sav; adding late.sav and taking out gone
    // leaves c.sav and late.sav.
    QCOMPARE(FolderEntries(fSaves->Folder()), Without(Sorted(before + QStringList({"late.sav"})), gone));
    VerifyRemoved(gone, false);
    QCOMPARE(Sorted(Captions()), withSaves ? QStringList({"c.sav", "late.sav"}) : QStringList({"late.sav"}));
    QCOMPARE(Checked(), QStringList());
}

void tst_Delete::noConfirmAsksNothing()
{
    SKIP_IF_TRASH_UNUSABLE();
    fSaves->AddFile("a.sav", 100);
    fSaves->AddFile("b.sav", 100);
    Open(2, true, true);
    Check({"a.sav"});

    TDialogAnswerer answerer({}); // any dialog fails the test
    ClickDelete();
    QVERIFY2(answerer.AllAnswered(), qPrintable(answerer.Failure()));
    QVERIFY(answerer.Seen().isEmpty());
    QCOMPARE(FolderEntries(fSaves->Folder()), QStringList({"b.sav"}));
    // Skipping the question must not change the kind of removal: the file still has to arrive in
    // the trash.
    VerifyRemoved({"a.sav"}, true);
    QCOMPARE(Captions(), QStringList({"b.sav"}));
}

void tst_Delete::removesCheckedSaves_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<bool>("useTrash");
    QTest::addColumn<QString>("folderEnd");
    // Four rows instead of eight: every pair of values from two of the three columns occurs in one
    // of them, for example the slash with each edition and with each kind of removal.
    QTest::newRow("edition 2, into the trash") << 2 << true << "";
    QTest::newRow("edition 2, for good, setting ends in a slash") << 2 << false << "/";
    QTest::newRow("edition 1, into the trash, setting ends in a slash") << 1 << true << "/";
    QTest::newRow("edition 1, for good") << 1 << false << "";
}

void tst_Delete::removesCheckedSaves()
{
    QFETCH(int, edition);
    QFETCH(bool, useTrash);
    if (useTrash)
        SKIP_IF_TRASH_UNUSABLE();
    QFETCH(QString, folderEnd);
    QStringList checked;
    QStringList gone;
    QStringList kept;
    if (edition == 2) {
        // AutoSave_00123 is the longer name, so the picture that begins with it is its own.
        fSaves->AddFile("AutoSave_0012.sav", 1000);
        fSaves->AddScreenshot("AutoSave_0012_640x360.bmp", Qt::red, QSize(4, 4));
        fSaves->AddFile("AutoSave_00123.sav", 1000);
        fSaves->AddScreenshot("AutoSave_00123_640x360.bmp", Qt::green, QSize(4, 4));
        fSaves->AddFile(QStringLiteral("Sauvegarde élan Ærø.sav"), 2000);
        fSaves->AddScreenshot(QStringLiteral("Sauvegarde élan Ærø.bmp"), Qt::blue, QSize(4, 4));
        fSaves->AddFile("Save [1].sav", 1500); // brackets are no pattern
        fSaves->AddScreenshot("Save [1].bmp", Qt::cyan, QSize(4, 4));
        fSaves->AddFile("Without picture.sav", 3000);
        fSaves->AddFile("Kept.sav", 400);
        fSaves->AddScreenshot("Kept.bmp", Qt::gray, QSize(4, 4));
        // Only savegames are marked; gone adds the pictures expected to leave with them. kept
        // lists captions alone, so pictures that must stay, like Kept.bmp, are covered by the
        // folder comparison further down.
        checked = QStringList(
            {"AutoSave_0012.sav", QStringLiteral("Sauvegarde élan Ærø.sav"), "Save [1].sav", "Without picture.sav"});
        gone = checked +
               QStringList({"AutoSave_0012_640x360.bmp", QStringLiteral("Sauvegarde élan Ærø.bmp"), "Save [1].bmp"});
        kept = {"AutoSave_00123.sav", "Kept.sav"};
    } else {
        fSaves->AddFile("0001 - Before the bridge.TheCorvaneSave", 1000);
        fSaves->AddScreenshot("0001 - Before the bridge.bmp"); // not the first game's: it stays
        fSaves->AddFile(QStringLiteral("0002 - Camp at Elder Ford élan.TheCorvaneSave"), 2000);
        fSaves->AddFile("quicksave.TheCorvaneSave", 3000);
        checked = QStringList({"0001 - Before the bridge.TheCorvaneSave", "quicksave.TheCorvaneSave"});
        gone = checked;
        kept = {QStringLiteral("0002 - Camp at Elder Ford élan.TheCorvaneSave")};
    }
    // A file that is no savegame: it must neither be listed nor be removed.
    fSaves->AddFile("notes.txt", 10);
    Open(edition, useTrash, false, folderEnd);
    Check(checked);
    const QStringList before = FolderEntries(fSaves->Folder());
    fSaves->AddFile(edition == 2 ? "Late.sav" : "Late.TheCorvaneSave", 10);
    // Appended last on purpose, because the folder comparison below fetches this name with
    // kept.last().
    kept << (edition == 2 ? "Late.sav" : "Late.TheCorvaneSave");

    TDialogAnswerer answerer({"Confirm deletion"});
    ClickDelete();
    QVERIFY2(answerer.AllAnswered(), qPrintable(answerer.Failure()));
    QCOMPARE(answerer.Seen().size(), 1);
    QCOMPARE(FolderEntries(fSaves->Folder()), Without(Sorted(before + QStringList({kept.last()})), gone));
    VerifyRemoved(gone, useTrash);
    QCOMPARE(Sorted(Captions()), Sorted(kept));
    QCOMPARE(Checked(), QStringList());
}

void tst_Delete::vanishedSaveIsReported_data()
{
    QTest::addColumn<bool>("useTrash");
    QTest::newRow("into the trash") << true;
    QTest::newRow("for good") << false;
}

void tst_Delete::vanishedSaveIsReported()
{
    // A file that another program removed after the list was made: the player is
    // told about each, in the order the list shows, and the rest still goes.
    QFETCH(bool, useTrash);
    if (useTrash)
        SKIP_IF_TRASH_UNUSABLE();
    fSaves->AddFile("a.sav", 300);
    fSaves->AddFile("b.sav", 100);
    fSaves->AddFile("c.sav", 400);
    fSaves->AddScreenshot("c.bmp", Qt::red, QSize(4, 4));
    fSaves->AddFile("d.sav", 200);
    Open(2, useTrash);
    // By size the order is b (100), d (200), a (300), c (400), or the reverse. c.sav is the
    // largest with or without its picture, so the picture cannot upset the order.
    ClickSizeHeader(); // an order of its own, unlike the names' order either way
    const QStringList order = Captions();
    QVERIFY2(order == QStringList({"b.sav", "d.sav", "a.sav", "c.sav"}) ||
                 order == QStringList({"c.sav", "a.sav", "d.sav", "b.sav"}),
             qPrintable(order.join(", ")));
    QTest::mouseClick(Button("ButtonSelectAll"), Qt::LeftButton);
    // The files vanish behind the window's back, so their marked rows remain. c.sav is left as the
    // one that can still be removed.
    for (const char *name : {"a.sav", "b.sav", "d.sav"})
        QVERIFY(QFile::remove(Path(name)));

    // One answer for the question and one for each of the three missing files.
    TDialogAnswerer answerer({"Confirm deletion", "Ok", "Ok", "Ok"});
    // While the removal runs the window acts on nothing: a second Delete would
    // ask again, Exit would close it under the loop.
    // Nor does a screen reader's press or select, which comes without an input event.
    AppOptions.isCheckOnSelect = true;
    int pokes = 0;
    answerer.SetBeforePress([this, &pokes](QWidget *dialog) {
        // The hook runs before the confirmation is answered too; only the warnings fall within the
        // removal, hence three pokes at the end and not four.
        if (dialog->windowTitle() != WarningTitle)
            return;
        ClickDelete();
        QTest::mouseClick(Button("ButtonExit"), Qt::LeftButton);
        for (const char *button : {"ButtonDelete", "ButtonSelectInvert", "ButtonRefresh", "ButtonExit"})
            DoAccessibleAction(Button(button), QAccessibleActionInterface::pressAction());
        DoAccessibleCellAction(List(), 0, 0, QAccessibleActionInterface::toggleAction());
        SelectRowAccessibly(List(), 1);
        QTest::qWait(200); // a press clicks a moment later
        // Counts a warning only if no row got selected and all four marks still stand. The list is
        // thus not rebuilt between two warnings, even when c.sav is already gone.
        if (SelectedRows(List()).isEmpty() && Checked().size() == 4)
            ++pokes;
    });
    ClickDelete();
    QVERIFY2(answerer.AllAnswered(), qPrintable(answerer.Failure()));
    QCOMPARE(pokes, 3);
    QVERIFY(fWindow->isVisible());
    // The warnings follow the sorted list, not the names: ascending by size they read b.sav,
    // d.sav, a.sav.
    QCOMPARE(WarnedSaves(answerer), Without(order, {"c.sav"}));
    QCOMPARE(FolderEntries(fSaves->Folder()), QStringList());
    VerifyRemoved({"c.sav", "c.bmp"}, useTrash);
    QCOMPARE(Captions(), QStringList());
}

void tst_Delete::readOnlyFolderIsReported_data()
{
    QTest::addColumn<bool>("useTrash");
    QTest::newRow("into the trash") << true;
    QTest::newRow("for good") << false;
}

void tst_Delete::readOnlyFolderIsReported()
{
    QFETCH(bool, useTrash);
    if (useTrash)
        SKIP_IF_TRASH_UNUSABLE();
#ifdef Q_OS_WIN
    QSKIP("A read-only flag does not stop removals from a folder on Windows");
#else
    if (geteuid() == 0)
        QSKIP("running as root, which may remove files from a read-only folder");
#endif
    fSaves->AddFile("a.sav", 300);
    fSaves->AddScreenshot("a.bmp", Qt::red, QSize(4, 4));
    fSaves->AddFile("b.sav", 100);
    fSaves->AddFile("c.sav", 200);
    Open(2, useTrash);
    ClickSizeHeader();
    // Read after the header click, since the warnings are expected in the order shown at the time
    // of deleting.
    const QStringList order = Captions();
    QTest::mouseClick(Button("ButtonSelectAll"), Qt::LeftButton);
    const QStringList before = FolderEntries(fSaves->Folder());
    // Without write permission on the folder its entries cannot be removed, whatever the files'
    // own permissions are. Read and execute remain, so the list can still be made anew afterwards.
    QVERIFY(QFile::setPermissions(fSaves->Folder(), QFile::ReadOwner | QFile::ExeOwner));

    TDialogAnswerer answerer({"Confirm deletion", "Ok", "Ok", "Ok"});
    ClickDelete();
    QVERIFY2(answerer.AllAnswered(), qPrintable(answerer.Failure()));
    QCOMPARE(WarnedSaves(answerer), order);
    QCOMPARE(FolderEntries(fSaves->Folder()), before);
    if (HasTrashTools())
        QCOMPARE(TrashListedPaths(fSaves->Folder()), QStringList());
    // Compared sorted, as only the content of the rebuilt list matters here. The marks are gone
    // even though no file was removed.
    QCOMPARE(Sorted(Captions()), Sorted(order));
    QCOMPARE(Checked(), QStringList());
}

void tst_Delete::unremovableScreenshotKeepsSave_data()
{
    QTest::addColumn<bool>("useTrash");
    QTest::addColumn<QString>("save");
    QTest::addColumn<QString>("picture");
    // A folder named like the picture; being read-only it counts as a picture, and
    // no one, root included, removes a folder as a file.
    QTest::newRow("for good, picture is a folder") << false << "First.sav"
                                                   << "First.bmp";
    // The trash records each file under its name plus ".trashinfo": for this picture
    // that name is too long for the file system, for its savegame it is not.
    const QString stem = "First_" + QString(234, u'x');
    QTest::newRow("into the trash, picture's name too long for the trash")
        << true << stem + ".sav" << stem + "_640x360.bmp";
}

void tst_Delete::unremovableScreenshotKeepsSave()
{
    QFETCH(bool, useTrash);
    if (useTrash)
        SKIP_IF_TRASH_UNUSABLE();
    QFETCH(QString, save);
    QFETCH(QString, picture);
    fSaves->AddFile(save, 300);
    if (useTrash) {
        fSaves->AddScreenshot(picture, Qt::red, QSize(4, 4));
    } else {
        // The file inside goes in before the folder is made read-only, as it could not be added
        // afterwards. It also keeps the folder from being removed as an empty one.
        TSaveFolderBuilder(fSaves->AddFolder(picture)).AddFile("inside.txt", 10);
        if (!fSaves->MakeReadOnly(picture))
            QSKIP("This system keeps no read-only flag on a folder");
    }
    fSaves->AddFile("Second.sav", 100);
    fSaves->AddScreenshot("Second.bmp", Qt::green, QSize(4, 4));
    Open(2, useTrash);
    QTest::mouseClick(Button("ButtonSelectAll"), Qt::LeftButton);
    QCOMPARE(Sorted(Checked()), Sorted({save, "Second.sav"}));

    // A single "Ok": the failing picture and the save kept because of it make one warning
    // together, named after the save.
    TDialogAnswerer answerer({"Confirm deletion", "Ok"});
    ClickDelete();
    QVERIFY2(answerer.AllAnswered(), qPrintable(answerer.Failure()));
    QCOMPARE(WarnedSaves(answerer), QStringList({save}));
    // Save and picture stay as a pair, while Second.sav and its picture go: one failure does not
    // end the run.
    QCOMPARE(FolderEntries(fSaves->Folder()), Sorted({save, picture}));
    // The save must be whole, not merely present under its name.
    QCOMPARE(QFileInfo(Path(save)).size(), 300);
    VerifyRemoved({"Second.sav", "Second.bmp"}, useTrash);
    QCOMPARE(Captions(), QStringList({save}));
}

void tst_Delete::overlappingNamesKeepTheirScreenshots()
{
    // "X.b" and ".bmp" would share the "b" of "X.bmp": that picture is "X.sav"'s alone.
    fSaves->AddFile("X.sav", 100);
    fSaves->AddFile("X.b.sav", 200);
    fSaves->AddScreenshot("X.bmp", Qt::red, QSize(4, 4));
    // The same overlap with a dot: "Save.bmp" begins with "Save." and ends with ".bmp", but has 8
    // characters where 5 + 4 = 9 would be needed. It belongs to no save in this folder and stays.
    fSaves->AddFile("Save..sav", 300);
    fSaves->AddScreenshot("Save.bmp", Qt::green, QSize(4, 4));
    Open(2, false);
    Check({"X.b.sav", "Save..sav"});

    TDialogAnswerer answerer({"Confirm deletion"});
    ClickDelete();
    QVERIFY2(answerer.AllAnswered(), qPrintable(answerer.Failure()));
    QCOMPARE(answerer.Seen().size(), 1);
    QCOMPARE(FolderEntries(fSaves->Folder()), QStringList({"Save.bmp", "X.bmp", "X.sav"}));
    QCOMPARE(Captions(), QStringList({"X.sav"}));
}

void tst_Delete::pipeIsDeleted_data()
{
    QTest::addColumn<bool>("useTrash");
    QTest::newRow("into the trash") << true;
    QTest::newRow("for good") << false;
}

void tst_Delete::pipeIsDeleted()
{
    // A named pipe called like a savegame is listed, and deleting it works as for any file.
    QFETCH(bool, useTrash);
    if (useTrash)
        SKIP_IF_TRASH_UNUSABLE();
#ifdef Q_OS_WIN
    QSKIP("Windows has no named pipes in its folders");
#endif
    fSaves->AddFile("a.sav", 100);
    // Made before Open() so that the list picks it up; a.sav beside it shows that only the marked
    // entry goes.
    const TNamedPipe pipe(Path("x.sav"));
    QVERIFY(pipe.Created());
    Open(2, useTrash);
    Check({"x.sav"});

    TDialogAnswerer answerer({"Confirm deletion"});
    ClickDelete();
    QVERIFY2(answerer.AllAnswered(), qPrintable(answerer.Failure()));
    QVERIFY(!pipe.Released());
    QCOMPARE(FolderEntries(fSaves->Folder()), QStringList({"a.sav"}));
    VerifyRemoved({"x.sav"}, useTrash);
    QCOMPARE(Captions(), QStringList({"a.sav"}));
}

void tst_Delete::changedFolderRemovesNothing_data()
{
    QTest::addColumn<int>("edition");
    QTest::newRow("edition 2") << 2;
    QTest::newRow("edition 1") << 1;
}

void tst_Delete::changedFolderRemovesNothing()
{
    // The options dialog may point the setting at another folder without a new
    // list: the marks then belong to files that the list no longer stands for.
    QFETCH(int, edition);
    const QString mask = edition == 2 ? ".sav" : ".TheCorvaneSave";
    // "Same" exists in both folders, so a removal that joined the marked name to the new folder
    // would hit a real file there and be noticed.
    fSaves->AddFile("Same" + mask, 100);
    fSaves->AddScreenshot("Same.bmp", Qt::red, QSize(4, 4));
    TSaveFolderBuilder other(fSaves->Folder() + " other");
    other.AddFile("Same" + mask, 100);
    other.AddScreenshot("Same.bmp", Qt::red, QSize(4, 4));
    other.AddFile("Other" + mask, 100);
    Open(edition, true);
    Check({"Same" + mask});
    // SaveGameDir in the profile is a pointer to a member and selects the option field of the
    // edition under test; the file from Open() had set both fields to the first folder.
    AppOptions.*fWindow->Profile().SaveGameDir = other.Folder();

    TDialogAnswerer answerer({"Confirm deletion"});
    ClickDelete();
    QVERIFY2(answerer.AllAnswered(), qPrintable(answerer.Failure()));
    // The question still comes, but no warning follows it: the marks are dropped silently rather
    // than reported as files that could not be deleted.
    QCOMPARE(answerer.Seen().size(), 1);
    QCOMPARE(FolderEntries(fSaves->Folder()), Sorted({"Same" + mask, "Same.bmp"}));
    QCOMPARE(FolderEntries(other.Folder()), Sorted({"Same" + mask, "Other" + mask, "Same.bmp"}));
    if (HasTrashTools()) {
        QCOMPARE(TrashListedPaths(fSaves->Folder()), QStringList());
        QCOMPARE(TrashListedPaths(other.Folder()), QStringList());
    }
    // The list now shows the folder that the setting names, nothing checked.
    QCOMPARE(Sorted(Captions()), Sorted({"Same" + mask, "Other" + mask}));
    QCOMPARE(Checked(), QStringList());
}

// The class is declared in a .cpp file, so its meta-object code has to be included below, after
// the class; without it the program would not link.
QTEST_MAIN(tst_Delete)
#include "tst_Delete.moc"

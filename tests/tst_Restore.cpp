/*
 * Tests restoring savegames from a ZIP archive into a save folder: through the restore window,
 * from the main window's button, and on TRestoreJob directly. A test usually packs files into
 * fArchive, prepares the folder behind fSaves, opens the window and clicks its button. A
 * TDialogAnswerer, made before that click, presses the buttons of the dialogs that follow. The
 * checks then compare rows, dialog texts, folder entries, file bytes, times and the trash. init()
 * gives every test and data row folders of its own inside one shared home, and cleanup() takes the
 * windows down.
 */
#include "core/EditionProfile.h"
#include "gui/EcranMessageProgress.h"
#include "gui/EcranRestore.h"
#include "gui/FormMain.h"
#include "core/platform/AppContext.h"
#include "core/platform/ZipReader.h"
#include "tests/support/ArchiveTools.h"
#include "tests/support/DialogAnswerer.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/FileTools.h"
#include "tests/support/MainWindowProbe.h"
#include "tests/support/ProgressWatcher.h"
#include "tests/support/SaveFolderBuilder.h"
#include "tests/support/TempHome.h"
#include "tests/support/TrashTools.h"
#include "tests/support/WindowTools.h"
#include "tests/support/HostTools.h"
#include "core/jobs/BackupJob.h"
#include "core/UnitOptions.h"
#include "core/jobs/RestoreJob.h"
#include "core/platform/FileIdentity.h"
#include "core/UnitDateText.h"
#include "core/UnitSaveName.h"
#include "core/UnitSizeText.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QOperatingSystemVersion>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QTreeView>
#include <QtTest>

#include <ctime>
#include <memory>
#include <functional>
#include <optional>

namespace {
// Each savegame that the job did not restore, "name: reason", in the job's order.
QStringList FailureLines(const TRestoreJob &job)
{
    QStringList lines;
    for (const TSaveOutcome &outcome : job.Outcomes())
        if (!outcome.Done)
            lines << outcome.Name + ": " + outcome.Reason;
    return lines;
}

const QString ErrorTitle = QStringLiteral("Corvane 2 savegame cleanup - Error");
const QString WarningTitle = QStringLiteral("Corvane 2 savegame cleanup - Warning");
const QString InformationTitle = QStringLiteral("Corvane 2 savegame cleanup - Information");

// A summer evening with an odd second: both the two-second steps of the DOS time and
// the difference between local time and UTC show in the restored times. Made after
// the suite has set its time zone.
QDateTime SaveTime()
{
    // Without a time zone argument this is a local time, so the instant depends on the zone in
    // force at the call: under the suite's zone 21:37:45 in July is 19:37:45 UTC. A DOS time can
    // hold only 44 of the 45 seconds.
    return QDateTime(QDate(2024, 7, 14), QTime(21, 37, 45));
}

// A savegame of the folder that the archive is made from.
struct TSourceSave
{
    QString Name;
    qint64 Size = 0;
    QDateTime Modified;
    QString Screenshot = {}; // empty: none
    // Tells one screenshot from another: the preview test reads a pixel and expects this colour.
    QColor Colour = Qt::red;
};

// How the archive is written: by our own backup, or by Python's zipfile with and
// without the extended timestamps.
enum TWriter { wrBackup, wrZipfile, wrZipfileDosTime };

// The time a restored file gets: exact from an extended timestamp, else the DOS
// time, a local clock reading in steps of two seconds.
qint64 RestoredSeconds(const QDateTime &modified, bool exact)
{
    if (exact)
        return modified.toSecsSinceEpoch();
    const QTime t = modified.time();
    // Clearing the lowest bit rounds an odd second down and leaves an even one: 45 becomes 44, 52
    // stays 52.
    return QDateTime(modified.date(), QTime(t.hour(), t.minute(), t.second() & ~1)).toSecsSinceEpoch();
}

// A few savegames as the game of that edition writes them, at times of their own.
QList<TSourceSave> SampleSaves(int edition)
{
    const QDateTime t = SaveTime();
    QList<TSourceSave> saves;
    if (edition == 1) {
        // The first time has an odd second, 45, and the second an even one, 45 + 7 = 52, so a DOS
        // time changes one of them and keeps the other. Edition 1 has no screenshots.
        saves.append({"0001 - Before the bridge.TheCorvaneSave", 90'000, t});
        saves.append({"quicksave.TheCorvaneSave", 40'000, t.addSecs(7)});
        return saves;
    }
    // One screenshot has the savegame's exact stem, one has a size added to it, and the last
    // savegame has none. Going back 170 days from 14 July lands on 26 January, so that time lies
    // in winter, one hour from UTC instead of two.
    saves.append({"Save_0001.sav", 120'000, t, "Save_0001.bmp", Qt::red});
    saves.append({"AutoSave_0002.sav", 250'000, t.addSecs(3 * 86400 + 2), "AutoSave_0002_640x360.bmp", Qt::green});
    saves.append({"Sauvegarde élan.sav", 70'000, t.addDays(-170).addSecs(5)});
    return saves;
}

// Why a test of the archiver's archives cannot run; empty when it can.
QString MissingTool(TArchiver archiver)
{
    const QString program = ArchiverProgram(archiver);
    return HostToolExists(program) ? QString() : program + " is not installed";
}

QString Status(const QTreeView *list, int row, int statusColumn)
{
    // A row that cannot be checked also reads as unchecked, so the flag is looked at first to tell
    // "[-]" from "[ ]". The blank before the status stays when the status is empty, which is why
    // the expected rows end like "Save_1.sav [x] ".
    const bool checkable = list->model()->index(row, 0).flags() & Qt::ItemIsUserCheckable;
    const QString mark = !checkable ? "[-]" : MarkOf(list, row) == Qt::Checked ? "[x]" : "[ ]";
    return CellText(list, row) + ' ' + mark + ' ' + CellText(list, row, statusColumn);
}
} // namespace

// One fixture serves all the tests. Its helpers report failures with QVERIFY, which returns from
// the helper alone and not from the test that called it; a caller that must not go on after such a
// failure asks QTest::currentTestFailed().
class tst_Restore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void plainFileNames_data();
    void plainFileNames();
    void restoresIntoEmptyFolder_data();
    void restoresIntoEmptyFolder();
    void timesInTheRepeatedHourAreExact_data();
    void timesInTheRepeatedHourAreExact();
    void pairsScreenshotsAsTheMainList();
    void comparesWithTheSaveFolder_data();
    void comparesWithTheSaveFolder();
    void screenshotSpelledOtherwiseIsReplaced_data();
    void screenshotSpelledOtherwiseIsReplaced();
    void hostileEntriesAreNotOffered();
    void damagedEntryLeavesNothing_data();
    void damagedEntryLeavesNothing();
    void declaredSizeBoundsTheWrite();
    void unreadableArchive_data();
    void unreadableArchive();
    void missingSaveFolderIsReported();
    void archiveOfTheOtherGame();
    void freeSpaceIsChecked_data();
    void freeSpaceIsChecked();
    void fullDiskLeavesNothing();
    void trashThatRefusesKeepsTheFile();
    void failedReplacementIsUndone();
    void identicalFileStaysAsItIs_data();
    void identicalFileStaysAsItIs();
    void changesSinceListingAreNotOverwritten_data();
    void changesSinceListingAreNotOverwritten();
    void sortsByHeaderClick();
    void busyWindowsTakeNoInput();
    void restoreButtonAsksForTheArchive_data();
    void restoreButtonAsksForTheArchive();
    void restoreFromTheMainWindow();
    void everyNameAndPathEndToEnd_data();
    void everyNameAndPathEndToEnd();
    void namesDifferingInCaseOnly();
    void archivesOfOtherTools_data();
    void archivesOfOtherTools();
    void encryptedArchiveIsRefused_data();
    void encryptedArchiveIsRefused();
    void encryptedEntriesAreLeftOut();
    void archiveWithoutSavegames_data();
    void archiveWithoutSavegames();

private:
    // Reads fEdition at each call, so a test sets the edition before it makes the archive or opens
    // a window. archiveOfTheOtherGame() changes it between the two on purpose.
    const TEditionProfile &Profile() const { return EditionProfile(fEdition); }
    // Writes the savegames into the source folder and the archive from them.
    void MakeArchive(TWriter writer, const QList<TSourceSave> &saves);
    // Writes the savegames with their screenshots into the source folder; paths gets
    // their files in archive order, each screenshot before its savegame.
    void AddSources(const QList<TSourceSave> &saves, QStringList *paths = nullptr);
    // The archive of these files written by the tool.
    void MakeToolArchive(TArchiver archiver, const QStringList &files, const QString &password = QString());
    // The archive with these entries, written by Python's zipfile.
    void MakeZip(const QList<TPythonZipEntry> &entries);
    // The restore window of this edition on the archive, shown.
    void OpenRestore(QWidget *owner = nullptr);
    // The main window of this edition on the save folder, shown and active.
    void OpenMain();
    // The Restore button of the main window, answered as a player does: the archive typed
    // into the file dialog, the restore window's button, then told() as the result shows.
    void RestoreFromMainWindow(
        TDialogAnswerer &answerer, const QString &archive, const std::function<void()> &told = [] {});
    QTreeView *List() const { return FindControl<QTreeView>(fRestore.get(), "ListViewRestore"); }
    QPushButton *Button(const QString &name) const { return FindControl<QPushButton>(fRestore.get(), name); }
    // The status column stands behind the profile's own columns, so their number is its index.
    // Edition 1 has four of them, file name, Name, Size and Date, which puts the status at 4.
    int StatusColumn() const { return int(Profile().Columns.size()); }
    // "name [x] status" per row, in name order: [x] checked, [ ] not, [-] cannot be.
    QStringList Rows() const;
    // The row of that savegame, which must be listed once.
    int Row(const QString &name) const;
    void ClickBox(const QString &name);
    // The tests look at the outcome as soon as this returns, so the TDialogAnswerer for the
    // dialogs of the restore must exist before the call.
    void ClickRestore() { QTest::mouseClick(Button("ButtonRestoreSelected"), Qt::LeftButton); }
    QString Saves() const { return fSaves->Folder(); }
    QString Source(const QString &name) const { return fSource->Path(name); }

    // GIO reads the trash's place once per process, so the suite shares one home;
    // each test has folders of its own in it.
    std::unique_ptr<TTempHome> fHome;
    // The folder that is restored into. fSource below holds the files that archives are made from
    // and stays unchanged by a restore, so restored files are compared with it.
    std::unique_ptr<TSaveFolderBuilder> fSaves;
    std::unique_ptr<TSaveFolderBuilder> fSource;
    std::unique_ptr<TEcranMain> fWindow;
    // Declared after fWindow, so it is destroyed first, in the same order as in cleanup(). A test
    // may pass the main window as its owner, and a Qt parent deletes its children; destroying the
    // restore window first keeps it from being deleted twice.
    std::unique_ptr<TFormRestore> fRestore;
    // Only a path until one of the Make helpers writes the file. Its folder doubles as the backup
    // folder of the main window in OpenMain().
    QString fArchive;
    int fEdition = 2;
    // Counts up over the whole run and is never set back. The trash is shared by all tests and
    // searched by path, so a folder name used twice would let one test find the files that another
    // one threw away.
    int fCase = 0;
};

void tst_Restore::initTestCase()
{
    // Central Europe: local time is not UTC, and summer time is on in July.
    qputenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
    // The C library takes over TZ here, before any test makes a local time. The rule ends summer
    // time at 03:00 on the last Sunday of October, which in 2024 is the 27th, the day that
    // timesInTheRepeatedHourAreExact() uses.
    tzset();
    // RestoreFromMainWindow() looks for a child widget inside the QFileDialog and types into it. A
    // native file dialog has no such Qt widget, so Qt's own dialog must be the one that opens.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    fHome = std::make_unique<TTempHome>();
    // The preview of a savegame without a screenshot is compared with this picture.
    fHome->InstallNoPreview();
    QVERIFY(QDir().mkpath(fHome->DocumentsDir()));
}

void tst_Restore::cleanupTestCase()
{
    fHome.reset();
}

void tst_Restore::init()
{
    // The options are global. Tests change some of them, such as isUsingTrash and isCheckOnSelect,
    // and without this the next test would start with those changes.
    AppOptions = TOptions();
    // Sizes are compared as text, as in "1.0 KB". The C locale fixes the decimal point whatever
    // the machine is set to.
    SetAppLocale(QLocale::c());
    ++fCase;
    fEdition = 2;
    fSaves = std::make_unique<TSaveFolderBuilder>(fHome->Path() + QStringLiteral("/Saves é %1").arg(fCase));
    fSource = std::make_unique<TSaveFolderBuilder>(fHome->Path() + QStringLiteral("/Source %1").arg(fCase));
    const QString backups = fHome->Path() + QStringLiteral("/Backups %1").arg(fCase);
    // The folder is made but the archive is not, so it starts without any ZIP file.
    // everyNameAndPathEndToEnd() relies on that when it takes the single archive in it for the one
    // that the backup has just written.
    QVERIFY(QDir().mkpath(backups));
    fArchive = backups + "/Corvane2Save_2024-07-15_10-00-00.zip";
}

void tst_Restore::cleanup()
{
    fRestore.reset();
    fWindow.reset();
    // Takes away the function that freeSpaceIsChecked() installs. That function refers to local
    // variables of the test, which are gone by now, so it must not be called again.
    SetFreeDiskSpaceForTesting({});
    // An override cursor still set here means that an operation turned on the wait cursor and did
    // not put it back. cleanup() runs after a failed test too, so the windows are reset above
    // before anything is checked.
    QVERIFY(!QApplication::overrideCursor());
    VerifyNoWindowShown();
}

void tst_Restore::AddSources(const QList<TSourceSave> &saves, QStringList *paths)
{
    for (const TSourceSave &save : saves) {
        if (!save.Screenshot.isEmpty()) {
            fSource->AddScreenshot(save.Screenshot, save.Colour, QSize(16, 9));
            // AddScreenshot() is given no time, so the picture's time is set afterwards through an
            // open file. Append keeps the bytes, where WriteOnly alone would empty the file.
            QFile picture(Source(save.Screenshot));
            QVERIFY(picture.open(QIODevice::Append));
            QVERIFY(picture.setFileTime(save.Modified, QFileDevice::FileModificationTime));
            if (paths)
                *paths << Source(save.Screenshot);
        }
        fSource->AddFile(save.Name, save.Size, save.Modified);
        if (paths)
            *paths << Source(save.Name);
    }
}

// An existing archive is not removed first. encryptedEntriesAreLeftOut() calls this twice for the
// same path and expects the entries of both calls in the archive.
void tst_Restore::MakeToolArchive(TArchiver archiver, const QStringList &files, const QString &password)
{
    QString error;
    QVERIFY2(MakeToolZip(archiver, fArchive, files, &error, password), qPrintable(error));
}

void tst_Restore::MakeArchive(TWriter writer, const QList<TSourceSave> &saves)
{
    QStringList names;
    AddSources(saves);
    // A failed QVERIFY in AddSources() has returned from that function only. Going on would pack
    // missing or wrongly dated files and hide the first failure behind later ones.
    if (QTest::currentTestFailed())
        return;
    for (const TSourceSave &save : saves)
        names << save.Name;
    if (writer == wrBackup) {
        // The program's own backup job writes this archive, so these rows cover backup and restore
        // together. Only savegame names are passed on; SaveGameFilesOf() is told whether the
        // edition has screenshots and adds them.
        TBackupJob job(fArchive,
                       SaveGameFilesOf(fSource->Folder(), names, Profile().HasScreenshots, Profile().FileMask));
        QVERIFY2(job.Run(), qPrintable(job.Error()));
        return;
    }
    QList<TPythonZipEntry> entries;
    for (const TSourceSave &save : saves) {
        // The screenshot goes in before its savegame, the same order that AddSources() reports. A
        // savegame without one has an empty name here, which is skipped. The last field of the
        // entry asks for the extended timestamp: true for wrZipfile, false for wrZipfileDosTime.
        for (const QString &name : {save.Screenshot, save.Name}) {
            if (!name.isEmpty())
                entries.append({name, FileContents(Source(name)), save.Modified, writer == wrZipfile});
        }
    }
    MakeZip(entries);
}

void tst_Restore::MakeZip(const QList<TPythonZipEntry> &entries)
{
    QString error;
    QVERIFY2(MakePythonZip(fArchive, entries, &error), qPrintable(error));
}

void tst_Restore::OpenRestore(QWidget *owner)
{
    fRestore = std::make_unique<TFormRestore>(Profile(), Saves(), owner);
    // Open() reads the archive before the window is shown. It returns false when it has reported
    // an error instead, so the tests that expect an error make a TFormRestore of their own and do
    // not call this helper.
    QVERIFY(fRestore->Open(fArchive));
    fRestore->show();
    QVERIFY(QTest::qWaitForWindowExposed(fRestore.get()));
    QVERIFY(MakeActive(fRestore.get()));
}

void tst_Restore::OpenMain()
{
    // The options file must be there before the main window is made. Both editions get the same
    // save folder with detection turned off, so the helper works whatever fEdition is. A single
    // arg() call fills both places of %1 and does not look for further markers inside the inserted
    // paths.
    QVERIFY(fHome->WriteOptionsIni(
        QStringLiteral("[Options]\nisSaveGameDetect=0\nSaveGameDir=%1\nisSave1GameDetect=0\nSave1GameDir=%1\n"
                       "isBackupAsk=0\nBackupDir=%2\nisUsingTrash=0\n")
            .arg(Saves(), QFileInfo(fArchive).path())
            .toUtf8()));
    fWindow = ShowMainWindow(Profile());
    QVERIFY(QTest::qWaitForWindowExposed(fWindow.get()));
    QVERIFY(MakeActive(fWindow.get()));
}

void tst_Restore::RestoreFromMainWindow(TDialogAnswerer &answerer, const QString &archive,
                                        const std::function<void()> &told)
{
    // The callback runs for each dialog before the answerer presses its button, so the answers to
    // give are "Open", "Close" and "Ok" in that order. Archive and told are captured by value,
    // because the answerer keeps the callback after this function has returned.
    answerer.SetBeforePress([archive, told](QWidget *shown) {
        if (auto *files = qobject_cast<QFileDialog *>(shown)) {
            // The object name that Qt gives the file name field of its own file dialog. Should it
            // be absent, QVERIFY leaves this callback only, and the failure is recorded for the
            // test.
            auto *name = files->findChild<QLineEdit *>("fileNameEdit");
            QVERIFY(name);
            name->setText(archive);
        } else if (qobject_cast<TFormRestore *>(shown)) {
            QCOMPARE(shown->windowTitle(), "Restore savegames");
            QTest::mouseClick(FindControl<QPushButton>(shown, "ButtonRestoreSelected"), Qt::LeftButton);
        } else {
            told();
        }
    });
    QTest::mouseClick(FindControl<QPushButton>(fWindow.get(), "ButtonRestore"), Qt::LeftButton);
}

QStringList tst_Restore::Rows() const
{
    QStringList rows;
    const QTreeView *list = List();
    for (int i = 0; i < RowCount(list); ++i)
        rows << Status(list, i, StatusColumn());
    return Sorted(rows);
}

int tst_Restore::Row(const QString &name) const
{
    const QList<int> found = FindRows(List(), name);
    // QVERIFY cannot be used in a function that returns a value. qFatal() ends the whole run, as
    // there is no row number that the caller could go on with.
    if (found.size() != 1)
        qFatal("no single row %s", qPrintable(name));
    return found.first();
}

void tst_Restore::ClickBox(const QString &name)
{
    QTreeView *list = List();
    // A row outside the visible part has no box that a click could hit, so it is scrolled into
    // view first. The click is a real mouse event on the box: a row that cannot be checked ignores
    // it, which comparesWithTheSaveFolder() relies on.
    list->scrollTo(list->model()->index(Row(name), 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, CheckBoxRect(list, Row(name)).center());
}

void tst_Restore::plainFileNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("plain");
    QTest::newRow("savegame") << "AutoSave_0001.sav" << true;
    QTest::newRow("blanks and accents") << "0001 - Sauvegarde élan.TheCorvaneSave" << true;
    // Dots are refused as a whole name, as in "." and "..", not wherever two of them stand
    // together.
    QTest::newRow("two dots inside") << "a..b.sav" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("dot") << "." << false;
    QTest::newRow("dot dot") << ".." << false;
    QTest::newRow("up a folder") << "../x.sav" << false;
    QTest::newRow("absolute") << "/abs.sav" << false;
    QTest::newRow("in a folder") << "sub/x.sav" << false;
    QTest::newRow("folder entry") << "dir.sav/" << false;
    QTest::newRow("backslash") << "a\\b.sav" << false;
    // On Windows this means x.sav in the current folder of drive C, which need not be the save
    // folder. The rows are the same on all systems, so a name that is bad on Windows is refused
    // elsewhere too.
    QTest::newRow("drive letter") << "C:x.sav" << false;
    QTest::newRow("control character") << "a\tb.sav" << false;
    QTest::newRow("question mark") << "what?.sav" << false;
    // Windows drops dots and blanks at the end of a name, so "x.sav." would be written as "x.sav",
    // a different name from the one that was checked and listed.
    QTest::newRow("trailing dot") << "x.sav." << false;
    QTest::newRow("trailing blank") << "x.sav " << false;
    QTest::newRow("device") << "CON" << false;
    // Windows reserves a device name with an extension as well, so the part before the dot
    // decides. That part must match as a whole: "nul.sav" is refused, while "console.sav" below
    // merely begins with "con" and passes.
    QTest::newRow("device with extension") << "nul.sav" << false;
    QTest::newRow("numbered device") << "com1.sav" << false;
    QTest::newRow("like a device") << "console.sav" << true;
}

void tst_Restore::plainFileNames()
{
    QFETCH(QString, name);
    QFETCH(bool, plain);
    QCOMPARE(IsPlainFileName(name), plain);
}

void tst_Restore::restoresIntoEmptyFolder_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<int>("writer");
    // Two editions by three writers make six rows. The writer travels as an int and is cast back
    // in the test.
    for (const int edition : {2, 1}) {
        QTest::addRow("edition %d, our backup", edition) << edition << int(wrBackup);
        QTest::addRow("edition %d, zipfile", edition) << edition << int(wrZipfile);
        QTest::addRow("edition %d, zipfile without extended timestamps", edition) << edition << int(wrZipfileDosTime);
    }
}

void tst_Restore::restoresIntoEmptyFolder()
{
    QFETCH(int, edition);
    QFETCH(int, writer);
    fEdition = edition;
    const QList<TSourceSave> saves = SampleSaves(edition);
    MakeArchive(TWriter(writer), saves);
    OpenRestore();
    QCOMPARE(fRestore->windowTitle(), "Restore savegames");

    // The rows read as the main list would show these files, every one checked.
    QTreeView *list = List();
    const QStringList headers = HeaderTexts(list);
    QCOMPARE(headers, Profile().Columns + QStringList({"In save folder"}));
    // The archive without extended timestamps gives back even seconds only, so both the listed and
    // the restored times are expected rounded for it: 21:37:45 is shown and written as 21:37:44.
    const bool exact = writer != wrZipfileDosTime;
    const TDateTimeFormat format = DateTimeFormat(AppLocale());
    QStringList expected;
    for (const TSourceSave &save : saves) {
        QStringList cells = {save.Name};
        // Edition 1 has a column more, the name taken out of the file name, between the file name
        // and the size.
        if (edition == 1)
            cells << SaveNameOf(save.Name);
        // The empty cell at the end is the status: the save folder holds no file of that name yet.
        cells << FormatSize(save.Size, 1)
              << DateTimeText(QDateTime::fromSecsSinceEpoch(RestoredSeconds(save.Modified, exact)), AppLocale(), format)
              << QString();
        expected << cells.join('|');
    }
    QStringList shown;
    for (int i = 0; i < RowCount(list); ++i) {
        QStringList cells;
        for (int c = 0; c < ColumnCount(list); ++c)
            cells << CellText(list, i, c);
        shown << cells.join('|');
        QCOMPARE(MarkOf(list, i), Qt::Checked);
    }
    // Each row is joined to one string and both lists are sorted, so the check does not depend on
    // the order in which the window lists its rows.
    QCOMPARE(Sorted(shown), Sorted(expected));
    QVERIFY(!FindControl<QLabel>(fRestore.get(), "LabelIgnored")->isVisible());
    QVERIFY(Button("ButtonRestoreSelected")->isEnabled());

    // A screen reader names the list, the picture and the buttons.
    QList<QPair<QString, QString>> names = {{"ListViewRestore", "Savegames in the backup"},
                                            {"ButtonRestoreSelected", "Restore selected"},
                                            {"ButtonClose", "Close"}};
    if (edition == 2)
        names.append(qMakePair(QStringLiteral("ImagePreview"), QStringLiteral("Screenshot preview")));
    for (const auto &[control, name] : names) {
        QAccessibleInterface *accessible =
            QAccessible::queryAccessibleInterface(FindControl<QWidget>(fRestore.get(), control));
        QVERIFY2(accessible, qPrintable(control));
        QCOMPARE(accessible->text(QAccessible::Name), name);
    }

    // Edition 2 shows the selected row's screenshot from the archive, or nopreview.bmp.
    if (edition == 2) {
        // Read anew at each call, as the label's picture follows the selected row. Images of
        // different pixel formats can compare as different, so it is brought to the one format
        // that the checks use.
        const auto preview = [this] {
            return FindControl<QLabel>(fRestore.get(), "ImagePreview")
                ->pixmap()
                .toImage()
                .convertToFormat(QImage::Format_RGB32);
        };
        for (const TSourceSave &save : saves) {
            SelectRowByText(list, save.Name);
            if (save.Screenshot.isEmpty()) {
                QCOMPARE(preview(), NoPreviewImage(*fHome));
            } else {
                QCOMPARE(preview().size(), QSize(16, 9));
                // The centre of the 16 by 9 picture: column 8, row 4. The size above shows that
                // the archive's own screenshot is on view, and the colour that it belongs to this
                // row.
                QCOMPARE(preview().pixelColor(8, 4), save.Colour);
            }
        }
    } else {
        QVERIFY(!fRestore->findChild<QLabel *>("ImagePreview"));
    }

    TDialogAnswerer answerer({"Ok"});
    // Must exist before the click, as the progress window comes and goes within the restore. What
    // it saw of that window is read afterwards.
    TProgressWatcher progress;
    ClickRestore();
    QVERIFY2(answerer.AllAnswered(), qPrintable(answerer.Failure()));
    QCOMPARE(answerer.Seen().size(), 1);
    QCOMPARE(answerer.Seen().first().Title, InformationTitle);
    QCOMPARE(answerer.Seen().first().Texts, QStringList({QStringLiteral("Restored %1 savegames").arg(saves.size())}));
    QCOMPARE(progress.Shown.size(), 1);
    QCOMPARE(progress.Shown.first().Title, "Progression");
    // The bar counts savegames, not files: the three savegames of edition 2 come with two
    // screenshots, five files in all, and its maximum is 3. The highest value is the same, so the
    // bar ran to its end. The Cancel button stays disabled, as a restore cannot be stopped
    // halfway.
    QCOMPARE(progress.Shown.first().Maximum, int(saves.size()));
    QCOMPARE(progress.Shown.first().Highest, int(saves.size()));
    QVERIFY(!progress.Shown.first().CancelEnabled);

    // Every file as it was archived, with its time; nothing else, no leftover.
    QStringList files;
    for (const TSourceSave &save : saves) {
        // The pattern needs at least one character, so it drops the empty name of a savegame
        // without a screenshot.
        const QStringList written = QStringList({save.Screenshot, save.Name}).filter(QRegularExpression("."));
        for (const QString &name : written) {
            files << name;
            QCOMPARE(FileContents(fSaves->Path(name)), FileContents(Source(name)));
            QCOMPARE(QFileInfo(fSaves->Path(name)).lastModified().toSecsSinceEpoch(),
                     RestoredSeconds(save.Modified, exact));
        }
    }
    // The whole folder is compared, so a temporary file left over from writing would fail here.
    QCOMPARE(FolderEntries(Saves()), Sorted(files));
    // Now each is the very file in the folder: nothing left to restore.
    for (const QString &row : Rows())
        QVERIFY2(row.endsWith("[-] Same"), qPrintable(row));
    // The window compares its rows with the folder again after a restore. With every row "Same"
    // none can be checked, and the button has nothing to act on.
    QVERIFY(!Button("ButtonRestoreSelected")->isEnabled());
}

void tst_Restore::timesInTheRepeatedHourAreExact_data()
{
    QTest::addColumn<int>("writer");
    // There is no row for an archive without extended timestamps: a DOS time is a local clock
    // reading and holds nothing that tells the first 02:30 from the second.
    QTest::newRow("our backup") << int(wrBackup);
    QTest::newRow("zipfile") << int(wrZipfile);
}

void tst_Restore::timesInTheRepeatedHourAreExact()
{
    // When summer time ends the clock reads 02:30 twice; a time kept as an instant
    // comes back as that instant, not as whichever 02:30 a local conversion picks.
    QFETCH(int, writer);
    // Given in UTC, since the local time would be ambiguous. 00:30 UTC is 02:30 in summer time,
    // and 3600 seconds later 01:30 UTC is 02:30 again in winter time. A restore by way of the
    // local clock would give both files the same time.
    const QDateTime first(QDate(2024, 10, 27), QTime(0, 30), Qt::UTC);
    const QList<TSourceSave> saves = {{"Save_0001.sav", 1000, first}, {"Save_0002.sav", 2000, first.addSecs(3600)}};
    MakeArchive(TWriter(writer), saves);
    OpenRestore();
    TDialogAnswerer answerer({"Ok"});
    ClickRestore();
    QVERIFY2(answerer.AllAnswered(), qPrintable(answerer.Failure()));
    for (const TSourceSave &save : saves)
        QCOMPARE(QFileInfo(fSaves->Path(save.Name)).lastModified().toSecsSinceEpoch(),
                 save.Modified.toSecsSinceEpoch());
}

void tst_Restore::pairsScreenshotsAsTheMainList()
{
    // Save_1's name begins Save_12's: the picture of Save_12 is not Save_1's, and a
    // picture of no savegame is not offered.
    MakeZip({{"Save_1.sav", "one", SaveTime()},
             {"Save_12.sav", "twelve", SaveTime()},
             {"Save_12.bmp", "picture of twelve", SaveTime()},
             {"Lonely.bmp", "picture of none", SaveTime()}});
    OpenRestore();
    QCOMPARE(Rows(), QStringList({"Save_1.sav [x] ", "Save_12.sav [x] "}));
    // Of the four entries two are savegames and one is the picture of Save_12, which comes along
    // with it and is not counted. Lonely.bmp alone remains.
    QCOMPARE(FindControl<QLabel>(fRestore.get(), "LabelIgnored")->text(),
             "1 other entry is not a savegame of this game and is not shown");

    TDialogAnswerer answerer({"Ok"});
    ClickRestore();
    QVERIFY2(answerer.AllAnswered(), qPrintable(answerer.Failure()));
    QCOMPARE(answerer.Seen().first().Texts, QStringList({"Restored 2 savegames"}));
    QCOMPARE(FolderEntries(Saves()), QStringList({"Save_1.sav", "Save_12.bmp", "Save_12.sav"}));
}

void tst_Restore::comparesWithTheSaveFolder_data()
{
    QTest::addColumn<QString>("answer");
    QTest::newRow("replace the newer one") << "Replace";
    QTest::newRow("keep the newer one") << "Keep the newer one";
}

void tst_Restore::comparesWithTheSaveFolder()
{
    QFETCH(QString, answer);
    const bool replace = answer == "Replace";
    SKIP_IF_TRASH_UNUSABLE();        // either answer replaces the older savegame, through the trash
    AppOptions.isUsingTrash = false; // deleting would be for good; replaced files go to the trash all the same
    const QDateTime t = SaveTime();
    // The picture is made in the source folder and its bytes go into the archive, so the restored
    // file can be compared with the source file later. It need not differ in name from the
    // folder's picture, so the two get different colours.
    const auto picture = [this](const QString &name, QColor colour) {
        return FileContents(fSource->AddScreenshot(name, colour, QSize(4, 4)));
    };
    // One savegame for each status that the list can show: "Same", "Older", "Newer" and empty for
    // one that the folder lacks. The status speaks of the folder's file, not of the archived one.
    MakeZip({{"same.sav", "same savegame", t},
             {"older.sav", "older savegame, archived later", t},
             {"older.bmp", picture("older.bmp", Qt::blue), t},
             {"newer.sav", "newer savegame, archived before", t},
             {"newer.bmp", picture("newer.bmp", Qt::yellow), t},
             {"fresh.sav", "only in the archive", t}});
    // The folder: the same file (another time does not matter), an older and a newer
    // one of other content, each with a screenshot of its own.
    QFile same(fSaves->Path("same.sav"));
    // Written by hand, as AddFile() takes a size and not the bytes, and this file must match the
    // archived one exactly. The text has 13 bytes. Its time is the present one, which must not
    // matter for "Same".
    QVERIFY(same.open(QIODevice::WriteOnly) && same.write("same savegame") == 13);
    same.close();
    fSaves->AddFile("older.sav", 500, t.addDays(-1));
    // This name differs from the archived "older.bmp", so writing the archived picture would not
    // replace it. It must be thrown away explicitly, or the restored savegame would be left with
    // two screenshots.
    fSaves->AddScreenshot("older_640x360.bmp", Qt::red, QSize(4, 4));
    fSaves->AddFile("newer.sav", 600, t.addDays(1));
    fSaves->AddScreenshot("newer.bmp", Qt::red, QSize(4, 4));
    // Taken before the restore, as these are the bytes that the trash must hold for files that
    // were replaced, and the folder for files that were kept.
    const QMap<QString, QByteArray> before = {{"older.sav", FileContents(fSaves->Path("older.sav"))},
                                              {"older_640x360.bmp", FileContents(fSaves->Path("older_640x360.bmp"))},
                                              {"newer.sav", FileContents(fSaves->Path("newer.sav"))},
                                              {"newer.bmp", FileContents(fSaves->Path("newer.bmp"))}};
    const QByteArray sameBefore = FileContents(fSaves->Path("same.sav"));

    OpenRestore();
    QCOMPARE(Rows(),
             QStringList({"fresh.sav [x] ", "newer.sav [ ] Newer", "older.sav [x] Older", "same.sav [-] Same"}));
    // "Same" cannot be checked, a newer one can, by a click on its box.
    ClickBox("same.sav");
    QCOMPARE(MarkOf(List(), Row("same.sav")), Qt::Unchecked);
    ClickBox("newer.sav");
    QCOMPARE(MarkOf(List(), Row("newer.sav")), Qt::Checked);

    // The question about the newer savegame comes first and the result last. It is asked even
    // though the player has ticked the box; the older savegame is replaced without a question.
    TDialogAnswerer answerer({answer, "Ok"});
    ClickRestore();
    QVERIFY2(answerer.AllAnswered(), qPrintable(answerer.Failure()));
    const TSeenDialog &question = answerer.Seen().first();
    QCOMPARE(question.Title, "Confirmation");
    QCOMPARE(
        question.Texts,
        QStringList({"The savegame newer.sav in the save folder is newer than the one in the backup. Replace it?"}));
    QCOMPARE(question.Buttons, QStringList({"Replace", "Keep the newer one"}));
    // Pressing Enter without reading loses nothing: the default leaves the newer savegame in
    // place.
    QCOMPARE(question.DefaultButton, "Keep the newer one");
    QCOMPARE(answerer.Seen().last().Title, InformationTitle);
    // fresh.sav and older.sav are restored either way, which makes two, and newer.sav is the third
    // if the answer was "Replace". A savegame that is kept does not count as a failure, so the
    // title stays the one for information.
    QCOMPARE(answerer.Seen().last().Texts, QStringList({replace ? "Restored 3 savegames" : "Restored 2 savegames"}));

    // Restored files hold the archive's data; the replaced ones, the older savegame's
    // own screenshot among them, are in the trash as they were.
    QStringList trashed = {"older.sav", "older_640x360.bmp"};
    if (replace)
        trashed << "newer.sav"
                << "newer.bmp";
    // The names are the same for both answers, and only the contents of the newer pair differ.
    // "older_640x360.bmp" is missing in both cases, as it has gone to the trash.
    QStringList folder = {"fresh.sav", "newer.bmp", "newer.sav", "older.bmp", "older.sav", "same.sav"};
    QCOMPARE(FolderEntries(Saves()), folder);
    QCOMPARE(FileContents(fSaves->Path("same.sav")), sameBefore);
    QCOMPARE(FileContents(fSaves->Path("older.sav")), "older savegame, archived later");
    QCOMPARE(FileContents(fSaves->Path("older.bmp")), FileContents(Source("older.bmp")));
    QCOMPARE(FileContents(fSaves->Path("fresh.sav")), "only in the archive");
    QCOMPARE(FileContents(fSaves->Path("newer.sav")),
             replace ? QByteArray("newer savegame, archived before") : before.value("newer.sav"));
    QCOMPARE(FileContents(fSaves->Path("newer.bmp")),
             replace ? FileContents(Source("newer.bmp")) : before.value("newer.bmp"));
    QStringList expectedTrash;
    for (const QString &name : trashed) {
        expectedTrash << fSaves->Path(name);
        // Exactly one copy of each replaced file, with its old bytes. Two would mean that it was
        // thrown away twice, none that it was overwritten.
        QCOMPARE(TrashedContents(fSaves->Path(name)), QList<QByteArray>({before.value(name)}));
    }
    // Where the tools for it exist, the trash is also listed, which shows that nothing but the
    // expected files came from this folder.
    if (HasTrashTools())
        QCOMPARE(Sorted(TrashListedPaths(Saves())), Sorted(expectedTrash));
    QCOMPARE(Rows(), QStringList({"fresh.sav [-] Same", replace ? "newer.sav [-] Same" : "newer.sav [ ] Newer",
                                  "older.sav [-] Same", "same.sav [-] Same"}));
}

void tst_Restore::screenshotSpelledOtherwiseIsReplaced_data()
{
    QTest::addColumn<QString>("folderSave");
    QTest::newRow("older savegame in the folder") << "Older";
    QTest::newRow("newer savegame in the folder") << "Newer";
}

void tst_Restore::screenshotSpelledOtherwiseIsReplaced()
{
    // Where names differ by case only, "X.BMP" of the folder is another file than the
    // archived "X.bmp": it is the replaced savegame's screenshot and goes to the trash.
    QFETCH(QString, folderSave);
    const QDateTime t = SaveTime();
    MakeZip({{"X.sav", "archived savegame", t},
             {"X.bmp", FileContents(fSource->AddScreenshot("X.bmp", Qt::blue, QSize(4, 4))), t}});
    fSaves->AddFile("X.sav", 500, folderSave == "Older" ? t.addDays(-1) : t.addDays(1));
    fSaves->AddScreenshot("X.BMP", Qt::red, QSize(4, 4));
    // No file was made under the name "x.bmp". If it is found all the same, the file system takes
    // it for "X.BMP", and the two pictures of this test could not stand side by side.
    if (QFileInfo::exists(fSaves->Path("x.bmp")))
        QSKIP("the save folder's file system does not tell names apart by case");
    const QByteArray saveBefore = FileContents(fSaves->Path("X.sav"));
    const QByteArray pictureBefore = FileContents(fSaves->Path("X.BMP"));

    OpenRestore();
    QCOMPARE(Rows(), QStringList({folderSave == "Older" ? "X.sav [x] Older" : "X.sav [ ] Newer"}));
    QStringList answers = {"Ok"};
    // A newer savegame starts unchecked, so the test must tick it, and its question comes before
    // the result. Hence "Replace" is put in front of "Ok".
    if (folderSave == "Newer") {
        ClickBox("X.sav");
        answers.prepend("Replace");
    }
    TDialogAnswerer answerer(answers);
    ClickRestore();
    QVERIFY2(answerer.AllAnswered(), qPrintable(answerer.Failure()));
    QCOMPARE(answerer.Seen().last().Texts, QStringList({"Restored 1 savegame"}));

    // A single picture is left, under the archive's spelling. Had "X.BMP" stayed, the savegame
    // would have two screenshots that differ in case only.
    QCOMPARE(FolderEntries(Saves()), QStringList({"X.bmp", "X.sav"}));
    QCOMPARE(FileContents(fSaves->Path("X.sav")), "archived savegame");
    QCOMPARE(FileContents(fSaves->Path("X.bmp")), FileContents(Source("X.bmp")));
    QCOMPARE(TrashedContents(fSaves->Path("X.sav")), QList<QByteArray>({saveBefore}));
    QCOMPARE(TrashedContents(fSaves->Path("X.BMP")), QList<QByteArray>({pictureBefore}));
}

void tst_Restore::hostileEntriesAreNotOffered()
{
    // Nothing but plain file names of this game's savegames and their screenshots:
    // no way out of the save folder, no link, no folder.
    const QDateTime t = SaveTime();
    // A symbolic link in a ZIP archive is an entry whose data is the link's target, so link.sav
    // would point at ../outside.sav if it were restored as a link. Three entries are harmless but
    // no savegames of edition 2 or pictures of them: notes.txt, the other game's savegame, and the
    // folder.
    MakeZip({{"../escape.sav", "up", t},
             {"/abs.sav", "absolute", t},
             {"a\\b.sav", "backslash", t},
             {"dir.sav/", "", t, true, FolderAttributes},
             {"link.sav", "../outside.sav", t, true, SymbolicLinkAttributes},
             {"C:drive.sav", "drive", t},
             {"sub/inner.sav", "inner", t},
             {"notes.txt", "notes", t},
             {"0001 - Other game.TheCorvaneSave", "other game", t},
             {"good.sav", "good", t},
             {"good.bmp", "good picture", t}});
    // The folder above the save folder, where "../escape.sav" would land. Its entries are noted
    // after the archive is made, so the later comparison shows what the restore alone has added.
    const QString outside = QFileInfo(Saves()).path();
    const QStringList around = FolderEntries(outside);
    OpenRestore();
    QCOMPARE(Rows(), QStringList({"good.sav [x] "}));
    // Of the eleven entries good.sav is offered and good.bmp belongs to it; the other nine are
    // counted here, whatever the cause for leaving them out.
    QCOMPARE(FindControl<QLabel>(fRestore.get(), "LabelIgnored")->text(),
             "9 other entries are not savegames of this game and are not shown");
    QVERIFY(FindControl<QLabel>(fRestore.get(), "LabelIgnored")->isVisible());

    TDialogAnswerer answerer({"Ok"});
    ClickRestore();
    QVERIFY2(answerer.AllAnswered(), qPrintable(answerer.Failure()));
    QCOMPARE(answerer.Seen().first().Texts, QStringList({"Restored 1 savegame"}));
    QCOMPARE(FolderEntries(Saves()), QStringList({"good.bmp", "good.sav"}));
    QVERIFY(!QFileInfo(fSaves->Path("good.sav")).isSymLink());
    QCOMPARE(FolderEntries(outside), around);
    QVERIFY(!QFileInfo::exists("/abs.sav"));
}

void tst_Restore::damagedEntryLeavesNothing_data()
{
    QTest::addColumn<QString>("damaged"); // the entry whose bytes are damaged
    QTest::addColumn<bool>("inFolder");   // an older bad.sav with its screenshot is in the folder
    QTest::newRow("savegame, none in the folder") << "bad.sav" << false;
    QTest::newRow("screenshot, none in the folder") << "bad.bmp" << false;
    QTest::newRow("savegame, an older one in the folder") << "bad.sav" << true;
    QTest::newRow("screenshot, an older one in the folder") << "bad.bmp" << true;
}

void tst_Restore::damagedEntryLeavesNothing()
{
    // A byte changed in the archive: the entry no longer matches its CRC-32.
    QFETCH(QString, damaged);
    QFETCH(bool, inFolder);
    const QDateTime t = SaveTime();
    const QByteArray marker = "DAMAGE-ME-HERE";
    // The marker stands between two runs of 60,000 bytes, so a good deal of the entry is read
    // before the damage and more after it. The CRC-32 covers the whole entry and can be compared
    // only once all of it has been read.
    const auto data = [&](const QString &name) {
        return QByteArray(60'000, 'x') + (name == damaged ? marker : QByteArray("clean")) + QByteArray(60'000, 'y');
    };
    // The last field stores both bad entries without compression. Only then do the marker's bytes
    // stand in the archive as they are, where PatchFile() can find them.
    MakeZip({{"good.sav", "good", t},
             {"bad.bmp", data("bad.bmp"), t, true, -1, true},
             {"bad.sav", data("bad.sav"), t, true, -1, true}});
    // The new text has the same length, so sizes and offsets in the archive still hold and only
    // the checksum tells of the change.
    QVERIFY(PatchFile(fArchive, marker, "DAMAGE-ME-HERF"));
    if (inFolder) {
        fSaves->AddFile("bad.sav", 1000, t.addDays(-2));
        fSaves->AddScreenshot("bad.bmp", Qt::red, QSize(4, 4));
    }
    const QStringList before = FolderEntries(Saves());
    const QByteArray saveBefore = FileContents(fSaves->Path("bad.sav"));
    const QByteArray pictureBefore = FileContents(fSaves->Path("bad.bmp"));

    OpenRestore();
    // The damage does not show in the list, as the rows come from the archive's directory. It
    // comes to light when the entry is read during the restore.
    QCOMPARE(Rows(), QStringList({inFolder ? "bad.sav [x] Older" : "bad.sav [x] ", "good.sav [x] "}));
    TDialogAnswerer answerer({"Ok"});
    ClickRestore();
    QVERIFY2(answerer.AllAnswered(), qPrintable(answerer.Failure()));
    QCOMPARE(answerer.Seen().first().Title, WarningTitle);
    const QStringList lines = answerer.Seen().first().Texts.join('\n').split('\n');
    // The fourth line is compared with itself here, so this check pins the first three; how the
    // fourth begins is checked next.
    QCOMPARE(lines.mid(0, 4),
             QStringList({"Restored 1 savegame.", "", "Unable to restore 1 savegame:", lines.value(3)}));
    QVERIFY2(lines.value(3).startsWith("bad.sav: \"" + damaged + "\" in the archive is damaged"),
             qPrintable(lines.value(3)));

    // Nothing of the bad savegame is left, and what was there stays as it was.
    QCOMPARE(FolderEntries(Saves()), Sorted(before + QStringList({"good.sav"})));
    QCOMPARE(FileContents(fSaves->Path("bad.sav")), saveBefore);
    QCOMPARE(FileContents(fSaves->Path("bad.bmp")), pictureBefore);
    // The trash is still empty for these names, so the damage was found before the folder's own
    // files were moved.
    QCOMPARE(TrashedContents(fSaves->Path("bad.sav")), QList<QByteArray>());
    QCOMPARE(TrashedContents(fSaves->Path("bad.bmp")), QList<QByteArray>());
}

void tst_Restore::declaredSizeBoundsTheWrite()
{
    // The archive declares a thousand bytes and holds four million: no more than the
    // declared size is written, and that savegame is not restored.
    MakeZip({{"liar.sav", QByteArray(4'000'000, 'z'), SaveTime()}, {"honest.sav", "honest", SaveTime()}});
    // Changes the size that the archive declares for the entry, while its data stays as long as it
    // was.
    QVERIFY(SetDeclaredSize(fArchive, "liar.sav", 1000));
    OpenRestore();
    QCOMPARE(Rows(), QStringList({"honest.sav [x] ", "liar.sav [x] "}));
    // The list shows the declared thousand bytes, as it has not unpacked the entry.
    QCOMPARE(CellText(List(), Row("liar.sav"), 1), "1.0 KB");

    TDialogAnswerer answerer({"Ok"});
    {
        // Writing on past the declared size would run into this limit instead. Windows
        // has no such limit; there the outcome alone is checked.
        TFileSizeLimit limit(64 * 1024);
#ifndef Q_OS_WIN
        // The limit of 65,536 bytes leaves ample room for the declared thousand and for
        // honest.sav, but not for four million. It ends with the block, before the checks run.
        QVERIFY(limit.Active());
#endif
        ClickRestore();
    }
    QVERIFY2(answerer.AllAnswered(), qPrintable(answerer.Failure()));
    // The text names the declared size as the cause. Had the write run on to the limit, an error
    // about writing would stand here.
    QCOMPARE(answerer.Seen().first().Texts.join('\n'),
             "Restored 1 savegame.\n\nUnable to restore 1 savegame:\nliar.sav: \"liar.sav\" in the archive holds more "
             "data than it declares");
    QCOMPARE(FolderEntries(Saves()), QStringList({"honest.sav"}));
}

void tst_Restore::unreadableArchive_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("not a ZIP archive") << "text"
                                       << "Not a zip archive";
    QTest::newRow("truncated") << "truncated"
                               << "";
    QTest::newRow("empty file") << "empty"
                                << "Not a zip archive";
    QTest::newRow("gone") << "gone"
                          << "No such file";
}

void tst_Restore::unreadableArchive()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    // "gone" matches none of the branches, so no file is made for it.
    if (kind == "text") {
        QFile text(fArchive);
        QVERIFY(text.open(QIODevice::WriteOnly) && text.write("These are no savegames.\n") > 0);
    } else if (kind == "truncated") {
        MakeArchive(wrBackup, {{"a.sav", 300'000, SaveTime(), "a.bmp"}, {"b.sav", 300'000, SaveTime(), ""}});
        // The directory of a ZIP archive stands at its end, so half the file has lost it although
        // the first entries may be whole.
        QVERIFY(QFile::resize(fArchive, QFileInfo(fArchive).size() / 2));
    } else if (kind == "empty") {
        QFile empty(fArchive);
        QVERIFY(empty.open(QIODevice::WriteOnly));
    }
    fSaves->AddFile("kept.sav", 100);
    const QStringList before = FolderEntries(Saves());

    TDialogAnswerer answerer({"Ok"});
    // Built here and not by OpenRestore(), which takes a failed Open() for a failed test. Open()
    // shows the error itself, so the answerer must be there already.
    TFormRestore restore(Profile(), Saves(), nullptr);
    QVERIFY(!restore.Open(fArchive));
    QVERIFY2(answerer.AllAnswered(), qPrintable(answerer.Failure()));
    QCOMPARE(answerer.Seen().first().Title, ErrorTitle);
    const QString text = answerer.Seen().first().Texts.join('\n');
    QVERIFY2(text.startsWith("Unable to read the backup archive " + QDir::toNativeSeparators(fArchive) + "\n\n"),
             qPrintable(text));
    // The reason follows the blank line. It must be more than a few characters, so a message with
    // nothing behind the path does not pass.
    QVERIFY2(text.section("\n\n", 1).trimmed().size() > 3 && text.contains(reason), qPrintable(text));
    QVERIFY(!restore.isVisible());
    QCOMPARE(FolderEntries(Saves()), before);
}

void tst_Restore::missingSaveFolderIsReported()
{
    // Without a save folder (the main window found none) there is nowhere to restore to.
    MakeZip({{"a.sav", "archived", SaveTime()}});
    // An answerer and a window of their own for both cases: no folder name, and a name with no
    // folder behind it.
    for (const QString &folder : {QString(), fHome->Path() + "/No such folder"}) {
        TDialogAnswerer answerer({"Ok"});
        TFormRestore restore(Profile(), folder, nullptr);
        QVERIFY(!restore.Open(fArchive));
        QVERIFY2(answerer.AllAnswered(), qPrintable(answerer.Failure()));
        QCOMPARE(answerer.Seen().first().Title, ErrorTitle);
        QCOMPARE(answerer.Seen().first().Texts,
                 QStringList({"Unable to detect your Corvane 2 save directory, please manually select it"}));
    }
    // The restore must not create the missing folder. With an empty folder name, "/a.sav" is where
    // a path put together carelessly would end, so the root is checked too.
    QVERIFY(!QFileInfo::exists(fHome->Path() + "/No such folder"));
    QVERIFY(!QFileInfo::exists("/a.sav"));
}

void tst_Restore::archiveOfTheOtherGame()
{
    // A backup of the first game opened in the second: nothing to offer, and the note says why.
    fEdition = 1;
    // MakeArchive() packs by the profile of fEdition, which is why it is 1 up to here and 2 when
    // the window is opened. Both sample savegames of edition 1 then count as other entries.
    MakeArchive(wrBackup, SampleSaves(1));
    fEdition = 2;
    OpenRestore();
    QCOMPARE(Rows(), QStringList());
    QVERIFY(!Button("ButtonRestoreSelected")->isEnabled());
    QCOMPARE(FindControl<QLabel>(fRestore.get(), "LabelIgnored")->text(),
             "2 other entries are not savegames of this game and are not shown");
    QCOMPARE(
        FindControl<QLabel>(fRestore.get(), "ImagePreview")->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
        NoPreviewImage(*fHome));
}

void tst_Restore::freeSpaceIsChecked_data()
{
    QTest::addColumn<qint64>("spare"); // free bytes beyond what the restore writes
    QTest::newRow("one byte short") << qint64(-1);
    QTest::newRow("just enough") << qint64(0);
}

void tst_Restore::freeSpaceIsChecked()
{
    QFETCH(qint64, spare);
    MakeArchive(wrZipfile, {{"a.sav", 40'000, SaveTime(), "a.bmp"}, {"b.sav", 30'000, SaveTime(), ""}});
    // What the restore writes is the unpacked size of the savegames and of the screenshot, not the
    // size of the archive.
    const qint64 needed = 40'000 + 30'000 + QFileInfo(Source("a.bmp")).size();
    QString asked;
    // Answers in place of the real disk and notes which folder was asked about. It holds
    // references to local variables, so cleanup() removes it when the test is over.
    SetFreeDiskSpaceForTesting([&](const QString &folder) {
        asked = folder;
        return needed + spare;
    });
    OpenRestore();
    TDialogAnswerer answerer({"Ok"});
    TProgressWatcher progress;
    ClickRestore();
    QVERIFY2(answerer.AllAnswered(), qPrintable(answerer.Failure()));
    QCOMPARE(asked, Saves());
    // Free space equal to the need is enough; one byte less is refused.
    if (spare >= 0) {
        QCOMPARE(answerer.Seen().first().Texts, QStringList({"Restored 2 savegames"}));
        QCOMPARE(FolderEntries(Saves()), QStringList({"a.bmp", "a.sav", "b.sav"}));
        return;
    }
    QCOMPARE(answerer.Seen().first().Title, ErrorTitle);
    // The sizes differ by one byte and are shown with one decimal, so both may well read the same.
    QCOMPARE(answerer.Seen().first().Texts,
             QStringList({QStringLiteral("Not enough free space to restore the selected savegames: they need %1, and "
                                         "the disk of the save folder has %2 free. Nothing was restored.")
                              .arg(FormatSize(needed, 1), FormatSize(needed - 1, 1))}));
    // The check comes before any work: no progress window has appeared and nothing has been
    // written, not even the savegame that would have fitted. The rows stay checked, so the player
    // can leave some out and try again.
    QVERIFY(progress.Shown.isEmpty());
    QCOMPARE(FolderEntries(Saves()), QStringList());
    QCOMPARE(Rows(), QStringList({"a.sav [x] ", "b.sav [x] "}));
}

void tst_Restore::fullDiskLeavesNothing()
{
    // The disk fills up while a savegame is written: that savegame is not restored,
    // nothing half-written stays, and the older file it would replace stays too.
#ifdef Q_OS_WIN
    QSKIP("Windows cannot limit a process's file sizes, so no full disk can be made here");
#endif
    // big.sav is far above the limit of 262,144 bytes set below, and small.sav is well under it.
    // The failure of the first must not keep the second from being restored.
    MakeArchive(wrZipfile, {{"big.sav", 2'000'000, SaveTime(), "big.bmp"}, {"small.sav", 10'000, SaveTime(), ""}});
    fSaves->AddFile("big.sav", 5000, SaveTime().addDays(-3));
    const QByteArray bigBefore = FileContents(fSaves->Path("big.sav"));
    OpenRestore();
    QCOMPARE(Rows(), QStringList({"big.sav [x] Older", "small.sav [x] "}));

    TDialogAnswerer answerer({"Ok"});
    {
        TFileSizeLimit full(256 * 1024);
        QVERIFY(full.Active());
        ClickRestore();
    }
    QVERIFY2(answerer.AllAnswered(), qPrintable(answerer.Failure()));
    QCOMPARE(answerer.Seen().first().Title, WarningTitle);
    const QString text = answerer.Seen().first().Texts.join('\n');
    // Only the beginning is compared, as the system's own words for the error follow.
    QVERIFY2(
        text.startsWith("Restored 1 savegame.\n\nUnable to restore 1 savegame:\nbig.sav: Cannot write \"big.sav\": "),
        qPrintable(text));
    // big.bmp is absent although it is small enough to be written: the screenshot goes when its
    // savegame fails.
    QCOMPARE(FolderEntries(Saves()), QStringList({"big.sav", "small.sav"}));
    QCOMPARE(FileContents(fSaves->Path("big.sav")), bigBefore);
    // The older file did not even pass through the trash, so the new data must be complete before
    // anything is replaced.
    QCOMPARE(TrashedContents(fSaves->Path("big.sav")), QList<QByteArray>());
}

void tst_Restore::trashThatRefusesKeepsTheFile()
{
    // The home trash cannot be made (a plain file stands where its folder would go):
    // the older savegame is not replaced, as nothing may be lost.
    MakeZip({{"old.sav", "from the backup", SaveTime()}, {"new.sav", "also from the backup", SaveTime()}});
    fSaves->AddFile("old.sav", 700, SaveTime().addDays(-1));
    const QByteArray oldBefore = FileContents(fSaves->Path("old.sav"));
    OpenRestore();
    QCOMPARE(Rows(), QStringList({"new.sav [x] ", "old.sav [x] Older"}));

    TDialogAnswerer answerer({"Ok"});
    {
        const TBlockedTrash blocked(fHome->TrashDir());
        // The block ends with the click, so the trash is available again for the tests that
        // follow. Without this check a trash that was not really blocked would look like a fault
        // of the restore.
        QVERIFY(blocked.Active());
        ClickRestore();
    }
    QVERIFY2(answerer.AllAnswered(), qPrintable(answerer.Failure()));
    QCOMPARE(answerer.Seen().first().Title, WarningTitle);
    const QString text = answerer.Seen().first().Texts.join('\n');
    QVERIFY2(text.startsWith("Restored 1 savegame.\n\nUnable to restore 1 savegame:\nold.sav: Cannot move \"old.sav\" "
                             "to the trash, so it was kept: "),
             qPrintable(text));
    QCOMPARE(FolderEntries(Saves()), QStringList({"new.sav", "old.sav"}));
    QCOMPARE(FileContents(fSaves->Path("old.sav")), oldBefore);
    // new.sav needed no trash and is restored. old.sav keeps its mark, so the player can try it
    // again once the trash works.
    QCOMPARE(Rows(), QStringList({"new.sav [-] Same", "old.sav [x] Older"}));
}

void tst_Restore::failedReplacementIsUndone()
{
    // The screenshot went to the trash, then the trash refuses the savegame: the
    // screenshot comes back, and the folder is as it was, times and all.
    SKIP_IF_TRASH_UNUSABLE();
    const QDateTime t = SaveTime();
    MakeZip({{"a.sav", "archived savegame", t}, {"a.bmp", "archived picture", t}});
    fSaves->AddFile("a.sav", 800, t.addDays(-1));
    fSaves->AddFile("a.bmp", 900, t.addDays(-1).addSecs(1));
    const QStringList before = FolderEntries(Saves());
    const QByteArray saveBefore = FileContents(fSaves->Path("a.sav"));
    const QByteArray pictureBefore = FileContents(fSaves->Path("a.bmp"));
    const QDateTime pictureTime = QFileInfo(fSaves->Path("a.bmp")).lastModified();

    // The window cannot be given a trash of the test's choosing, so the steps that lead to a job
    // are done by hand: read the archive's entries, pair savegames with screenshots, compare with
    // the folder, then run the job.
    TZipReader zip;
    QVERIFY2(zip.Open(fArchive), qPrintable(zip.ErrorText()));
    const TArchivedSaves contents = ArchivedSavesOf(zip.Entries(), "*.sav", true);
    QCOMPARE(contents.Saves.size(), 1);
    TFolderFile seen;
    // Besides the status, this fills seen with what the folder held at that moment. The job gets
    // it along with the savegame and can tell later whether the file has changed.
    QCOMPARE(CompareWithFolder(contents.Saves.first().Save, Saves(), &seen), fsOlder);
    QStringList offered;
    TRestoreJob job(fArchive, Saves(), {{contents.Saves.first(), seen}}, true, "*.sav",
                    [&offered](const QString &path, const QString &recordedPath, QString *error) {
                        offered << QFileInfo(recordedPath).fileName();
                        // The file's name is added first, so the size is 1 on the first call. That
                        // one goes to the real trash, and the second is refused. The screenshot
                        // has therefore already left the folder when the failure comes.
                        if (offered.size() == 1)
                            return TrashReplacedFile(path, recordedPath, error);
                        *error = "refused by the test";
                        return false;
                    });
    QVERIFY(!job.Run());
    // The order matters to this test: the screenshot is offered before the savegame, so there is
    // something to bring back.
    QCOMPARE(offered, QStringList({"a.bmp", "a.sav"}));
    QCOMPARE(job.Restored(), 0);
    QCOMPARE(FailureLines(job),
             QStringList({"a.sav: Cannot move \"a.sav\" to the trash, so it was kept: refused by the test"}));
    QCOMPARE(FolderEntries(Saves()), before);
    QCOMPARE(FileContents(fSaves->Path("a.sav")), saveBefore);
    QCOMPARE(FileContents(fSaves->Path("a.bmp")), pictureBefore);
    // The old time shows that the screenshot came back as it was; a file written again from its
    // bytes would have a new time unless that were set too.
    QCOMPARE(QFileInfo(fSaves->Path("a.bmp")).lastModified(), pictureTime);
}

void tst_Restore::identicalFileStaysAsItIs_data()
{
    QTest::addColumn<bool>("saveInFolder"); // an older savegame of that name is there, else none
    QTest::newRow("older savegame, same screenshot") << true;
    QTest::newRow("missing savegame, its screenshot still there") << false;
}

void tst_Restore::identicalFileStaysAsItIs()
{
    // A file that holds the archived bytes already is neither rewritten nor sent to the
    // trash, so a restore needs no trash for it (a drive with none, Wine).
    QFETCH(bool, saveInFolder);
    const QDateTime t = SaveTime();
    MakeZip({{"a.sav", "archived savegame", t}, {"a.bmp", "the same picture", t}});
    if (saveInFolder)
        fSaves->AddFile("a.sav", 800, t.addDays(-1));
    const QDateTime pictureTime = t.addDays(-2);
    {
        QFile picture(fSaves->Path("a.bmp"));
        QVERIFY(picture.open(QIODevice::WriteOnly));
        picture.write("the same picture");
        // The data is flushed before the time is set. Bytes written out later, on closing, would
        // give the file the present time again.
        QVERIFY(picture.flush() && picture.setFileTime(pictureTime, QFileDevice::FileModificationTime));
    }
    // Bytes and time alone could not show a rewrite, as a restored file might have both right. The
    // identity tells whether it is still the same file on the disk.
    const QString pictureIdentity = FileIdentity(fSaves->Path("a.bmp"));

    TZipReader zip;
    QVERIFY2(zip.Open(fArchive), qPrintable(zip.ErrorText()));
    const TArchivedSaves contents = ArchivedSavesOf(zip.Entries(), "*.sav", true);
    TFolderFile seen;
    // The status is of no interest here, only what is noted in seen: an older savegame in one row,
    // none in the other.
    CompareWithFolder(contents.Saves.first().Save, Saves(), &seen);
    // A trash of our own, which takes any file: the older savegame must reach it, even
    // where the system's trash takes none.
    QStringList offered;
    const QString trash = fHome->Path() + "/trash of the test";
    QVERIFY(QDir().mkpath(trash));
    // The test's trash moves the file at path and gives it the name from recordedPath. It notes
    // that name too, so the list shows which files the job wanted to throw away.
    TRestoreJob job(fArchive, Saves(), {{contents.Saves.first(), seen}}, true, "*.sav",
                    [&offered, &trash](const QString &path, const QString &recordedPath, QString *) {
                        offered << QFileInfo(recordedPath).fileName();
                        return QFile::rename(path, trash + u'/' + QFileInfo(recordedPath).fileName());
                    });
    QVERIFY2(job.Run(), qPrintable(FailureLines(job).join('\n')));
    // The savegame counts as restored even though its screenshot was left alone. With no savegame
    // in the folder nothing is offered to the trash at all.
    QCOMPARE(job.Restored(), 1);
    QCOMPARE(offered, saveInFolder ? QStringList({"a.sav"}) : QStringList());
    QCOMPARE(FolderEntries(Saves()), QStringList({"a.bmp", "a.sav"}));
    QCOMPARE(FileContents(fSaves->Path("a.sav")), QByteArray("archived savegame"));
    QCOMPARE(FileIdentity(fSaves->Path("a.bmp")), pictureIdentity);
    QCOMPARE(QFileInfo(fSaves->Path("a.bmp")).lastModified(), pictureTime);
}

void tst_Restore::changesSinceListingAreNotOverwritten_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("the game wrote the savegame") << "folder";
    QTest::newRow("the archive was replaced") << "archive";
}

void tst_Restore::changesSinceListingAreNotOverwritten()
{
    // The player chose on what the list showed; what changed since is not overwritten.
    QFETCH(QString, change);
    MakeZip({{"a.sav", "archived", SaveTime()}});
    TZipReader zip;
    QVERIFY2(zip.Open(fArchive), qPrintable(zip.ErrorText()));
    const TArchivedSaves contents = ArchivedSavesOf(zip.Entries(), "*.sav", true);
    TFolderFile seen;
    QCOMPARE(CompareWithFolder(contents.Saves.first().Save, Saves(), &seen), fsAbsent);
    // The change comes between the comparison above and the run below, which is the gap in which a
    // game or another program could write. The folder row puts in a file where seen says there was
    // none; the archive row writes other data to the same path.
    if (change == "folder")
        fSaves->AddFile("a.sav", 123, SaveTime().addDays(30));
    else
        MakeZip({{"a.sav", "another archive's", SaveTime()}});
    // Noted after the change, so the later checks show that the job itself left the folder alone.
    const QStringList before = FolderEntries(Saves());
    const QByteArray contentBefore = FileContents(fSaves->Path("a.sav"));

    TRestoreJob job(fArchive, Saves(), {{contents.Saves.first(), seen}}, true, "*.sav");
    QVERIFY(!job.Run());
    QCOMPARE(FailureLines(job),
             QStringList({change == "folder" ? "a.sav: The savegame in the save folder changed after the list was made"
                                             : "a.sav: The backup archive changed after it was opened"}));
    QCOMPARE(FolderEntries(Saves()), before);
    QCOMPARE(FileContents(fSaves->Path("a.sav")), contentBefore);
}

void tst_Restore::sortsByHeaderClick()
{
    // Edition 1 has the Name column, and the indexes used below are its own: 0 file name, 1 Name,
    // 2 Size, 3 Date.
    fEdition = 1;
    const QDateTime t = SaveTime();
    // Sorted as text, the sizes would run "10.0 KB", "9.0 KB", "999 Bytes", and by bytes they run
    // the other way round. The dates are in an order of their own too, so a click that sorts by a
    // wrong column shows.
    MakeArchive(wrZipfile, {{"0002 - Bridge.TheCorvaneSave", 9'000, t.addDays(2), ""},
                            {"0001 - Tower.TheCorvaneSave", 10'000, t, ""},
                            {"0003 - Alley.TheCorvaneSave", 999, t.addDays(1), ""}});
    OpenMain();
    // The main list's directions are noted before the restore list is touched. If both lists
    // shared them, the header clicks below would turn the main list's order as well.
    const QList<bool> mainDirections = SortDirections(SaveList(fWindow.get()));
    OpenRestore();
    QTreeView *list = List();
    const auto order = [list](int column) { return ColumnTexts(list, column); };
    // The first click on the date puts the newest first, while the other columns start in
    // ascending order.
    ClickHeader(list, 3); // Date: the newest first
    QCOMPARE(order(1), QStringList({"Bridge", "Alley", "Tower"}));
    ClickHeader(list, 3); // and again the other way
    QCOMPARE(order(1), QStringList({"Tower", "Alley", "Bridge"}));
    ClickHeader(list, 1); // Name
    QCOMPARE(order(1), QStringList({"Alley", "Bridge", "Tower"}));
    ClickHeader(list, 2); // Size, by the byte count
    QCOMPARE(order(2), QStringList({"999 Bytes", "9.0 KB", "10.0 KB"}));
    ClickHeader(list, 0);
    QCOMPARE(order(0), QStringList({"0001 - Tower.TheCorvaneSave", "0002 - Bridge.TheCorvaneSave",
                                    "0003 - Alley.TheCorvaneSave"}));
    // The main list keeps its own directions.
    QCOMPARE(SortDirections(SaveList(fWindow.get())), mainDirections);
}

void tst_Restore::busyWindowsTakeNoInput()
{
    // Big savegames keep the restore busy long enough for the player to try things.
    MakeArchive(wrZipfile, {{"big1.sav", 8'000'000, SaveTime(), ""},
                            {"big2.sav", 8'000'000, SaveTime(), ""},
                            {"big3.sav", 8'000'000, SaveTime(), ""}});
    OpenMain();
    OpenRestore(fWindow.get());
    // Unticked before the restore starts, so its state can be told apart from a change that the
    // click during the restore would make.
    ClickBox("big2.sav"); // left out by the player

    TDialogAnswerer answerer({"Ok"});
    TProgressWatcher progress;
    // The callback only records, and the checks follow when the restore is over. A QVERIFY that
    // failed inside the callback would return from the callback alone, while the test went on.
    struct
    {
        bool Ran = false;
        bool Busy = false;
        bool RestoreStaysOpen = false;
        bool MainStaysOpen = false;
        QStringList Rows;
    } during;
    // Runs while the progress window is up, in the middle of the restore. It tries what a player
    // might: the box, Close, Escape, both restore buttons and closing both windows. A second
    // restore or a file dialog would be one dialog more than the single one that the answerer
    // expects.
    progress.WhileShown = [&](TFormEcrMesProgress *) {
        during.Ran = true;
        during.Busy = QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
        ClickBox("big2.sav");
        QTest::mouseClick(Button("ButtonClose"), Qt::LeftButton);
        QTest::keyClick(List(), Qt::Key_Escape);
        QTest::mouseClick(Button("ButtonRestoreSelected"), Qt::LeftButton);
        QTest::mouseClick(FindControl<QPushButton>(fWindow.get(), "ButtonRestore"), Qt::LeftButton);
        // close() returns false when the window refuses. Both windows are needed until the restore
        // ends, as it still has its rows and the main list to bring up to date.
        during.RestoreStaysOpen = !fRestore->close() && fRestore->isVisible();
        during.MainStaysOpen = !fWindow->close() && fWindow->isVisible();
        during.Rows = Rows();
    };
    ClickRestore();
    QVERIFY2(answerer.AllAnswered(), qPrintable(answerer.Failure()));
    QCOMPARE(answerer.Seen().size(), 1);
    QCOMPARE(answerer.Seen().first().Texts, QStringList({"Restored 2 savegames"}));
    QVERIFY(during.Ran);
    QVERIFY(during.Busy);
    QVERIFY(during.RestoreStaysOpen);
    QVERIFY(during.MainStaysOpen);
    // big2.sav is still unticked, so the click on its box during the restore had no effect.
    QCOMPARE(during.Rows, QStringList({"big1.sav [x] ", "big2.sav [ ] ", "big3.sav [x] "}));
    QCOMPARE(progress.Shown.size(), 1);
    // Two of the three savegames were ticked, and the bar counts those only.
    QCOMPARE(progress.Shown.first().Maximum, 2);
    QCOMPARE(FolderEntries(Saves()), QStringList({"big1.sav", "big3.sav"}));
    QVERIFY(fRestore->isVisible());
}

void tst_Restore::restoreButtonAsksForTheArchive_data()
{
    QTest::addColumn<bool>("backupFolderExists");
    QTest::newRow("in the backup folder") << true;
    QTest::newRow("in Documents when the backup folder is gone") << false;
}

void tst_Restore::restoreButtonAsksForTheArchive()
{
    QFETCH(bool, backupFolderExists);
    MakeZip({{"a.sav", "archived", SaveTime()}});
    OpenMain();
    if (!backupFolderExists) {
        // rmdir() removes empty folders only, so the archive has to go first.
        QVERIFY(QFile::remove(fArchive));
        QVERIFY(QDir().rmdir(QFileInfo(fArchive).path()));
    }
    // The button stands in the bottom row right of "Refresh", after "Backup saves" in tab order.
    auto *restore = FindControl<QPushButton>(fWindow.get(), "ButtonRestore");
    auto *refresh = FindControl<QPushButton>(fWindow.get(), "ButtonRefresh");
    QCOMPARE(restore->text(), "Restore backup");
    QVERIFY(restore->isEnabled());
    QCOMPARE(restore->y(), refresh->y());
    QVERIFY(restore->x() > refresh->x() + refresh->width());
    QCOMPARE(FindControl<QPushButton>(fWindow.get(), "ButtonBackup")->nextInFocusChain(), restore);

    TDialogAnswerer answerer({"Cancel"}); // a restore window would be a second dialog
    QString title, folder;
    QStringList filters;
    // The file dialog is gone once it has been answered, so its title, folder and filters are read
    // while it is shown.
    answerer.SetBeforePress([&](QWidget *shown) {
        if (auto *files = qobject_cast<QFileDialog *>(shown)) {
            title = files->windowTitle();
            // The canonical path resolves links, and the expected path is treated the same way
            // below. A temporary folder that is reached through a link would otherwise compare as
            // different.
            folder = files->directory().canonicalPath();
            filters = files->nameFilters();
        }
    });
    QTest::mouseClick(restore, Qt::LeftButton);
    QVERIFY2(answerer.AllAnswered(), qPrintable(answerer.Failure()));
    QCOMPARE(answerer.Seen().size(), 1);
    QCOMPARE(title, "Choose a backup archive");
    QCOMPARE(folder, QDir(backupFolderExists ? QFileInfo(fArchive).path() : fHome->DocumentsDir()).canonicalPath());
    QCOMPARE(filters, QStringList({"Backup archives (*.zip)"}));
    QCOMPARE(FolderEntries(Saves()), QStringList());
}

void tst_Restore::restoreFromTheMainWindow()
{
    // From the button to the restored savegames in the main list, which is made anew
    // before the player is told.
    MakeArchive(wrBackup, {{"a.sav", 3000, SaveTime(), "a.bmp"}, {"b.sav", 4000, SaveTime(), ""}});
    fSaves->AddFile("c.sav", 1000);
    OpenMain();
    QCOMPARE(RowCaptions(SaveList(fWindow.get())), QStringList({"c.sav"}));

    TDialogAnswerer answerer({"Open", "Close", "Ok"});
    QStringList listedWhenTold;
    // The callback reads the main list while the result message is still up, before its "Ok" is
    // pressed. Reading it after the click would not show whether the list was made anew before or
    // after the message.
    RestoreFromMainWindow(answerer, fArchive, [&] { listedWhenTold = Sorted(RowCaptions(SaveList(fWindow.get()))); });
    QVERIFY2(answerer.AllAnswered(), qPrintable(answerer.Failure()));
    // The file dialog, the restore window and the result, in this order.
    QCOMPARE(answerer.Seen().size(), 3);
    QCOMPARE(answerer.Seen().last().Texts, QStringList({"Restored 2 savegames"}));
    QCOMPARE(listedWhenTold, QStringList({"a.sav", "b.sav", "c.sav"}));
    QCOMPARE(FolderEntries(Saves()), QStringList({"a.bmp", "a.sav", "b.sav", "c.sav"}));
}

void tst_Restore::everyNameAndPathEndToEnd_data()
{
    QTest::addColumn<QString>("folder"); // below the save folder
    QTest::addColumn<QString>("stem");
    // Letters outside the code page that Windows' narrow calls use (1252 in the West):
    // only calls that take UTF-16 reach such a file.
    QTest::newRow("name beyond the ANSI code page") << QString() << "Сохранение 東京 Ωμέγα";
    // A path past the 260 characters of Windows' old limit, down to the savegame.
    QTest::newRow("long path") << QString(3, u'/').replace(u'/', QString(70, u'd') + u'/') << QString(60, u's');
}

void tst_Restore::everyNameAndPathEndToEnd()
{
    // The savegame is listed with its picture, archived (and so removed), restored from
    // that archive with its time, and deleted for good: each step by the player's buttons.
    QFETCH(QString, folder);
    QFETCH(QString, stem);
    // The builder is replaced before OpenMain(), which writes Saves() into the options. Saves() is
    // read for the new path first, and only then does the assignment let the old builder go.
    if (!folder.isEmpty())
        fSaves = std::make_unique<TSaveFolderBuilder>(Saves() + u'/' + folder);
    const QString name = stem + ".sav";
    const QString picture = stem + "_640x360.bmp";
    // For the long path the folder has 3 times 71 = 213 characters; the stem adds 60 and the
    // picture's ending 12, which makes 285 before the save folder's own path is counted.
    QVERIFY2((Saves() + u'/' + picture).size() > 260 || folder.isEmpty(), "the path is not long enough");
    const QDateTime time = SaveTime();
    fSaves->AddFile(name, 5000, time);
    fSaves->AddScreenshot(picture, Qt::blue, QSize(16, 9));
    const QByteArray save = FileContents(fSaves->Path(name));
    const QByteArray shot = FileContents(fSaves->Path(picture));
    const QString backups = QFileInfo(fArchive).path();
    OpenMain();
    AppOptions.isCheckOnSelect = false; // rows are checked by their boxes alone
    QTreeView *list = SaveList(fWindow.get());
    QCOMPARE(RowCaptions(list), QStringList({name}));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, CheckBoxRect(list, 0).center());
    QCOMPARE(MarkOf(list, 0), Qt::Checked);
    SelectRowByText(list, name);
    QCOMPARE(PreviewImage(fWindow.get()).pixelColor(8, 4), QColor(Qt::blue));

    // The backup: its archive is the only one in the backup folder; the savegame goes.
    {
        TDialogAnswerer answerer({"Ok"});
        QTest::mouseClick(FindControl<QPushButton>(fWindow.get(), "ButtonBackup"), Qt::LeftButton);
        QVERIFY2(answerer.AllAnswered(), qPrintable(answerer.Failure()));
        QCOMPARE(answerer.Seen().last().Texts, QStringList({"Backup successful"}));
    }
    QCOMPARE(FolderEntries(Saves()), QStringList());
    // The backup chooses the archive's name itself, so it is found by listing the folder. More
    // than one ZIP file there would leave open which one to restore.
    const QStringList archives = QDir(backups).entryList({"*.zip"}, QDir::Files);
    QCOMPARE(archives.size(), 1);
    const QString archive = backups + u'/' + archives.first();

    // The restore, from the Restore button and that archive.
    {
        TDialogAnswerer answerer({"Open", "Close", "Ok"});
        RestoreFromMainWindow(answerer, archive);
        QVERIFY2(answerer.AllAnswered(), qPrintable(answerer.Failure()));
        QCOMPARE(answerer.Seen().last().Texts, QStringList({"Restored 1 savegame"}));
    }
    QCOMPARE(FolderEntries(Saves()), Sorted({name, picture}));
    QCOMPARE(FileContents(fSaves->Path(name)), save);
    QCOMPARE(FileContents(fSaves->Path(picture)), shot);
    // Whole seconds are compared, as that is what the archive keeps.
    QCOMPARE(QFileInfo(fSaves->Path(name)).lastModified().toSecsSinceEpoch(), time.toSecsSinceEpoch());
    // The list is the same widget as at the start; only its rows have been made anew, so the
    // pointer still holds after the backup and the restore.
    QCOMPARE(RowCaptions(list), QStringList({name}));

    // Deleted for good, with its picture.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, CheckBoxRect(list, 0).center());
    {
        // Deleting asks once and reports nothing afterwards, so a single answer is given.
        // OpenMain() has set isUsingTrash to 0, hence the question about a deletion for good.
        TDialogAnswerer answerer({"Confirm deletion"});
        QTest::mouseClick(FindControl<QPushButton>(fWindow.get(), "ButtonDelete"), Qt::LeftButton);
        QVERIFY2(answerer.AllAnswered(), qPrintable(answerer.Failure()));
    }
    QCOMPARE(FolderEntries(Saves()), QStringList());
    QCOMPARE(RowCaptions(list), QStringList());
}

void tst_Restore::namesDifferingInCaseOnly()
{
    // On Windows "Save_0001.sav" in the archive is the folder's "SAVE_0001.SAV": a newer
    // one there is not replaced unasked. Elsewhere they are two files.
    const bool oneFile = QOperatingSystemVersion::currentType() == QOperatingSystemVersion::Windows;
    MakeZip({{"Save_0001.sav", "archived savegame", SaveTime()}});
    fSaves->AddFile("SAVE_0001.SAV", 900, SaveTime().addDays(1));
    const QByteArray newer = FileContents(fSaves->Path("SAVE_0001.SAV"));
    OpenRestore();
    QCOMPARE(Rows(), QStringList({oneFile ? "Save_0001.sav [ ] Newer" : "Save_0001.sav [x] "}));
    if (oneFile) {
        // On Windows the only row is a newer savegame, which starts unchecked, so there is nothing
        // to restore until the player ticks it.
        QVERIFY(!Button("ButtonRestoreSelected")->isEnabled());
        QCOMPARE(FolderEntries(Saves()), QStringList({"SAVE_0001.SAV"}));
        QCOMPARE(FileContents(fSaves->Path("SAVE_0001.SAV")), newer);
        return;
    }
    TDialogAnswerer answerer({"Ok"});
    ClickRestore();
    QVERIFY2(answerer.AllAnswered(), qPrintable(answerer.Failure()));
    // Where case counts, the restored file stands beside the newer one, which has kept its bytes.
    QCOMPARE(FolderEntries(Saves()), QStringList({"SAVE_0001.SAV", "Save_0001.sav"}));
    QCOMPARE(FileContents(fSaves->Path("SAVE_0001.SAV")), newer);
}

void tst_Restore::archivesOfOtherTools_data()
{
    QTest::addColumn<QString>("tool");
    // The row's name is also the tool's key in the test, so a name changed here must be changed
    // there as well.
    for (const char *tool :
         {"zip", "zip to a pipe", "zip from a pipe", "bsdtar", "7z", "7z -mx=9", "zipfile ZIP64", "zipfile stored"})
        QTest::newRow(tool) << tool;
}

void tst_Restore::archivesOfOtherTools()
{
    // Whoever wrote the archive, each savegame and screenshot comes back byte for byte
    // with its time: data descriptors (zip and bsdtar writing to a pipe), entries with
    // the mode of a pipe (zip reading from one), 7-Zip's NTFS times, ZIP64 sizes.
    QFETCH(QString, tool);
    const QList<TSourceSave> saves = SampleSaves(2);
    // The two zipfile rows are not in this map, as Python writes those archives through MakeZip()
    // and no command-line tool is needed.
    const QMap<QString, TArchiver> archivers = {{"zip", TArchiver::InfoZip},
                                                {"zip to a pipe", TArchiver::InfoZipToPipe},
                                                {"zip from a pipe", TArchiver::InfoZipFromPipe},
                                                {"bsdtar", TArchiver::Bsdtar},
                                                {"7z", TArchiver::SevenZip},
                                                {"7z -mx=9", TArchiver::SevenZipUltra}};
    if (const QString missing = archivers.contains(tool) ? MissingTool(archivers.value(tool)) : QString();
        !missing.isEmpty())
        QSKIP(qPrintable(missing));
    QStringList files;
    // The list keeps the files in archive order, which the check of "zip from a pipe" below
    // depends on.
    AddSources(saves, &files);
    if (archivers.contains(tool)) {
        MakeToolArchive(archivers.value(tool), files);
    } else {
        QList<TPythonZipEntry> entries;
        // The fields after the time are the extended timestamp, no special attributes, storing
        // without compression, and ZIP64. The last two are each turned on by their own row.
        for (const QString &file : files)
            entries.append({QFileInfo(file).fileName(), FileContents(file), QFileInfo(file).lastModified(), true, -1,
                            tool == "zipfile stored", tool == "zipfile ZIP64"});
        MakeZip(entries);
    }
    // The helpers only record their failure. Without this return a missing archive would be
    // reported again as an error of the restore window.
    if (QTest::currentTestFailed())
        return;

    // Each file has the time its source had; zip reading from a pipe knows no source,
    // and keeps the time of writing as a DOS time.
    QMap<QString, qint64> times;
    for (const QString &file : files)
        times.insert(QFileInfo(file).fileName(), QFileInfo(file).lastModified().toSecsSinceEpoch());
    if (tool == "zip from a pipe") {
        QList<TPythonZipInfo> read;
        QString error;
        QVERIFY2(ReadPythonZip(fArchive, &read, &error), qPrintable(error));
        // In archive order: zipfile reads a UTF-8 name without the UTF-8 mark as CP437.
        QCOMPARE(read.size(), files.size());
        // Names and entries are matched by position, since a name may come back from zipfile
        // misread. The sizes were compared above, so the index is good for both lists.
        for (qsizetype i = 0; i < files.size(); ++i) {
            // The upper sixteen bits of the attributes are the Unix mode, and 0170000 masks the
            // kind of file: a mode of 0010600 leaves 0010000, a pipe. Such an entry must still be
            // offered and restored as a savegame.
            QCOMPARE(read[i].Attributes >> 16 & 0170000, 0010000); // a pipe's mode, as the player's zip wrote it
            // Takes the place of the source file's time that was entered above.
            times.insert(QFileInfo(files[i]).fileName(), read[i].DosTime.toSecsSinceEpoch());
        }
    }

    OpenRestore();
    QStringList rows;
    for (const TSourceSave &save : saves)
        rows << save.Name + " [x] ";
    QCOMPARE(Rows(), Sorted(rows));
    // Neither note is shown: every entry was taken as a savegame or as the screenshot of one.
    QVERIFY(FindControl<QLabel>(fRestore.get(), "LabelIgnored")->isHidden());
    QVERIFY(FindControl<QLabel>(fRestore.get(), "LabelNoSaves")->isHidden());
    TDialogAnswerer answerer({"Ok"});
    ClickRestore();
    QVERIFY2(answerer.AllAnswered(), qPrintable(answerer.Failure()));
    QCOMPARE(answerer.Seen().first().Texts, QStringList({QStringLiteral("Restored %1 savegames").arg(saves.size())}));
    QCOMPARE(FolderEntries(Saves()), Sorted(QStringList(times.keys())));
    for (auto it = times.cbegin(); it != times.cend(); ++it) {
        const QFileInfo restored(fSaves->Path(it.key()));
        // Whatever kind of file the archive claims, what is written is a regular file.
        QVERIFY2(restored.isFile() && !restored.isSymLink(), qPrintable(it.key()));
        QCOMPARE(FileContents(restored.filePath()), FileContents(Source(it.key())));
        QCOMPARE(restored.lastModified().toSecsSinceEpoch(), it.value());
    }
}

void tst_Restore::encryptedArchiveIsRefused_data()
{
    QTest::addColumn<int>("archiver");
    QTest::newRow("zip -P") << int(TArchiver::InfoZip);
    QTest::newRow("7z -p") << int(TArchiver::SevenZip);
    QTest::newRow("7z -p -mem=AES256") << int(TArchiver::SevenZipAes);
}

void tst_Restore::encryptedArchiveIsRefused()
{
    // Said when the archive is opened, and nothing is offered or written.
    QFETCH(int, archiver);
    if (const QString missing = MissingTool(TArchiver(archiver)); !missing.isEmpty())
        QSKIP(qPrintable(missing));
    QStringList files;
    AddSources(SampleSaves(2), &files);
    // Names and sizes in such an archive can still be read, as the password covers the data. The
    // refusal therefore has to come from the check in Open() and not from a failed reading.
    MakeToolArchive(TArchiver(archiver), files, "secret");
    if (QTest::currentTestFailed())
        return;
    fSaves->AddFile("kept.sav", 100);
    const QStringList before = FolderEntries(Saves());

    TDialogAnswerer answerer({"Ok"});
    TFormRestore restore(Profile(), Saves(), nullptr);
    QVERIFY(!restore.Open(fArchive));
    QVERIFY2(answerer.AllAnswered(), qPrintable(answerer.Failure()));
    QCOMPARE(answerer.Seen().size(), 1);
    QCOMPARE(answerer.Seen().first().Title, ErrorTitle);
    // This has a wording of its own, not the one for an unreadable archive, so the player learns
    // that the archive is whole and only the password stands in the way.
    QCOMPARE(answerer.Seen().first().Texts,
             QStringList({QStringLiteral("\"%1\" is protected by a password; this program restores only archives "
                                         "without one")
                              .arg(QDir::toNativeSeparators(fArchive))}));
    QVERIFY(!restore.isVisible());
    QCOMPARE(FolderEntries(Saves()), before);
}

void tst_Restore::encryptedEntriesAreLeftOut()
{
    // A savegame and its screenshot encrypted, the rest not: the rest is offered, and
    // the note says how many entries are left out for their password.
    if (const QString missing = MissingTool(TArchiver::InfoZip); !missing.isEmpty())
        QSKIP(qPrintable(missing));
    const QDateTime t = SaveTime();
    QStringList secret, open;
    AddSources({{"a.sav", 5'000, t, "a.bmp"}}, &secret);
    AddSources({{"b.sav", 6'000, t, "b.bmp"}, {"c.sav", 7'000, t}}, &open);
    fSource->AddFile("notes.txt", 10, t);
    // The first call makes the archive with encrypted entries, and the second adds the rest to the
    // same file without a password. The result is one archive with both kinds.
    MakeToolArchive(TArchiver::InfoZip, secret, "secret");
    MakeToolArchive(TArchiver::InfoZip, open + QStringList({Source("notes.txt")}));
    if (QTest::currentTestFailed())
        return;

    OpenRestore();
    QCOMPARE(Rows(), QStringList({"b.sav [x] ", "c.sav [x] "}));
    const auto *note = FindControl<QLabel>(fRestore.get(), "LabelIgnored");
    // The two causes are counted apart, each on its own line: notes.txt is the one other entry,
    // and a.sav with a.bmp makes the two behind a password.
    QCOMPARE(note->text(), "1 other entry is not a savegame of this game and is not shown\n"
                           "2 entries are protected by a password and are not shown");
    QVERIFY(note->isVisible());
    TDialogAnswerer answerer({"Ok"});
    ClickRestore();
    QVERIFY2(answerer.AllAnswered(), qPrintable(answerer.Failure()));
    QCOMPARE(answerer.Seen().first().Texts, QStringList({"Restored 2 savegames"}));
    QCOMPARE(FolderEntries(Saves()), QStringList({"b.bmp", "b.sav", "c.sav"}));
    for (const QString &name : FolderEntries(Saves()))
        QCOMPARE(FileContents(fSaves->Path(name)), FileContents(Source(name)));
}

void tst_Restore::archiveWithoutSavegames_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<QString>("entry"); // the archive's one entry, or none
    QTest::addColumn<QString>("game");
    QTest::newRow("edition 2, empty archive") << 2 << QString() << "Corvane 2";
    QTest::newRow("edition 1, empty archive") << 1 << QString() << "Corvane 1";
    QTest::newRow("edition 2, a savegame of the first game") << 2 << "0001 - Before the bridge.TheCorvaneSave"
                                                             << "Corvane 2";
    QTest::newRow("edition 1, a savegame of the second game") << 1 << "Save_0001.sav"
                                                              << "Corvane 1";
}

void tst_Restore::archiveWithoutSavegames()
{
    // The window says that there is nothing of this game to restore, and restores nothing.
    QFETCH(int, edition);
    QFETCH(QString, entry);
    QFETCH(QString, game);
    fEdition = edition;
    QList<TPythonZipEntry> entries;
    if (!entry.isEmpty())
        entries.append({entry, "another game's savegame", SaveTime()});
    // An archive without any entry is still a valid ZIP archive, so it opens without an error and
    // the window must explain the empty list.
    MakeZip(entries);
    // A savegame of the edition under test, so it shows that the list holds the archive's
    // savegames and not those of the folder.
    fSaves->AddFile("kept" + QString(edition == 1 ? ".TheCorvaneSave" : ".sav"), 100);
    const QStringList before = FolderEntries(Saves());

    OpenRestore();
    QCOMPARE(Rows(), QStringList());
    const auto *empty = FindControl<QLabel>(fRestore.get(), "LabelNoSaves");
    QCOMPARE(empty->text(),
             QStringLiteral("\"%1\" holds no savegames of %2").arg(QDir::toNativeSeparators(fArchive), game));
    QVERIFY(empty->isVisible());
    // The note counts entries that were left out, so it is absent for an archive that has none.
    QCOMPARE(FindControl<QLabel>(fRestore.get(), "LabelIgnored")->isVisible(), !entry.isEmpty());
    QVERIFY(!Button("ButtonRestoreSelected")->isEnabled());
    // A disabled button takes no click. No answerer is set up, because no dialog may follow.
    ClickRestore();
    QCOMPARE(FolderEntries(Saves()), before);
}

QTEST_MAIN(tst_Restore)
#include "tst_Restore.moc"

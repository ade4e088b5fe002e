#include "core/EditionProfile.h"
#include "gui/EcranMessageProgress.h"
#include "gui/FormMain.h"
#include "core/platform/AppContext.h"
#include "core/platform/DeflateWorkers.h"
#include "core/platform/ZipArchive.h"
#include "tests/support/ArchiveTools.h"
#include "tests/support/DialogAnswerer.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/FileTools.h"
#include "tests/support/MainWindowProbe.h"
#include "tests/support/NamedPipe.h"
#include "tests/support/ProgressWatcher.h"
#include "tests/support/SaveFolderBuilder.h"
#include "tests/support/TempHome.h"
#include "tests/support/WindowTools.h"
#include "tests/support/HostTools.h"
#include "tests/support/TrashTools.h"
#include "core/jobs/BackupJob.h"
#include "core/UnitOptions.h"

#include <QAccessible>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QTreeView>
#include <QtTest>

#include <unistd.h>

#include <memory>
#include <mutex>
#include <optional>

namespace {
const QDateTime Clock(QDate(2011, 5, 20), QTime(14, 3, 9));
const QString Archive2 = QStringLiteral("Corvane2Save_2011-05-20_14-03-09.zip");
const QString Archive1 = QStringLiteral("Corvane1Save_2011-05-20_14-03-09.zip");
const QString ErrorTitle = QStringLiteral("Corvane 2 savegame cleanup - Error");
const QString InformationTitle = QStringLiteral("Corvane 2 savegame cleanup - Information");
const QString FailureText = QStringLiteral("Unable to create backup of savegames");

QByteArray Digest(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return "not a regular file"; // a pipe would hold the test forever
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "unreadable";
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&file);
    return hash.result().toHex().left(16);
}

// "name:digest" of one file, the form in which archives are compared too.
QString Entry(const QString &folder, const QString &name)
{
    return name + ':' + QString::fromLatin1(Digest(folder + '/' + name));
}

// Every file below the folder with its digest and every folder, so that any
// changed byte, new file or leftover shows.
QStringList Snapshot(const QString &folder)
{
    QStringList items;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString name = QDir(folder).relativeFilePath(path);
        items << (it.fileInfo().isDir() ? name + "/" : name + ':' + QString::fromLatin1(Digest(path)));
    }
    items.sort();
    return items;
}

// The archive as two independent readers see it: unzip must test every entry
// sound, and Python's zipfile gives "name:digest" per entry in archive order.
QStringList ArchiveEntries(const QString &archive)
{
    const THostRun unzip = RunHostTool("unzip", {"-tqq", HostPath(archive)}, QString(), QByteArray(), {}, 60000);
    if (!unzip.Succeeded())
        return {"unzip -t failed: " + unzip.Said()};

    const QString script =
        QStringLiteral("import sys, zipfile, hashlib\n"
                       "with zipfile.ZipFile(sys.argv[1]) as z:\n"
                       "    for i in z.infolist():\n"
                       "        print(i.filename + ':' + hashlib.sha256(z.read(i)).hexdigest()[:16])\n");
    const THostRun python = RunHostTool("python3", {"-c", script, HostPath(archive)}, QString(), QByteArray(),
                                        {{"PYTHONIOENCODING", "utf-8"}}, 60000);
    if (!python.Succeeded())
        return {"zipfile failed: " + python.Said()};
    return QString::fromUtf8(python.Out).split('\n', Qt::SkipEmptyParts);
}

// An archive written by the standard zip tool, as another program or an older
// backup would have left it.
bool MakeArchive(const QString &archive, const QStringList &files)
{
    QStringList arguments = {"-j", "-q", HostPath(archive)};
    for (const QString &file : files)
        arguments << HostPath(file);
    return RunHostTool("zip", arguments, QString(), QByteArray(), {}, 60000).Succeeded();
}

// The threads of this process, as the system lists them.
int ThreadCount()
{
    return int(QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

enum TFault {
    faUnreadableSave,
    faVanishedSave,
    faArchiveIsFolder,
    faFolderNotWritable,
    faDiskFull,
    faSameNameOtherData
};
} // namespace

class tst_Backup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void backsUpCheckedSaves_data();
    void backsUpCheckedSaves();
    void cancelledDialogTouchesNothing();
    void addsToExistingArchive_data();
    void addsToExistingArchive();
    void twoBackupsInOneSecond();
    void edition1ArchivesSavesOnly();
    void keepsSavesWhenAsked();
    void nothingChecked_data();
    void nothingChecked();
    void faultChangesNothing_data();
    void faultChangesNothing();
    void changedWhileArchived_data();
    void changedWhileArchived();
    void changedWhileCompressed_data();
    void changedWhileCompressed();
    void failingWorkerStopsTheBackup_data();
    void failingWorkerStopsTheBackup();
    void busyWindowTakesNoInput();
    void pipeAmongSavesFailsTheBackup_data();
    void pipeAmongSavesFailsTheBackup();
    void archiveNeverWaitsOnAPipe();
    void screenshotArrivingDuringBackupStays_data();
    void screenshotArrivingDuringBackupStays();
    void warningDuringRemovalIsAnswered();
    void failedRestoreKeepsTheCopy();
    void archiveFolderNamedWithPercent();
    void addsToArchiveOfAnotherTool_data();
    void addsToArchiveOfAnotherTool();
    void keepsOnlyTheNewestArchives_data();
    void keepsOnlyTheNewestArchives();

private:
    // Writes the settings of this test and opens the window on its save folder.
    void Open(int edition = 2);
    QTreeView *List() const { return SaveList(fWindow.get()); }
    QPushButton *Button(const QString &name) const { return fWindow->findChild<QPushButton *>(name); }
    QStringList Captions() const { return RowCaptions(List()); }
    QStringList Checked() const { return CheckedCaptions(List()); }
    void Check(const QStringList &captions); // clicks each row's check box
    QRect CheckBox(const QString &caption) const;
    void Click(const QString &button) { QTest::mouseClick(Button(button), Qt::LeftButton); }
    // The archive's expected entries: for each checked row in list order its
    // screenshot (looked up in screenshots), then the savegame.
    QStringList Expected(const QStringList &checked, const QMap<QString, QString> &screenshots) const;
    // The writer's reason in the platform's error box, then the program's own message.
    void VerifyFailureShown(const TDialogAnswerer &answerer) const;
    QString Documents() const { return fHome->DocumentsDir(); }
    // An archive by another program, holding a savegame from another folder.
    bool MakeOldArchive(const QString &archive) const;

    // GIO reads the trash's place once per process, so the suite shares one home;
    // each test has save and backup folders of its own in it.
    std::unique_ptr<TTempHome> fHome;
    std::unique_ptr<TSaveFolderBuilder> fSaves;
    std::unique_ptr<TEcranMain> fWindow;
    QString fBackups;
    int fCase = 0;

    bool fAsk = false;
    QString fBackupDir; // as written into the settings
    bool fNonDelete = false;
    bool fUseTrash = false;
    int fKeepArchives = 0; // "Keep only the newest" ticked with this count; 0: the keys absent
};

void tst_Backup::initTestCase()
{
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    fHome = std::make_unique<TTempHome>();
    fHome->InstallNoPreview();
    QVERIFY(QDir().mkpath(Documents()));
}

void tst_Backup::cleanupTestCase()
{
    fHome.reset();
}

void tst_Backup::init()
{
    AppOptions = TOptions();
    SetAppLocale(QLocale::c());
    SetClockForTesting(Clock);
    ++fCase;
    fSaves = std::make_unique<TSaveFolderBuilder>(fHome->Path() + QStringLiteral("/Saves é %1").arg(fCase));
    fBackups = fHome->Path() + QStringLiteral("/Backups %1").arg(fCase);
    QVERIFY(QDir().mkpath(fBackups));
    fAsk = false;
    fBackupDir = fBackups;
    fNonDelete = false;
    fUseTrash = false;
    fKeepArchives = 0;
}

void tst_Backup::cleanup()
{
    fWindow.reset();
    SetClockForTesting(QDateTime());
    const auto rwx = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    QFile::setPermissions(fBackups, rwx);
    for (const QString &name : FolderEntries(fSaves->Folder()))
        QFile::setPermissions(fSaves->Path(name), QFile::ReadOwner | QFile::WriteOwner);
    fSaves.reset();
    // The Documents folder is shared: archives chosen in the save dialog go.
    for (const QString &name : FolderEntries(Documents()))
        QFile::remove(Documents() + '/' + name);
    QVERIFY(!QApplication::overrideCursor());
    VerifyNoWindowShown();
}

void tst_Backup::Open(int edition)
{
    QVERIFY(fHome->WriteOptionsIni(
        QStringLiteral("[Options]\nisSaveGameDetect=0\nSaveGameDir=%1\nisSave1GameDetect=0\nSave1GameDir=%1\n"
                       "isBackupAsk=%2\nBackupDir=%3\nisNoConfirm=0\nisBackupNonDelete=%4\nisUsingTrash=%5\n"
                       "isCheckOnSelect=0\n")
            .arg(fSaves->Folder())
            .arg(int(fAsk))
            .arg(fBackupDir)
            .arg(int(fNonDelete))
            .arg(int(fUseTrash))
            .toUtf8() +
        (fKeepArchives > 0
             ? QStringLiteral("isKeepNewestArchives=1\nKeepArchivesCount=%1\n").arg(fKeepArchives).toUtf8()
             : QByteArray())));
    fWindow = ShowMainWindow(EditionProfile(edition));
    QVERIFY(QTest::qWaitForWindowExposed(fWindow.get()));
    QVERIFY(MakeActive(fWindow.get()));
    QCOMPARE(AppOptions.BackupDir, fBackupDir);
}

QRect tst_Backup::CheckBox(const QString &caption) const
{
    QTreeView *list = List();
    const QList<int> found = FindRows(list, caption);
    return found.size() == 1 ? CheckBoxRect(list, found.first()) : QRect();
}

void tst_Backup::Check(const QStringList &captions)
{
    for (const QString &caption : captions) {
        const QRect box = CheckBox(caption);
        QVERIFY2(box.isValid(), qPrintable(caption));
        QTest::mouseClick(List()->viewport(), Qt::LeftButton, Qt::NoModifier, box.center());
        QVERIFY2(Checked().contains(caption), qPrintable(caption));
    }
}

bool tst_Backup::MakeOldArchive(const QString &archive) const
{
    TSaveFolderBuilder old(fHome->Path() + QStringLiteral("/Old %1").arg(fCase));
    return MakeArchive(archive, {old.AddFile("Old_0001.sav", 4000)});
}

QStringList tst_Backup::Expected(const QStringList &checked, const QMap<QString, QString> &screenshots) const
{
    QStringList entries;
    for (const QString &caption : Captions()) {
        if (!checked.contains(caption))
            continue;
        if (screenshots.contains(caption))
            entries << Entry(fSaves->Folder(), screenshots.value(caption));
        entries << Entry(fSaves->Folder(), caption);
    }
    return entries;
}

void tst_Backup::VerifyFailureShown(const TDialogAnswerer &answerer) const
{
    QVERIFY2(answerer.AllAnswered(), qPrintable(answerer.Failure()));
    const QList<TSeenDialog> &seen = answerer.Seen();
    QCOMPARE(seen.size(), 2);
    QCOMPARE(seen.at(0).ClassName, "QMessageBox");
    QCOMPARE(seen.at(0).Texts.size(), 1);
    QVERIFY(!seen.at(0).Texts.first().trimmed().isEmpty());
    QCOMPARE(seen.at(1).ClassName, "TTaskDialog");
    QCOMPARE(seen.at(1).Title, ErrorTitle);
    QCOMPARE(seen.at(1).Texts, QStringList({FailureText}));
}

void tst_Backup::backsUpCheckedSaves_data()
{
    QTest::addColumn<bool>("ask");
    QTest::addColumn<QString>("backupDir"); // "set", "missing" or "empty"
    QTest::addColumn<bool>("useTrash");
    QTest::addColumn<QString>("typed"); // typed into the save dialog; empty keeps its name

    QTest::newRow("into the backup folder") << false << "set" << false << QString();
    QTest::newRow("into the backup folder, removed into the trash") << false << "set" << true << QString();
    QTest::newRow("asking") << true << "set" << false << QString();
    QTest::newRow("backup folder missing") << false << "missing" << false << QString();
    QTest::newRow("backup folder empty") << false << "empty" << false << QString();
    QTest::newRow("asking, a name typed without .zip") << true << "set" << false << "My backup";
}

void tst_Backup::backsUpCheckedSaves()
{
    QFETCH(bool, ask);
    QFETCH(QString, backupDir);
    QFETCH(bool, useTrash);
    if (useTrash)
        SKIP_IF_TRASH_UNUSABLE();
    QFETCH(QString, typed);
    fAsk = ask;
    fBackupDir = backupDir == "set" ? fBackups : (backupDir == "missing" ? fHome->Path() + "/No such folder" : "");
    fUseTrash = useTrash;
    const QMap<QString, QString> screenshots = {{"Save_0001.sav", "Save_0001.bmp"},
                                                {"AutoSave_0002.sav", "AutoSave_0002_640x360.bmp"},
                                                {"Other.sav", "Other.bmp"}};
    fSaves->AddFile("Save_0001.sav", 120'000);
    fSaves->AddScreenshot("Save_0001.bmp", Qt::red, QSize(16, 9));
    fSaves->AddFile("AutoSave_0002.sav", 250'000);
    fSaves->AddScreenshot("AutoSave_0002_640x360.bmp", Qt::green, QSize(16, 9));
    fSaves->AddFile("Sauvegarde élan Ærø.sav", 70'000); // no screenshot
    fSaves->AddFile("Other.sav", 5'000);
    fSaves->AddScreenshot("Other.bmp", Qt::blue, QSize(16, 9));
    Open();
    const QStringList checked = {"Save_0001.sav", "AutoSave_0002.sav", "Sauvegarde élan Ærø.sav"};
    Check(checked);
    const QStringList expected = Expected(checked, screenshots);
    const QStringList kept = {Entry(fSaves->Folder(), "Other.bmp"), Entry(fSaves->Folder(), "Other.sav")};

    const bool dialog = ask || backupDir != "set";
    const QString archive =
        dialog ? Documents() + '/' + (typed.isEmpty() ? Archive2 : typed) : fBackups + '/' + Archive2;
    TDialogAnswerer answerer(dialog ? QStringList({"Save", "Ok"}) : QStringList({"Ok"}));
    QString dialogFolder, dialogName;
    answerer.SetBeforePress([&](QWidget *shown) {
        auto *files = qobject_cast<QFileDialog *>(shown);
        if (!files)
            return;
        dialogFolder = files->directory().canonicalPath();
        auto *name = files->findChild<QLineEdit *>("fileNameEdit");
        dialogName = name ? name->text() : "no name box";
        if (name && !typed.isEmpty()) {
            name->selectAll();
            QTest::keyClicks(name, typed);
        }
    });
    TProgressWatcher progress;
    Click("ButtonBackup");

    QVERIFY2(answerer.AllAnswered(), qPrintable(answerer.Failure()));
    if (dialog) {
        QCOMPARE(answerer.Seen().first().ClassName, "QFileDialog");
        QCOMPARE(dialogFolder, QDir(Documents()).canonicalPath());
        QCOMPARE(dialogName, Archive2);
    }
    QCOMPARE(answerer.Seen().last().Title, InformationTitle);
    QCOMPARE(answerer.Seen().last().Texts, QStringList({"Backup successful"}));
    QCOMPARE(progress.Shown.size(), 1);
    QCOMPARE(progress.Shown.first().Title, "Progression");
    QCOMPARE(progress.Shown.first().Minimum, 0);
    QCOMPARE(progress.Shown.first().Maximum, 3);
    QCOMPARE(progress.Shown.first().Highest, 3);
    QVERIFY(!progress.Shown.first().CancelEnabled);
    QVERIFY(!progress.Shown.first().Modal);

    QCOMPARE(ArchiveEntries(archive), expected);
    // Only the archive is new: nowhere a second one or a leftover.
    QCOMPARE(FolderEntries(fBackups), dialog ? QStringList() : QStringList({Archive2}));
    QCOMPARE(FolderEntries(Documents()), dialog ? QStringList({QFileInfo(archive).fileName()}) : QStringList());
    // The archived savegames and their screenshots are gone, the rest stays; the list is made anew.
    QCOMPARE(Snapshot(fSaves->Folder()), kept);
    QCOMPARE(Captions(), QStringList({"Other.sav"}));
    QCOMPARE(Checked(), QStringList());
    if (useTrash) {
        // The trash holds each removed file as it was.
        QStringList trashed;
        for (const QString &entry : expected)
            trashed << Entry(fHome->TrashDir() + "/files", entry.section(':', 0, 0));
        QCOMPARE(trashed, expected);
    }
}

void tst_Backup::cancelledDialogTouchesNothing()
{
    fAsk = true;
    fSaves->AddFile("a.sav", 1000);
    fSaves->AddScreenshot("a.bmp", Qt::red, QSize(4, 4));
    fSaves->AddFile("b.sav", 2000);
    Open();
    Check({"a.sav", "b.sav"});
    const QStringList before = Snapshot(fSaves->Folder());

    TDialogAnswerer answerer({"Cancel"}); // any further dialog fails the test
    TProgressWatcher progress;
    Click("ButtonBackup");
    QVERIFY2(answerer.AllAnswered(), qPrintable(answerer.Failure()));
    QCOMPARE(answerer.Seen().size(), 1);
    QCOMPARE(answerer.Seen().first().ClassName, "QFileDialog");
    QVERIFY(progress.Shown.isEmpty());
    QCOMPARE(FolderEntries(Documents()), QStringList());
    QCOMPARE(FolderEntries(fBackups), QStringList());
    QCOMPARE(Snapshot(fSaves->Folder()), before);
    QCOMPARE(Checked(), QStringList({"a.sav", "b.sav"}));
}

void tst_Backup::addsToExistingArchive_data()
{
    QTest::addColumn<bool>("ask");
    QTest::newRow("chosen in the save dialog") << true;
    QTest::newRow("in the backup folder") << false;
}

void tst_Backup::addsToExistingArchive()
{
    // The old archive's entries stay as they are and the new ones join them; choosing
    // it in the dialog raises no overwrite question.
    QFETCH(bool, ask);
    fAsk = ask;
    TSaveFolderBuilder old(fHome->Path() + QStringLiteral("/Old %1").arg(fCase));
    old.AddFile("Old_0001.sav", 40'000);
    old.AddScreenshot("Old_0001.bmp", Qt::yellow, QSize(8, 8));
    const QString archive = (ask ? Documents() : fBackups) + '/' + Archive2;
    QVERIFY(MakeArchive(archive, {old.Path("Old_0001.bmp"), old.Path("Old_0001.sav")}));
    const QStringList oldEntries = {Entry(old.Folder(), "Old_0001.bmp"), Entry(old.Folder(), "Old_0001.sav")};
    QCOMPARE(ArchiveEntries(archive), oldEntries);

    fSaves->AddFile("Save_0002.sav", 60'000);
    fSaves->AddScreenshot("Save_0002.bmp", Qt::red, QSize(8, 8));
    Open();
    Check({"Save_0002.sav"});
    const QStringList added = Expected({"Save_0002.sav"}, {{"Save_0002.sav", "Save_0002.bmp"}});

    TDialogAnswerer answerer(ask ? QStringList({"Save", "Ok"}) : QStringList({"Ok"}));
    Click("ButtonBackup");
    QVERIFY2(answerer.AllAnswered(), qPrintable(answerer.Failure()));
    QCOMPARE(answerer.Seen().last().Texts, QStringList({"Backup successful"}));
    QCOMPARE(ArchiveEntries(archive), oldEntries + added);
    QCOMPARE(FolderEntries(QFileInfo(archive).path()), QStringList({Archive2}));
    QCOMPARE(FolderEntries(fSaves->Folder()), QStringList());
}

void tst_Backup::twoBackupsInOneSecond()
{
    // The second backup finds the first one's archive under the same name: what it
    // already holds unchanged is kept once, the rest joins it.
    fNonDelete = true;
    fSaves->AddFile("a.sav", 30'000);
    fSaves->AddScreenshot("a.bmp", Qt::red, QSize(8, 8));
    fSaves->AddFile("b.sav", 20'000);
    fSaves->AddFile("c.sav", 10'000);
    fSaves->AddScreenshot("c.bmp", Qt::green, QSize(8, 8));
    Open();
    const QMap<QString, QString> screenshots = {{"a.sav", "a.bmp"}, {"c.sav", "c.bmp"}};
    Check({"a.sav", "b.sav"});
    const QStringList first = Expected({"a.sav", "b.sav"}, screenshots);
    {
        TDialogAnswerer answerer({"Ok"});
        Click("ButtonBackup");
        QVERIFY2(answerer.AllAnswered(), qPrintable(answerer.Failure()));
    }
    const QString archive = fBackups + '/' + Archive2;
    QCOMPARE(ArchiveEntries(archive), first);

    // Within the same second, with removal switched back on in the settings.
    AppOptions.isBackupNonDelete = false;
    Check({"c.sav"});
    const QStringList second = Expected({"c.sav"}, screenshots);
    TDialogAnswerer answerer({"Ok"});
    Click("ButtonBackup");
    QVERIFY2(answerer.AllAnswered(), qPrintable(answerer.Failure()));
    QCOMPARE(answerer.Seen().last().Texts, QStringList({"Backup successful"}));
    QCOMPARE(ArchiveEntries(archive), first + second);
    QCOMPARE(FolderEntries(fBackups), QStringList({Archive2}));
    QCOMPARE(FolderEntries(fSaves->Folder()), QStringList());
    QCOMPARE(Captions(), QStringList());
}

void tst_Backup::edition1ArchivesSavesOnly()
{
    fSaves->AddFile("0001 - Before the bridge.TheCorvaneSave", 50'000);
    fSaves->AddFile("0002 - Gate.TheCorvaneSave", 40'000);
    fSaves->AddScreenshot("0001 - Before the bridge.bmp", Qt::red, QSize(8, 8)); // no screenshot in this game
    Open(1);
    Click("ButtonSelectAll");
    const QStringList expected = Expected(Captions(), {});
    QCOMPARE(expected.size(), 2);

    TDialogAnswerer answerer({"Ok"});
    Click("ButtonBackup");
    QVERIFY2(answerer.AllAnswered(), qPrintable(answerer.Failure()));
    QCOMPARE(answerer.Seen().last().Texts, QStringList({"Backup successful"}));
    QCOMPARE(FolderEntries(fBackups), QStringList({Archive1}));
    QCOMPARE(ArchiveEntries(fBackups + '/' + Archive1), expected);
    QCOMPARE(FolderEntries(fSaves->Folder()), QStringList({"0001 - Before the bridge.bmp"}));
}

void tst_Backup::keepsSavesWhenAsked()
{
    fNonDelete = true;
    fSaves->AddFile("a.sav", 30'000);
    fSaves->AddScreenshot("a.bmp", Qt::red, QSize(8, 8));
    fSaves->AddFile("b.sav", 20'000);
    fSaves->AddFile("c.sav", 10'000);
    Open();
    Check({"a.sav", "c.sav"});
    const QStringList captions = Captions();
    const QStringList expected = Expected({"a.sav", "c.sav"}, {{"a.sav", "a.bmp"}});
    fSaves->AddFile("late.sav", 10); // shows whether the list is made anew
    const QStringList before = Snapshot(fSaves->Folder());

    TDialogAnswerer answerer({"Ok"});
    Click("ButtonBackup");
    QVERIFY2(answerer.AllAnswered(), qPrintable(answerer.Failure()));
    QCOMPARE(answerer.Seen().last().Texts, QStringList({"Backup successful"}));
    QCOMPARE(ArchiveEntries(fBackups + '/' + Archive2), expected);
    QCOMPARE(Snapshot(fSaves->Folder()), before);
    QCOMPARE(Captions(), captions);
    QCOMPARE(Checked(), QStringList({"a.sav", "c.sav"}));
}

void tst_Backup::nothingChecked_data()
{
    QTest::addColumn<bool>("withSaves");
    // An empty list leaves the buttons as the window starts them, enabled. With
    // rows the marks decide, so there the test enables the button itself.
    QTest::newRow("empty save folder") << false;
    QTest::newRow("rows, none checked, button enabled by the test") << true;
}

void tst_Backup::nothingChecked()
{
    QFETCH(bool, withSaves);
    if (withSaves) {
        fSaves->AddFile("a.sav", 3000);
        fSaves->AddScreenshot("a.bmp", Qt::red, QSize(4, 4));
    }
    TSaveFolderBuilder old(fHome->Path() + QStringLiteral("/Old %1").arg(fCase));
    old.AddFile("Old_0001.sav", 4000);
    const QString archive = fBackups + '/' + Archive2;
    QVERIFY(MakeArchive(archive, {old.Path("Old_0001.sav")}));
    const QByteArray archiveBytes = FileContents(archive);
    Open();
    if (withSaves) {
        QVERIFY(!Button("ButtonBackup")->isEnabled());
        Button("ButtonBackup")->setEnabled(true);
    }
    QVERIFY(Button("ButtonBackup")->isEnabled());
    fSaves->AddFile("late.sav", 10); // shows that the list is made anew
    const QStringList before = Snapshot(fSaves->Folder());

    TDialogAnswerer answerer({"Ok"});
    TProgressWatcher progress;
    Click("ButtonBackup");
    QVERIFY2(answerer.AllAnswered(), qPrintable(answerer.Failure()));
    QCOMPARE(answerer.Seen().size(), 1);
    QCOMPARE(answerer.Seen().first().Texts, QStringList({"Backup successful"}));
    QCOMPARE(progress.Shown.size(), 1);
    QCOMPARE(progress.Shown.first().Maximum, 0);
    QCOMPARE(FileContents(archive), archiveBytes);
    QCOMPARE(FolderEntries(fBackups), QStringList({Archive2}));
    QCOMPARE(Snapshot(fSaves->Folder()), before);
    QVERIFY(Captions().contains("late.sav"));
}

void tst_Backup::faultChangesNothing_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<bool>("existing"); // an archive of that name is there already
    QTest::addColumn<QString>("named"); // what the writer's reason names

    for (const bool existing : {false, true}) {
        const char *archive = existing ? ", existing archive" : ", new archive";
        QTest::addRow("unreadable savegame%s", archive) << int(faUnreadableSave) << existing << "b.sav";
        QTest::addRow("savegame gone after checking%s", archive) << int(faVanishedSave) << existing << "b.sav";
        QTest::addRow("backup folder not writable%s", archive) << int(faFolderNotWritable) << existing << Archive2;
        QTest::addRow("full disk%s", archive) << int(faDiskFull) << existing << Archive2;
    }
    QTest::newRow("archive path is a folder") << int(faArchiveIsFolder) << false << Archive2;
    QTest::newRow("archive holds another file of the name") << int(faSameNameOtherData) << true << "b.sav";
}

void tst_Backup::faultChangesNothing()
{
    // However the backup fails, the player is told why, no savegame goes, an archive
    // that was there stays byte for byte, and nothing half-written is left.
    QFETCH(int, fault);
    QFETCH(bool, existing);
    QFETCH(QString, named);
#ifdef Q_OS_WIN
    if (fault == faFolderNotWritable)
        QSKIP("A read-only flag does not stop writes into a folder on Windows");
    if (fault == faDiskFull)
        QSKIP("Windows has no file size limit for a process to stand for a full disk");
#else
    if ((fault == faUnreadableSave || fault == faFolderNotWritable) && geteuid() == 0)
        QSKIP("Running as root, which reads and writes regardless of permissions");
#endif

    fSaves->AddFile("a.sav", 300'000);
    fSaves->AddScreenshot("a.bmp", Qt::red, QSize(16, 9));
    fSaves->AddFile("b.sav", 1'500'000);
    fSaves->AddFile("c.sav", 1'500'000);
    const QString archive = fBackups + '/' + Archive2;
    TSaveFolderBuilder old(fHome->Path() + QStringLiteral("/Old %1").arg(fCase));
    if (existing) {
        QStringList files = {old.AddFile("Old_0001.sav", 4000)};
        if (fault == faSameNameOtherData)
            files << old.AddFile("b.sav", 2000);
        QVERIFY(MakeArchive(archive, files));
    }
    if (fault == faArchiveIsFolder) {
        QVERIFY(QDir().mkpath(archive));
        TSaveFolderBuilder(archive).AddFile("inside.txt", 100);
    }
    Open();
    Click("ButtonSelectAll");
    QCOMPARE(Checked().size(), 3);
    const QStringList captions = Captions();
    if (fault == faVanishedSave)
        QVERIFY(QFile::remove(fSaves->Path("b.sav")));
    const QStringList saves = Snapshot(fSaves->Folder());
    const QStringList backups = Snapshot(fBackups);
    const QByteArray archiveBytes = FileContents(archive);
#ifndef Q_OS_WIN
    if (fault == faUnreadableSave)
        QVERIFY(QFile::setPermissions(fSaves->Path("b.sav"), QFileDevice::Permissions()));
#endif
    if (fault == faFolderNotWritable)
        QVERIFY(QFile::setPermissions(fBackups, QFile::ReadOwner | QFile::ExeOwner));

    TDialogAnswerer answerer({"OK", "Ok"});
    {
        std::optional<TFileSizeLimit> full;
#ifdef Q_OS_WIN
        // Windows's unreadable file: another program holds it open without sharing.
        std::optional<TExclusiveFile> held;
        if (fault == faUnreadableSave) {
            held.emplace(fSaves->Path("b.sav"));
            QVERIFY(held->Active());
        }
#endif
        if (fault == faDiskFull) {
            full.emplace(256 * 1024);
            QVERIFY(full->Active());
        }
        Click("ButtonBackup");
    }
    QFile::setPermissions(fSaves->Path("b.sav"), QFile::ReadOwner | QFile::WriteOwner);
    QFile::setPermissions(fBackups, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    VerifyFailureShown(answerer);
    QCOMPARE(Snapshot(fSaves->Folder()), saves);
    QCOMPARE(Captions(), captions);
    QCOMPARE(Checked(), captions);
    QCOMPARE(Snapshot(fBackups), backups);
    QCOMPARE(FileContents(archive), archiveBytes);
    // Among many savegames the player must learn which file is at fault.
    const QString reason = answerer.Seen().isEmpty() ? QString() : answerer.Seen().first().Texts.join(' ');
    QVERIFY2(reason.contains(named), qPrintable('"' + reason + "\" names no " + named));
}

void tst_Backup::changedWhileArchived_data()
{
    QTest::addColumn<bool>("existing");
    QTest::addColumn<bool>("atStart"); // at the first progress report, else at the last

    QTest::newRow("as writing starts, new archive") << false << true;
    QTest::newRow("as writing starts, existing archive") << true << true;
    QTest::newRow("after writing, before the check, new archive") << false << false;
    QTest::newRow("after writing, before the check, existing archive") << true << false;
}

void tst_Backup::changedWhileArchived()
{
    // Another program (the game itself) cuts a savegame short while the backup runs.
    // The backup must fail: it has no complete copy of what the player checked.
    QFETCH(bool, existing);
    QFETCH(bool, atStart);
    fSaves->AddFile("a.sav", 200'000);
    fSaves->AddScreenshot("a.bmp", Qt::red, QSize(8, 8));
    const QString big = fSaves->AddFile("big.sav", 6'000'000);
    const QString archive = fBackups + '/' + Archive2;
    if (existing)
        QVERIFY(MakeOldArchive(archive));
    const QStringList backups = Snapshot(fBackups);
    const QByteArray archiveBytes = FileContents(archive);

    const QList<TBackupItem> items = {{"a.sav", {fSaves->Path("a.bmp"), fSaves->Path("a.sav")}}, {"big.sav", {big}}};
    TBackupJob job(archive, items);
    bool truncated = false;
    TProgressCallback truncate([&](int done) {
        if (truncated || (!atStart && done < int(items.size())))
            return;
        truncated = QFile::resize(big, 1000);
    });
    const bool written = job.Run(&truncate);
    QVERIFY(truncated);
    QVERIFY2(!written, "the backup reported success");
    QVERIFY2(job.Error().contains("big.sav"), qPrintable(job.Error()));
    QCOMPARE(Snapshot(fBackups), backups);
    QCOMPARE(FileContents(archive), archiveBytes);
}

void tst_Backup::changedWhileCompressed_data()
{
    QTest::addColumn<int>("workers");
    QTest::addColumn<bool>("grown");    // else cut short
    QTest::addColumn<bool>("large");    // above the workers' bound: libzip compresses it
    QTest::addColumn<bool>("existing"); // an archive of that name is there already

    QTest::newRow("cut short, one worker") << 1 << false << false << false;
    QTest::newRow("cut short, three workers") << 3 << false << false << false;
    QTest::newRow("cut short, three workers, existing archive") << 3 << false << false << true;
    QTest::newRow("grown, two workers") << 2 << true << false << false;
    QTest::newRow("large file cut short, two workers") << 2 << false << true << false;
}

void tst_Backup::changedWhileCompressed()
{
    // The game writes a savegame just as the backup reads it to compress it: what was
    // read is not the savegame the player checked, so the backup fails, naming it, and
    // leaves no archive, no temporary file and every savegame where it was.
    QFETCH(int, workers);
    QFETCH(bool, grown);
    QFETCH(bool, large);
    QFETCH(bool, existing);
    fSaves->AddFile("a.sav", 300'000);
    fSaves->AddScreenshot("a.bmp", Qt::red, QSize(8, 8));
    const QString changed = fSaves->AddFile("b.sav", large ? TDeflateWorkers::LargestFile + 1 : 2'000'000);
    fSaves->AddFile("c.sav", 500'000);
    const QString archive = fBackups + '/' + Archive2;
    if (existing)
        QVERIFY(MakeOldArchive(archive));
    const QStringList backups = Snapshot(fBackups);
    const QByteArray archiveBytes = FileContents(archive);
    const QStringList saves = FolderEntries(fSaves->Folder());

    TZipWriteOptions options;
    options.Workers = workers;
    bool touched = false;
    options.BeforeRead = [&](const QString &path) {
        if (path != changed)
            return;
        QFile file(path);
        touched = grown ? file.open(QIODevice::Append) && file.write("more") == 4
                        : QFile::resize(path, QFileInfo(path).size() / 2);
    };
    TBackupJob job(archive,
                   {{"a.sav", {fSaves->Path("a.bmp"), fSaves->Path("a.sav")}},
                    {"b.sav", {changed}},
                    {"c.sav", {fSaves->Path("c.sav")}}},
                   options);
    const bool written = job.Run();
    QVERIFY(touched);
    QVERIFY2(!written, "the backup reported success");
    QVERIFY2(job.Error().contains('"' + QDir::toNativeSeparators(changed) + "\" changed while it was archived"),
             qPrintable(job.Error()));
    QCOMPARE(Snapshot(fBackups), backups);
    QCOMPARE(FileContents(archive), archiveBytes);
    QCOMPARE(FolderEntries(fSaves->Folder()), saves);
}

void tst_Backup::failingWorkerStopsTheBackup_data()
{
    QTest::addColumn<bool>("existing"); // an archive of that name is there already
    QTest::addColumn<bool>("twoFail");  // the savegame after it fails too

    QTest::newRow("new archive") << false << false;
    QTest::newRow("existing archive") << true << false;
    QTest::newRow("two failing savegames, the first is named") << false << true;
}

void tst_Backup::failingWorkerStopsTheBackup()
{
    // A savegame vanishes just as a worker opens it. The others stop taking savegames,
    // every thread ends, nothing half-written is left and an old archive stays whole;
    // the reason is that of the first savegame that failed, in list order.
    QFETCH(bool, existing);
    QFETCH(bool, twoFail);
    const int count = 40;
    QList<TBackupItem> items;
    for (int i = 0; i < count; ++i) {
        const QString name = QStringLiteral("Save_%1.sav").arg(i, 2, 10, QLatin1Char('0'));
        items.append({name, {fSaves->AddFile(name, 150'000)}});
    }
    const QString failing = items.at(5).Files.first();
    const QString next = items.at(6).Files.first();
    const QString archive = fBackups + '/' + Archive2;
    if (existing)
        QVERIFY(MakeOldArchive(archive));
    const QStringList backups = Snapshot(fBackups);
    const QByteArray archiveBytes = FileContents(archive);

    TZipWriteOptions options;
    options.Workers = 3;
    std::mutex lock;
    QStringList opened;
    options.BeforeRead = [&](const QString &path) {
        {
            const std::lock_guard guard(lock);
            opened << path;
        }
        if (path == failing || (twoFail && path == next))
            QFile::remove(path);
    };
    const int threads = ThreadCount();
    TBackupJob job(archive, items, options);
    const bool written = job.Run();
    QCOMPARE(ThreadCount(), threads);
    QVERIFY2(!written, "the backup reported success");
    QVERIFY2(job.Error().contains("Cannot read \"" + QDir::toNativeSeparators(failing) + '"'), qPrintable(job.Error()));
    QVERIFY2(!job.Error().contains(QDir::toNativeSeparators(next)), qPrintable(job.Error()));
    QCOMPARE(Snapshot(fBackups), backups);
    QCOMPARE(FileContents(archive), archiveBytes);
    // Stopped within a few savegames per worker of the failing one.
    QVERIFY2(opened.size() < 20, qPrintable(QString::number(opened.size())));
}

void tst_Backup::busyWindowTakesNoInput()
{
    // Big savegames keep the backup busy long enough for the player to try things.
    for (const char *name : {"big1.sav", "big2.sav", "big3.sav"})
        fSaves->AddFile(name, 8'000'000);
    fSaves->AddFile("small.sav", 1000);
    Open();
    Check({"big1.sav", "big2.sav", "big3.sav"});
    const QStringList expected = Expected({"big1.sav", "big2.sav", "big3.sav"}, {});
    AppOptions.isCheckOnSelect = true; // a selected row would change its mark

    TDialogAnswerer answerer({"Ok"}); // a second backup, a delete, a picker or the options would ask more
    TProgressWatcher progress;
    struct
    {
        bool Ran = false;
        bool Busy = false;
        bool ProgressVisible = false;
        bool ProgressEnabled = false;
        bool MainStaysOpen = false;
        bool Cancelled = true;
        QStringList Checked;
        int Selected = -1;
    } during;
    progress.WhileShown = [&](TFormEcrMesProgress *window) {
        during.Ran = true;
        during.Busy = QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
        during.ProgressVisible = window->isVisible();
        during.ProgressEnabled = window->isEnabled();
        // A screen reader's actions come without any input event.
        for (const char *button : {"ButtonSelectAll", "ButtonSelectInvert", "ButtonDelete", "ButtonBackup",
                                   "ButtonRefresh", "ButtonBrowse", "ButtonOptions", "ButtonExit"})
            DoAccessibleAction(Button(button), QAccessibleActionInterface::pressAction());
        const int small = int(Captions().indexOf("small.sav"));
        for (int column = 0; column < ColumnCount(List()); ++column)
            DoAccessibleCellAction(List(), small, column, QAccessibleActionInterface::toggleAction());
        SelectRowAccessibly(List(), small);
        QTest::qWait(300); // a press clicks a moment later
        during.Selected = int(SelectedRows(List()).size());
        Click("ButtonSelectAll");
        Click("ButtonSelectInvert");
        QTest::mouseClick(List()->viewport(), Qt::LeftButton, Qt::NoModifier, CheckBox("small.sav").center());
        List()->setFocus();
        QTest::keyClick(List()->viewport(), Qt::Key_Space);
        Click("ButtonDelete");
        Click("ButtonBackup");
        during.MainStaysOpen = !fWindow->close() && fWindow->isVisible();
        QTest::mouseClick(window->ButtonCancel, Qt::LeftButton);
        during.Cancelled = window->CancelIt();
        during.Checked = Checked();
        during.Checked.sort();
    };
    Click("ButtonBackup");
    QVERIFY2(answerer.AllAnswered(), qPrintable(answerer.Failure()));
    QCOMPARE(answerer.Seen().size(), 1);
    QCOMPARE(answerer.Seen().first().Texts, QStringList({"Backup successful"}));

    QVERIFY(during.Ran);
    QVERIFY(during.Busy);
    QVERIFY(during.ProgressVisible);
    QVERIFY(during.ProgressEnabled);
    QVERIFY(during.MainStaysOpen);
    QCOMPARE(during.Selected, 0);
    QVERIFY(!during.Cancelled);
    QCOMPARE(during.Checked, QStringList({"big1.sav", "big2.sav", "big3.sav"}));
    QCOMPARE(progress.Shown.size(), 1);
    QCOMPARE(progress.Shown.first().Title, "Progression");
    QCOMPARE(progress.Shown.first().Info, "Please wait...");
    QCOMPARE(progress.Shown.first().Maximum, 3);
    QVERIFY(!progress.Shown.first().CancelEnabled);
    QVERIFY(!progress.Shown.first().Modal);

    // What was checked when the backup began is what went, and only that.
    QCOMPARE(ArchiveEntries(fBackups + '/' + Archive2), expected);
    QCOMPARE(FolderEntries(fSaves->Folder()), QStringList({"small.sav"}));
    QCOMPARE(Captions(), QStringList({"small.sav"}));
}

void tst_Backup::pipeAmongSavesFailsTheBackup_data()
{
    QTest::addColumn<bool>("existing"); // an archive of that name is there already
    QTest::newRow("new archive") << false;
    QTest::newRow("existing archive") << true;
}

void tst_Backup::pipeAmongSavesFailsTheBackup()
{
    // A named pipe called like a savegame is listed and can be checked; a backup of
    // it fails before anything is written, naming it, and nothing goes.
    QFETCH(bool, existing);
#ifdef Q_OS_WIN
    QSKIP("Windows has no named pipes in its folders");
#endif
    fSaves->AddFile("a.sav", 30'000);
    fSaves->AddScreenshot("a.bmp", Qt::red, QSize(8, 8));
    const TNamedPipe pipe(fSaves->Path("x.sav"));
    QVERIFY(pipe.Created());
    fSaves->AddFile("z.sav", 20'000);
    const QString archive = fBackups + '/' + Archive2;
    if (existing)
        QVERIFY(MakeOldArchive(archive));
    const QByteArray archiveBytes = FileContents(archive);
    const QStringList backups = Snapshot(fBackups);
    Open();
    QCOMPARE(Captions(), QStringList({"a.sav", "x.sav", "z.sav"}));
    Click("ButtonSelectAll");
    const QStringList saves = Snapshot(fSaves->Folder());

    TDialogAnswerer answerer({"OK", "Ok"});
    Click("ButtonBackup");
    QVERIFY2(!pipe.Released(), "the backup waited on the pipe");
    VerifyFailureShown(answerer);
    const QString reason = answerer.Seen().isEmpty() ? QString() : answerer.Seen().first().Texts.join(' ');
    QVERIFY2(reason.contains('"' + fSaves->Path("x.sav") + "\" is not a regular file"), qPrintable(reason));
    QCOMPARE(Snapshot(fSaves->Folder()), saves);
    QCOMPARE(Captions(), QStringList({"a.sav", "x.sav", "z.sav"}));
    QCOMPARE(Checked(), Captions());
    QCOMPARE(Snapshot(fBackups), backups);
    QCOMPARE(FileContents(archive), archiveBytes);
}

void tst_Backup::archiveNeverWaitsOnAPipe()
{
    // A savegame swapped for a pipe after the check: neither writing the archive nor
    // reading it back may wait on it.
#ifdef Q_OS_WIN
    QSKIP("Windows has no named pipes in its folders");
#endif
    const QString a = fSaves->AddFile("a.sav", 10'000);
    const QString b = fSaves->AddFile("b.sav", 10'000);
    const QString archive = fBackups + "/pipe.zip";
    TZipArchive zip;
    QVERIFY2(zip.Open(archive), qPrintable(zip.ErrorText()));
    QVERIFY2(zip.Add({a, b}), qPrintable(zip.ErrorText()));
    QVERIFY(QFile::remove(b));
    {
        const TNamedPipe pipe(b);
        QVERIFY(pipe.Created());
        QVERIFY(!zip.Close());
        QVERIFY2(!pipe.Released(), "writing the archive waited on the pipe");
        QVERIFY2(zip.ErrorText().contains('"' + b + "\" is not a regular file"), qPrintable(zip.ErrorText()));
        QCOMPARE(FolderEntries(fBackups), QStringList());
    }
    QVERIFY(QFile::remove(b));
    fSaves->AddFile("b.sav", 10'000);
    TZipArchive written;
    QVERIFY(written.Open(archive) && written.Add({a, b}) && written.Close());
    QVERIFY(QFile::remove(b));
    const TNamedPipe pipe(b);
    QString error;
    QVERIFY(!TZipArchive::Verify(archive, {{"a.sav", a}, {"b.sav", b}}, &error));
    QVERIFY2(!pipe.Released(), "reading the archive back waited on the pipe");
    QVERIFY2(error.contains('"' + b + "\" is not a regular file"), qPrintable(error));
}

void tst_Backup::screenshotArrivingDuringBackupStays_data()
{
    QTest::addColumn<QString>("before"); // the savegame's screenshot when the backup starts, if any
    QTest::addColumn<QString>("arriving");
    QTest::newRow("the exact name, none before") << QString() << "X.bmp";
    QTest::newRow("the exact name, a suffixed one before") << "X_640x360.bmp"
                                                           << "X.bmp";
    QTest::newRow("a winning name, a later one before") << "X_b.bmp"
                                                        << "X_a.bmp";
}

void tst_Backup::screenshotArrivingDuringBackupStays()
{
    // What goes after a backup is what the archive holds, not what the folder pairs now.
    QFETCH(QString, before);
    QFETCH(QString, arriving);
    fSaves->AddFile("X.sav", 3'000'000);
    if (!before.isEmpty())
        fSaves->AddScreenshot(before, Qt::red, QSize(8, 8));
    fSaves->AddFile("Y.sav", 1000);
    Open();
    Check({"X.sav"});
    const QStringList expected = before.isEmpty() ? Expected({"X.sav"}, {}) : Expected({"X.sav"}, {{"X.sav", before}});

    TDialogAnswerer answerer({"Ok"});
    TProgressWatcher progress;
    bool arrived = false;
    progress.WhileShown = [&](TFormEcrMesProgress *) {
        fSaves->AddScreenshot(arriving, Qt::green, QSize(8, 8));
        arrived = true;
    };
    Click("ButtonBackup");
    QVERIFY2(answerer.AllAnswered(), qPrintable(answerer.Failure()));
    QCOMPARE(answerer.Seen().last().Texts, QStringList({"Backup successful"}));
    QVERIFY(arrived);
    QCOMPARE(ArchiveEntries(fBackups + '/' + Archive2), expected);
    QCOMPARE(FolderEntries(fSaves->Folder()), QStringList({arriving, "Y.sav"}));
    QCOMPARE(Captions(), QStringList({"Y.sav"}));
}

void tst_Backup::warningDuringRemovalIsAnswered()
{
    // The trash records each file under its name plus ".trashinfo": for this picture
    // that name is too long for the file system, so this savegame stays after the
    // backup. The warning comes up over the busy window and is answered as usual.
#ifdef Q_OS_WIN
    QSKIP("The Recycle Bin writes no info file beside each name, so no name is too long for it");
#endif
    fUseTrash = true;
    const QString stem = "First_" + QString(234, u'x');
    fSaves->AddFile(stem + ".sav", 3000);
    fSaves->AddScreenshot(stem + "_640x360.bmp", Qt::red, QSize(4, 4));
    fSaves->AddFile("Second.sav", 2000);
    Open();
    Click("ButtonSelectAll");
    const QStringList expected = Expected(Captions(), {{stem + ".sav", stem + "_640x360.bmp"}});

    TDialogAnswerer answerer({"Ok", "Ok"});
    Click("ButtonBackup");
    QVERIFY2(answerer.AllAnswered(), qPrintable(answerer.Failure()));
    QCOMPARE(answerer.Seen().size(), 2);
    QCOMPARE(answerer.Seen().first().Title, "Corvane 2 savegame cleanup - Warning");
    QVERIFY2(answerer.Seen().first().Texts.join(' ').startsWith("Unable to delete savegame " + stem + ".sav"),
             qPrintable(answerer.Seen().first().Texts.join(' ')));
    QCOMPARE(answerer.Seen().last().Texts, QStringList({"Backup successful"}));
    QCOMPARE(ArchiveEntries(fBackups + '/' + Archive2), expected);
    QCOMPARE(FolderEntries(fSaves->Folder()), QStringList({stem + ".sav", stem + "_640x360.bmp"}));
    QCOMPARE(Captions(), QStringList({stem + ".sav"}));
}

void tst_Backup::failedRestoreKeepsTheCopy()
{
    // Something else took the archive's name while the backup ran (a folder), so the
    // written archive cannot take it: it stays under its work name, named to the player,
    // with the old archive's entries and the new one, and nothing cleans it away.
    fSaves->AddFile("a.sav", 200'000);
    const QString archive = fBackups + '/' + Archive2;
    QVERIFY(MakeOldArchive(archive));
    const QStringList oldEntries = ArchiveEntries(archive);

    TBackupJob job(archive, {{"a.sav", {fSaves->Path("a.sav")}}});
    bool blocked = false;
    TProgressCallback block([&](int done) {
        if (blocked || done < 1)
            return;
        QFile::remove(archive);
        blocked = QDir().mkpath(archive) && TSaveFolderBuilder(archive).AddFile("inside.txt", 10).size() > 0;
    });
    const bool written = job.Run(&block);
    QVERIFY(blocked);
    QVERIFY2(!written, "the backup reported success");
    QStringList copies = QDir(fBackups).entryList({'.' + Archive2 + ".*.writing"}, QDir::Files | QDir::Hidden);
    QCOMPARE(copies.size(), 1);
    const QString copy = fBackups + '/' + copies.first();
    QCOMPARE(ArchiveEntries(copy), oldEntries + QStringList({Entry(fSaves->Folder(), "a.sav")}));
    QVERIFY2(job.Error().contains('"' + QDir::toNativeSeparators(copy) + '"'), qPrintable(job.Error()));
    CleanUnfinishedBackups(fBackups);
    QVERIFY(QFileInfo::exists(copy));
}

void tst_Backup::archiveFolderNamedWithPercent()
{
    // Placeholders in a folder's name are text: the copy of the old archive is made
    // beside it, and the backup adds to it as anywhere else.
    const QString folder = fHome->Path() + QStringLiteral("/Backups %2 %1 %3 %L1 ") + QString::number(fCase);
    QVERIFY(QDir().mkpath(folder));
    const QString archive = folder + '/' + Archive2;
    QVERIFY(MakeOldArchive(archive));
    const QStringList oldEntries = ArchiveEntries(archive);
    const QStringList home = FolderEntries(fHome->Path());
    fSaves->AddFile("a.sav", 20'000);

    TBackupJob job(archive, {{"a.sav", {fSaves->Path("a.sav")}}});
    QVERIFY2(job.Run(), qPrintable(job.Error()));
    QCOMPARE(ArchiveEntries(archive), oldEntries + QStringList({Entry(fSaves->Folder(), "a.sav")}));
    QCOMPARE(FolderEntries(folder), QStringList({Archive2}));
    QCOMPARE(FolderEntries(fHome->Path()), home);
}

void tst_Backup::addsToArchiveOfAnotherTool_data()
{
    QTest::addColumn<int>("archiver");
    QTest::newRow("bsdtar") << int(TArchiver::Bsdtar);
    QTest::newRow("zip to a pipe") << int(TArchiver::InfoZipToPipe);
    QTest::newRow("7z") << int(TArchiver::SevenZip);
}

void tst_Backup::addsToArchiveOfAnotherTool()
{
    // Entries followed by data descriptors (bsdtar, zip writing to a pipe) or with
    // 7-Zip's times: the backup joins them, and they read back as they were.
    QFETCH(int, archiver);
    const QString program = ArchiverProgram(TArchiver(archiver));
    if (!HostToolExists(program))
        QSKIP(qPrintable(program + " is not installed"));
    TSaveFolderBuilder old(fHome->Path() + QStringLiteral("/Old %1").arg(fCase));
    const QStringList oldFiles = {old.AddScreenshot("Old_0001.bmp", Qt::yellow, QSize(8, 8)),
                                  old.AddFile("Old_0001.sav", 40'000, Clock.addDays(-20))};
    const QString archive = fBackups + '/' + Archive2;
    QString error;
    QVERIFY2(MakeToolZip(TArchiver(archiver), archive, oldFiles, &error), qPrintable(error));
    const QStringList oldEntries = {Entry(old.Folder(), "Old_0001.bmp"), Entry(old.Folder(), "Old_0001.sav")};
    QCOMPARE(ArchiveEntries(archive), oldEntries);
    QList<TPythonZipInfo> before;
    QVERIFY2(ReadPythonZip(archive, &before, &error), qPrintable(error));

    fSaves->AddFile("Save_0002.sav", 60'000);
    fSaves->AddScreenshot("Save_0002.bmp", Qt::red, QSize(8, 8));
    Open();
    Check({"Save_0002.sav"});
    const QStringList added = Expected({"Save_0002.sav"}, {{"Save_0002.sav", "Save_0002.bmp"}});
    TDialogAnswerer answerer({"Ok"});
    Click("ButtonBackup");
    QVERIFY2(answerer.AllAnswered(), qPrintable(answerer.Failure()));
    QCOMPARE(answerer.Seen().last().Texts, QStringList({"Backup successful"}));
    QCOMPARE(ArchiveEntries(archive), oldEntries + added);
    QList<TPythonZipInfo> after;
    QVERIFY2(ReadPythonZip(archive, &after, &error), qPrintable(error));
    QCOMPARE(after.size(), before.size() + added.size());
    for (qsizetype i = 0; i < before.size(); ++i) {
        QCOMPARE(after[i].Name, before[i].Name);
        QCOMPARE(after[i].Sha256, before[i].Sha256);
        QCOMPARE(after[i].DosTime, before[i].DosTime);
        QCOMPARE(after[i].ExtendedTime, before[i].ExtendedTime);
    }
    // Read back sound, the backed-up savegames went.
    QCOMPARE(FolderEntries(fSaves->Folder()), QStringList());
}

QTEST_MAIN(tst_Backup)
#include "tst_Backup.moc"

// Each row: the edition, how many archives stay, and whether the trash takes them.
void tst_Backup::keepsOnlyTheNewestArchives_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<int>("keep");
    QTest::addColumn<bool>("trashTakes");
    QTest::newRow("edition 2, the new one alone") << 2 << 1 << true;
    QTest::newRow("edition 2, three") << 2 << 3 << true;
    QTest::newRow("edition 1, two") << 1 << 2 << true;
    QTest::newRow("edition 2, more than there are") << 2 << 30 << true;
    QTest::newRow("edition 2, two, the trash refuses") << 2 << 2 << false;
}

void tst_Backup::keepsOnlyTheNewestArchives()
{
    QFETCH(int, edition);
    QFETCH(int, keep);
    QFETCH(bool, trashTakes);
    const QString unusable = TrashUnusable();
    if (trashTakes && !unusable.isEmpty())
        QSKIP(qPrintable("The trash takes no file here: " + unusable));
#ifdef Q_OS_WIN
    // The Recycle Bin has no folder in the home to block; where it takes files, this row has no way to refuse.
    if (!trashTakes && unusable.isEmpty())
        QSKIP("No way to make the Recycle Bin refuse a file here");
#endif
    const QString prefix = edition == 2 ? "Corvane2Save_" : "Corvane1Save_";
    const QString archive = edition == 2 ? Archive2 : Archive1;
    fKeepArchives = keep;
    fNonDelete = true;
    fSaves->AddFile(edition == 2 ? "a.sav" : "0001 - Gate.TheCorvaneSave", 3000);
    // Ours, oldest first; the last has a name later than the clock's, as a clock set back
    // leaves it: the new archive stays all the same.
    const QStringList ours = {prefix + "2010-01-01_00-00-00.zip", prefix + "2011-05-19_23-59-59.zip",
                              prefix + "2011-05-20_14-03-08.zip", prefix + "2031-01-01_00-00-00.zip"};
    for (const QString &name : ours)
        QVERIFY(MakeArchive(
            fBackups + '/' + name,
            {TSaveFolderBuilder(fHome->Path() + "/old " + name).AddFile("Old.sav", 100 + int(name.size()))}));
    // Never ours, however like ours they look.
    const QString otherPrefix = edition == 2 ? "Corvane1Save_" : "Corvane2Save_";
    QStringList lookalikes = {otherPrefix + "2000-01-01_00-00-00.zip", prefix.toLower() + "2000-01-01_00-00-00.zip",
                              prefix + "2000-01-01_00-00-00.zip.bak",  prefix + "2000-13-01_00-00-00.zip",
                              prefix + "2000-01-01_00-00-00 (1).zip",  "My " + prefix + "2000-01-01_00-00-00.zip"};
    for (const QString &name : lookalikes)
        QVERIFY(TSaveFolderBuilder(fBackups).AddFile(name, 10).size() > 0);
    QVERIFY(QDir(fBackups).mkdir(prefix + "2000-01-02_00-00-00.zip"));
    lookalikes << prefix + "2000-01-02_00-00-00.zip";
#ifndef Q_OS_WIN
    const QString linked = TSaveFolderBuilder(fHome->Path() + QStringLiteral("/elsewhere %1").arg(fCase))
                               .AddFile(prefix + "2000-01-03_00-00-00.zip", 10);
    QVERIFY(QFile::link(linked, fBackups + '/' + prefix + "2000-01-03_00-00-00.zip"));
    lookalikes << prefix + "2000-01-03_00-00-00.zip";
#endif
    // The look-alikes with their digests (a folder as "name/").
    const auto lookalikesNow = [&] {
        QStringList items;
        for (const QString &item : Snapshot(fBackups))
            if (lookalikes.contains(item.section(':', 0, 0).chopped(item.contains(':') ? 0 : 1)))
                items << item;
        return items;
    };
    const QStringList others = lookalikesNow();
    QCOMPARE(others.size(), lookalikes.size());
    Open(edition);
    QCOMPARE(AppOptions.isKeepNewestArchives, true);
    QCOMPARE(AppOptions.KeepArchivesCount, keep);
    Click("ButtonSelectAll");

    // The new archive is one of those kept; the newest of the others by name fill the rest.
    const int going = std::max(0, int(ours.size()) - (keep - 1));
    const QStringList gone = ours.first(going);
    const QStringList kept = ours.mid(going);
    QStringList answers(trashTakes ? 0 : going, "Ok");
    TDialogAnswerer answerer(answers << "Ok");
    {
        std::optional<TBlockedTrash> blocked;
        if (!trashTakes && unusable.isEmpty()) {
            blocked.emplace(fHome->TrashDir());
            QVERIFY(blocked->Active());
        }
        Click("ButtonBackup");
    }
    QVERIFY2(answerer.AllAnswered(), qPrintable(answerer.Failure()));
    const QList<TSeenDialog> &seen = answerer.Seen();
    // Each archive that stays is named with the reason; the backup succeeded all the same.
    QCOMPARE(seen.last().Texts, QStringList({"Backup successful"}));
    for (int i = 0; i + 1 < seen.size(); ++i) {
        const QString text = seen.at(i).Texts.join('\n');
        const QString named =
            "Unable to move the old archive " + QDir::toNativeSeparators(fBackups + '/' + gone.at(i)) + " to the trash";
        QVERIFY2(text.startsWith(named + "\n\n") && !text.mid(named.size()).trimmed().isEmpty(), qPrintable(text));
    }

    QStringList left = FolderEntries(fBackups);
    QVERIFY(left.contains(archive));
    for (const QString &name : trashTakes ? kept : ours)
        QVERIFY2(left.contains(name), qPrintable(name));
    for (const QString &name : lookalikes)
        QVERIFY2(left.contains(name), qPrintable(name));
    QCOMPARE(left.size(), lookalikes.size() + 1 + (trashTakes ? kept.size() : ours.size()));
    // The look-alikes untouched, a link's target too.
    QCOMPARE(lookalikesNow(), others);
    if (trashTakes)
        for (const QString &name : gone)
            QVERIFY2(!TrashedContents(fBackups + '/' + name).isEmpty(), qPrintable(name));
}

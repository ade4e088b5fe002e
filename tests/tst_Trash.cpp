/*
 * Moves save files to the system's trash or deletes them for good, using real files, and checks
 * the returned result, the error text and what is left on disk. One temporary home serves the
 * whole run, and each test or data row works in a newly numbered folder below it. The successful
 * trip to the trash is checked from outside with the trash-cli tools, which list the file and put
 * it back. The failing cases must leave the file or folder as it was and give a reason.
 */
#include "tests/support/FileTools.h"
#include "tests/support/SaveFolderBuilder.h"
#include "tests/support/TempHome.h"
#include "tests/support/TrashTools.h"
#include "core/platform/FileRemoval.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <optional>

namespace {
// Unused on Windows, whose Recycle Bin has no trash folder per file system.
[[maybe_unused]] dev_t DeviceOf(const QString &path)
{
    // The word struct is needed, as stat is also the name of the function called below.
    struct stat info = {};
    // A path that cannot be read gives dev_t(-1), so two unreadable paths count as the same
    // device.
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_dev : dev_t(-1);
}
} // namespace

class tst_Trash : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    // QtTest runs a test once for each row of its _data partner, with init() and cleanup() around
    // every row.
    void trashedFileIsListedAndRestored_data();
    void trashedFileIsListedAndRestored();
    void fileWithoutUsableTrashStays_data();
    void fileWithoutUsableTrashStays();
    void linkToFolderIsRemovedAsLink();
    void failedRemovalGivesReason_data();
    void failedRemovalGivesReason();

private:
    // GIO reads the trash's place once per process, so the whole suite shares one home.
    std::unique_ptr<TTempHome> fHome;
    std::unique_ptr<TSaveFolderBuilder> fSaves;
    QString fOutside; // a file made outside the home, removed after the test
    // Raised before use, so the first folder is "Saves 1 é 100%". It never goes back, which keeps
    // rows apart in the shared home.
    int fCase = 0;
};

void tst_Trash::initTestCase()
{
    fHome = std::make_unique<TTempHome>();
}

void tst_Trash::cleanupTestCase()
{
    fHome.reset();
}

void tst_Trash::init()
{
    // Each test has a folder of its own on the trash's file system, with blanks,
    // "%" and a non-ASCII letter in its name as players' folders may have.
    fSaves = std::make_unique<TSaveFolderBuilder>(fHome->Path() + QStringLiteral("/Saves %1 é 100%").arg(++fCase));
}

// Runs after a failed or skipped test too, so the outside file goes even when a check returned
// early.
void tst_Trash::cleanup()
{
    fSaves.reset();
    if (!fOutside.isEmpty())
        QFile::remove(fOutside);
    fOutside.clear();
}

void tst_Trash::trashedFileIsListedAndRestored_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("blanks") << "Before the  bridge.sav";
    QTest::newRow("percent sign") << "100% done.sav";
    // Decoded once too often, this name would come back as "a b.sav".
    QTest::newRow("looks escaped") << "a%20b.sav";
    QTest::newRow("non-ASCII letters") << QStringLiteral("Sauvegarde élan Ærø ßtraße セーブ.sav");
}

void tst_Trash::trashedFileIsListedAndRestored()
{
    QFETCH(QString, name);
    if (!HasTrashTools())
        QSKIP("trash-list and trash-restore (trash-cli) are not installed");
    const QString path = fSaves->AddFile(name, 5000);
    const QByteArray before = FileContents(path);

    QString error;
    QVERIFY2(MoveToRecycleBin(path, &error), qPrintable(error));
    QVERIFY(!QFileInfo::exists(path));
    // Hidden entries count as well, so a dot file left beside the save would fail the test.
    QCOMPARE(QDir(fSaves->Folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
    QCOMPARE(TrashListedPaths(fSaves->Folder(), &error), QStringList({path}));
    QVERIFY2(error.isEmpty(), qPrintable(error));

    QVERIFY2(TrashRestore(path, &error), qPrintable(error));
    QCOMPARE(QDir(fSaves->Folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList({name}));
    QCOMPARE(FileContents(path), before);
    // Restoring must also take the entry out of the trash's list.
    QCOMPARE(TrashListedPaths(fSaves->Folder()), QStringList());
}

void tst_Trash::fileWithoutUsableTrashStays_data()
{
    QTest::addColumn<QString>("where");
    // The home trash cannot be made: a plain file stands where its folder would go.
    QTest::newRow("trash folder cannot be created") << "home";
    // GIO keeps no trash on a system's internal mounts.
    QTest::newRow("memory file system /dev/shm") << "/dev/shm";
}

void tst_Trash::fileWithoutUsableTrashStays()
{
    QFETCH(QString, where);
#ifdef Q_OS_WIN
    QSKIP("The Recycle Bin has no trash folder in the home to block, nor a /dev/shm");
#else
    QString path;
    // Filled only in the "home" row; the other row needs no blocker.
    std::optional<TBlockedTrash> blocked;
    if (where == "home") {
        path = fSaves->AddFile("Blocked.sav", 300);
        blocked.emplace(fHome->TrashDir());
        // Without a working block the move could succeed and the row would test nothing.
        QVERIFY(blocked->Active());
    } else {
        // On the home's own device the home trash could take the file, so the row needs a
        // different one.
        if (!QFileInfo(where).isDir() || !QFileInfo(where).isWritable() || DeviceOf(where) == DeviceOf(fHome->Path()))
            QSKIP("/dev/shm is no writable file system of its own here");
        // The process number keeps runs at the same time from sharing a file; fOutside hands it to
        // cleanup().
        fOutside = TSaveFolderBuilder(where).AddFile(QStringLiteral("corvane-trash-test-%1.sav").arg(getpid()), 300);
        path = fOutside;
    }
    const QByteArray before = FileContents(path);

    QString error;
    const bool trashed = MoveToRecycleBin(path, &error);
    // Dropped before the first check, since later tests use the same home.
    blocked.reset();
    QVERIFY(!trashed);
    QVERIFY(!error.trimmed().isEmpty());
    QCOMPARE(FileContents(path), before);
    // For user 1000 this looks for /dev/shm/.Trash-1000 in the second row.
    QVERIFY2(!QFileInfo::exists(QFileInfo(path).path() + "/.Trash-" + QString::number(geteuid())), "trash made anyway");
#endif
}

void tst_Trash::linkToFolderIsRemovedAsLink()
{
    const QString target = fSaves->AddFolder("Real folder.sav");
    TSaveFolderBuilder(target).AddFile("inside.sav", 100);
    const QString link = fSaves->Path("Link.sav");
    QVERIFY(QFile::link(target, link));

    QString error;
    QVERIFY2(DeleteFilePermanently(link, &error), qPrintable(error));
    // exists() follows a link and is false for a dangling one, so the link itself is asked about
    // first.
    QVERIFY(!QFileInfo(link).isSymLink());
    QVERIFY(!QFileInfo::exists(link));
    QVERIFY(QFileInfo(target).isDir());
    QCOMPARE(QDir(target).entryList(QDir::Files), QStringList({"inside.sav"}));
    // size() is 0 for a missing file, so this also proves the file is still there.
    QCOMPARE(QFileInfo(target + "/inside.sav").size(), 100);
}

void tst_Trash::failedRemovalGivesReason_data()
{
    QTest::addColumn<bool>("useTrash");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason"); // a part of the reason; empty: any reason at all
    QTest::newRow("for good, ordinary folder") << false << "folder"
                                               << "";
#ifdef Q_OS_WIN
    const QString missing = "File not found"; // Windows' own words
#else
    const QString missing = "No such file";
#endif
    QTest::newRow("for good, missing file") << false << "missing" << missing;
    QTest::newRow("trash, missing file") << true << "missing" << missing;
}

void tst_Trash::failedRemovalGivesReason()
{
    QFETCH(bool, useTrash);
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    const QString path = fSaves->Path("Target.sav");
    // For "missing" nothing is created, and the call meets a path without a file.
    if (kind == "folder")
        TSaveFolderBuilder(path).AddFile("inside.sav", 10);

    QString error;
    QVERIFY(!(useTrash ? MoveToRecycleBin(path, &error) : DeleteFilePermanently(path, &error)));
    QVERIFY2(!error.trimmed().isEmpty(), "no reason given");
    QVERIFY2(error.contains(reason, Qt::CaseInsensitive), qPrintable(error));
    // The file inside must survive, so a refused folder is not half emptied.
    if (kind == "folder")
        QCOMPARE(QFileInfo(path + "/inside.sav").size(), 10);
    else
        QVERIFY(!QFileInfo::exists(path));
}

QTEST_GUILESS_MAIN(tst_Trash)
#include "tst_Trash.moc"

/*
 * Checks the helpers for locks, paths, size and date texts, save names and kept sizes against real
 * temporary folders and fixed tables. A slot whose name ends in _data fills the rows, and the slot
 * of the same name without that ending runs once for each row, fetching the columns by name. The
 * disk tests build their own files in a QTemporaryDir, which goes away with its content when the
 * test returns. The application's locale is the one state that could pass from one test to the
 * next, so it is put back after each run.
 */
#include "core/platform/AppContext.h"
#include "core/platform/DiskFlush.h"
#include "core/platform/FolderFileSizes.h"
#include "core/platform/FolderLock.h"
#include "core/platform/LongPath.h"
#include "core/UnitDateText.h"
#include "core/UnitPaths.h"
#include "core/UnitSaveName.h"
#include "core/UnitSaveScan.h"
#include "core/UnitSizeText.h"
#include "tests/support/FileTools.h"

#include <QDir>
#include <QFile>
#include <QOperatingSystemVersion>
#include <QTemporaryDir>
#include <QtTest>

#include <filesystem>

class tst_Helpers : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after each test function and after each data row. formatSize sets the
    // application's locale, and without this a German row would leave its comma to whatever runs
    // next.
    void cleanup() { SetAppLocale(QLocale::c()); }

    void formatSize_data();
    void formatSize();
    void saveName_data();
    void saveName();
    void joinPath_data();
    void joinPath();
    void fileSizeOf();
    void totalFileSize();
    void keptSizesFollowTheDisk_data();
    void keptSizesFollowTheDisk();
    void dateText_data();
    void dateText();
    void folderLock_data();
    void folderLock();
    void win32LongPath_data();
    void win32LongPath();
    void flushFolder();
};

// The table asks for a second lock while the first is still held. Only a shared lock beside a
// shared one is granted; a lock alone is refused at once when anybody else holds the folder.
void tst_Helpers::folderLock_data()
{
    QTest::addColumn<int>("first"); // the lock held while the second is asked for
    QTest::addColumn<int>("second");
    QTest::addColumn<bool>("otherPath"); // the second asks through another path to the folder
    QTest::addColumn<bool>("granted");

    // The modes travel through the table as int, a type QFETCH knows already, and folderLock casts
    // them back to TMode.
    const int shared = TFolderLock::Shared;
    const int alone = TFolderLock::AloneIfFree;
    QTest::newRow("writers share") << shared << shared << false << true;
    QTest::newRow("no cleaning beside a writer") << shared << alone << false << false;
    QTest::newRow("one cleaner at a time") << alone << alone << false << false;
    QTest::newRow("a writer through another path") << shared << alone << true << false;
}

void tst_Helpers::folderLock()
{
    // Locks taken in one process conflict as those of two processes do: each has a handle of its own.
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(bool, otherPath);
    QFETCH(bool, granted);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The locked folder is a subfolder, so that the link to it can lie beside it and not inside
    // it.
    const QString folder = dir.path() + "/Saves";
    QVERIFY(QDir().mkpath(folder));
    QString other = folder;
    if (otherPath) {
#ifdef Q_OS_WIN
        other = QDir::toNativeSeparators(folder).toUpper(); // one folder, whatever the letter case
#else
        // The link gives the folder a second path with different text. The refusal expected in
        // that row shows that the lock goes by the folder reached and not by the string passed in.
        other = dir.path() + "/link";
        QVERIFY(QFile::link(folder, other));
#endif
    }
    {
        // Both locks live to the end of this block, so the second is asked for while the first is
        // held, and both are gone before the last one is taken.
        const TFolderLock held(folder, TFolderLock::TMode(first));
        QVERIFY(held.Held());
        // A shared lock asked for against a conflicting one would wait: the table has none such.
        const TFolderLock asked(other, TFolderLock::TMode(second));
        QCOMPARE(asked.Held(), granted);
    }
    // Let go with its holder: the folder is free again.
    const TFolderLock after(folder, TFolderLock::AloneIfFree);
    // Asking to be alone is the strict check: one lock left over from the block, even a shared
    // one, would refuse it, as the second row of the table shows.
    QVERIFY(after.Held());
}

// Units step by 1000, not 1024, and the text has one decimal from KB on: 1536 is 1.536 KB and
// gives 1.5 KB. Plain bytes have no decimals.
void tst_Helpers::formatSize_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<qint64>("count");
    QTest::addColumn<QString>("text");

    const QLocale c = QLocale::c();
    QTest::newRow("zero") << c << qint64(0) << "0 Bytes";
    QTest::newRow("999") << c << qint64(999) << "999 Bytes";
    QTest::newRow("1000") << c << qint64(1000) << "1.0 KB";
    // 1250 / 1000 is exactly 1.25, a tie at one decimal; it goes up to 1.3 and not to the even
    // digit 1.2.
    QTest::newRow("1250 rounds half up") << c << qint64(1250) << "1.3 KB";
    QTest::newRow("1536") << c << qint64(1536) << "1.5 KB";
    QTest::newRow("999,949") << c << qint64(999949) << "999.9 KB";
    // The unit follows from the count before rounding. 999,999 is under a million, so it stays in
    // KB as 999.999, which one decimal turns into 1000.0.
    QTest::newRow("999,999 stays in KB") << c << qint64(999999) << "1000.0 KB";
    QTest::newRow("1,000,000") << c << qint64(1000000) << "1.0 MB";
    QTest::newRow("5,368,709,120") << c << qint64(5368709120) << "5.4 GB";
    // The largest qint64 is about 9.22 x 10^18, so the table of units has to reach EB; stopping
    // earlier would give a number of four digits or more.
    QTest::newRow("exabytes") << c << std::numeric_limits<qint64>::max() << "9.2 EB";
    QTest::newRow("negative") << c << qint64(-1) << "Invalid size";
    // German writes a decimal comma and groups thousands with a point. The rows want the comma but
    // no grouping: 1000,0 and not 1.000,0.
    const QLocale german(QLocale::German, QLocale::Germany);
    QTest::newRow("comma 1536") << german << qint64(1536) << "1,5 KB";
    QTest::newRow("comma no thousands separator") << german << qint64(999999) << "1000,0 KB";
    QTest::newRow("comma bytes") << german << qint64(12) << "12 Bytes";
}

void tst_Helpers::formatSize()
{
    QFETCH(QLocale, locale);
    QFETCH(qint64, count);
    QFETCH(QString, text);
    // FormatSize takes no locale argument, so the application's has to be set before the call.
    SetAppLocale(locale);
    QCOMPARE(FormatSize(count, 1), text);
}

// The name is what follows the first dash, without the last extension and the blanks before it.
// With no dash the whole base name counts.
void tst_Helpers::saveName_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("name");
    QTest::newRow("numbered") << "0012 - Before the bridge.TheCorvaneSave"
                              << "Before the bridge";
    QTest::newRow("no dash") << "quicksave.TheCorvaneSave"
                             << "quicksave";
    QTest::newRow("first dash only") << "a-b-c.TheCorvaneSave"
                                     << "b-c";
    // A dash with nothing behind it gives an empty name; it does not fall back to the text before
    // the dash.
    QTest::newRow("nothing after dash") << "x-.TheCorvaneSave"
                                        << "";
    QTest::newRow("last extension only") << "1 - v1.2 camp.TheCorvaneSave"
                                         << "v1.2 camp";
    // The tab between dash and name goes, but the one between name and extension stays, hence the
    // expected tab at the end.
    QTest::newRow("control characters trimmed") << "7 -\tTab\t.TheCorvaneSave"
                                                << "Tab\t";
}

void tst_Helpers::saveName()
{
    QFETCH(QString, fileName);
    QFETCH(QString, name);
    QCOMPARE(SaveNameOf(fileName), name);
}

// Exactly one separator ends up between folder and file, whether or not the folder brings its own.
// An empty folder is no relative path here: it joins to /a.sav.
void tst_Helpers::joinPath_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("joined");
    QTest::newRow("plain") << "/saves"
                           << "/saves/a.sav";
    QTest::newRow("trailing separator") << "/saves/"
                                        << "/saves/a.sav";
    QTest::newRow("empty is the root") << ""
                                       << "/a.sav";
}

void tst_Helpers::joinPath()
{
    QFETCH(QString, folder);
    QFETCH(QString, joined);
    QCOMPARE(JoinPath(folder, "a.sav"), joined);
}

// Zero stands for a missing file and for a folder alike, so a caller cannot tell these from an
// empty file by the size alone.
void tst_Helpers::fileSizeOf()
{
    QTemporaryDir dir;
    QFile file(dir.filePath("a.sav"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(1234, 'x'));
    // QFile buffers what is written; closing it puts the 1234 bytes into the file before its size
    // is asked for.
    file.close();
    QDir(dir.path()).mkdir("folder.sav");

    QCOMPARE(FileSizeOf(dir.filePath("a.sav")), quint64(1234));
    QCOMPARE(FileSizeOf(dir.filePath("missing.sav")), quint64(0));
    QCOMPARE(FileSizeOf(dir.filePath("folder.sav")), quint64(0));
}

void tst_Helpers::totalFileSize()
{
    QTemporaryDir dir;
    for (const auto &[name, size] : {std::pair{"a.sav", 1234}, std::pair{"b.sav", 100}}) {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(size, 'x'));
    }
    QDir(dir.path()).mkdir("folder.sav");
    QStringList names = {"a.sav", "b.sav", "missing.sav", "folder.sav"};
    // The missing file and the folder add nothing, so the sum begins at 1334.
    quint64 sizes = 1234 + 100;
#ifndef Q_OS_WIN
    // QFile::link makes a shortcut file on Windows, no link: the links are for other systems.
    QVERIFY(QFile::link(dir.filePath("b.sav"), dir.filePath("link.sav")));
    // Nothing named gone.sav is ever made, so this link reaches no file and counts as zero.
    QVERIFY(QFile::link(dir.filePath("gone.sav"), dir.filePath("dangling.sav")));
    names << "link.sav"
          << "dangling.sav";
    // The link to b.sav counts its 100 bytes a second time, which makes 1434 where links are
    // tested.
    sizes += 100;
#endif

    // Each name counts as FileSizeOf reads it: a link as what it reaches, nothing for the rest.
    quint64 expected = 0;
    for (const QString &name : std::as_const(names))
        expected += FileSizeOf(dir.filePath(name));
    QCOMPARE(expected, sizes);
    QCOMPARE(TotalFileSize(dir.path(), names), expected);
    QCOMPARE(TotalFileSize(dir.path() + "/", names), expected);
    QCOMPARE(TotalFileSize(dir.path(), {}), quint64(0));
    QCOMPARE(TotalFileSize(dir.filePath("no such folder"), names), quint64(0));
}

// The text of a row is both its name and the command the test compares with. A row that no branch
// there knows would change nothing on the disk and fail at the check that the total moved.
void tst_Helpers::keptSizesFollowTheDisk_data()
{
    QTest::addColumn<QString>("change");
    for (const char *change : {"grown", "shrunk", "vanished", "vanished and back", "replaced by a rename",
                               "many writes", "folder moved away and another put in its place",
                               "parent moved away and another put in its place", "folder removed"})
        QTest::newRow(change) << change;
#ifndef Q_OS_WIN
    QTest::newRow("link's target grown elsewhere") << "target grown";
    QTest::newRow("link pointed elsewhere") << "link moved";
#endif
}

// A kept total is what fresh reads give, whatever changed since the last one, and it is
// asked for at once: nothing waits for the notices, but for Wine's server to pass them on.
void tst_Helpers::keptSizesFollowTheDisk()
{
    QFETCH(QString, change);
    QTemporaryDir dir;
    const QString folder = dir.filePath("Game/Saves");
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(QDir().mkpath(dir.filePath("Elsewhere")));
    // Opening truncates, so writing to an existing path sets its size anew. The file is closed
    // when the lambda returns, before the caller reads any size.
    const auto write = [](const QString &path, qint64 size) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(QByteArray(size, 'x')) == size;
    };
    for (const auto &[name, size] : {std::pair{"a.sav", 1000}, std::pair{"b.sav", 2000}, std::pair{"c.sav", 3000}})
        QVERIFY(write(folder + '/' + name, size));
    QVERIFY(write(dir.filePath("Elsewhere/target.sav"), 500));
    QVERIFY(write(dir.filePath("Elsewhere/other.sav"), 600));
#ifndef Q_OS_WIN
    QVERIFY(QFile::link(dir.filePath("Elsewhere/target.sav"), folder + "/link.sav"));
#endif

    TKeptFileSizes kept;
    // Watching starts before the scan reads the sizes, so a change made between the two is not
    // missed.
    kept.Watch(folder);
    QStringList names;
    QList<int> all;
    // Total takes positions in the order of the Keep calls, so names and all are filled in step
    // with them.
    for (const TSaveEntry &entry : ScanSaveFolder(folder, "*.sav")) {
        kept.Keep(entry.FileName, entry.Size, entry.Link);
        all << int(names.size());
        names << entry.FileName;
    }
    const quint64 before = TotalFileSize(folder, names);
    QCOMPARE(kept.Total(all), before);
    // Positions outside the kept entries, one past the end and -1, add nothing: the total is that
    // of entry 0 alone.
    QCOMPARE(kept.Total({0, int(names.size()), -1}), FileSizeOf(folder + '/' + names.at(0)));

    // Made before the change and waited on after it; the row that changes the folder twice waits
    // in between as well.
    TFolderWatchesTold told(folder);
    if (change == "grown") {
        QVERIFY(write(folder + "/a.sav", 5000));
    } else if (change == "shrunk") {
        QVERIFY(QFile::resize(folder + "/b.sav", 10));
    } else if (change == "vanished") {
        QVERIFY(QFile::remove(folder + "/c.sav"));
    } else if (change == "vanished and back") {
        QVERIFY(QFile::remove(folder + "/c.sav"));
        told.Wait();
        // Asking midway makes the kept sizes take in the loss of 3000 first. The file then comes
        // back with 3333, so an entry once seen missing has to be looked at again.
        QCOMPARE(kept.Total(all), before - 3000);
        QVERIFY(write(folder + "/c.sav", 3333));
    } else if (change == "replaced by a rename") {
        QVERIFY(write(folder + "/a.tmp", 7777));
        // std::filesystem::rename replaces an existing target, where QFile::rename refuses to. The
        // name a.sav stays while the file behind it goes from 1000 to 7777 bytes.
        std::filesystem::rename(FileSystemPath(folder + "/a.tmp"), FileSystemPath(folder + "/a.sav"));
    } else if (change == "many writes") {
        // More notices than the queue holds by default: the overflow says "everything".
        QFile a(folder + "/a.sav"), b(folder + "/b.sav");
        QVERIFY(a.open(QIODevice::Append) && b.open(QIODevice::Append));
        // The flush after each byte makes it a write of its own, 20,000 in all; buffered, they
        // would reach the system as a few large ones.
        for (int i = 0; i < 10'000; ++i)
            QVERIFY(a.write("x", 1) == 1 && a.flush() && b.write("y", 1) == 1 && b.flush());
    } else if (change == "folder moved away and another put in its place") {
        QVERIFY(QDir().rename(folder, folder + ".old"));
        QVERIFY(QDir().mkpath(folder));
        // The new folder holds just this file, so the total falls to 4444: the other names count
        // as missing, though the old files still exist under the moved folder.
        QVERIFY(write(folder + "/a.sav", 4444));
    } else if (change == "parent moved away and another put in its place") {
        // No notice reaches the folder: only its path leads elsewhere now.
        QVERIFY(QDir().rename(dir.filePath("Game"), dir.filePath("Game.old")));
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(write(folder + "/a.sav", 4444));
    } else if (change == "folder removed") {
        QVERIFY(QDir(folder).removeRecursively());
    } else if (change == "target grown") {
        // The target lies outside the watched folder, where nothing changes; the link's size still
        // has to go from 500 to 9000.
        QVERIFY(write(dir.filePath("Elsewhere/target.sav"), 9000));
    } else if (change == "link moved") {
        QVERIFY(QFile::remove(folder + "/link.sav"));
        QVERIFY(QFile::link(dir.filePath("Elsewhere/other.sav"), folder + "/link.sav"));
    }
    told.Wait();
    const quint64 after = TotalFileSize(folder, names);
    // A change that left the total as it was would let a stale kept total pass the next line.
    QVERIFY(after != before);
    QCOMPARE(kept.Total(all), after);
    QCOMPARE(kept.Total(all), after); // and again, with no notice in between
}

void tst_Helpers::dateText_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QDateTime>("when");
    QTest::addColumn<QString>("text");

    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);
    const QDateTime afternoon(QDate(2011, 5, 20), QTime(14, 3, 9));
    const QDateTime midnight(QDate(2011, 5, 20), QTime(0, 0, 0));
    QTest::newRow("us") << us << afternoon << "5/20/2011 2:03:09 PM";
    QTest::newRow("german") << german << afternoon << "20.05.2011 14:03:09";
    // A time of exactly 0:00:00 is left out with the blank before it; one second later the full
    // time is shown.
    QTest::newRow("midnight leaves the time out") << german << midnight << "20.05.2011";
    QTest::newRow("a second past midnight keeps it") << german << midnight.addSecs(1) << "20.05.2011 00:00:01";
    QTest::newRow("before 1970") << german << QDateTime(QDate(1969, 7, 21), QTime(2, 56, 15)) << "21.07.1969 02:56:15";
}

void tst_Helpers::dateText()
{
    QFETCH(QLocale, locale);
    QFETCH(QDateTime, when);
    QFETCH(QString, text);
    const TDateTimeFormat format = DateTimeFormat(locale);
    QCOMPARE(DateTimeText(when, locale, format), text);
    // The text must read back as the same second, in the same locale, for sorting by date.
    const QString both = format.Date + u' ' + format.Time;
    // A midnight text has no time part, so it could not be read with the combined format.
    if (when.time() != QTime(0, 0))
        QCOMPARE(locale.toDateTime(text, both), when);
}

void tst_Helpers::win32LongPath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("native");
    // Five slashes each become sixty letters and a slash, 5 x 61 = 305, which is beyond the
    // classic Windows limit of 260. Text put in by replace is not searched again.
    const QString deep = QString(5, u'/').replace(u'/', QString(60, u'd') + u'/'); // 305 characters
    const QString deepNative = QString(deep).replace(u'/', u'\\');
    QTest::newRow("short") << "C:/Users/me/Saved Games/a.sav"
                           << "C:\\Users\\me\\Saved Games\\a.sav";
    QTest::newRow("long") << "C:/" + deep + "a.sav"
                          << "\\\\?\\C:\\" + deepNative + "a.sav";
    // Windows does not resolve dots in a path that begins with \\?\, so x/.. has to be gone before
    // the prefix is set.
    QTest::newRow("long, with dots to resolve") << "C:/" + deep + "x/../a.sav"
                                                << "\\\\?\\C:\\" + deepNative + "a.sav";
    QTest::newRow("long on a share") << "//server/share/" + deep + "a.sav"
                                     << "\\\\?\\UNC\\server\\share\\" + deepNative + "a.sav";
    // A path that has the prefix comes back unchanged, so converting twice does no harm.
    QTest::newRow("long, already so") << "\\\\?\\C:\\" + deepNative + "a.sav"
                                      << "\\\\?\\C:\\" + deepNative + "a.sav";
}

void tst_Helpers::win32LongPath()
{
    // Paths of Windows, with drive letters and shares: what only Windows calls absolute.
    if (QOperatingSystemVersion::currentType() != QOperatingSystemVersion::Windows)
        QSKIP("Windows paths");
    QFETCH(QString, path);
    QFETCH(QString, native);
    QCOMPARE(Win32LongPath(path), native);
}

void tst_Helpers::flushFolder()
{
    // A folder the program writes into is flushed with the system's own call; one that
    // is gone is named in the reason.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QString error;
    QVERIFY2(FlushFolder(dir.path(), &error), qPrintable(error));
    const QString gone = dir.filePath("gone");
    QVERIFY(!FlushFolder(gone, &error));
    // Only the beginning is compared, because the reason after the colon is the system's own text.
    QVERIFY2(error.startsWith("Cannot write \"" + QDir::toNativeSeparators(gone) + "\" to the disk: "),
             qPrintable(error));
}

QTEST_MAIN(tst_Helpers)
#include "tst_Helpers.moc"

// Which archives --keep-archives counts and which of them go: only this program's own
// names, newest kept, and never the archive just written.

#include "core/jobs/BackupJob.h"
#include "core/UnitBackupRotation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

class tst_BackupRotation : public QObject
{
    Q_OBJECT

private slots:
    void archiveNames_data();
    void archiveNames();
    void newestKept_data();
    void newestKept();
};

void tst_BackupRotation::archiveNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("ours");

    QTest::newRow("as a backup names it")
        << BackupArchiveName("Corvane2Save_", QDateTime(QDate(2024, 2, 29), QTime(23, 59, 59))) << true;
    QTest::newRow("first second of a year") << "Corvane2Save_2025-01-01_00-00-00.zip" << true;
    QTest::newRow("other prefix") << "Corvane1Save_2025-01-01_00-00-00.zip" << false;
    QTest::newRow("prefix in another case") << "CORVANE2SAVE_2025-01-01_00-00-00.zip" << false;
    QTest::newRow("extension in another case") << "Corvane2Save_2025-01-01_00-00-00.Zip" << false;
    QTest::newRow("no leap day") << "Corvane2Save_2025-02-29_00-00-00.zip" << false;
    QTest::newRow("minute 60") << "Corvane2Save_2025-01-01_00-60-00.zip" << false;
    QTest::newRow("signs for digits") << "Corvane2Save_+025-01-01_00-00-00.zip" << false;
    QTest::newRow("blank for separator") << "Corvane2Save_2025-01-01 00-00-00.zip" << false;
    QTest::newRow("dash for separator") << "Corvane2Save_2025-01-01-00-00-00.zip" << false;
    QTest::newRow("underscores swapped") << "Corvane2Save_2025_01_01-00_00_00.zip" << false;
    QTest::newRow("something after") << "Corvane2Save_2025-01-01_00-00-00.zip~" << false;
    QTest::newRow("something between") << "Corvane2Save_2025-01-01_00-00-00 (2).zip" << false;
    QTest::newRow("prefix alone") << "Corvane2Save_.zip" << false;
}

void tst_BackupRotation::archiveNames()
{
    QFETCH(QString, name);
    QFETCH(bool, ours);
    QCOMPARE(IsBackupArchiveName(name, "Corvane2Save_"), ours);
}

void tst_BackupRotation::newestKept_data()
{
    QTest::addColumn<QStringList>("archives");
    QTest::addColumn<QString>("written"); // empty: none just written
    QTest::addColumn<int>("keep");
    QTest::addColumn<QStringList>("beyond");

    const QStringList four = {"Corvane2Save_2024-01-01_10-00-00.zip", "Corvane2Save_2024-01-02_09-00-00.zip",
                              "Corvane2Save_2024-03-01_00-00-00.zip", "Corvane2Save_2025-01-01_00-00-00.zip"};
    QTest::newRow("two of four") << four << QString() << 2 << four.first(2);
    QTest::newRow("all of four") << four << QString() << 4 << QStringList();
    QTest::newRow("more than there are") << four << QString() << 9 << QStringList();
    QTest::newRow("one, the newest written") << four << four.last() << 1 << four.first(3);
    // A clock set back named the new archive older than the others: it stays all the same.
    QTest::newRow("one, an older one written") << four << four.first() << 1 << four.mid(1);
    QTest::newRow("two, an older one written") << four << four.at(1) << 2 << QStringList{four.at(0), four.at(2)};
}

void tst_BackupRotation::newestKept()
{
    QFETCH(QStringList, archives);
    QFETCH(QString, written);
    QFETCH(int, keep);
    QFETCH(QStringList, beyond);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Written in another order than their names, so the folder's own order does not decide.
    for (auto it = archives.crbegin(); it != archives.crend(); ++it) {
        QFile file(dir.filePath(*it));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QStringList paths;
    for (const QString &name : beyond)
        paths << QFileInfo(dir.filePath(name)).absoluteFilePath();
    // Later by their names, yet none of ours: a folder, another ending, the other game's.
    QVERIFY(QDir(dir.path()).mkdir("Corvane2Save_2099-01-01_00-00-00.zip"));
    for (const char *name : {"Corvane2Save_2099-01-02_00-00-00.zip.bak", "Corvane1Save_2099-01-03_00-00-00.zip"}) {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    const QString writtenPath = written.isEmpty() ? QString() : dir.filePath(written);
    QCOMPARE(ArchivesBeyondNewest(dir.path(), "Corvane2Save_", keep, writtenPath), paths);
    // What --if-changed compares with: the newest by name, whichever was written last.
    QCOMPARE(NewestArchive(dir.path(), "Corvane2Save_"), QFileInfo(dir.filePath(archives.last())).absoluteFilePath());
}

QTEST_GUILESS_MAIN(tst_BackupRotation)
#include "tst_BackupRotation.moc"

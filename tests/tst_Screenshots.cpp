/*
 * Checks how a savegame is matched to its ".bmp" picture, first on bare lists of names and then on
 * real folders. The picker's rows settle the rules: an exact name wins, then the first suffixed
 * name, and a picture that fits a longer savegame name stays with that savegame. The folder rows
 * repeat the main cases on disk and add what only a folder can show, such as folders posing as
 * files, wildcard characters in names and a missing folder. Each row builds its own temporary
 * folder, so no row sees files left by another.
 */
#include "tests/support/SaveFolderBuilder.h"
#include "core/UnitScreenshots.h"

#include <QTemporaryDir>
#include <QtTest>

class tst_Screenshots : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs a "_data" slot with the test of the same name and runs that test once per row,
    // so both must be renamed together.
    void pickScreenshot_data();
    void pickScreenshot();
    void findScreenshotIn_data();
    void findScreenshotIn();
    void missingFolderHasNoScreenshot();
};

void tst_Screenshots::pickScreenshot_data()
{
    // Column names and types must match the QFETCH calls in the test, and each row streams its
    // values in this order.
    QTest::addColumn<QString>("saveName");
    QTest::addColumn<QStringList>("pictures");
    QTest::addColumn<QStringList>("saveNames");
    QTest::addColumn<QString>("expected");

    const QString save = "AutoSave_0012.sav";
    const QStringList alone = {save};
    // "AutoSave_00123" begins with "AutoSave_0012", so a plain prefix match would give the longer
    // savegame's pictures to the shorter one.
    const QStringList withLonger = {save, "AutoSave_00123.sav"};
    QTest::newRow("exact name") << save << QStringList({"AutoSave_0012.bmp"}) << alone << "AutoSave_0012.bmp";
    QTest::newRow("suffixed name") << save << QStringList({"AutoSave_0012_640x360.bmp"}) << alone
                                   << "AutoSave_0012_640x360.bmp";
    // An expected QString() means that no picture is found; QString compares null and empty as
    // equal, so either result passes.
    QTest::newRow("longer savegame keeps its pictures")
        << save << QStringList({"AutoSave_00123_640x360.bmp", "AutoSave_00123.bmp"}) << withLonger << QString();
    QTest::newRow("longer savegame there, exact name found")
        << save << QStringList({"AutoSave_00123.bmp", "AutoSave_0012.bmp"}) << withLonger << "AutoSave_0012.bmp";
    QTest::newRow("longer savegame there, own picture found")
        << save << QStringList({"AutoSave_00123.bmp", "AutoSave_0012_640x360.bmp"}) << withLonger
        << "AutoSave_0012_640x360.bmp";
    QTest::newRow("the longer savegame gets its own")
        << "AutoSave_00123.sav" << QStringList({"AutoSave_0012.bmp", "AutoSave_00123.bmp"}) << withLonger
        << "AutoSave_00123.bmp";
    // The same picture as above, but with no "AutoSave_00123.sav" in the list nobody else claims
    // it, and the rest "3" counts as a suffix.
    QTest::newRow("no longer savegame, the pattern allows it")
        << save << QStringList({"AutoSave_00123.bmp"}) << alone << "AutoSave_00123.bmp";
    // The exact name stands second in the list, so taking the first match in list order would fail
    // here.
    QTest::newRow("exact preferred over suffixed")
        << save << QStringList({"AutoSave_0012_640x360.bmp", "AutoSave_0012.bmp", "AutoSave_0012_a.bmp"}) << alone
        << "AutoSave_0012.bmp";
    // A case-sensitive sort would put "B" before "a" and choose the wrong picture.
    QTest::newRow("first by name, case ignored")
        << save << QStringList({"AutoSave_0012_B.bmp", "AutoSave_0012_c.bmp", "AutoSave_0012_a.bmp"}) << alone
        << "AutoSave_0012_a.bmp";
    QTest::newRow("case ignored in names") << "autosave_0012.SAV" << QStringList({"AUTOSAVE_0012.BMP"})
                                           << QStringList({"autosave_0012.SAV"}) << "AUTOSAVE_0012.BMP";
    QTest::newRow("case ignored for the longer savegame")
        << "autosave_0012.sav" << QStringList({"AutoSave_00123.bmp"})
        << QStringList({"autosave_0012.sav", "AUTOSAVE_00123.SAV"}) << QString();
    QTest::newRow("none") << save << QStringList() << alone << QString();
    // In turn: a name shorter than the savegame's, another beginning, another extension, and
    // ".bmp" that is not at the end.
    QTest::newRow("only other pictures") << save
                                         << QStringList({"AutoSave_001.bmp", "QuickSave_0012.bmp", "AutoSave_0012.png",
                                                         "AutoSave_0012.bmp.txt"})
                                         << alone << QString();
    QTest::newRow("savegame without extension") << "AutoSave_0012" << QStringList({"AutoSave_0012.bmp"})
                                                << QStringList({"AutoSave_0012"}) << "AutoSave_0012.bmp";
    // Cutting at the first dot would leave "Save" and wrongly take "Save.bmp"; cutting at the last
    // leaves "Save.v2".
    QTest::newRow("only the last extension goes") << "Save.v2.sav" << QStringList({"Save.bmp", "Save.v2_shot.bmp"})
                                                  << QStringList({"Save.v2.sav"}) << "Save.v2_shot.bmp";
    // The name less its extension and ".bmp" may not share letters.
    const QStringList besideX = {"X.sav", "X.b.sav"};
    // "X.bmp" starts with "X.b" and ends with ".bmp", yet the two need 3 + 4 = 7 characters and
    // the name has 5, so they would overlap.
    QTest::newRow("X.b.sav takes no part of X.bmp") << "X.b.sav" << QStringList({"X.bmp"}) << besideX << QString();
    QTest::newRow("X.sav keeps X.bmp beside X.b.sav") << "X.sav" << QStringList({"X.bmp"}) << besideX << "X.bmp";
    QTest::newRow("X.b.sav takes its own") << "X.b.sav" << QStringList({"X.bmp", "X.b.bmp"}) << besideX << "X.b.bmp";
    QTest::newRow("X.bm.sav takes no part of X.bmp")
        << "X.bm.sav" << QStringList({"X.bmp"}) << QStringList({"X.bm.sav"}) << QString();
    QTest::newRow("Save..sav takes no part of Save.bmp")
        << "Save..sav" << QStringList({"Save.bmp"}) << QStringList({"Save..sav"}) << QString();
    // "Save." and ".bmp" need 5 + 4 = 9 characters, just the length of "Save..bmp", so this one
    // fits without sharing the dot.
    QTest::newRow("Save..sav takes Save..bmp")
        << "Save..sav" << QStringList({"Save.bmp", "Save..bmp"}) << QStringList({"Save..sav"}) << "Save..bmp";
    // "A_1.b" is longer than "A" and begins "A_1.bmp", but it would overlap ".bmp" there. It has
    // no claim, so the picture stays with "A.sav".
    QTest::newRow("a longer savegame claims only what is its own")
        << "A.sav" << QStringList({"A_1.bmp"}) << QStringList({"A.sav", "A_1.b.sav"}) << "A_1.bmp";
}

void tst_Screenshots::pickScreenshot()
{
    QFETCH(QString, saveName);
    QFETCH(QStringList, pictures);
    QFETCH(QStringList, saveNames);
    QFETCH(QString, expected);
    QCOMPARE(PickScreenshot(saveName, pictures, saveNames), expected);
}

void tst_Screenshots::findScreenshotIn_data()
{
    // Entries of the folder; a name ending in "/" is a folder.
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("saveName");
    QTest::addColumn<QString>("expected");

    // Both pictures begin with "AutoSave_0012" but neither is its exact name; what a row adds to
    // this list decides who gets them.
    const QStringList trap = {"AutoSave_0012.sav", "AutoSave_00123_640x360.bmp", "AutoSave_00123.bmp"};
    QTest::newRow("longer savegame keeps its pictures")
        << trap + QStringList({"AutoSave_00123.sav"}) << "AutoSave_0012.sav" << QString();
    QTest::newRow("longer savegame there, own picture found")
        << trap + QStringList({"AutoSave_00123.sav", "AutoSave_0012_640x360.bmp"}) << "AutoSave_0012.sav"
        << "AutoSave_0012_640x360.bmp";
    QTest::newRow("the longer savegame gets its own")
        << trap + QStringList({"AutoSave_00123.sav"}) << "AutoSave_00123.sav"
        << "AutoSave_00123.bmp";
    // Both pictures are open to the shorter savegame here, and "." sorts before "_", so the one
    // without the size comes first.
    QTest::newRow("no longer savegame, the pattern allows it") << trap << "AutoSave_0012.sav"
                                                               << "AutoSave_00123.bmp";
    // The lookup is given "*.sav", so a ".txt" file with the longer name claims nothing.
    QTest::newRow("longer name of another kind is no savegame")
        << trap + QStringList({"AutoSave_00123.txt"}) << "AutoSave_0012.sav"
        << "AutoSave_00123.bmp";
    QTest::newRow("case ignored") << QStringList({"autosave_0012.SAV", "AUTOSAVE_0012.BMP", "AUTOSAVE_00123.SAV"})
                                  << "autosave_0012.SAV"
                                  << "AUTOSAVE_0012.BMP";
    // The folder bears the exact name, which would win if entries were not limited to files.
    QTest::newRow("folder named like a picture")
        << QStringList({"AutoSave_0001.sav", "AutoSave_0001.bmp/", "AutoSave_0001_640x360.bmp"}) << "AutoSave_0001.sav"
        << "AutoSave_0001_640x360.bmp";
    QTest::newRow("only a folder named like a picture")
        << QStringList({"AutoSave_0001.sav", "AutoSave_0001.bmp/"}) << "AutoSave_0001.sav" << QString();
    QTest::newRow("folder named like a longer savegame")
        << QStringList({"AutoSave_0012.sav", "AutoSave_00123.sav/", "AutoSave_00123.bmp"}) << "AutoSave_0012.sav"
        << "AutoSave_00123.bmp";
    // Read as a wildcard, "[1]" would match the single character "1", finding "Save 1.bmp" and
    // missing the right picture.
    QTest::newRow("brackets taken literally")
        << QStringList({"Save [1].sav", "Save 1.bmp", "Save [1]_shot.bmp"}) << "Save [1].sav"
        << "Save [1]_shot.bmp";
    QTest::newRow("brackets, no picture")
        << QStringList({"Save [1].sav", "Save 1.bmp", "Save 1_shot.bmp"}) << "Save [1].sav" << QString();
    QTest::newRow("star taken literally") << QStringList({"Star*.sav", "Starfish.bmp", "Star*_shot.bmp"}) << "Star*.sav"
                                          << "Star*_shot.bmp";
    QTest::newRow("star, no picture") << QStringList({"Star*.sav", "Starfish.bmp", "Star.bmp"}) << "Star*.sav"
                                      << QString();
    QTest::newRow("none") << QStringList({"AutoSave_0012.sav", "AutoSave_0011.bmp"}) << "AutoSave_0012.sav"
                          << QString();
    // One folder for three savegames, so the overlap cases are also tried with the savegames and
    // pictures side by side.
    const QStringList overlapping = {"X.sav", "X.b.sav", "X.bmp", "Save..sav", "Save.bmp"};
    QTest::newRow("X.b.sav beside X.sav and X.bmp") << overlapping << "X.b.sav" << QString();
    QTest::newRow("X.sav beside X.b.sav") << overlapping << "X.sav"
                                          << "X.bmp";
    QTest::newRow("Save..sav beside Save.bmp") << overlapping << "Save..sav" << QString();
}

void tst_Screenshots::findScreenshotIn()
{
    QFETCH(QStringList, entries);
    QFETCH(QString, saveName);
    QFETCH(QString, expected);
#ifdef Q_OS_WIN
    // Skips just the current row, and does so before any file with that name has to be created.
    if (saveName.contains(u'*'))
        QSKIP("\"*\" is no character of a Windows file name");
#endif
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A subfolder of the temporary folder, which is deleted with its contents when "dir" goes out
    // of scope.
    TSaveFolderBuilder folder(dir.filePath("saves"));
    for (const QString &entry : std::as_const(entries)) {
        // The trailing "/" only marks the kind of entry, so it is cut off before the folder is
        // made.
        if (entry.endsWith(u'/'))
            folder.AddFolder(entry.chopped(1));
        else
            folder.AddFile(entry, 16);
        // Without this check, a row that expects no picture could pass merely because its files
        // were never created.
        QVERIFY2(QFileInfo::exists(folder.Path(entry)), qPrintable(entry));
    }

    QCOMPARE(FindScreenshotIn(folder.Folder(), saveName, "*.sav"), expected);
    // The folder as the settings may hold it, with a trailing separator.
    QCOMPARE(FindScreenshotIn(folder.Folder() + "/", saveName, "*.sav"), expected);
}

void tst_Screenshots::missingFolderHasNoScreenshot()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Nothing creates "gone" in the fresh temporary folder, so the lookup must come back empty for
    // a path that does not exist.
    QCOMPARE(FindScreenshotIn(dir.filePath("gone"), "AutoSave_0012.sav", "*.sav"), QString());
}

// Supplies main(). The ".moc" include after it is needed because the Q_OBJECT class is defined in
// a source file, not in a header.
QTEST_MAIN(tst_Screenshots)
#include "tst_Screenshots.moc"

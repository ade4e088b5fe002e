/*
 * Tests how the settings travel between options.ini and the global AppOptions, and in which folder
 * that file is placed. Each test or data row starts with a new temporary home and default options.
 * The typical path is to write a file, call LoadOptions, change some fields, call SaveOptions and
 * look at the text. Many tests then reset AppOptions and load once more, so that the values can
 * only have come from the file. The later tests make the program folder unusable and follow
 * GetOptionsFileName to the per-user folder, counting requests to end the program on the way.
 */
#include "core/platform/AppContext.h"
#include "tests/support/DialogAnswerer.h"
#include "tests/support/FileTools.h"
#include "tests/support/TempHome.h"
#include "gui/UnitDialogs.h"
#include "core/UnitOptions.h"

#include <QtTest>

#include <unistd.h>

namespace {
// Creates the missing folders on the path and replaces a file that is already there. A failed
// QVERIFY leaves only this function, so the calling test is marked as failed but runs on. The file
// is closed on return, so its bytes are written out before the caller loads them.
void WriteFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The file's text with its line ends as "\n": Windows writes CRLF, which tst_IniFile checks.
QString Lines(const QString &path)
{
    return QString::fromUtf8(FileContents(path)).replace(QLatin1String("\r\n"), QLatin1String("\n"));
}
} // namespace

class tst_Options : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void defaultsWithoutFile();
    void readRules_data();
    void readRules();
    void retentionKeys_data();
    void retentionKeys();
    void saveWritesEveryKeyAndKeepsTheRest();
    void bothEditionsShareOneFile();
    void foldersSurviveTheFile_data();
    void foldersSurviveTheFile();
    void foldersInTheSystemsSpelling_data();
    void foldersInTheSystemsSpelling();
    void writableProgramFolderWins();
    void readOnlyProgramFolderUsesPerUserFolder();
    void programFolderNotWritableUsesPerUserFolder();
    void missingConfigFolderIsCreatedPrivate();
    void missingPerUserParentIsReported();
    void failedSaveKeepsOldFile();

private:
    // Built anew in init rather than once, so files and permissions left by one row cannot affect
    // the next.
    std::unique_ptr<TTempHome> fHome;
    // Counted by the handler that init installs. It stays at 0 as long as a usable settings folder
    // is found.
    int fTerminateRequests = 0;
};

void tst_Options::init()
{
    // The home comes first, since the tests take all their paths from it. AppOptions and the
    // terminate request are global and would otherwise carry over from the test before.
    fHome = std::make_unique<TTempHome>();
    AppOptions = TOptions();
    fTerminateRequests = 0;
    ResetTerminateRequest();
    // Stands in for the real handler, so a request is counted and the test program keeps running.
    SetTerminateHandlerForTesting([this] { ++fTerminateRequests; });
}

void tst_Options::cleanup()
{
    // The handler holds a pointer to this object, so it is taken away before the test's state
    // goes.
    SetTerminateHandlerForTesting(nullptr);
    fHome.reset();
}

void tst_Options::defaultsWithoutFile()
{
    // Loading must fill in the defaults without creating a file, which the last check of this test
    // confirms.
    LoadOptions();
    const QString docs = fHome->DocumentsDir() + "/";
    QCOMPARE(AppOptions.isSave2GameDetect, true);
    // Detected folders end in a slash, and they are given although nothing in this test creates
    // them.
    QCOMPARE(AppOptions.Save2GameDir, docs + "Corvane 2/gamesaves/");
    QCOMPARE(AppOptions.isSave1GameDetect, true);
    QCOMPARE(AppOptions.Save1GameDir, docs + "The Corvane/saves/");
    QCOMPARE(AppOptions.isBackupAsk, true);
    QCOMPARE(AppOptions.BackupDir, docs);
    QCOMPARE(AppOptions.isNoConfirm, false);
    QCOMPARE(AppOptions.isBackupNonDelete, false);
    QCOMPARE(AppOptions.isUsingTrash, true);
    QCOMPARE(AppOptions.isCheckOnSelect, true);
    QCOMPARE(AppOptions.isKeepNewestArchives, false);
    QCOMPARE(AppOptions.KeepArchivesCount, 30);
    QVERIFY(!QFile::exists(fHome->ProgramDir() + "/options.ini"));
}

// Each row: the lines of the Options section, then the settings they give.
void tst_Options::readRules_data()
{
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<bool>("trash");
    QTest::addColumn<bool>("noConfirm");
    QTest::addColumn<QString>("save2Dir"); // relative to Documents when it starts with "~/"
    QTest::addColumn<QString>("backupDir");

    const QString detected = "~/Corvane 2/gamesaves/";
    // Any number other than zero is true, and hexadecimal is read as well: 0x10 is 16, so it
    // counts as true.
    QTest::newRow("2 and hex are true") << QByteArray("isUsingTrash=2\nisNoConfirm=0x10\n") << true << true << detected
                                        << "~/";
    QTest::newRow("zero and 0x0 are false")
        << QByteArray("isUsingTrash=0\nisNoConfirm=0x0\n") << false << false << detected << "~/";
    // The two keys have opposite defaults, trash on and noConfirm off, so the row shows that each
    // key falls back to its own default and not simply to false.
    QTest::newRow("empty gives the default")
        << QByteArray("isUsingTrash=\nisNoConfirm=\n") << true << false << detected << "~/";
    QTest::newRow("a word gives the default")
        << QByteArray("isUsingTrash=no\nisNoConfirm=yes\n") << true << false << detected << "~/";
    // The stored folder is ignored while detection is on, so "/elsewhere" does not appear in the
    // result.
    QTest::newRow("detect on overrides the folder")
        << QByteArray("isSaveGameDetect=1\nSaveGameDir=/elsewhere\n") << true << false << detected << "~/";
    // A missing key is different from an empty one: here the detected folder fills the gap, while
    // the row with an empty SaveGameDir gives an empty folder.
    QTest::newRow("detect off without folder uses the detected one")
        << QByteArray("isSaveGameDetect=0\n") << true << false << detected << "~/";
    QTest::newRow("detect off keeps the folder")
        << QByteArray("isSaveGameDetect=0\nSaveGameDir=/elsewhere/saves\n") << true << false << "/elsewhere/saves"
        << "~/";
    QTest::newRow("present but empty folder is empty")
        << QByteArray("isSaveGameDetect=0\nSaveGameDir=\nBackupDir=\n") << true << false << ""
        << "";
    // Key names match without regard to case, so these two lines set the same options as the usual
    // spelling.
    QTest::newRow("keys in any case") << QByteArray("ISUSINGTRASH=0\nbackupdir=/b\n") << false << false << detected
                                      << "/b";
}

void tst_Options::readRules()
{
    QFETCH(QByteArray, lines);
    QFETCH(bool, trash);
    QFETCH(bool, noConfirm);
    QFETCH(QString, save2Dir);
    QFETCH(QString, backupDir);
    WriteFile(fHome->ProgramDir() + "/options.ini", "[Options]\n" + lines);
    const QString docs = fHome->DocumentsDir() + "/";
    // The real Documents path differs on every run, so the rows write "~/" for it: "~/Corvane
    // 2/gamesaves/" turns into a path inside the temporary home. Rows such as "/elsewhere/saves"
    // hold no "~/" and stay unchanged.
    save2Dir.replace("~/", docs);
    backupDir.replace("~/", docs);

    LoadOptions();
    QCOMPARE(AppOptions.isUsingTrash, trash);
    QCOMPARE(AppOptions.isNoConfirm, noConfirm);
    QCOMPARE(AppOptions.Save2GameDir, save2Dir);
    QCOMPARE(AppOptions.BackupDir, backupDir);
}

// Each row: the lines of the Options section, then the retention they give, then the
// two lines a save writes after the ten keys that come first.
void tst_Options::retentionKeys_data()
{
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<bool>("keep");
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("saved");

    // A file of the ten keys alone, as every earlier version wrote it, reads as before.
    const QByteArray ten = "isSaveGameDetect=1\nSaveGameDir=/s\nisSave1GameDetect=1\nSave1GameDir=/s\nisBackupAsk=1\n"
                           "BackupDir=/b\nisNoConfirm=0\nisBackupNonDelete=0\nisUsingTrash=1\nisCheckOnSelect=1\n";
    // When both keys are missing, the save appends them in this order, the switch before the
    // count.
    QTest::newRow("absent: off, 30") << ten << false << 30
                                     << QStringList{"isKeepNewestArchives=0", "KeepArchivesCount=30"};
    QTest::newRow("on, 5") << ten + "isKeepNewestArchives=1\nKeepArchivesCount=5\n"
                           << true << 5 << QStringList{"isKeepNewestArchives=1", "KeepArchivesCount=5"};
    // The value is written back in plain form: 0x1 is read as true and saved as 1.
    QTest::newRow("the smallest count, on in hexadecimal")
        << ten + "isKeepNewestArchives=0x1\nKeepArchivesCount=1\n"
        << true << 1 << QStringList{"isKeepNewestArchives=1", "KeepArchivesCount=1"};
    // A key of the two that is missing is added after the other.
    QTest::newRow("the largest count") << ten + QByteArray("KeepArchivesCount=999\n") << false << 999
                                       << QStringList{"KeepArchivesCount=999", "isKeepNewestArchives=0"};
    // More than can be set keeps as many as can, never fewer than asked for.
    QTest::newRow("above the largest keeps the largest")
        << ten + QByteArray("isKeepNewestArchives=1\nKeepArchivesCount=5000\n") << true << 999
        << QStringList{"isKeepNewestArchives=1", "KeepArchivesCount=999"};
    // A count below 1 falls back to the default of 30, not to the nearest allowed value as 5000
    // does with 999. The switch is judged separately and stays on.
    QTest::newRow("zero is no count") << ten + QByteArray("isKeepNewestArchives=1\nKeepArchivesCount=0\n") << true << 30
                                      << QStringList{"isKeepNewestArchives=1", "KeepArchivesCount=30"};
    QTest::newRow("negative is no count") << ten + QByteArray("KeepArchivesCount=-4\n") << false << 30
                                          << QStringList{"KeepArchivesCount=30", "isKeepNewestArchives=0"};
    // Text that is not a number counts as a missing value for either key.
    QTest::newRow("words give the defaults")
        << ten + QByteArray("isKeepNewestArchives=yes\nKeepArchivesCount=ten\n") << false << 30
        << QStringList{"isKeepNewestArchives=0", "KeepArchivesCount=30"};
}

void tst_Options::retentionKeys()
{
    QFETCH(QByteArray, lines);
    QFETCH(bool, keep);
    QFETCH(int, count);
    QFETCH(QStringList, saved);
    const QString path = fHome->ProgramDir() + "/options.ini";
    WriteFile(path, "[Options]\n" + lines);
    LoadOptions();
    QCOMPARE(AppOptions.isKeepNewestArchives, keep);
    QCOMPARE(AppOptions.KeepArchivesCount, count);

    // Saved without any change in between, so the file shows the values as they were understood: a
    // count of 5000 comes back as 999.
    QVERIFY(SaveOptions());
    const QStringList written = Lines(path).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(written.mid(written.size() - 2), saved);
    // A key added a second time instead of being replaced would make 14 lines, even if the last
    // two looked right.
    QCOMPARE(written.size(), 13); // the section, the ten keys, the two
}

void tst_Options::saveWritesEveryKeyAndKeepsTheRest()
{
    const QString path = fHome->ProgramDir() + "/options.ini";
    // Loaded first, so that the fields the test does not touch hold real defaults, among them the
    // detected folder that is looked for in the text below.
    LoadOptions();
    AppOptions.isNoConfirm = true;
    AppOptions.BackupDir = "/backups";
    QVERIFY(SaveOptions());

    const QStringList lines = Lines(path).split('\n', Qt::SkipEmptyParts);
    const QStringList keys = {"isSaveGameDetect", "SaveGameDir",     "isSave1GameDetect",    "Save1GameDir",
                              "isBackupAsk",      "BackupDir",       "isNoConfirm",          "isBackupNonDelete",
                              "isUsingTrash",     "isCheckOnSelect", "isKeepNewestArchives", "KeepArchivesCount"};
    QCOMPARE(lines.size(), keys.size() + 1);
    QCOMPARE(lines.first(), "[Options]");
    for (int i = 0; i < keys.size(); ++i)
        QVERIFY2(lines[i + 1].startsWith(keys[i] + "="), qPrintable(lines[i + 1]));
    QVERIFY(lines.contains("isNoConfirm=1"));
    QVERIFY(lines.contains("isUsingTrash=1"));
    // The whole line can be converted because the folder is the only part of it with slashes.
    QVERIFY(lines.contains(QDir::toNativeSeparators("BackupDir=/backups")));
    QVERIFY(lines.contains("SaveGameDir=" + QDir::toNativeSeparators(fHome->DocumentsDir() + "/Corvane 2/gamesaves/")));

    // Without this reset the checks below would pass on the values still in memory.
    AppOptions = TOptions();
    LoadOptions();
    QCOMPARE(AppOptions.isNoConfirm, true);
    QCOMPARE(AppOptions.BackupDir, "/backups");
}

void tst_Options::bothEditionsShareOneFile()
{
    const QString path = fHome->ProgramDir() + "/options.ini";
    // Mixes the program's keys with a comment, a foreign section before and after, and an unknown
    // key inside [Options]. A save has to leave all of these alone.
    WriteFile(path, "; kept comment\n[Other]\nforeign=1\n\n[Options]\nisSave1GameDetect=0\nSave1GameDir=/one\n"
                    "myKey=mine\n[Last]\nx=y\n");
    LoadOptions();
    QCOMPARE(AppOptions.Save1GameDir, "/one");
    // The other program changes its own folder and saves; edition 1's keys survive.
    AppOptions.isSave2GameDetect = false;
    // Detection is switched off along with it; otherwise the next load would replace "/two" with
    // the detected folder.
    AppOptions.Save2GameDir = "/two";
    QVERIFY(SaveOptions());

    const QString text = Lines(path);
    QVERIFY(text.startsWith("; kept comment\n[Other]\nforeign=1\n"));
    // The other edition's folder keeps its value, in the system's spelling.
    QVERIFY2(text.contains("isSave1GameDetect=0\nSave1GameDir=" + QDir::toNativeSeparators("/one") + "\nmyKey=mine\n"),
             qPrintable(text));
    // Nothing may follow the last section. A key appended at the very end of the file would belong
    // to [Last] and be lost to the next load.
    QVERIFY(text.endsWith("[Last]\nx=y\n"));
    AppOptions = TOptions();
    LoadOptions();
    QCOMPARE(AppOptions.Save1GameDir, "/one");
    QCOMPARE(AppOptions.Save2GameDir, "/two");
    QCOMPARE(AppOptions.isSave2GameDetect, false);
}

void tst_Options::foldersSurviveTheFile_data()
{
    QTest::addColumn<QString>("folder");
    // Blanks and quotes at the ends of a value are what a reader of ini files may trim or strip,
    // so these names come back whole only if the save protects them.
    QTest::newRow("trailing blank") << "/home/u/saves ";
    QTest::newRow("leading blank") << " /home/u/saves";
    QTest::newRow("blanks at both ends") << "  /home/u/saves\t";
    QTest::newRow("in double quotes") << "\"/home/u/saves\"";
    QTest::newRow("in single quotes") << "'/home/u/saves'";
    // A single quote at the end has no partner at the start, so it must not be taken for half of a
    // pair.
    QTest::newRow("a quote at one end") << "/home/u/it's'";
    QTest::newRow("plain") << "/home/u/my saves";
}

void tst_Options::foldersSurviveTheFile()
{
    // Every folder the system allows comes back from options.ini as it was set.
    QFETCH(QString, folder);
    const QString path = fHome->ProgramDir() + "/options.ini";
    LoadOptions();
    AppOptions.isSave2GameDetect = false;
    AppOptions.Save2GameDir = folder;
    AppOptions.isSave1GameDetect = false;
    // The added digit makes this folder differ from the other two, so swapped keys would show. It
    // also moves the special character: "/home/u/saves " becomes "/home/u/saves 1", with the blank
    // inside.
    AppOptions.Save1GameDir = folder + "1";
    AppOptions.BackupDir = folder;
    QVERIFY(SaveOptions());
    const QString text = Lines(path);

    AppOptions = TOptions();
    LoadOptions();
    QCOMPARE(AppOptions.Save2GameDir, folder);
    QCOMPARE(AppOptions.Save1GameDir, folder + "1");
    QCOMPARE(AppOptions.BackupDir, folder);
    // Values that need no quotes are written as they always were.
    if (folder == "/home/u/my saves")
        QVERIFY2(text.contains("\nSaveGameDir=" + QDir::toNativeSeparators(folder) + "\n"), qPrintable(text));
}

void tst_Options::foldersInTheSystemsSpelling_data()
{
    QTest::addColumn<QByteArray>("inFile");  // a folder as a file holds it
    QTest::addColumn<QString>("loaded");     // as the program works with it
    QTest::addColumn<QByteArray>("written"); // as the program writes it back

#ifdef Q_OS_WIN
    // Windows players and other programs reading the file expect backslashes.
    QTest::newRow("backslashes") << QByteArray(R"(C:\Games\Corvane 2\saves\)") << "C:/Games/Corvane 2/saves/"
                                 << QByteArray(R"(C:\Games\Corvane 2\saves\)");
    QTest::newRow("forward slashes read") << QByteArray("C:/Games/Corvane 2/saves") << "C:/Games/Corvane 2/saves"
                                          << QByteArray(R"(C:\Games\Corvane 2\saves)");
    QTest::newRow("both kinds") << QByteArray(R"(D:\Backups/Сохранения 東京)") << "D:/Backups/Сохранения 東京"
                                << QByteArray(R"(D:\Backups\Сохранения 東京)");
    // The two leading separators mark a network path and must survive both conversions.
    QTest::newRow("network share") << QByteArray(R"(\\server\share\saves)") << "//server/share/saves"
                                   << QByteArray(R"(\\server\share\saves)");
#else
    QTest::newRow("slashes") << QByteArray("/home/u/saves/") << "/home/u/saves/" << QByteArray("/home/u/saves/");
    // On Linux a backslash is a letter of a name like any other.
    QTest::newRow("a backslash in a name")
        << QByteArray(R"(/home/u/back\slash)") << R"(/home/u/back\slash)" << QByteArray(R"(/home/u/back\slash)");
#endif
}

void tst_Options::foldersInTheSystemsSpelling()
{
    QFETCH(QByteArray, inFile);
    QFETCH(QString, loaded);
    QFETCH(QByteArray, written);
    const QString path = fHome->ProgramDir() + "/options.ini";
    // Detection is off for both editions, or the folders in the file would be ignored on loading.
    WriteFile(path, "[Options]\nisSaveGameDetect=0\nSaveGameDir=" + inFile +
                        "\nisSave1GameDetect=0\nSave1GameDir=" + inFile + "\nBackupDir=" + inFile + "\n");
    LoadOptions();
    QCOMPARE(AppOptions.Save2GameDir, loaded);
    QCOMPARE(AppOptions.Save1GameDir, loaded);
    QCOMPARE(AppOptions.BackupDir, loaded);

    QVERIFY(SaveOptions());
    const QByteArray text = Lines(path).toUtf8();
    // Each key begins with a line end, so only a whole line can match, from the key to the end of
    // the value.
    for (const char *key : {"\nSaveGameDir=", "\nSave1GameDir=", "\nBackupDir="})
        QVERIFY2(text.contains(key + written + '\n'), text.constData());
    // A fresh start reads back what it wrote.
    AppOptions = TOptions();
    LoadOptions();
    QCOMPARE(AppOptions.Save2GameDir, loaded);
    QCOMPARE(AppOptions.BackupDir, loaded);
}

void tst_Options::writableProgramFolderWins()
{
    const QString program = fHome->ProgramDir();
    // Both files are there before the first call: one to show that the player's files are left
    // alone, the other to tempt the lookup into the per-user folder.
    WriteFile(program + "/test.tmp", "the player's own file");
    WriteFile(fHome->ConfigDir() + "/Corvane2_Save_Cleanup/options.ini", "[Options]\nisNoConfirm=1\n");

    // Asking for the name must leave nothing behind. The listing further down includes hidden
    // files and comes sorted by name, so a leftover of any name would break the comparison.
    QCOMPARE(GetOptionsFileName(), program + "/options.ini");
    LoadOptions();
    QCOMPARE(AppOptions.isNoConfirm, false); // the per-user file is ignored
    QVERIFY(SaveOptions());
    QCOMPARE(FileContents(program + "/test.tmp"), QByteArray("the player's own file"));
    QCOMPARE(QDir(program).entryList(QDir::Files | QDir::Hidden), QStringList({"options.ini", "test.tmp"}));
}

void tst_Options::programFolderNotWritableUsesPerUserFolder()
{
    // A program folder that takes no file (here: one that is not there, which Windows
    // can show too) sends the settings to the user's own folder: the shell's roaming
    // application data on Windows, ~/.config elsewhere.
    SetProgramDirForTesting(fHome->Path() + "/no program folder");
    const QString folder = fHome->ConfigDir() + "/Corvane2_Save_Cleanup/";
    // Checked before the call, since GetOptionsFileName itself creates the per-user folder, as the
    // check after it shows.
    QVERIFY(!QFileInfo::exists(folder));

    QCOMPARE(GetOptionsFileName(), folder + "options.ini");
    QVERIFY(QFileInfo(folder).isDir());
    LoadOptions();
    AppOptions.isNoConfirm = true;
    QVERIFY(SaveOptions());
    QVERIFY(FileContents(folder + "options.ini").contains("isNoConfirm=1"));
    AppOptions = TOptions();
    LoadOptions();
    QCOMPARE(AppOptions.isNoConfirm, true);
    // The missing program folder is not created on the way, neither by the lookup nor by the save.
    QVERIFY(!QFileInfo::exists(fHome->Path() + "/no program folder"));
    // Falling back to the per-user folder is a normal case and must not end the program.
    QCOMPARE(fTerminateRequests, 0);
}

void tst_Options::readOnlyProgramFolderUsesPerUserFolder()
{
#ifdef Q_OS_WIN
    QSKIP("A read-only flag does not stop writes into a folder on Windows");
#endif
    if (IsRoot())
        QSKIP("root may write into any folder; scripts/test runs this as an ordinary user");
    // Reading and entering stay allowed and only writing is taken away, so the folder exists but
    // accepts no new file. Root ignores these bits, hence the skip above.
    QFile::setPermissions(fHome->ProgramDir(), QFile::ReadOwner | QFile::ExeOwner);
    const QString folder = fHome->ConfigDir() + "/Corvane2_Save_Cleanup/";
    QVERIFY(!QFileInfo::exists(folder));

    QCOMPARE(GetOptionsFileName(), folder + "options.ini");
    QVERIFY(QFileInfo(folder).isDir());
    LoadOptions();
    AppOptions.isNoConfirm = true;
    QVERIFY(SaveOptions());
    QVERIFY(FileContents(folder + "options.ini").contains("isNoConfirm=1"));
    QCOMPARE(fTerminateRequests, 0);
}

void tst_Options::missingConfigFolderIsCreatedPrivate()
{
#ifdef Q_OS_WIN
    QSKIP("A read-only flag does not stop writes into a folder on Windows");
#endif
    if (IsRoot())
        QSKIP("root may write into any folder; scripts/test runs this as an ordinary user");
    QFile::setPermissions(fHome->ProgramDir(), QFile::ReadOwner | QFile::ExeOwner);
    // A direct child of the temporary home that does not exist yet. Its parent does, so both this
    // folder and the program's own folder inside it can be created.
    const QString config = fHome->Path() + "/fresh-config";
    qputenv("XDG_CONFIG_HOME", config.toUtf8()); // restored by the temp home

    QCOMPARE(GetOptionsFileName(), config + "/Corvane2_Save_Cleanup/options.ini");
    QVERIFY(QFileInfo(config + "/Corvane2_Save_Cleanup").isDir());
    // Of the masked bits none may be set. Mode 0700 passes, while 0755 fails because the group and
    // others could read the folder.
    QCOMPARE(QFileInfo(config).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::ExeOther),
             QFile::Permissions());
    QCOMPARE(fTerminateRequests, 0);
}

void tst_Options::missingPerUserParentIsReported()
{
#ifdef Q_OS_WIN
    QSKIP("A read-only flag does not stop writes into a folder on Windows");
#endif
    if (IsRoot())
        QSKIP("root may write into any folder; scripts/test runs this as an ordinary user");
    QFile::setPermissions(fHome->ProgramDir(), QFile::ReadOwner | QFile::ExeOwner);
    // Here two levels are missing, "gone" and "config". Unlike in the test above, the parent is
    // not there, and the folder is reported instead of created.
    const QString config = fHome->Path() + "/gone/config";
    qputenv("XDG_CONFIG_HOME", config.toUtf8());
    const QString folder = config + "/Corvane2_Save_Cleanup/";

    // Must exist before the report is made, because the error dialog waits for an answer and would
    // block the test.
    TDialogAnswerer answerer({"Ok"});
    QStringList problems;
    // The path is returned even though its folder could not be made; the failure is told only
    // through the list, which the next call shows to the user.
    QCOMPARE(GetOptionsFileName(&problems), folder + "options.ini");
    ReportSettingsProblems(problems);
    QVERIFY(answerer.AllAnswered());
    QCOMPARE(answerer.Seen().first().Title, "Corvane 2 savegame cleanup - Error");
    QVERIFY(answerer.Seen().first().Texts.contains("Unable to create directory to store options " + folder));
    // One request in total after the lookup and the report, so the failure is not signalled twice.
    QCOMPARE(fTerminateRequests, 1);
    QVERIFY(TerminateRequested());
}

void tst_Options::failedSaveKeepsOldFile()
{
    // A folder where the settings file should be: nothing can be written, even by root.
    const QString path = fHome->ProgramDir() + "/options.ini";
    QDir().mkpath(path);
    // Loading has to cope with a folder in the file's place as well, since the test goes on to the
    // save.
    LoadOptions();
    QString error;
    QVERIFY(!SaveOptions(&error));
    // The message names the path in the system's spelling, and only its start is compared because
    // the rest may differ between systems.
    QVERIFY2(error.startsWith("Unable to write to " + QDir::toNativeSeparators(path)), qPrintable(error));
    // The failed save must not remove or replace what stood at that path.
    QVERIFY(QFileInfo(path).isDir());
}

QTEST_MAIN(tst_Options)
#include "tst_Options.moc"

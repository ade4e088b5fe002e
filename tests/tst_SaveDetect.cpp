/*
 * Builds small fake homes on disk and checks which save folder the detection picks in them, and
 * what the parsers for Steam's library list and Wine's registry make of good and broken text. Most
 * tests follow one path: MakePrefix() makes a Wine prefix, AddSaves() puts a dated savegame in it,
 * and Detect() must return that folder with a slash at its end. Slots ending in _data fill the
 * table for the test of the same name, which then runs once for each row. The home and the global
 * AppOptions are shared by all tests and made new before each run, so files must be written before
 * the detection is called.
 */
#include "core/platform/SteamLibraryFolders.h"
#include "core/platform/WineRegistry.h"
#include "tests/support/SaveFolderBuilder.h"
#include "tests/support/TempHome.h"
#include "core/UnitOptions.h"
#include "core/UnitSaveDetect.h"

#include <QtTest>

#include <sys/stat.h>

namespace {
// Only the order of the two times matters: where several folders hold savegames, a Newer one must
// beat an Old one. Newer.addDays(1) is later than both.
const QDateTime Old(QDate(2024, 3, 1), QTime(10, 0));
const QDateTime Newer(QDate(2024, 5, 1), QTime(10, 0));

// Makes the parent folders first, since QFile creates none. A failed check marks the test as
// failed but returns from this helper only, so the caller goes on to its next line.
void WriteFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    QCOMPARE(file.write(bytes), bytes.size());
}

// The target need not exist and is stored as written, so a relative one such as "." is resolved
// from the folder the link is in. It fails if the link's name is already taken.
void Link(const QString &target, const QString &link)
{
    QDir().mkpath(QFileInfo(link).path());
    QVERIFY2(QFile::link(target, link), qPrintable(link));
}

// A file of size bytes that takes no room: a line that never ends, or only NULs.
void WriteSparse(const QString &path, qint64 size, const QByteArray &head)
{
    WriteFile(path, head);
    QFile file(path);
    // ReadWrite keeps the head just written; WriteOnly alone would empty the file.
    QVERIFY(file.open(QIODevice::ReadWrite));
    // The bytes added by growing the file read as NUL. With no line end among them, the last line
    // of the head runs on to the end of the file.
    QVERIFY(file.resize(size));
}

// A user.reg as Wine writes it, naming the Documents folder under "Personal".
QByteArray UserReg(const QByteArray &shellFoldersPersonal, const QByteArray &userShellFoldersPersonal = {})
{
    QByteArray reg = "WINE REGISTRY Version 2\n;; All keys relative to \\\\User\\\\S-1-5-21-0-0-0-1000\n\n"
                     "#arch=win64\n\n[Control Panel\\\\Desktop] 1700000000\n#time=1d9f0f0f0f0f0f0\n"
                     "\"Wallpaper\"=\"\"\n\n";
    if (!shellFoldersPersonal.isEmpty())
        reg += "[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Explorer\\\\Shell Folders] 1700000000\n"
               "#time=1d9f0f0f0f0f0f0\n\"AppData\"=\"C:\\\\users\\\\steamuser\\\\AppData\\\\Roaming\"\n"
               "\"Personal\"=\"" +
               shellFoldersPersonal + "\"\n\n";
    // str(2) marks a string with variables to expand, such as %USERPROFILE%, unlike the plain
    // string under Shell Folders.
    if (!userShellFoldersPersonal.isEmpty())
        reg += "[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Explorer\\\\User Shell Folders] 1700000000\n"
               "\"Personal\"=str(2):\"" +
               userShellFoldersPersonal + "\"\n\n";
    // Another key follows the folder sections, so a reader has to notice where a section ends.
    reg += "[Software\\\\Wine\\\\Fonts] 1700000000\n\"LogPixels\"=dword:00000060\n";
    return reg;
}

// A byte string with the NULs it holds.
template <size_t N>
QByteArray Bytes(const char (&text)[N])
{
    // N also counts the NUL that ends the literal: for "a\0b" it is 4, and 3 bytes are kept.
    // Without a length, QByteArray would stop after the "a".
    return QByteArray(text, N - 1);
}

QString Slash(const QString &folder)
{
    // The detection returns folders with a slash at the end, while the helpers here return them
    // without one.
    return folder + "/";
}
} // namespace

class tst_SaveDetect : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() and cleanup() around each row of a table, not once for the class, so no
    // row sees the files of another.
    void init();
    void cleanup();

    void prefixShapes_data();
    void prefixShapes();
    void bothEditions();
    void documentsFolderComesFirst();
    void nothingFoundGivesTheDocumentsPath();
    void newestSavegameWins();
    void sameFolderCountsOnce();
    void prefixDocuments_data();
    void prefixDocuments();
    void libraryFolders_data();
    void libraryFolders();
    void registryValues_data();
    void registryValues();
    void hostileFiles_data();
    void hostileFiles();
    void loadOptionsDetectsOnlyWhenAsked_data();
    void loadOptionsDetectsOnlyWhenAsked();

private:
    QString Home() const { return fHome->Path(); }
    // A Wine prefix at path: drive C: with a user folder, its Documents folder named
    // documents, and the dosdevices link Wine makes. Returns the Documents folder.
    QString MakePrefix(const QString &path, const QString &documents = "Documents") const;
    // The game's save folder in that Documents folder, holding one savegame written then.
    QString AddSaves(const QString &documents, const QDateTime &written, const TSaveGameKind &kind = Edition2SaveKind(),
                     const QString &folder = QString()) const;
    QString Detect(const TSaveGameKind &kind = Edition2SaveKind()) const
    {
        // A new detection object for each call, so a test can add files between two calls and
        // compare the answers.
        return TSaveFolderDetection().SaveFolder(kind);
    }

    std::unique_ptr<TTempHome> fHome;
};

void tst_SaveDetect::init()
{
    fHome = std::make_unique<TTempHome>();
    // LoadOptions() writes into this global, so values left by an earlier row could hide a setting
    // that was not loaded.
    AppOptions = TOptions();
}

void tst_SaveDetect::cleanup()
{
    // Destroys the old home before the next init() makes one. Without this, make_unique would
    // build the new home while the old one still existed.
    fHome.reset();
}

QString tst_SaveDetect::MakePrefix(const QString &path, const QString &documents) const
{
    // steamuser is the user name in the prefixes Proton makes. Only the last part of the path
    // varies, for translated or differently spelled Documents folders.
    const QString folder = path + "/drive_c/users/steamuser/" + documents;
    QDir().mkpath(folder);
    // A second Documents folder in each prefix, belonging to no player. prefixDocuments() expects
    // it to be missing from the list of folders.
    QDir().mkpath(path + "/drive_c/users/Public/Documents");
    QDir().mkpath(path + "/dosdevices");
    // The target is relative to dosdevices, so the link holds wherever the prefix is.
    QFile::link("../drive_c", path + "/dosdevices/c:");
    return folder;
}

QString tst_SaveDetect::AddSaves(const QString &documents, const QDateTime &written, const TSaveGameKind &kind,
                                 const QString &folder) const
{
    // An empty folder means the usual one for this kind. Callers pass another to change its letter
    // case or to put one edition's files in the other's folder.
    TSaveFolderBuilder saves(documents + "/" + (folder.isEmpty() ? kind.Folder : folder));
    // Makes a name that fits the kind's own mask: the first character, the star, is cut off and
    // the rest put after the stem, so a mask "*.sav" gives "Save_0001.sav".
    saves.AddFile(kind.Mask.mid(1).prepend("Save_0001"), 100, written);
    return saves.Folder();
}

// Each row: where the prefix is ("~" is the home), a settings file that leads to it
// ("$T" is the temporary folder outside the home), and WINEPREFIX.
void tst_SaveDetect::prefixShapes_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("winePrefix");

    const QString compat = "/steamapps/compatdata/1234560/pfx";
    // The roots Steam may have as a plain install, through its own links, as a Debian package, as
    // a flatpak or as a snap. Each is made as a real folder on its own, so no root may depend on
    // another being there.
    const QStringList steams = {"~/.local/share/Steam",
                                "~/.steam/steam",
                                "~/.steam/root",
                                "~/.steam/debian-installation",
                                "~/.var/app/com.valvesoftware.Steam/.local/share/Steam",
                                "~/.var/app/com.valvesoftware.Steam/data/Steam",
                                "~/.var/app/com.valvesoftware.Steam/.steam/steam",
                                "~/snap/steam/common/.local/share/Steam"};
    // These rows write no library list: the prefix has to be found from the Steam root alone.
    for (const QString &steam : steams)
        QTest::newRow(qPrintable(steam)) << steam + compat << QString() << QByteArray() << QString();

    // Entry "0" is Steam's own folder, which has no prefix in this row, so only entry "1" leads to
    // the save. The nested "apps" block must not upset the reading of the entry after it.
    QTest::newRow("library, current vdf")
        << "$T/SteamLibrary" + compat << "~/.local/share/Steam/steamapps/libraryfolders.vdf"
        << QByteArray("\"libraryfolders\"\n{\n\t\"0\"\n\t{\n\t\t\"path\"\t\t\"~/.local/share/Steam\"\n"
                      "\t\t\"apps\"\n\t\t{\n\t\t\t\"228980\"\t\t\"1\"\n\t\t}\n\t}\n"
                      "\t\"1\"\n\t{\n\t\t\"path\"\t\t\"$T/SteamLibrary\"\n\t\t\"label\"\t\t\"\"\n\t}\n}\n")
        << QString();
    // In the old form the path is the value of the numbered key itself, next to keys whose values
    // are no paths. The space in the folder name must survive.
    QTest::newRow("library, old vdf")
        << "$T/Games/Steam Library" + compat << "~/.steam/steam/steamapps/libraryfolders.vdf"
        << QByteArray("\"LibraryFolders\"\n{\n\t\"TimeNextStatsReport\"\t\t\"1700000000\"\n"
                      "\t\"ContentStatsID\"\t\t\"-1\"\n\t\"1\"\t\t\"$T/Games/Steam Library\"\n}\n")
        << QString();
    QTest::newRow("library of a flatpak Steam")
        << "$T/lib" + compat << "~/.var/app/com.valvesoftware.Steam/data/Steam/steamapps/libraryfolders.vdf"
        << QByteArray("\"libraryfolders\" { \"1\" { \"path\" \"$T/lib\" } }") << QString();
    // The folder is outside the home and no file names it, so only the variable leads there.
    QTest::newRow("WINEPREFIX") << "$T/my prefix" << QString() << QByteArray() << "$T/my prefix";
    QTest::newRow("~/.wine") << "~/.wine" << QString() << QByteArray() << QString();
    QTest::newRow("Lutris") << "~/Games/corvane-2" << QString() << QByteArray() << QString();
    // The text value "version" stands beside the game's object and has no winePrefix to give.
    QTest::newRow("Heroic") << "$T/Heroic/Prefixes/Corvane 2"
                            << "~/.config/heroic/GamesConfig/Kestrel.json"
                            << QByteArray("{\"Kestrel\":{\"winePrefix\":\"$T/Heroic/Prefixes/Corvane 2\","
                                          "\"wineVersion\":{\"name\":\"Wine-GE\"}},\"version\":\"v0\"}")
                            << QString();
    // Here the settings name the folder above the prefix: the file says Kestrel, and the prefix
    // expected is Kestrel/pfx.
    QTest::newRow("Heroic with Proton") << "$T/Heroic/Prefixes/Kestrel/pfx"
                                        << "~/.config/heroic/GamesConfig/Kestrel.json"
                                        << QByteArray("{\"Kestrel\":{\"winePrefix\":\"$T/Heroic/Prefixes/Kestrel\"}}")
                                        << QString();
    QTest::newRow("Heroic as flatpak") << "$T/Prefixes/k"
                                       << "~/.var/app/com.heroicgameslauncher.hgl/config/heroic/GamesConfig/k.json"
                                       << QByteArray("{\"k\":{\"winePrefix\":\"$T/Prefixes/k\"}}") << QString();
    QTest::newRow("Bottles") << "~/.local/share/bottles/bottles/Corvane" << QString() << QByteArray() << QString();
    QTest::newRow("Bottles as flatpak") << "~/.var/app/com.usebottles.bottles/data/bottles/bottles/Games" << QString()
                                        << QByteArray() << QString();
}

void tst_SaveDetect::prefixShapes()
{
#ifdef Q_OS_WIN
    QSKIP("Windows runs the game itself: its save folder is in Documents, no Wine prefix is searched");
#endif
    QFETCH(QString, prefix);
    QFETCH(QString, file);
    QFETCH(QByteArray, text);
    QFETCH(QString, winePrefix);
    QTemporaryDir outside; // libraries and prefixes elsewhere on the machine
    // Takes a copy, since replace() changes the string in place. The text of the settings file
    // goes through it too, so a "~" or "$T" anywhere in a row is replaced.
    const auto expand = [&](QString path) { return path.replace("~", Home()).replace("$T", outside.path()); };
    if (!file.isEmpty())
        WriteFile(expand(file), expand(QString::fromUtf8(text)).toUtf8());
    if (!winePrefix.isEmpty())
        qputenv("WINEPREFIX", expand(winePrefix).toUtf8());

    const QString saves = AddSaves(MakePrefix(expand(prefix)), Old);
    QCOMPARE(Detect(), Slash(saves));
    // Nothing else was found: a prefix shape on its own is enough.
    QCOMPARE(FindWinePrefixes(CurrentDetectPlaces()), QStringList{expand(prefix)});
}

void tst_SaveDetect::bothEditions()
{
#ifdef Q_OS_WIN
    QSKIP("Windows runs the game itself: its save folder is in Documents, no Wine prefix is searched");
#endif
    const QString steam = Home() + "/.local/share/Steam/steamapps/compatdata/";
    // Both savegames have the same time, so the date cannot decide: each edition must be told
    // apart by its own folder and mask.
    const QString second = AddSaves(MakePrefix(steam + "10/pfx"), Old, Edition2SaveKind());
    const QString first = AddSaves(MakePrefix(steam + "20/pfx"), Old, Edition1SaveKind());
    QCOMPARE(Detect(Edition2SaveKind()), Slash(second));
    QCOMPARE(Detect(Edition1SaveKind()), Slash(first));
    // The first game's files in the second game's folder make no savegame of it.
    AddSaves(MakePrefix(steam + "30/pfx"), Newer, Edition1SaveKind(), Edition2SaveKind().Folder);
    // Prefix 30 is newer than prefix 10 and has the right folder name, so it would win here if the
    // file names were not checked against the mask.
    QCOMPARE(Detect(Edition2SaveKind()), Slash(second));
}

// Not skipped on Windows, since the rule holds whether prefixes are searched or not.
void tst_SaveDetect::documentsFolderComesFirst()
{
    AddSaves(MakePrefix(Home() + "/.wine"), Newer);
    // The folder stays empty, yet it must beat a prefix that holds a savegame: here it is enough
    // that the folder exists.
    QDir().mkpath(fHome->DetectedSaveDir(2));
    QCOMPARE(Detect(), Slash(fHome->DetectedSaveDir(2)));
}

void tst_SaveDetect::nothingFoundGivesTheDocumentsPath()
{
    // Both prefixes have a Documents folder but no save folder in it, so they must not change the
    // answer.
    MakePrefix(Home() + "/.wine");
    MakePrefix(Home() + "/.local/share/Steam/steamapps/compatdata/1/pfx");
    QCOMPARE(Detect(), Slash(fHome->DetectedSaveDir(2)));
    QCOMPARE(Detect(Edition1SaveKind()), Slash(fHome->DetectedSaveDir(1)));
}

void tst_SaveDetect::newestSavegameWins()
{
#ifdef Q_OS_WIN
    QSKIP("Windows runs the game itself: its save folder is in Documents, no Wine prefix is searched");
#endif
    const QString steam = Home() + "/.local/share/Steam/steamapps/compatdata/";
    const QString a = AddSaves(MakePrefix(steam + "100/pfx"), Old);
    const QString b = AddSaves(MakePrefix(Home() + "/Games/corvane"), Newer);
    // A save folder without a savegame has no date to compete with and must not win, though it
    // exists in the best-known prefix.
    const QString empty = MakePrefix(Home() + "/.wine") + "/Corvane 2/gamesaves";
    QDir().mkpath(empty);
    QCOMPARE(Detect(), Slash(b));

    // A newer file that is no savegame does not count.
    TSaveFolderBuilder(a).AddFile("notes.txt", 10, Newer.addDays(1));
    QCOMPARE(Detect(), Slash(b));
    // Dated one day after the savegame in b, so the answer moves to a. It also shows that the name
    // need not begin with "Save_".
    TSaveFolderBuilder(a).AddFile("QuickSave_0002.sav", 10, Newer.addDays(1));
    QCOMPARE(Detect(), Slash(a));
}

void tst_SaveDetect::sameFolderCountsOnce()
{
#ifdef Q_OS_WIN
    QSKIP("Windows runs the game itself: its save folder is in Documents, no Wine prefix is searched");
#endif
    // ~/.steam/steam is the link Steam makes to its installation.
    const QString steam = Home() + "/.local/share/Steam";
    const QString saves = AddSaves(MakePrefix(steam + "/steamapps/compatdata/7/pfx"), Old);
    Link(steam, Home() + "/.steam/steam");
    Link(steam, Home() + "/.steam/root");
    // Three paths lead to one prefix. It is listed once, spelled by the real folder and not by
    // either link.
    QCOMPARE(FindWinePrefixes(CurrentDetectPlaces()), QStringList{steam + "/steamapps/compatdata/7/pfx"});
    QCOMPARE(Detect(), Slash(saves));

    // Wine's Documents is a link to a folder outside any prefix, and two prefixes
    // link to it: the folder is found, under the first path that reached it.
    QTemporaryDir outside;
    const QString shared = outside.path() + "/Documents";
    // Must be newer than the savegame in the Steam prefix made above, which is still there and
    // would otherwise be an equal candidate.
    AddSaves(shared, Newer);
    for (const QString &prefix : {Home() + "/.wine", Home() + "/Games/other"}) {
        // Another folder name keeps "Documents" free, as Link() cannot replace an existing folder.
        MakePrefix(prefix, "Unused");
        Link(shared, prefix + "/drive_c/users/steamuser/Documents");
    }
    QCOMPARE(Detect(), Slash(Home() + "/.wine/drive_c/users/steamuser/Documents/Corvane 2/gamesaves"));
}

// Each row: the Documents folder the prefix has, what its user.reg says (nothing:
// no user.reg), and the save folder's spelling on disk.
void tst_SaveDetect::prefixDocuments_data()
{
    QTest::addColumn<QString>("documents");
    QTest::addColumn<QByteArray>("userReg");
    QTest::addColumn<QString>("saveFolder");

    QTest::newRow("Documents, no user.reg") << "Documents" << QByteArray() << "Corvane 2/gamesaves";
    QTest::newRow("My Documents, no user.reg") << "My Documents" << QByteArray() << "Corvane 2/gamesaves";
    // Windows ignores letter case in paths but the usual Linux file systems do not, so the names
    // have to be matched without case and returned as the disk spells them.
    QTest::newRow("letter case everywhere") << "documents" << QByteArray() << "CORVANE 2/GameSaves";
    // No fixed list of names would lead to a translated folder; only user.reg does.
    QTest::newRow("translated, Shell Folders")
        << "Eigene Dokumente" << UserReg("C:\\\\users\\\\steamuser\\\\Eigene Dokumente") << "Corvane 2/gamesaves";
    // Six backslashes in the source are three in the file: two for the path separator and one that
    // starts the escape. \x0414 is the letter Д.
    QTest::newRow("translated with escapes")
        << QString::fromUtf8("Документы")
        << UserReg("C:\\\\users\\\\steamuser\\\\\\x0414\\x043e\\x043a\\x0443\\x043c\\x0435\\x043d\\x0442\\x044b")
        << "Corvane 2/gamesaves";
    // The Shell Folders section is left out here, so the other key has to be read and
    // %USERPROFILE% turned into the user's folder on drive C:.
    QTest::newRow("User Shell Folders with %USERPROFILE%")
        << "Mes documents" << UserReg(QByteArray(), "%USERPROFILE%\\\\Mes documents") << "corvane 2/gamesaves";
    QTest::newRow("user.reg in another case")
        << "Mijn documenten" << UserReg("c:\\\\USERS\\\\SteamUser\\\\MIJN DOCUMENTEN") << "Corvane 2/gamesaves";
    // In this row and the two after it the registry value cannot be used: the folder is missing,
    // the path climbs with "..", or it is on a server. The search must then fall back to the usual
    // Documents folder.
    QTest::newRow("user.reg naming a missing folder")
        << "Documents" << UserReg("C:\\\\users\\\\steamuser\\\\Gone") << "Corvane 2/gamesaves";
    QTest::newRow("user.reg with \"..\"")
        << "Documents" << UserReg("C:\\\\users\\\\..\\\\..\\\\windows") << "Corvane 2/gamesaves";
    QTest::newRow("user.reg naming a share")
        << "Documents" << UserReg("\\\\\\\\server\\\\share") << "Corvane 2/gamesaves";
}

void tst_SaveDetect::prefixDocuments()
{
#ifdef Q_OS_WIN
    QSKIP("Windows runs the game itself: its save folder is in Documents, no Wine prefix is searched");
#endif
    QFETCH(QString, documents);
    QFETCH(QByteArray, userReg);
    QFETCH(QString, saveFolder);
    const QString prefix = Home() + "/.wine";
    const QString folder = MakePrefix(prefix, documents);
    if (!userReg.isEmpty())
        WriteFile(prefix + "/user.reg", userReg);
    const QString saves = AddSaves(folder, Old, Edition2SaveKind(), saveFolder);
    // The whole list is compared, so a second spelling of the same folder would fail as well.
    QCOMPARE(PrefixDocumentsFolders(prefix), QStringList{folder});
    QCOMPARE(Detect(), Slash(saves));
}

void tst_SaveDetect::libraryFolders_data()
{
    QTest::addColumn<QByteArray>("vdf");
    QTest::addColumn<QStringList>("libraries");

    // The pair "1" "2" inside "apps" looks like an old-style library entry, but it sits one level
    // too deep to be one.
    QTest::newRow("current") << QByteArray(
                                    "\"libraryfolders\"\n{\n\"0\"\n{\n\"path\" \"/a\"\n\"apps\"\n{\n\"1\" \"2\"\n}\n}\n"
                                    "\"1\"\n{\n\"label\" \"x\"\n\"path\" \"/mnt/b c\"\n}\n}\n")
                             << QStringList{"/a", "/mnt/b c"};
    QTest::newRow("old") << QByteArray("\"LibraryFolders\"\n{\n\"TimeNextStatsReport\" \"1\"\n\"ContentStatsID\" "
                                       "\"-5\"\n\"1\" \"/a\"\n\"2\" \"/b\"\n}\n")
                         << QStringList{"/a", "/b"};
    // The file holds /q\"uote\\d, which reads as /q"uote\d once the escapes are undone.
    QTest::newRow("escapes and comments")
        << QByteArray("// made by Steam\n\"libraryfolders\" { \"0\" { \"path\" \"/q\\\"uote\\\\d\" } }")
        << QStringList{"/q\"uote\\d"};
    QTest::newRow("each once") << QByteArray(
                                      "\"libraryfolders\" { \"0\" { \"path\" \"/a\" } \"1\" { \"path\" \"/a\" } }")
                               << QStringList{"/a"};
    // A bad entry costs only itself: the first three are dropped and "/ok" is still read.
    QTest::newRow("\"..\", relative, empty")
        << QByteArray("\"libraryfolders\" { \"0\" { \"path\" \"/a/../../etc\" } \"1\" { \"path\" \"lib\" } "
                      "\"2\" { \"path\" \"\" } \"3\" { \"path\" \"/ok\" } }")
        << QStringList{"/ok"};
    // Bytes() is needed because the text has a NUL inside. A path with a control character is
    // dropped whole, not cut short at it.
    QTest::newRow("NUL and control bytes")
        << Bytes("\"libraryfolders\" { \"1\" \"/a\0b\" \"2\" \"/c\nd\" \"3\" \"/e\" }") << QStringList{"/e"};
    // A "path" counts only directly inside an entry of "libraryfolders": one under another root or
    // one block deeper gives nothing.
    QTest::newRow("a path elsewhere") << QByteArray("\"other\" { \"0\" { \"path\" \"/a\" } } \"libraryfolders\" { "
                                                    "\"0\" { \"x\" { \"path\" \"/deep\" } } }")
                                      << QStringList();
    // Entries completed before the text breaks off are kept.
    QTest::newRow("unbalanced, opened") << QByteArray("\"libraryfolders\" { \"0\" { \"path\" \"/a\" } \"1\" { { {")
                                        << QStringList{"/a"};
    // A closing brace with nothing open ends the reading, so even the well-formed block after it
    // gives no library.
    QTest::newRow("unbalanced, closed") << QByteArray("} } } \"libraryfolders\" { \"0\" { \"path\" \"/a\" } }")
                                        << QStringList();
    // A parser that called itself for each brace could run out of stack here.
    QTest::newRow("deep nesting") << QByteArray(200000, '{') << QStringList();
    // A string without its closing quote may be cut off anywhere, so "/a" must not be taken for a
    // path.
    QTest::newRow("unterminated string") << QByteArray("\"libraryfolders\" { \"0\" { \"path\" \"/a") << QStringList();
    QTest::newRow("binary") << QByteArray::fromHex("00ff7b22ef0d0a227d00") << QStringList();
    // The limit applies to one string, not to the file: the long path is dropped and "/b" after it
    // is kept.
    QTest::newRow("overlong path") << "\"libraryfolders\" { \"0\" { \"path\" \"/" + QByteArray(100000, 'a') +
                                          "\" } "
                                          "\"1\" { \"path\" \"/b\" } }"
                                   << QStringList{"/b"};
}

void tst_SaveDetect::libraryFolders()
{
    QFETCH(QByteArray, vdf);
    QFETCH(QStringList, libraries);
    QCOMPARE(ParseSteamLibraryFolders(vdf), libraries);
}

void tst_SaveDetect::registryValues_data()
{
    QTest::addColumn<QByteArray>("reg");
    QTest::addColumn<QString>("value");

    // Wine puts a time after the key's closing bracket. The next-but-one row has none, so both
    // forms must be accepted.
    const QByteArray header = "[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Explorer\\\\Shell Folders] 1\n";
    QTest::newRow("as Wine writes it") << UserReg("C:\\\\users\\\\steamuser\\\\Documents")
                                       << R"(C:\users\steamuser\Documents)";
    QTest::newRow("key and name in other case")
        << QByteArray("[software\\\\microsoft\\\\windows\\\\currentversion\\\\explorer\\\\shell folders]\n"
                      "\"PERSONAL\"=\"D:\\\\x\"\n")
        << R"(D:\x)";
    QTest::newRow("escapes") << header + "\"Personal\"=\"C:\\\\caf\\x00e9\\\"\\101\\t\"\n"
                             << QString::fromUtf8("C:\\café\"A\t");
    QTest::newRow("UTF-8 bytes") << header + QString::fromUtf8("\"Personal\"=\"C:\\\\Документы\"\n").toUtf8()
                                 << QString::fromUtf8("C:\\Документы");
    // The carriage return after the closing quote must not spoil the line.
    QTest::newRow("Windows line ends") << header + "\"Personal\"=\"C:\\\\x\"\r\n"
                                       << R"(C:\x)";
    // A value of the right name under the next key does not count.
    QTest::newRow("only in the key") << header + "[Other]\n\"Personal\"=\"C:\\\\x\"\n" << QString();
    QTest::newRow("not text") << header + "\"Personal\"=dword:00000001\n" << QString();
    QTest::newRow("unterminated") << header + "\"Personal\"=\"C:\\\\x" << QString();
    // The wanted key is only the beginning of this one, so the names must be compared whole.
    QTest::newRow("a longer key") << QByteArray("[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Explorer\\\\"
                                                "Shell Folders\\\\Sub]\n\"Personal\"=\"C:\\\\x\"\n")
                                  << QString();
    // Only the long line is given up. Reading goes on at the next one, whose value of the same
    // name is returned.
    QTest::newRow("overlong line skipped")
        << header + "\"Personal\"=\"" + QByteArray(200000, 'a') + "\"\n\"Personal\"=\"C:\\\\y\"\n"
        << R"(C:\y)";
    QTest::newRow("binary") << QByteArray::fromHex("5b00ff0a22ef3d220a5d") << QString();
    QTest::newRow("empty") << QByteArray() << QString();
}

void tst_SaveDetect::registryValues()
{
    QFETCH(QByteArray, reg);
    QFETCH(QString, value);
    // The key is passed with single backslashes although the file doubles them, so one side has to
    // be converted before they are compared.
    QCOMPARE(WineRegistryString(reg, R"(Software\Microsoft\Windows\CurrentVersion\Explorer\Shell Folders)", "Personal"),
             value);
}

// Each row: files that are garbage, huge or hostile, or no files at all; the
// detection still finds the save folder in the sound prefix, and nothing that
// a hostile file leads to.
void tst_SaveDetect::hostileFiles_data()
{
    // The word picks the branch in hostileFiles(). One that fits no branch would leave the home
    // without any bad file, and the row would pass without testing anything.
    QTest::addColumn<QString>("kind");
    QTest::newRow("binary") << "binary";
    QTest::newRow("unbalanced braces") << "braces";
    QTest::newRow("100 MB line") << "huge";
    QTest::newRow("\"..\" and relative paths") << "dotdot";
    QTest::newRow("pipes") << "pipes";
    QTest::newRow("link loops") << "loops";
}

void tst_SaveDetect::hostileFiles()
{
#ifdef Q_OS_WIN
    QSKIP("Windows runs the game itself: its save folder is in Documents, no Wine prefix is searched");
#endif
    QFETCH(QString, kind);
    const QString steam = Home() + "/.local/share/Steam";
    const QString vdf = steam + "/steamapps/libraryfolders.vdf";
    const QString heroic = Home() + "/.config/heroic/GamesConfig/x.json";
    const QString sound = AddSaves(MakePrefix(steam + "/steamapps/compatdata/1/pfx"), Old);
    const QString prefix = Home() + "/.wine";
    MakePrefix(prefix);
    // A folder that only a path with ".." would reach.
    const QString hidden = Home() + "/hidden";
    // Its savegame is newer than the sound one, so a search that took in this prefix would return
    // it and fail the last check.
    AddSaves(MakePrefix(hidden + "/steamapps/compatdata/2/pfx"), Newer);

    if (kind == "binary") {
        // The bytes are the same in every run and take all values from 0 to 250, so NULs, quotes,
        // braces and line ends are among them. The largest product, 65535 * 7919 = 518971665,
        // still fits in an int.
        QByteArray bytes;
        for (int i = 0; i < 65536; ++i)
            bytes.append(char((i * 7919) % 251));
        WriteFile(vdf, bytes);
        WriteFile(prefix + "/user.reg", bytes);
        WriteFile(heroic, bytes);
    } else if (kind == "braces") {
        // The path names a real library with a newer savegame, but it comes a million braces deep
        // in a block that is never closed, so it must not be used.
        WriteFile(vdf, "\"libraryfolders\" {" + QByteArray(1000000, '{') + "\"path\" \"" + hidden.toUtf8() + "\"");
        WriteFile(prefix + "/user.reg", QByteArray(1000000, '[') + "\n\"Personal\"=\"C:\\\\x\"\n");
        WriteFile(heroic, QByteArray(100000, '[') + "{\"winePrefix\":\"" + hidden.toUtf8() + "\"}");
    } else if (kind == "huge") {
        const qint64 size = 100 * 1024 * 1024;
        // Each of the three files begins as good text and ends in an open string, which then runs
        // on through the NULs to 100 MB.
        WriteSparse(vdf, size, "\"libraryfolders\" { \"0\" { \"path\" \"/");
        WriteSparse(prefix + "/user.reg", size, UserReg("C:\\\\users\\\\steamuser\\\\Documents") + "\"Personal\"=\"");
        WriteSparse(heroic, size, "{\"winePrefix\":\"/");
    } else if (kind == "dotdot") {
        const QString sneaky = steam + "/../../hidden";
        WriteFile(vdf, "\"libraryfolders\" { \"0\" { \"path\" \"" + sneaky.toUtf8() +
                           "\" } \"1\" { \"path\" "
                           "\"hidden\" } }");
        // Four steps up from steamuser pass users, drive_c and .wine and end in the home, outside
        // the prefix.
        WriteFile(prefix + "/user.reg", UserReg("C:\\\\users\\\\steamuser\\\\..\\\\..\\\\..\\\\..\\\\hidden"));
        WriteFile(heroic, "{\"x\":{\"winePrefix\":\"" + sneaky.toUtf8() + "/steamapps/compatdata/2/pfx\"}}");
        // A relative path would be looked up from whatever folder the test is run in.
        qputenv("WINEPREFIX", "hidden/steamapps/compatdata/2/pfx");
    } else if (kind == "pipes") {
        // Reading a pipe would wait for a writer for ever.
#ifdef Q_OS_WIN
        QSKIP("Windows has no named pipes in its folders");
#else
        for (const QString &path : {vdf, prefix + "/user.reg", heroic}) {
            // mkfifo() makes no parent folders, and nothing has made Heroic's yet.
            QDir().mkpath(QFileInfo(path).path());
            QVERIFY(mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
        }
#endif
    } else if (kind == "loops") {
        // The two links point at each other, so neither resolves to a folder. The first is made
        // while its target does not exist yet.
        Link(Home() + "/Games/a", Home() + "/Games/b");
        Link(Home() + "/Games/b", Home() + "/Games/a");
        // A link to its own folder: self/self/self goes on without end for a search that follows
        // links and keeps no record of where it has been.
        Link(".", Home() + "/Games/self");
        Link(vdf, vdf + ".x");
        // The save folder's name is here a link to the folder above it, so it can be opened but
        // holds no savegame, and going down into it never ends.
        Link(prefix + "/drive_c/users/steamuser/Documents/Corvane 2",
             prefix + "/drive_c/users/steamuser/Documents/Corvane 2/gamesaves");
    }

    // One check serves all kinds: whatever the bad files say, the older savegame in the sound
    // prefix is the answer.
    QCOMPARE(Detect(), Slash(sound));
}

// Each row: the settings file's lines for the second game's folder, and whether
// detection gives the folder (else the stored one stays).
void tst_SaveDetect::loadOptionsDetectsOnlyWhenAsked_data()
{
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<bool>("detected");

    QTest::newRow("no settings file") << QByteArray() << true;
    QTest::newRow("detect on replaces the folder") << QByteArray("isSaveGameDetect=1\nSaveGameDir=/mine\n") << true;
    // With nothing stored there is no folder to keep, so detection runs although it is turned off.
    QTest::newRow("detect off without a folder") << QByteArray("isSaveGameDetect=0\n") << true;
    QTest::newRow("detect off keeps the folder") << QByteArray("isSaveGameDetect=0\nSaveGameDir=/mine\n") << false;
}

void tst_SaveDetect::loadOptionsDetectsOnlyWhenAsked()
{
#ifdef Q_OS_WIN
    QSKIP("Windows runs the game itself: its save folder is in Documents, no Wine prefix is searched");
#endif
    QFETCH(QByteArray, lines);
    QFETCH(bool, detected);
    const QString steam = Home() + "/.local/share/Steam/steamapps/compatdata/";
    const QString second = AddSaves(MakePrefix(steam + "1/pfx"), Old);
    const QString first = AddSaves(MakePrefix(steam + "2/pfx"), Old, Edition1SaveKind());
    // No file at all is a case of its own, not the same as a file with an empty [Options] section.
    if (!lines.isEmpty())
        QVERIFY(fHome->WriteOptionsIni("[Options]\n" + lines));

    LoadOptions();
    // The stored folder comes back as written, with no slash added and although this test never
    // creates it.
    QCOMPARE(AppOptions.Save2GameDir, detected ? Slash(second) : QString("/mine"));
    // No row stores a folder for the first game, so it is detected in all of them, even where the
    // second game keeps its own.
    QCOMPARE(AppOptions.Save1GameDir, Slash(first));
    QCOMPARE(AppOptions.BackupDir, Slash(fHome->DocumentsDir()));
}

// Runs the tests with a QCoreApplication, so no display is needed. The moc file has to be included
// here because the class with Q_OBJECT is declared in a source file, not in a header.
QTEST_GUILESS_MAIN(tst_SaveDetect)
#include "tst_SaveDetect.moc"

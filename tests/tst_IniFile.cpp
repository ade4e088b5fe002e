/*
 * Checks TIniFile from its number parser up to files written, reread and refused by the system.
 * Most tests follow one path: WriteIni puts exact bytes into a fresh folder, a TIniFile is made on
 * them, values are read or set, UpdateFile saves, and FileBytes or a second TIniFile tells what
 * reached the disk. The order matters, because the object takes in the file when it is made and
 * writes nothing before UpdateFile. The tables compare whole files byte for byte, so comments,
 * blank lines, line breaks and spelling count as much as the values do.
 */
#include "core/platform/IniFile.h"

#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QTemporaryDir>
#include <QtTest>

#include <limits>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

// Error texts show the path with the system's separators, while the tests build theirs with
// forward slashes. Without this the comparison would fail on Windows.
QString Native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// The line break expected in a file that had none to copy: a new one, an empty one or one of a
// single unfinished line.
QByteArray Nl()
{
#ifdef Q_OS_WIN
    return "\r\n";
#else
    return "\n";
#endif
}

} // namespace

class tst_IniFile : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void integerText_data();
    void integerText();
    void tryParseIntegerBlanks();

    void readString_data();
    void readString();
    void missingFileReadsDefaults();

    void write_data();
    void write();
    void newFileIsCreated();
    void successfulWriteLeavesNoTemporaryFile();

    void encodings_data();
    void encodings();
    void nextSessionReadsWhatWasWritten_data();
    void nextSessionReadsWhatWasWritten();

    void failedWrite_data();
    void failedWrite();
    void failedWriteInReadOnlyFolder();
    void unreadableFileIsNotOverwritten();

private:
    QString WriteIni(const QByteArray &bytes);
    QByteArray FileBytes(const QString &path);

    std::unique_ptr<QTemporaryDir> fDir;
};

// Qt Test calls this before each test function and before each data row, so a row finds an empty
// folder and no options.ini left by the one before.
void tst_IniFile::init()
{
    // Assigning the new folder destroys the previous QTemporaryDir, which removes its folder from
    // the disk.
    fDir = std::make_unique<QTemporaryDir>();
    QVERIFY(fDir->isValid());
}

// Replaces options.ini with exactly these bytes and returns its path. It stops the run with qFatal
// because QVERIFY returns without a value and so cannot stand in a function that returns a
// QString. The file is closed on return, so a TIniFile made next sees it whole.
QString tst_IniFile::WriteIni(const QByteArray &bytes)
{
    const QString path = fDir->filePath(QStringLiteral("options.ini"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// An unreadable file gives a marker and not an empty array, so a file that has vanished cannot
// pass where an empty one is expected.
QByteArray tst_IniFile::FileBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<unreadable>");
    return file.readAll();
}

// ---------------------------------------------------------------- integers and booleans

void tst_IniFile::integerText_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("number");

    const int maxInt = std::numeric_limits<int>::max();
    const int minInt = std::numeric_limits<int>::min();

    QTest::newRow("zero") << QByteArray("0") << true << 0;
    QTest::newRow("one") << QByteArray("1") << true << 1;
    QTest::newRow("two") << QByteArray("2") << true << 2;
    QTest::newRow("negative") << QByteArray("-1") << true << -1;
    QTest::newRow("plus sign") << QByteArray("+5") << true << 5;
    QTest::newRow("minus zero") << QByteArray("-0") << true << 0;
    QTest::newRow("leading zeros") << QByteArray("007") << true << 7;
    // The value decides and not the count of digits: leading zeros go on for longer than any int
    // would, and the result is still 42.
    QTest::newRow("many leading zeros") << QByteArray("000000000000000000042") << true << 42;
    QTest::newRow("blanks around") << QByteArray(" \t 12 \t") << true << 12;
    QTest::newRow("largest") << QByteArray("2147483647") << true << maxInt;
    QTest::newRow("smallest") << QByteArray("-2147483648") << true << minInt;
    // Hexadecimal may begin with $, x, X, 0x or 0X, with digits in either case: $1F is 1 x 16 + 15
    // = 31.
    QTest::newRow("dollar hex") << QByteArray("$1F") << true << 31;
    QTest::newRow("dollar hex lower") << QByteArray("$1f") << true << 31;
    QTest::newRow("x hex") << QByteArray("x10") << true << 16;
    QTest::newRow("X hex") << QByteArray("X10") << true << 16;
    QTest::newRow("0x hex") << QByteArray("0x10") << true << 16;
    QTest::newRow("0X hex") << QByteArray("0X10") << true << 16;
    QTest::newRow("hex zero") << QByteArray("0x0") << true << 0;
    // The sign stands before the prefix. Behind it, as in $-10 further down, it is refused.
    QTest::newRow("negative dollar hex") << QByteArray("-$10") << true << -16;
    QTest::newRow("negative 0x hex") << QByteArray("-0x10") << true << -16;
    QTest::newRow("largest hex") << QByteArray("+0x7FFFFFFF") << true << maxInt;
    // The range is checked with the sign: -0x80000000 is exactly the smallest int, while the same
    // digits without the minus are one above the largest and are refused.
    QTest::newRow("smallest hex") << QByteArray("-0x80000000") << true << minInt;

    QTest::newRow("empty") << QByteArray("") << false << 0;
    QTest::newRow("blanks only") << QByteArray("   ") << false << 0;
    QTest::newRow("word") << QByteArray("yes") << false << 0;
    QTest::newRow("true") << QByteArray("true") << false << 0;
    QTest::newRow("trailing junk") << QByteArray("12abc") << false << 0;
    QTest::newRow("inner blank") << QByteArray("1 2") << false << 0;
    QTest::newRow("decimal point") << QByteArray("1.5") << false << 0;
    QTest::newRow("sign alone") << QByteArray("-") << false << 0;
    QTest::newRow("two signs") << QByteArray("+-1") << false << 0;
    QTest::newRow("blank after sign") << QByteArray("- 1") << false << 0;
    QTest::newRow("dollar alone") << QByteArray("$") << false << 0;
    QTest::newRow("0x alone") << QByteArray("0x") << false << 0;
    QTest::newRow("x alone") << QByteArray("x") << false << 0;
    QTest::newRow("sign after prefix") << QByteArray("$-10") << false << 0;
    QTest::newRow("blank after prefix") << QByteArray("0x 10") << false << 0;
    // Letters do not turn a text into hexadecimal by themselves; without a prefix 1F is a decimal
    // 1 with junk behind it.
    QTest::newRow("hex digits without prefix") << QByteArray("1F") << false << 0;
    QTest::newRow("bad hex digit") << QByteArray("0x1G") << false << 0;
    QTest::newRow("two prefixes") << QByteArray("$0x10") << false << 0;
    QTest::newRow("just over largest") << QByteArray("2147483648") << false << 0;
    QTest::newRow("just under smallest") << QByteArray("-2147483649") << false << 0;
    QTest::newRow("far too large") << QByteArray("99999999999999999999") << false << 0;
    QTest::newRow("hex over largest") << QByteArray("0x80000000") << false << 0;
    // This is 4294967295 and too large. It must not wrap round to -1, as a conversion through an
    // unsigned 32-bit number would have it.
    QTest::newRow("hex all ones") << QByteArray("$FFFFFFFF") << false << 0;
    QTest::newRow("hex under smallest") << QByteArray("-0x80000001") << false << 0;
    // Unicode counts these as digits too, but the parser takes ASCII digits alone. A test such as
    // QChar::isDigit would let them through.
    QTest::newRow("fullwidth digits") << QByteArray("\xEF\xBC\x91\xEF\xBC\x92") << false << 0;
    QTest::newRow("arabic-indic digit") << QByteArray("\xD9\xA3") << false << 0;
}

void tst_IniFile::integerText()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, accepted);
    QFETCH(int, number);

    const TIniFile ini(WriteIni("[Options]\nisUsingTrash=" + text + "\n"));
    const QString section = QStringLiteral("Options");
    const QString key = QStringLiteral("isUsingTrash");

    // Each text is read with two defaults of opposite sign, neither of which is a number in the
    // table. A refused text has to give back both, so a fixed result or a half-parsed one such as
    // 12 from 12abc would show.
    QCOMPARE(ini.ReadInteger(section, key, 77), accepted ? number : 77);
    QCOMPARE(ini.ReadInteger(section, key, -77), accepted ? number : -77);
    // A boolean is the integer read and compared with zero: 2 and -1 are true and 0x0 is false.
    // The words yes and true are refused as integers, so they give the default whatever it is.
    QCOMPARE(ini.ReadBool(section, key, false), accepted ? number != 0 : false);
    QCOMPARE(ini.ReadBool(section, key, true), accepted ? number != 0 : true);

    int parsed = 12345;
    // The text is trimmed here as reading a value does it, since the parser itself refuses blanks
    // at the end.
    QCOMPARE(TIniFile::TryParseInteger(QString::fromUtf8(text).trimmed(), &parsed), accepted);
    QCOMPARE(parsed, accepted ? number : 12345); // a rejected text leaves the output alone
}

void tst_IniFile::tryParseIntegerBlanks()
{
    int value = 0;
    // Leading blanks, sign, prefix and digits together: 1f is 31, and the minus makes it -31.
    QVERIFY(TIniFile::TryParseInteger(QStringLiteral(" \t-$1f"), &value));
    QCOMPARE(value, -31);
    // The value as read is already trimmed; on its own the parser takes only leading blanks.
    QVERIFY(!TIniFile::TryParseInteger(QStringLiteral("12 "), &value));
    QVERIFY(!TIniFile::TryParseInteger(QString(), &value));
}

// ---------------------------------------------------------------- reading texts

void tst_IniFile::readString_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected"); // "<default>" when the default comes back

    // One text serves many rows, so that each case is read among the others. The backslash that
    // ends SaveGameDir is part of the value: it neither escapes the line break nor joins the next
    // line.
    const QByteArray file = "; settings\n"
                            "[Options]\n"
                            "SaveGameDir=C:\\Users\\Me\\Documents\\Corvane 2\\gamesaves\\\n"
                            "BackupDir=\n"
                            "  Padded  =  some value  \n"
                            "Formula=a=b\n"
                            ";isNoConfirm=1\n"
                            "#isUsingTrash=1\n"
                            "Dup=first\n"
                            "Dup=second\n"
                            "NoEquals\n"
                            "[Other]\n"
                            "OnlyHere=x\n"
                            "[ Spaced ]\n"
                            "K=spaced\n"
                            "[Options]\n"
                            "InSecondCopy=y\n";

    QTest::newRow("plain") << file << "Options"
                           << "SaveGameDir"
                           << "C:\\Users\\Me\\Documents\\Corvane 2\\gamesaves\\";
    // An equals sign with nothing behind it is a value, so the default must not take its place.
    QTest::newRow("present but empty") << file << "Options"
                                       << "BackupDir"
                                       << "";
    QTest::newRow("absent key") << file << "Options"
                                << "isBackupAsk"
                                << "<default>";
    QTest::newRow("absent section") << file << "Nowhere"
                                    << "SaveGameDir"
                                    << "<default>";
    // Sections and keys are found whatever their letter case; the value keeps its own.
    QTest::newRow("key case") << file << "Options"
                              << "SAVEGAMEDIR"
                              << "C:\\Users\\Me\\Documents\\Corvane 2\\gamesaves\\";
    QTest::newRow("section case") << file << "oPTIONS"
                                  << "backupdir"
                                  << "";
    QTest::newRow("blanks trimmed") << file << "Options"
                                    << "padded"
                                    << "some value";
    // The line is split at its first equals sign, and later ones belong to the value.
    QTest::newRow("equals inside value") << file << "Options"
                                         << "Formula"
                                         << "a=b";
    QTest::newRow("semicolon comment") << file << "Options"
                                       << "isNoConfirm"
                                       << "<default>";
    QTest::newRow("hash comment") << file << "Options"
                                  << "isUsingTrash"
                                  << "<default>";
    QTest::newRow("first of duplicates") << file << "Options"
                                         << "Dup"
                                         << "first";
    QTest::newRow("line without equals") << file << "Options"
                                         << "NoEquals"
                                         << "<default>";
    QTest::newRow("key of other section") << file << "Options"
                                          << "OnlyHere"
                                          << "<default>";
    QTest::newRow("blanks inside brackets") << file << "Spaced"
                                            << "k"
                                            << "spaced";
    // Only the first section of a name is searched. InSecondCopy stands under the second [Options]
    // and so is not found; writing goes by the same rule.
    QTest::newRow("repeated section: first counts") << file << "Options"
                                                    << "InSecondCopy"
                                                    << "<default>";
    // A key above the first header belongs to no section, not to the one that follows it.
    QTest::newRow("key before any section") << QByteArray("Loose=1\n[Options]\n") << "Options"
                                            << "Loose"
                                            << "<default>";
    QTest::newRow("no break at end") << QByteArray("[Options]\nLast=end") << "Options"
                                     << "Last"
                                     << "end";
    QTest::newRow("CRLF") << QByteArray("[Options]\r\nA=1\r\nB=two\r\n") << "Options"
                          << "B"
                          << "two";
    QTest::newRow("empty file") << QByteArray() << "Options"
                                << "A"
                                << "<default>";

    // One pair of matching quotes is taken off, after the blanks around it.
    const QByteArray quoted = "[Options]\n"
                              "Trailing=\"/home/u/saves \"\n"
                              "Leading=  \" /home/u\"  \n"
                              "Single='single'\n"
                              "Nested=\"\"in quotes\"\"\n"
                              "Empty=\"\"\n"
                              "Mixed=\"mixed'\n"
                              "Lone=\"\n"
                              "Inner=a \"b\" c\n"
                              "OpenOnly=\"open\n";
    // The quotes are what saves the blank at the end, since an unquoted value is trimmed. Writing
    // adds them for the same reason.
    QTest::newRow("double quotes keep outer blanks") << quoted << "Options"
                                                     << "Trailing"
                                                     << "/home/u/saves ";
    QTest::newRow("blanks outside the quotes trimmed") << quoted << "Options"
                                                       << "Leading"
                                                       << " /home/u";
    QTest::newRow("single quotes") << quoted << "Options"
                                   << "Single"
                                   << "single";
    // One pair goes and the next stays: \"\"in quotes\"\" gives back \"in quotes\". A value that
    // has quotes of its own can be kept this way.
    QTest::newRow("only the outer pair goes") << quoted << "Options"
                                              << "Nested"
                                              << "\"in quotes\"";
    QTest::newRow("empty quotes") << quoted << "Options"
                                  << "Empty"
                                  << "";
    QTest::newRow("quotes that do not match stay") << quoted << "Options"
                                                   << "Mixed"
                                                   << "\"mixed'";
    // A single quote character cannot be both the opening and the closing one, so a pair needs at
    // least two characters.
    QTest::newRow("a lone quote stays") << quoted << "Options"
                                        << "Lone"
                                        << "\"";
    QTest::newRow("inner quotes stay") << quoted << "Options"
                                       << "Inner"
                                       << "a \"b\" c";
    QTest::newRow("an opening quote alone stays") << quoted << "Options"
                                                  << "OpenOnly"
                                                  << "\"open";
}

void tst_IniFile::readString()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, expected);

    const TIniFile ini(WriteIni(content));
    QCOMPARE(ini.ReadString(section, key, QStringLiteral("<default>")), expected);
}

// A file that is not there reads like an empty one: the defaults come back with no error, and the
// path stays the one given.
void tst_IniFile::missingFileReadsDefaults()
{
    const QString path = fDir->filePath(QStringLiteral("options.ini"));
    const TIniFile ini(path);
    QCOMPARE(ini.FileName(), path);
    QCOMPARE(ini.ReadString(QStringLiteral("Options"), QStringLiteral("BackupDir"), QStringLiteral("D")),
             QStringLiteral("D"));
    QCOMPARE(ini.ReadInteger(QStringLiteral("Options"), QStringLiteral("N"), 5), 5);
    QCOMPARE(ini.ReadBool(QStringLiteral("Options"), QStringLiteral("isUsingTrash"), true), true);
    QVERIFY(!QFile::exists(path)); // reading creates nothing
}

// ---------------------------------------------------------------- writing

void tst_IniFile::write_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("after");
    QTest::addColumn<QString>("readBack"); // what a fresh read of the written file gives

    const QByteArray handMade = "; written by hand\n"
                                "# keep me\n"
                                "[Other]\n"
                                "isUsingTrash=0\n"
                                "\n"
                                "[Options]\n"
                                "isSaveGameDetect=1\n"
                                "; about the folder\n"
                                "SaveGameDir=C:\\Games\\\n"
                                "Unknown=kept\n"
                                "\n"
                                "; the next section\n"
                                "[Last]\n"
                                "x=1\n";

    // Each expected file is the hand-made one with only the written line changed.
    auto edited = [&handMade](const QByteArray &from, const QByteArray &to) {
        return QByteArray(handMade).replace(from, to);
    };
    QTest::newRow("replace in place, all else kept")
        << handMade << "Options"
        << "SaveGameDir"
        << "D:\\Saves\\" << edited("SaveGameDir=C:\\Games\\\n", "SaveGameDir=D:\\Saves\\\n") << "D:\\Saves\\";
    // The names are matched without regard to case, and the line keeps the spelling it had; only
    // the value after the equals sign is new.
    QTest::newRow("replace keeps the file's spelling")
        << handMade << "oPTIONS"
        << "ISSAVEGAMEDETECT"
        << "0" << edited("isSaveGameDetect=1\n", "isSaveGameDetect=0\n") << "0";
    // The new line goes straight behind Unknown=kept, not to the end of the section, so the blank
    // line and the comment about the next section stay next to [Last].
    QTest::newRow("new key after the section's last key")
        << handMade << "Options"
        << "isUsingTrash"
        << "1" << edited("Unknown=kept\n", "Unknown=kept\nisUsingTrash=1\n") << "1";
    // A new section is set off from the text before it by one blank line.
    QTest::newRow("new section at the end") << handMade << "New"
                                            << "k"
                                            << "v" << handMade + "\n[New]\nk=v\n"
                                            << "v";

    QTest::newRow("empty value replaced") << QByteArray("[S]\nBackupDir=\nz=1\n") << "S"
                                          << "BackupDir"
                                          << "C:\\B\\" << QByteArray("[S]\nBackupDir=C:\\B\\\nz=1\n") << "C:\\B\\";
    QTest::newRow("blanks around equals kept") << QByteArray("[S]\nisNoConfirm = 0\n") << "S"
                                               << "isNoConfirm"
                                               << "1" << QByteArray("[S]\nisNoConfirm = 1\n") << "1";
    // With the value the blank behind the equals sign goes as well, while the one before it stays:
    // a = 1 becomes a = without a blank at the end.
    QTest::newRow("value emptied") << QByteArray("[S]\na = 1\n") << "S"
                                   << "a"
                                   << "" << QByteArray("[S]\na =\n") << "";
    // Reading takes the first of two equal keys, so the first is the one to change; writing to the
    // second would leave the old value in force.
    QTest::newRow("first of duplicates") << QByteArray("[S]\nk=1\nk=2\n") << "S"
                                         << "k"
                                         << "9" << QByteArray("[S]\nk=9\nk=2\n") << "9";
    // The key b exists in the second [s] only, which reading does not look at. It is therefore
    // added to the first section, and the line in the second stays as it is.
    QTest::newRow("first of repeated sections") << QByteArray("[S]\na=1\n[T]\n[s]\nb=1\n") << "S"
                                                << "b"
                                                << "2" << QByteArray("[S]\na=1\nb=2\n[T]\n[s]\nb=1\n") << "2";
    QTest::newRow("key into a section without keys") << QByteArray("[S]\n\n[T]\n") << "S"
                                                     << "k"
                                                     << "v" << QByteArray("[S]\nk=v\n\n[T]\n") << "v";
    QTest::newRow("comment with the key's name is no key") << QByteArray("[S]\n;k=old\n") << "S"
                                                           << "k"
                                                           << "v" << QByteArray("[S]\n;k=old\nk=v\n") << "v";
    // With no key to follow, the new line goes below the comments directly under the header and
    // above the blank line, so the comment about [T] stays with [T].
    QTest::newRow("key after the comments under a header")
        << QByteArray("[S]\n; what S holds\n# more\n\n; about T\n[T]\n") << "S"
        << "k"
        << "v" << QByteArray("[S]\n; what S holds\n# more\nk=v\n\n; about T\n[T]\n") << "v";
    QTest::newRow("key before any section untouched") << QByteArray("k=global\n[S]\n") << "S"
                                                      << "k"
                                                      << "v" << QByteArray("k=global\n[S]\nk=v\n") << "v";
    // The last line has no break of its own and needs one before another line can follow, or the
    // file would end in a=1b=2.
    QTest::newRow("no break at end, new key") << QByteArray("[S]\na=1") << "S"
                                              << "b"
                                              << "2" << QByteArray("[S]\na=1\nb=2\n") << "2";
    // Replacing a value adds no line, so the file still ends without a break.
    QTest::newRow("no break at end, replaced") << QByteArray("[S]\na=1") << "S"
                                               << "a"
                                               << "2" << QByteArray("[S]\na=2") << "2";
    // A file with no line break yet takes the system's own, as a new file does.
    QTest::newRow("no break at end, new section")
        << QByteArray("; c") << "S"
        << "k"
        << "v" << QByteArray("; c" + Nl() + Nl() + "[S]" + Nl() + "k=v" + Nl()) << "v";
    // In an empty file the section comes first, with no blank line above it.
    QTest::newRow("empty file") << QByteArray() << "S"
                                << "k"
                                << "v" << QByteArray("[S]" + Nl() + "k=v" + Nl()) << "v";
    QTest::newRow("CRLF, new key") << QByteArray("[T]\r\ny=1\r\n[S]\r\na=1\r\n\r\n") << "S"
                                   << "b"
                                   << "2" << QByteArray("[T]\r\ny=1\r\n[S]\r\na=1\r\nb=2\r\n\r\n") << "2";
    QTest::newRow("CRLF, new section") << QByteArray("[T]\r\ny=1\r\n") << "S"
                                       << "k"
                                       << "v" << QByteArray("[T]\r\ny=1\r\n\r\n[S]\r\nk=v\r\n") << "v";
    // New lines take the first break found in the file, here CR LF, and the unfinished last line
    // is ended with it too. The lone LF after a=1 is left alone.
    QTest::newRow("mixed breaks kept, first one used") << QByteArray("[S]\r\na=1\nb=2") << "S"
                                                       << "c"
                                                       << "3" << QByteArray("[S]\r\na=1\nb=2\r\nc=3\r\n") << "3";
    // A break inside a value would begin a new line, and here that line would be the header [X].
    // CR and LF each become a blank, so the pair before [X] leaves two.
    QTest::newRow("line breaks in a value stay on one line")
        << QByteArray("[S]\n") << "S"
        << "k"
        << "a\nb\r\n[X]" << QByteArray("[S]\nk=a b  [X]\n") << "a b  [X]";
    QTest::newRow("trailing blank quoted")
        << QByteArray("[S]\nk=old\n") << "S"
        << "k"
        << "/home/u/saves " << QByteArray("[S]\nk=\"/home/u/saves \"\n") << "/home/u/saves ";
    QTest::newRow("leading tab quoted") << QByteArray("[S]\n") << "S"
                                        << "k"
                                        << "\tx" << QByteArray("[S]\nk=\"\tx\"\n") << "\tx";
    QTest::newRow("blank only quoted") << QByteArray("[S]\n") << "S"
                                       << "k"
                                       << " " << QByteArray("[S]\nk=\" \"\n") << " ";
    // Reading takes off one pair of quotes, so a value that has its own gets a second pair around
    // it; written plainly, it would come back without any.
    QTest::newRow("value in double quotes quoted again") << QByteArray("[S]\n") << "S"
                                                         << "k"
                                                         << "\"q\"" << QByteArray("[S]\nk=\"\"q\"\"\n") << "\"q\"";
    // Reading strips single quotes as well, so this value needs the same care. The pair added is
    // the double one.
    QTest::newRow("value in single quotes quoted") << QByteArray("[S]\n") << "S"
                                                   << "k"
                                                   << "'q'" << QByteArray("[S]\nk=\"'q'\"\n") << "'q'";
    // These two do not match, so reading leaves them and no pair has to be added.
    QTest::newRow("quotes that do not match written as they are") << QByteArray("[S]\n") << "S"
                                                                  << "k"
                                                                  << "\"q'" << QByteArray("[S]\nk=\"q'\n") << "\"q'";
    QTest::newRow("inner blanks and quotes written as they are")
        << QByteArray("[S]\n") << "S"
        << "k"
        << "a \"b\" c" << QByteArray("[S]\nk=a \"b\" c\n") << "a \"b\" c";
    // The break turns into a blank first, and that blank now ends the value, so quotes are needed.
    // Deciding on the quotes before the change would lose it.
    QTest::newRow("line break at the end quoted as a blank") << QByteArray("[S]\n") << "S"
                                                             << "k"
                                                             << "a\n"
                                                             << QByteArray("[S]\nk=\"a \"\n") << "a ";
    // The file is plain ASCII beforehand; the new value goes in as UTF-8, two bytes for the e with
    // its dots and three for the euro sign.
    QTest::newRow("non-ASCII value") << QByteArray("[S]\n") << "S"
                                     << "k" << QStringLiteral(u"C:\\Users\\Zo\u00EB\\\u20AC\\")
                                     << QByteArray("[S]\nk=C:\\Users\\Zo\xC3\xAB\\\xE2\x82\xAC\\\n")
                                     << QStringLiteral(u"C:\\Users\\Zo\u00EB\\\u20AC\\");
}

// The same value is checked three times: in the object while the file is still old, in the bytes
// after saving, and through a second object that knows only the file.
void tst_IniFile::write()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QByteArray, after);
    QFETCH(QString, readBack);

    const QString path = WriteIni(before);
    TIniFile ini(path);
    ini.WriteString(section, key, value);
    QCOMPARE(FileBytes(path), before); // nothing reaches the disk before UpdateFile
    // A read sees the value just set, already in the form it will have after saving: line breaks
    // are blanks here as well.
    QCOMPARE(ini.ReadString(section, key, QStringLiteral("<default>")), readBack);

    QString error = QStringLiteral("untouched");
    QVERIFY(ini.UpdateFile(&error));
    // A successful save leaves the error text as it was, so a caller has to go by the returned
    // bool and not by whether the text is empty.
    QCOMPARE(error, QStringLiteral("untouched"));
    QCOMPARE(FileBytes(path), after);
    QCOMPARE(TIniFile(path).ReadString(section, key, QStringLiteral("<default>")), readBack);
}

// Setting values does not create the file; saving does. The keys then stand in the order in which
// they were first written, with booleans as 1 and 0.
void tst_IniFile::newFileIsCreated()
{
    const QString path = fDir->filePath(QStringLiteral("options.ini"));
    const QString options = QStringLiteral("Options");
    TIniFile ini(path);
    ini.WriteBool(options, QStringLiteral("isSaveGameDetect"), true);
    ini.WriteString(options, QStringLiteral("SaveGameDir"), QStringLiteral("C:\\Saves\\"));
    ini.WriteInteger(options, QStringLiteral("Count"), -5);
    ini.WriteBool(options, QStringLiteral("isNoConfirm"), false);
    QVERIFY(!QFile::exists(path));
    QVERIFY(ini.UpdateFile());

    const QByteArray nl = Nl();
    QCOMPARE(FileBytes(path), "[Options]" + nl + "isSaveGameDetect=1" + nl + "SaveGameDir=C:\\Saves\\" + nl +
                                  "Count=-5" + nl + "isNoConfirm=0" + nl);

    // The same object can write again; the second write replaces the first.
    ini.WriteBool(options, QStringLiteral("isNoConfirm"), true);
    QVERIFY(ini.UpdateFile());
    const TIniFile reread(path);
    QCOMPARE(reread.ReadBool(options, QStringLiteral("isNoConfirm"), false), true);
    QCOMPARE(reread.ReadBool(options, QStringLiteral("isSaveGameDetect"), false), true);
    // Count was set before the first save and not touched since, so the second save must write the
    // whole content and not just the latest change.
    QCOMPARE(reread.ReadInteger(options, QStringLiteral("Count"), 0), -5);
}

void tst_IniFile::successfulWriteLeavesNoTemporaryFile()
{
    const QString path = WriteIni("[Options]\nisUsingTrash=1\n");
    TIniFile ini(path);
    ini.WriteBool(QStringLiteral("Options"), QStringLiteral("isUsingTrash"), false);
    QVERIFY(ini.UpdateFile());
    // Hidden entries are listed too, since a temporary file may have a name that begins with a
    // dot.
    QCOMPARE(QDir(fDir->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("options.ini")});
}

// ---------------------------------------------------------------- encodings

namespace {

// Writes the mark and then each 16-bit unit as two bytes: the euro sign, 20AC, becomes AC 20 in
// little-endian order and 20 AC in big-endian. Units are copied without a look at pairs, so the
// rows with a lone surrogate get it into the file unchanged.
QByteArray Utf16WithBom(const QString &text, bool bigEndian)
{
    QByteArray bytes = bigEndian ? QByteArray("\xFE\xFF") : QByteArray("\xFF\xFE");
    for (QChar c : text) {
        const char high = char(c.unicode() >> 8);
        const char low = char(c.unicode() & 0xFF);
        bytes.append(bigEndian ? high : low);
        bytes.append(bigEndian ? low : high);
    }
    return bytes;
}

} // namespace

// The encoding is found from the bytes: a mark at the start decides, otherwise the file is UTF-8
// if the whole of it is valid, and Windows-1252 if not.
void tst_IniFile::encodings_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("name"); // the value of [S] Name

    const QString cafe = QStringLiteral(u"Caf\u00E9 \u20AC");
    const QString lines = QStringLiteral(u"[S]\r\nName=") + cafe + QStringLiteral(u"\r\n");

    QTest::newRow("UTF-8") << QByteArray("[S]\r\nName=Caf\xC3\xA9 \xE2\x82\xAC\r\n") << cafe;
    QTest::newRow("UTF-8 with BOM") << QByteArray("\xEF\xBB\xBF[S]\r\nName=Caf\xC3\xA9 \xE2\x82\xAC\r\n") << cafe;
    QTest::newRow("UTF-16LE with BOM") << Utf16WithBom(lines, false) << cafe;
    QTest::newRow("UTF-16BE with BOM") << Utf16WithBom(lines, true) << cafe;
    // The byte E9 would begin a three-byte sequence in UTF-8, but a blank follows it, so the file
    // is read as Windows-1252, where 80 is the euro sign.
    QTest::newRow("Windows-1252") << QByteArray("[S]\r\nName=Caf\xE9 \x80\r\n") << cafe;
    QTest::newRow("Windows-1252 punctuation") << QByteArray("[S]\r\nName=\x93q\x94 \x85 \x9F \x8A\r\n")
                                              << QStringLiteral(u"\u201Cq\u201D \u2026 \u0178 \u0160");
    // Windows-1252 gives 81 no character. It is kept as U+0081, so the byte is not lost or swapped
    // for a replacement sign.
    QTest::newRow("byte Windows-1252 leaves undefined")
        << QByteArray("[S]\r\nName=a\x81z\r\n") << QStringLiteral(u"a\u0081z");
    QTest::newRow("Latin-1 upper half") << QByteArray("[S]\r\nName=\xC0\xFF\r\n") << QStringLiteral(u"\u00C0\u00FF");
    // C3 asks for a second byte and the file ends there. That alone makes it invalid UTF-8, and
    // the byte is read as one Windows-1252 letter.
    QTest::newRow("UTF-8 cut short at the end") << QByteArray("[S]\r\nName=ab\xC3") << QStringLiteral(u"ab\u00C3");
    // C3 A9 by itself would be one letter in UTF-8. The stray E9 behind it sends the whole file to
    // Windows-1252, so the pair is read as two characters: encodings are not mixed within a file.
    QTest::newRow("one bad byte spoils UTF-8")
        << QByteArray("[S]\r\nName=\xC3\xA9\xE9\r\n") << QStringLiteral(u"\u00C3\u00A9\u00E9");
}

void tst_IniFile::encodings()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, name);

    const QString path = WriteIni(bytes);
    TIniFile ini(path);
    QCOMPARE(ini.ReadString(QStringLiteral("S"), QStringLiteral("Name"), QString()), name);

    // Adding a key makes the save rewrite the file, so the old value has to survive the change of
    // encoding next to the new one.
    ini.WriteString(QStringLiteral("S"), QStringLiteral("Added"), QStringLiteral(u"\u00E9"));
    QVERIFY(ini.UpdateFile());
    // Written back as UTF-8 without BOM; the line break style of the file stays.
    QCOMPARE(FileBytes(path), "[S]\r\nName=" + name.toUtf8() + "\r\nAdded=\xC3\xA9\r\n");
    const TIniFile reread(path);
    QCOMPARE(reread.ReadString(QStringLiteral("S"), QStringLiteral("Name"), QString()), name);
    QCOMPARE(reread.ReadString(QStringLiteral("S"), QStringLiteral("Added"), QString()), QStringLiteral(u"\u00E9"));
}

// A session reads its settings, changes one and writes them all; the next session
// reads exactly what this one wrote, whatever marks and units the file began with.
void tst_IniFile::nextSessionReadsWhatWasWritten_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("folder"); // SaveGameDir as the first session reads it

    // isNoConfirm is 0 here and absent from some other rows. The test reads it with false as the
    // default, so both kinds begin alike.
    const QByteArray options("[Options]\nisNoConfirm=0\nSaveGameDir=/home/u/saves\n");
    const QByteArray mark("\xEF\xBB\xBF");
    QTest::newRow("no mark") << options << "/home/u/saves";
    QTest::newRow("one UTF-8 mark") << mark + options << "/home/u/saves";
    // Marks in a row at the start are all dropped. One left over would stand before the bracket of
    // [Options], and the line would no longer be the header of that section.
    QTest::newRow("two UTF-8 marks") << mark + mark + options << "/home/u/saves";
    QTest::newRow("three UTF-8 marks") << mark + mark + mark + options << "/home/u/saves";
    // Utf16WithBom puts its own mark first, so the text proper begins with a second one, as after
    // converting a marked UTF-8 file.
    QTest::newRow("UTF-16 mark, then a UTF-8 one")
        << Utf16WithBom(QString(QChar::ByteOrderMark) + QString::fromUtf8(options), false) << "/home/u/saves";
    // Behind the start of the file the same character is ordinary text and belongs to the value.
    // The literal is split after BF because the b would otherwise be read as one more hex digit.
    QTest::newRow("a mark inside a value stays") << QByteArray("[Options]\nSaveGameDir=/a\xEF\xBB\xBF"
                                                               "b\n")
                                                 << QStringLiteral(u"/a\uFEFFb");
    // D800 is the first half of a pair and x cannot be its second. UTF-8 has no form for such a
    // unit, but a Windows file name may hold one.
    const QString lone = QStringLiteral("C:\\Saves\\") + QChar(0xD800) + QStringLiteral("x");
    QTest::newRow("lone surrogate, UTF-16LE")
        << Utf16WithBom(QStringLiteral("[Options]\r\nSaveGameDir=") + lone + QStringLiteral("\r\n"), false) << lone;
    QTest::newRow("lone low surrogate, UTF-16BE")
        << Utf16WithBom(QStringLiteral("[Options]\r\nSaveGameDir=a") + QChar(0xDC00) + QStringLiteral("\r\n"), true)
        << QStringLiteral("a") + QChar(0xDC00);
}

// The first session changes isNoConfirm and writes the folder back as read; the later ones must
// find both and write the folder once more.
void tst_IniFile::nextSessionReadsWhatWasWritten()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, folder);
    const QString path = WriteIni(bytes);
    const QString section = QStringLiteral("Options");
    {
        TIniFile ini(path);
        QCOMPARE(ini.ReadString(section, QStringLiteral("SaveGameDir"), QStringLiteral("default")), folder);
        QCOMPARE(ini.ReadBool(section, QStringLiteral("isNoConfirm"), false), false);
        ini.WriteString(section, QStringLiteral("SaveGameDir"), folder);
        ini.WriteBool(section, QStringLiteral("isNoConfirm"), true);
        QVERIFY(ini.UpdateFile());
    }
    // Two more rounds are needed: the second session reads what the first wrote from foreign
    // bytes, and the third reads what was written from the program's own output. A mark or quote
    // added by each save would show there.
    for (int session = 2; session <= 3; ++session) {
        TIniFile ini(path);
        QCOMPARE(ini.ReadString(section, QStringLiteral("SaveGameDir"), QStringLiteral("default")), folder);
        QCOMPARE(ini.ReadBool(section, QStringLiteral("isNoConfirm"), false), true);
        ini.WriteString(section, QStringLiteral("SaveGameDir"), folder);
        QVERIFY(ini.UpdateFile());
    }
    // Written as UTF-8 unless a value holds what UTF-8 cannot.
    const QByteArray written = FileBytes(path);
    // FF FE is the mark of little-endian UTF-16, and it is expected exactly when the folder holds
    // one of the two lone surrogates. The big-endian row is therefore written back in
    // little-endian order.
    QCOMPARE(written.startsWith("\xFF\xFE"), folder.contains(QChar(0xD800)) || folder.contains(QChar(0xDC00)));
    QVERIFY(!written.startsWith("\xEF\xBB\xBF"));
}

// ---------------------------------------------------------------- failed writes

void tst_IniFile::failedWrite_data()
{
    QTest::addColumn<QString>("relativePath");
    QTest::addColumn<bool>("becomesDirectory"); // a file when the object is made, a folder when it writes

    QTest::newRow("path is a directory") << "options.ini" << false;
    QTest::newRow("path became a directory") << "options.ini" << true;
    QTest::newRow("folder missing") << "missing/options.ini" << false;
    QTest::newRow("folder is a file") << "afile/options.ini" << false;
}

// Whatever stands in the way, UpdateFile has to return false, name the path, and leave the folder
// with the entries it had before.
void tst_IniFile::failedWrite()
{
    QFETCH(QString, relativePath);
    QFETCH(bool, becomesDirectory);

    QDir dir(fDir->path());
    // Opening for writing creates the empty file, and the temporary QFile closes it at the end of
    // the statement.
    QVERIFY(QFile(dir.filePath(QStringLiteral("afile"))).open(QIODevice::WriteOnly));
    const QString path = dir.filePath(relativePath);
    const bool pathIsFolder = relativePath == QLatin1String("options.ini");
    // A folder inside the one named options.ini lets the test see at the end that the obstacle was
    // kept with its content, and not removed to make room.
    const QString inside = dir.filePath(QStringLiteral("options.ini/inside"));
    if (becomesDirectory)
        WriteIni("[Options]\n");
    else if (pathIsFolder)
        QVERIFY(dir.mkpath(inside));

    TIniFile ini(path);
    if (becomesDirectory) {
        // The object was made while options.ini was still a file. The path turns into a folder
        // only now, so the obstacle has to be noticed when saving.
        QVERIFY(QFile::remove(path));
        QVERIFY(dir.mkpath(inside));
    }
    ini.WriteBool(QStringLiteral("Options"), QStringLiteral("isUsingTrash"), true);

    QString error;
    QVERIFY(!ini.UpdateFile(&error));
    QCOMPARE(error, QStringLiteral("Unable to write to ") + Native(path));
    QVERIFY(!ini.UpdateFile()); // without a place for the error text it still fails cleanly

    // Nothing was replaced and no temporary file was left behind.
    QStringList expected{QStringLiteral("afile")};
    if (pathIsFolder) {
        expected << QStringLiteral("options.ini");
        QVERIFY(QFileInfo(inside).isDir());
    }
    // Sorting by name puts afile before options.ini, the order in which the expected list is
    // built.
    QCOMPARE(dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name), expected);
    // One row uses afile as if it were a folder; it must still be there, and empty.
    QCOMPARE(FileBytes(dir.filePath(QStringLiteral("afile"))), QByteArray());
}

void tst_IniFile::failedWriteInReadOnlyFolder()
{
#ifndef Q_OS_UNIX
    QSKIP("Folder permissions that forbid writing are tested on Unix only");
#else
    // Permissions do not hold root back, so saving would succeed and the test would fail for no
    // fault of the class.
    if (geteuid() == 0)
        QSKIP("Running as root, which may write into a read-only folder; run as an ordinary user to test this");

    const QByteArray before = "; mine\n[Options]\nisUsingTrash=0\n";
    const QString path = WriteIni(before);
    QFile folder(fDir->path());
    const QFileDevice::Permissions permissions = folder.permissions();
    // Reading and entering stay allowed, but no entry can be added, removed or renamed. The file
    // itself may still be written to, so a save that wrote over it in place would succeed; the
    // failure expected below rules that out.
    QVERIFY(folder.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    // A failed QVERIFY returns early, and the guard runs then too. Without write permission back
    // on the folder, QTemporaryDir could not delete the file in it.
    const auto restore = qScopeGuard([&] { folder.setPermissions(permissions); });

    TIniFile ini(path);
    ini.WriteBool(QStringLiteral("Options"), QStringLiteral("isUsingTrash"), true);
    QString error;
    QVERIFY(!ini.UpdateFile(&error));
    QCOMPARE(error, QStringLiteral("Unable to write to ") + Native(path));
    QCOMPARE(FileBytes(path), before);
    QCOMPARE(QDir(fDir->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("options.ini")});
#endif
}

void tst_IniFile::unreadableFileIsNotOverwritten()
{
#ifndef Q_OS_UNIX
    QSKIP("File permissions that forbid reading are tested on Unix only");
#else
    if (geteuid() == 0)
        QSKIP("Running as root, which may read any file; run as an ordinary user to test this");

    // A file that exists but cannot be read must not be replaced by the few keys written to it.
    const QByteArray before = "[Options]\nisUsingTrash=0\n[Other]\nkeep=1\n";
    const QString path = WriteIni(before);
    QFile file(path);
    // Reading is forbidden just while the object is made, which is when it takes in the file.
    QVERIFY(file.setPermissions(QFileDevice::WriteOwner));
    TIniFile ini(path);
    // Now the file could be read and replaced without trouble. The refusal below must therefore
    // rest on the object remembering that its first read failed.
    QVERIFY(file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner));

    // The file says 0, yet the default true comes back: nothing was read, and the file is not
    // tried again now that it could be.
    QCOMPARE(ini.ReadBool(QStringLiteral("Options"), QStringLiteral("isUsingTrash"), true), true);
    ini.WriteBool(QStringLiteral("Options"), QStringLiteral("isUsingTrash"), true);
    QString error;
    QVERIFY(!ini.UpdateFile(&error));
    QCOMPARE(error, QStringLiteral("Unable to write to ") + Native(path));
    // The section [Other] shows what is at stake: the object knows nothing of it, so a save would
    // have dropped it.
    QCOMPARE(FileBytes(path), before);
#endif
}

// The class is declared in a .cpp file, so moc's output for Q_OBJECT has to be included below it,
// or the program would not link.
QTEST_MAIN(tst_IniFile)
#include "tst_IniFile.moc"

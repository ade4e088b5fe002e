// The programs run from the command line, as a script, a timer or a game launcher runs
// them: real processes with no display, in a throwaway home, on real folders.

#include "cli/CliArguments.h"
#include "cli/CommandBackup.h"
#include "core/EditionProfile.h"
#include "core/platform/AppContext.h"
#include "core/UnitSaveName.h"
#include "core/UnitSaveScan.h"
#include "core/UnitScreenshots.h"
#include "core/platform/WindowsCommandLine.h"

#include "tests/support/ArchiveTools.h"
#include "tests/support/FileTools.h"
#include "tests/support/TempHome.h"
#include "tests/support/TrashTools.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTest>
#include <QTimeZone>

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>

#include <shellapi.h>
#else
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// The programs' file names, ".exe" and all on Windows.
QString ProgramFileName(int edition)
{
    // The build passes the full path of each program in a macro; keeping just the last part gives
    // the name to expect in the temp home's program folder, on whichever system the suite runs.
    return QFileInfo(edition == 1 ? QStringLiteral(CORVANE_PROGRAM1) : QStringLiteral(CORVANE_PROGRAM2)).fileName();
}

// What a run of the program gave.
struct TRun
{
    // Stays false when the program did not start or had to be killed at the time limit, so a test
    // that checks it first tells a hang from a wrong exit code.
    bool Ended = false;
    // From tst_CommandLine::Run, -1 means the program gave no exit code of its own: it did not
    // start, it crashed or a signal ended it.
    int ExitCode = -1;
    QByteArray Out;
    QByteArray Err;

    // Empty parts are dropped, so the newline at the end of the output adds no line of its own:
    // one printed path gives a list of one. A blank line in the output is therefore not seen by
    // tests that count lines; those that care compare Out itself.
    QStringList OutLines() const { return QString::fromUtf8(Out).split(u'\n', Qt::SkipEmptyParts); }
    QStringList ErrLines() const { return QString::fromUtf8(Err).split(u'\n', Qt::SkipEmptyParts); }
    QString Said() const { return QString::fromUtf8(Err); }
};

// Bytes that do not compress, the same for the same name and size.
QByteArray Noise(const QString &name, qsizetype size)
{
    // Seeded by the name alone, so a test can call this again later and get the bytes it wrote
    // before, and two names give different data. The size is no part of the seed: a shorter call
    // with the same name gives the beginning of the longer one.
    QRandomGenerator random(qHash(name));
    QByteArray data(size, Qt::Uninitialized);
    for (char &c : data)
        c = char(random.generate());
    return data;
}

// Writes a whole file, making its folder first, and gives the path, or an empty string when
// opening, writing or dating it failed. Without a valid modification time the file keeps the time
// of writing. An existing file of that name is replaced.
QString WriteFile(const QString &folder, const QString &name, const QByteArray &data,
                  const QDateTime &modified = QDateTime())
{
    QDir().mkpath(folder);
    const QString path = folder + u'/' + name;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(data) != data.size())
        return QString();
    // Written out before it is dated, or the close would date it now.
    if (!file.flush() || (modified.isValid() && !file.setFileTime(modified, QFileDevice::FileModificationTime)))
        return QString();
    return path;
}

// Lower-case hex, the form in which the digests read by ArchiveDigests are compared with these.
QByteArray Sha256(const QByteArray &data)
{
    return QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex();
}

// Every file of the folder with its bytes (folders as "<folder>"), to tell that nothing changed.
QMap<QString, QByteArray> Snapshot(const QString &folder)
{
    // Names and bytes are compared, modification times are not: a file rewritten with the same
    // content looks unchanged here. A test that cares about the time has to check it itself. A
    // folder goes in as a marker, so its own content is not recorded.
    QMap<QString, QByteArray> files;
    for (const QString &name : FolderEntries(folder)) {
        const QFileInfo info(folder + u'/' + name);
        files.insert(name, info.isDir() ? QByteArray("<folder>") : FileContents(info.filePath()));
    }
    return files;
}

// The archive's entries as Python's zipfile reads them: name and SHA-256 of the data.
QMap<QString, QByteArray> ArchiveDigests(const QString &archive, QString *error)
{
    // An archive that cannot be read gives an empty map, with the reason in error. The map holds
    // one value per name, so an entry stored twice shows up once; a test that must notice doubled
    // entries counts the list of ReadPythonZip instead.
    QList<TPythonZipInfo> entries;
    QMap<QString, QByteArray> digests;
    if (ReadPythonZip(archive, &entries, error))
        for (const TPythonZipInfo &entry : std::as_const(entries))
            digests.insert(entry.Name, entry.Sha256);
    return digests;
}

// A summer and a winter time of central Europe, where the offset differs.
const char CentralEurope[] = "CET-1CEST,M3.5.0,M10.5.0/3";
// With TZ set to the rule above, which is one hour ahead of UTC in winter and two in summer, this
// 09:00 UTC reads 2024-01-15T10:00:00+01:00 and the summer 10:30:45 UTC reads
// 2024-07-01T12:30:45+02:00. The expected lists below spell out those local times.
const QDateTime Winter(QDate(2024, 1, 15), QTime(9, 0, 0), Qt::UTC);
const QDateTime Summer(QDate(2024, 7, 1), QTime(10, 30, 45), Qt::UTC);

// Checks the shape of the name, not the date: a month 13 would match. Without the Unicode option
// \d takes ASCII digits alone. The anchors refuse a prefix or a further ending.
const QRegularExpression ArchiveName2(QStringLiteral("^Corvane2Save_\\d{4}-\\d\\d-\\d\\d_\\d\\d-\\d\\d-\\d\\d\\.zip$"));

// A stand-in game: notes its arguments (NUL-separated), says when it runs, and ends with
// GAME_EXIT; with GAME_TRAP set it ends on a signal after noting which one.
const char GameScript[] = "#!/bin/sh\n"
                          "printf '%s\\0' \"$@\" > \"$GAME_LOG\"\n"
                          "if [ -n \"$GAME_TRAP\" ]; then\n"
                          "  for s in TERM INT HUP; do trap \"echo $s > \\\"\\$GAME_LOG.signal\\\"; exit 5\" $s; done\n"
                          "fi\n"
                          "if [ -n \"$GAME_WAIT\" ]; then\n"
                          "  : > \"$GAME_LOG.ready\"\n"
                          "  while :; do sleep 0.05; done\n"
                          "fi\n"
                          "exit \"${GAME_EXIT:-0}\"\n";

// A stand-in notify-send that notes its arguments.
// Standard error goes nowhere while it lives.
class TQuietStandardError
{
public:
    // Points the descriptor of standard error at the null device and keeps a duplicate of the old
    // one, so output from C++ streams, stdio and Qt alike is silenced. The flush comes first: text
    // still buffered from before belongs on the real standard error.
    TQuietStandardError()
    {
        std::fflush(stderr);
#ifdef Q_OS_WIN
        fSaved = _dup(_fileno(stderr));
        const int null = _open("NUL", _O_WRONLY);
        _dup2(null, _fileno(stderr));
        _close(null);
#else
        // The duplicate keeps the real standard error open while the descriptor itself is
        // redirected; the destructor needs it to put things back.
        fSaved = dup(STDERR_FILENO);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDERR_FILENO);
        // The descriptor of standard error now refers to the null device by itself, so the extra
        // one is closed and does not leak.
        close(null);
#endif
    }
    // Flushes while the null device is still in place, so text buffered during the quiet time is
    // dropped there instead of appearing once standard error is back. Then the saved descriptor is
    // restored and closed.
    ~TQuietStandardError()
    {
        std::fflush(stderr);
#ifdef Q_OS_WIN
        _dup2(fSaved, _fileno(stderr));
        _close(fSaved);
#else
        dup2(fSaved, STDERR_FILENO);
        close(fSaved);
#endif
    }
    // A copy would hold the same saved descriptor, and the second destructor would restore from
    // and close a number that is already closed or belongs to something else by then.
    TQuietStandardError(const TQuietStandardError &) = delete;
    TQuietStandardError &operator=(const TQuietStandardError &) = delete;

private:
    int fSaved = -1;
};

// Writes one argument per line and starts the log anew at each call, so the log holds the last
// notice. The test splits it at line breaks and looks for a whole line, which works as long as the
// text it seeks has no line break in it.
const char NotifyScript[] = "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$NOTIFY_LOG\"\n";

// How a Windows program splits the arguments that follow its name on its command line,
// by the rules of CommandLineToArgvW and of the C runtime, to check the quoting on any
// system: blanks and tabs separate outside quotes; 2n backslashes and a quote are n
// backslashes and a quote that opens or closes; 2n+1 and a quote are n and a quote
// itself; backslashes before anything else are themselves.
QStringList SplitWindowsArguments(const QString &line)
{
    // Walks the line once. The outer loop takes one argument per turn, the inner one takes a run
    // of backslashes and then the character after it. For "a\\\"b" in quotes, the first quote
    // opens, a is taken, three backslashes and a quote give one backslash and a quote itself, b is
    // taken and the last quote closes: the argument is a\"b.
    const auto blank = [](QChar c) { return c == u' ' || c == u'\t'; };
    QStringList split;
    qsizetype i = 0;
    for (;;) {
        while (i < line.size() && blank(line[i]))
            ++i;
        // The way out of the loop: nothing but blanks was left. It stands after the blanks are
        // skipped, so blanks at the end of the line do not add an empty argument.
        if (i >= line.size())
            return split;
        QString argument;
        // Starts anew with each argument. A quote that is not closed makes the argument run to the
        // end of the line. An argument written as two quotes enters the loop below, adds no
        // character and is kept as an empty one.
        bool quoted = false;
        while (i < line.size() && (quoted || !blank(line[i]))) {
            // Backslashes are counted before they are added, since what they mean depends on the
            // character after them.
            qsizetype backslashes = 0;
            while (i < line.size() && line[i] == u'\\') {
                ++backslashes;
                ++i;
            }
            if (i < line.size() && line[i] == u'"') {
                // Half of them stay in either case: two backslashes and a quote give one
                // backslash, and so do three, where the odd one makes the quote a character of the
                // argument (3 / 2 = 1, 3 % 2 = 1).
                argument += QString(backslashes / 2, u'\\');
                if (backslashes % 2 == 1)
                    argument += u'"';
                else
                    quoted = !quoted;
                ++i;
                // Goes back to the loop condition, because the quote may just have closed: a blank
                // that follows then ends the argument, while a letter directly after the quote
                // still belongs to it.
                continue;
            }
            // No quote follows, so the backslashes are ordinary characters and none is dropped, as
            // in C:\Games\x.
            argument += QString(backslashes, u'\\');
            if (i < line.size() && (quoted || !blank(line[i])))
                argument += line[i++];
        }
        split << argument;
    }
}

// What a game is handed by a launcher: blanks, quotes, shell characters, backslashes
// (trailing ones too), our own options, an empty argument and letters of other scripts.
const QStringList GameArguments = {"-windowed",
                                   "a b",
                                   "it's \"quoted\"",
                                   "$HOME * %PATH% & | ^",
                                   "back\\slash",
                                   "C:\\My Games\\",
                                   "ends\\",
                                   "a\\\"b",
                                   "",
                                   "--",
                                   "--list",
                                   "élan – ✓",
                                   "Сохранения 東京"};
} // namespace

// Qt Test runs the slots one after another. A slot ending in _data fills the rows for the slot of
// the same name, and init and cleanup run around each row, so rows share no files. A typical test
// installs a program into the temp home, builds a save folder, runs the program through Run and
// then compares exit code, output and folders.
class tst_CommandLine : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void argumentsRefused_data();
    void argumentsRefused();
    void helpAndVersion_data();
    void helpAndVersion();
    void startsWithoutDisplay();

    void listShowsWhatTheWindowShows_data();
    void listShowsWhatTheWindowShows();
    void listOfAnotherFolder();

    void backupArchivesEverySave_data();
    void backupArchivesEverySave();
    void removalThatFailsKeepsTheSaves_data();
    void removalThatFailsKeepsTheSaves();
    void backupsOfOneSecondKeepApart();
    void progressOnATerminalOnly();
    void backupFaultsLoseNothing_data();
    void backupFaultsLoseNothing();
    void keepArchivesTouchesOnlyOurArchives_data();
    void keepArchivesTouchesOnlyOurArchives();
    void ifChangedBacksUpOnlyWhatChanged_data();
    void ifChangedBacksUpOnlyWhatChanged();
    void aYearOfDailyRuns();

    void restoreEachStatus_data();
    void restoreEachStatus();
    void restoreBadInputTouchesNothing_data();
    void restoreBadInputTouchesNothing();

    void backupAfterGame_data();
    void backupAfterGame();
    void signalsReachTheGame_data();
    void signalsReachTheGame();
    void failedBackupAfterGameIsNotified_data();
    void failedBackupAfterGameIsNotified();
    void backupAfterGameWithoutSavingMakesNoArchive();

    void settingsAreOnlyRead();

    void gameThatDoesNotStart_data();
    void gameThatDoesNotStart();
    void windowsQuoting_data();
    void windowsQuoting();
    void otherScriptsInPaths();
    void identicalFilesNeedNoTrash();
    void consoleCompanion_data();
    void consoleCompanion();
    void steamLaunchOptions();

private:
    // The program of that edition in the temp home's bin folder, so options.ini beside it is its own.
    QString Install(int edition);
    QProcessEnvironment Environment() const;
    // Starts the program and waits for its end, at most two minutes. whileRunning is called once,
    // after the start and before the wait, with the live process; nativeArguments has an effect on
    // Windows alone. The program sees an empty standard input, and its output goes into pipes, not
    // to a terminal.
    TRun Run(const QString &program, const QStringList &arguments, const QProcessEnvironment &environment,
             const std::function<void(QProcess &)> &whileRunning = {}, const QString &nativeArguments = QString());
    TRun Run(const QString &program, const QStringList &arguments) { return Run(program, arguments, Environment()); }
    // Savegames of the second game with screenshots, in the detected save folder; their bytes by name.
    QMap<QString, QByteArray> MakeSaves2(const QString &folder);
    // Puts the shell script GameScript under that name into a folder with a blank in its name,
    // executable for the owner, and gives its path.
    QString MakeGame(const QString &name);
    // Windows: the console companion of edition 2 beside its program in the temp home's bin folder.
    QString InstallConsole();
    // Windows: the stand-in game (tests/support/StandInGame.cpp) at that path below the home.
    QString InstallStandInGame(const QString &path);

    // Made in init and dropped in cleanup, so it exists while a test body runs but not in the
    // _data slots, which Qt Test calls before init.
    std::unique_ptr<TTempHome> fHome;
};

void tst_CommandLine::init()
{
    // A home per data row: what one row writes, trashes or locks is not there for the next.
    fHome = std::make_unique<TTempHome>();
}

void tst_CommandLine::cleanup()
{
    // Qt Test calls cleanup after a failed check too, so the home is let go of even when the test
    // body returned early.
    fHome.reset();
}

QString tst_CommandLine::Install(int edition)
{
    const QString built = edition == 1 ? QStringLiteral(CORVANE_PROGRAM1) : QStringLiteral(CORVANE_PROGRAM2);
    // The built file name is kept, since the tests expect it both in messages and in the listing
    // of the program folder.
    const QString program = fHome->ProgramDir() + u'/' + QFileInfo(built).fileName();
    // A second name where the file system allows, a copy elsewhere.
    std::error_code failure;
    // The overload with an error code reports a failure instead of throwing, which leads to the
    // copy below, for example when the temp folder is on another file system. With a link, the
    // installed program and the built one are the same file: changing its bytes or permissions in
    // a test would change the build's own program, so tests alter the folder around it instead.
    std::filesystem::create_hard_link(built.toStdString(), program.toStdString(), failure);
    if (failure && !QFile::copy(built, program))
        return QString();
    // An empty path, returned above, means that neither link nor copy worked; a run with it then
    // does not start and leaves Ended false.
    return program;
}

QProcessEnvironment tst_CommandLine::Environment() const
{
    // A fresh copy of the environment at each call, so what a test inserts does not reach other
    // runs.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Without these the child finds no X11 or Wayland display and no session bus, whatever desktop
    // the suite is started from. A test that needs one of them puts it back itself, as
    // startsWithoutDisplay and failedBackupAfterGameIsNotified do.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "DBUS_SESSION_BUS_ADDRESS",
                             "XDG_RUNTIME_DIR", "CORVANE_DIALOG_LOG"})
        environment.remove(QString::fromLatin1(name));
    // A plain UTF-8 locale, as the tests compare messages word for word and use file names with
    // letters outside ASCII.
    environment.insert("LANG", "C.UTF-8");
#ifdef Q_OS_WIN
    // The copy in the temp home finds its DLLs where the build put them.
    environment.insert("PATH", QDir::toNativeSeparators(QFileInfo(QStringLiteral(CORVANE_PROGRAM2)).absolutePath()) +
                                   u';' + environment.value("PATH"));
#endif
    return environment;
}

TRun tst_CommandLine::Run(const QString &program, const QStringList &arguments, const QProcessEnvironment &environment,
                          const std::function<void(QProcess &)> &whileRunning, const QString &nativeArguments)
{
    TRun run;
    QProcess process;
    process.setProcessEnvironment(environment);
#ifdef Q_OS_WIN
    // The command line as a launcher writes it, quoted by its own hand.
    if (!nativeArguments.isEmpty())
        process.setNativeArguments(nativeArguments);
#else
    Q_UNUSED(nativeArguments);
#endif
    process.start(program, arguments);
    // A program that cannot be started gives the defaults of TRun: not ended, exit code -1, no
    // output.
    if (!process.waitForStarted(30000))
        return run;
    // Closes the program's standard input, so a read there meets the end of the file at once
    // instead of waiting until the time limit.
    process.closeWriteChannel();
    if (whileRunning)
        whileRunning(process);
    // While it waits, QProcess also empties the output pipes into its buffers, so a program that
    // prints much is not blocked by a full pipe.
    run.Ended = process.waitForFinished(120000);
    if (!run.Ended) {
        // Waits once more after the kill: the process must be gone before its QProcess is
        // destroyed and before the temp home is removed under it.
        process.kill();
        process.waitForFinished();
    }
    // After a crash or a signal exitCode() has no meaning, so -1 stands for it. A game ended by a
    // signal is another matter: there the program under test still ends normally and passes on a
    // code of its own, 143 for SIGTERM.
    run.ExitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.Out = process.readAllStandardOutput();
    run.Err = process.readAllStandardError();
#ifdef Q_OS_WIN
    // The console's text mode ends lines with CRLF on Windows; the tests read lines.
    run.Out.replace("\r\n", "\n");
    run.Err.replace("\r\n", "\n");
#endif
    return run;
}

// Writes seven files, four savegames and three screenshots, 444,000 bytes that do not compress.
// AutoSave_0012 has no screenshot and its name is the beginning of AutoSave_00123, so matching
// screenshots by a mere prefix would give it the wrong one. A screenshot is named like its
// savegame or with _640x360 after it; two names carry letters outside ASCII.
QMap<QString, QByteArray> tst_CommandLine::MakeSaves2(const QString &folder)
{
    QMap<QString, QByteArray> files;
    const auto add = [&](const QString &name, qsizetype size, const QDateTime &modified) {
        // The map is what later checks compare against; its keys come out sorted, which is why
        // files.keys() can be compared directly with a folder listing.
        files.insert(name, Noise(name, size));
        WriteFile(folder, name, files.value(name), modified);
    };
    add("Save_0001.sav", 120'000, Winter);
    add("Save_0001.bmp", 9'000, Winter);
    add("AutoSave_0012.sav", 110'000, Summer);
    add("AutoSave_00123.sav", 100'000, Summer.addDays(1));
    add("AutoSave_00123_640x360.bmp", 7'000, Summer.addDays(1));
    add("QuickSave 7 – élan.sav", 90'000, Winter.addDays(3));
    add("QuickSave 7 – élan_640x360.bmp", 8'000, Winter.addDays(3));
    return files;
}

QString tst_CommandLine::MakeGame(const QString &name)
{
    // The script needs GAME_LOG for its notes. With GAME_WAIT it makes GAME_LOG.ready and then
    // loops until a signal comes. The traps of GAME_TRAP are set before that file appears, so a
    // test that waits for the file knows a signal will find them.
    const QString path = WriteFile(fHome->Path() + QStringLiteral("/my games"), name, GameScript);
    // A file written by QFile has no execute permission, and without it the program could not
    // start the script.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

QString tst_CommandLine::InstallConsole()
{
#ifdef Q_OS_WIN
    // Same base name as the window program, other ending, in the same folder. QFile::copy does not
    // overwrite, so a second call for the same home gives an empty path, as does a system other
    // than Windows.
    const QString program = fHome->ProgramDir() + "/Corvane2_Save_Cleanup.com";
    return QFile::copy(QStringLiteral(CORVANE_CONSOLE2), program) ? program : QString();
#else
    return QString();
#endif
}

QString tst_CommandLine::InstallStandInGame(const QString &path)
{
#ifdef Q_OS_WIN
    // The path may name folders that do not exist yet; they are made below the home before the
    // copy.
    const QString game = fHome->Path() + u'/' + path;
    QDir().mkpath(QFileInfo(game).path());
    return QFile::copy(QStringLiteral(CORVANE_STAND_IN_GAME), game) ? game : QString();
#else
    Q_UNUSED(path);
    return QString();
#endif
}

void tst_CommandLine::argumentsRefused_data()
{
    // Each row is a command line to be refused before any work is done. The reason must name what
    // is wrong: for options that do not go together it is the one that does not fit, for a bad
    // value the value in quotes, for a missing command one that could have been given.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("named"); // what the one-line reason must name

    QTest::newRow("unknown option") << QStringList{"--list", "--colour"} << "colour";
    QTest::newRow("no command") << QStringList{"--folder", "/tmp"} << "--list";
    QTest::newRow("two commands") << QStringList{"--list", "--backup"} << "--backup";
    QTest::newRow("json with backup") << QStringList{"--backup", "--json"} << "--json";
    QTest::newRow("keep and remove") << QStringList{"--backup", "--keep", "--remove"} << "--remove";
    QTest::newRow("remove after a game") << QStringList{"--backup-after", "--remove", "--", "true"} << "--remove";
    QTest::newRow("no archive count") << QStringList{"--backup", "--keep-archives"} << "keep-archives";
    QTest::newRow("archive count zero") << QStringList{"--backup", "--keep-archives", "0"} << "'0'";
    QTest::newRow("archive count text") << QStringList{"--backup", "--keep-archives", "ten"} << "'ten'";
    QTest::newRow("if-changed with list") << QStringList{"--list", "--if-changed"} << "--if-changed";
    QTest::newRow("if-changed with restore") << QStringList{"--restore", "a.zip", "--if-changed"} << "--if-changed";
    // What goes after each backup leaves nothing to compare the next with.
    QTest::newRow("if-changed and remove") << QStringList{"--backup", "--if-changed", "--remove"} << "--remove";
    QTest::newRow("restore without archive") << QStringList{"--restore"} << "restore";
    QTest::newRow("replace-newer with list") << QStringList{"--list", "--replace-newer"} << "--replace-newer";
    QTest::newRow("dry-run with backup") << QStringList{"--backup", "--dry-run"} << "--dry-run";
    QTest::newRow("to given twice") << QStringList{"--backup", "--to", "/tmp", "--to", "/var/tmp"} << "--to";
    QTest::newRow("stray argument") << QStringList{"--list", "saves"} << "saves";
    // A command after -- belongs to --backup-after alone, and there the -- may not be left out:
    // the rows here and below cover the command without the option, the option without --, and --
    // with nothing behind it.
    QTest::newRow("command without backup-after") << QStringList{"--backup", "--", "true"} << "--";
    QTest::newRow("backup-after without command") << QStringList{"--backup-after", "true"} << "true";
    QTest::newRow("backup-after with nothing after --") << QStringList{"--backup-after", "--"} << "--";
}

void tst_CommandLine::argumentsRefused()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, named);
    const QString program = Install(2);
    const QString saves = fHome->DetectedSaveDir(2);
    MakeSaves2(saves);
    // Real savegames are in place, so a refused --remove or --backup that did its work all the
    // same would show as a difference. The snapshots are taken after the program is installed, as
    // that changes the home too.
    const auto before = Snapshot(saves);
    const QStringList home = FolderEntries(fHome->Path());

    const TRun run = Run(program, arguments);
    QVERIFY(run.Ended);
    QCOMPARE(run.ExitCode, 2);
    QCOMPARE(run.Out, QByteArray());
    // One line, so a timer's log or a script gets the reason without a usage text around it. Exit
    // code 2 marks input that was refused; work that began and failed ends with 1.
    QCOMPARE(run.ErrLines().size(), 1);
    QVERIFY2(run.Said().startsWith("Corvane2_Save_Cleanup: ") && run.Said().contains(QDir::toNativeSeparators(named)),
             qPrintable(run.Said()));
    // Nothing touched: no archive, no game started, no settings written.
    QCOMPARE(Snapshot(saves), before);
    QCOMPARE(FolderEntries(fHome->Path()), home);
    // The program stands alone in its folder, so neither an options.ini nor a leftover of writing
    // one has appeared.
    QCOMPARE(FolderEntries(fHome->ProgramDir()), QStringList{ProgramFileName(2)});
}

void tst_CommandLine::helpAndVersion_data()
{
    QTest::addColumn<int>("edition");
    QTest::newRow("edition 1") << 1;
    QTest::newRow("edition 2") << 2;
}

void tst_CommandLine::helpAndVersion()
{
    QFETCH(int, edition);
    const QString program = Install(edition);
    const QString name = QFileInfo(program).completeBaseName(); // without ".exe"

    const TRun version = Run(program, {"--version"});
    QCOMPARE(version.ExitCode, 0);
    // The whole output is compared, name, blank, version and newline, so nothing may be added to
    // it: scripts can read the version from this line. Run has turned the line end of Windows into
    // a plain newline before.
    QCOMPARE(version.Out, (name + QStringLiteral(" " CORVANE_VERSION "\n")).toUtf8());
    QCOMPARE(version.Err, QByteArray());

    const TRun help = Run(program, {"--help"});
    QCOMPARE(help.ExitCode, 0);
    QCOMPARE(help.Err, QByteArray());
    const QString text = QString::fromUtf8(help.Out);
    QVERIFY(text.contains(QStringLiteral("Corvane %1").arg(edition)));
    // The help is searched for the options, not compared as a text, so its wording may change
    // freely. An option added to the program has to be added here by hand to be covered.
    for (const char *option :
         {"--list", "--json", "--folder", "--backup", "--to", "--keep", "--remove", "--keep-archives", "--if-changed",
          "--restore", "--replace-newer", "--dry-run", "--backup-after", "--help", "--version"})
        QVERIFY2(text.contains(QLatin1String(option)), option);
}

void tst_CommandLine::startsWithoutDisplay()
{
    // Over SSH: no display at all, even where the environment asks for X11, which the window would need.
    const QString program = Install(2);
    MakeSaves2(fHome->DetectedSaveDir(2));
    QProcessEnvironment environment = Environment();
    // Asks Qt for the X11 plugin while Environment has removed DISPLAY. A program that set up its
    // window system before reading its arguments would end here with an error, so exit code 0
    // shows that the list gets by without one.
    environment.insert("QT_QPA_PLATFORM", "xcb");
    const TRun run = Run(program, {"--list"}, environment);
    QVERIFY(run.Ended);
    QCOMPARE(run.ExitCode, 0);
    // Four savegames, four lines: the three screenshots get no lines of their own.
    QCOMPARE(run.OutLines().size(), 4);
    QCOMPARE(run.Err, QByteArray());
}

void tst_CommandLine::listShowsWhatTheWindowShows_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<bool>("json");
    QTest::newRow("edition 2, text") << 2 << false;
    QTest::newRow("edition 2, json") << 2 << true;
    QTest::newRow("edition 1, text") << 1 << false;
    QTest::newRow("edition 1, json") << 1 << true;
}

void tst_CommandLine::listShowsWhatTheWindowShows()
{
    QFETCH(int, edition);
    QFETCH(bool, json);
    const QString program = Install(edition);
    // The fields stand in the order of the text list, which differs between the games: file, size,
    // time, screenshot for the second, file, name, size, time for the first. The JSON check below
    // picks them by these positions, so a field that is moved must be moved there too.
    const QString folder = fHome->DetectedSaveDir(edition);
    // Per savegame: the fields that follow the file name, as the list must give them.
    QList<QStringList> expected;
    if (edition == 2) {
        MakeSaves2(folder);
        QDir(folder).mkdir("Folder.sav"); // a plain folder is no savegame
        WriteFile(folder, "notes.txt", "not a savegame");
        expected = {
            {"AutoSave_0012.sav", "110000", "2024-07-01T12:30:45+02:00", ""},
            {"AutoSave_00123.sav", "100000", "2024-07-02T12:30:45+02:00", "AutoSave_00123_640x360.bmp"},
            {"QuickSave 7 – élan.sav", "90000", "2024-01-18T10:00:00+01:00", "QuickSave 7 – élan_640x360.bmp"},
            {"Save_0001.sav", "120000", "2024-01-15T10:00:00+01:00", "Save_0001.bmp"},
        };
#ifndef Q_OS_WIN
        // A tab and a backslash, escaped in text. Windows allows neither in a file name.
        WriteFile(folder, "Odd\tname\\.sav", "x", Winter);
        // Index 2 puts it between the AutoSave and the QuickSave rows, where the list, ordered by
        // file name, has it. The whole list is compared in order, so a row added here has to go to
        // its sorted place.
        expected.insert(2, {"Odd\tname\\.sav", "1", "2024-01-15T10:00:00+01:00", ""});
#endif
    } else {
        // The name of a savegame is what follows the number and the first dash: of "0002 - After -
        // the storm" the part "After - the storm" stays, with its own dash. A file without a
        // number, like quicksave, is named by its base name.
        WriteFile(folder, "0001 - Before the bridge.TheCorvaneSave", Noise("1", 5000), Winter);
        WriteFile(folder, "0002 - After - the storm.TheCorvaneSave", Noise("2", 7000), Summer);
        WriteFile(folder, "quicksave.TheCorvaneSave", Noise("3", 3000), Summer.addSecs(1));
        WriteFile(folder, "0002 - After - the storm.bmp", "no screenshots in this game", Summer);
        expected = {
            {"0001 - Before the bridge.TheCorvaneSave", "Before the bridge", "5000", "2024-01-15T10:00:00+01:00"},
            {"0002 - After - the storm.TheCorvaneSave", "After - the storm", "7000", "2024-07-01T12:30:45+02:00"},
            {"quicksave.TheCorvaneSave", "quicksave", "3000", "2024-07-01T12:30:46+02:00"},
        };
    }
    // The window's own figures agree with what the fixture set.
    for (const TSaveEntry &entry : ScanSaveFolder(folder, edition == 2 ? "*.sav" : "*.TheCorvaneSave")) {
        // Finds the row by file name, so the order of the scan does not matter at this point. What
        // is checked is that the scan has nothing beyond the expected rows; that none is missing
        // shows later, when the program's output is compared as a whole.
        const auto row = std::find_if(expected.cbegin(), expected.cend(),
                                      [&](const QStringList &fields) { return fields[0] == entry.FileName; });
        QVERIFY2(row != expected.cend(), qPrintable(entry.FileName));
        QCOMPARE(QString::number(entry.Size), row->at(edition == 2 ? 1 : 2));
        if (edition == 2)
            QCOMPARE(FindScreenshotIn(folder, entry.FileName, "*.sav"), row->at(3));
        else
            QCOMPARE(SaveNameOf(entry.FileName), row->at(1));
    }

    QProcessEnvironment environment = Environment();
    // Without a fixed zone the times and offsets in the output would depend on the machine that
    // runs the tests.
    environment.insert("TZ", CentralEurope);
    const TRun run = Run(program, json ? QStringList{"--list", "--json"} : QStringList{"--list"}, environment);
    QVERIFY(run.Ended);
    QCOMPARE(run.ExitCode, 0);
    QCOMPARE(run.Err, QByteArray());
    if (!json) {
        QStringList lines;
        // Takes a copy of each row, because the fields are escaped in place.
        for (QStringList fields : std::as_const(expected)) {
            // Backslashes are doubled before tabs are written as \t. The other way round, the
            // backslash of the new \t would be doubled too and a tab would read as a backslash and
            // the letter t.
            for (QString &field : fields)
                field.replace("\\", "\\\\").replace("\t", "\\t");
            lines << fields.join(u'\t');
        }
        QCOMPARE(run.OutLines(), lines);
        return;
    }
    QJsonParseError error;
    const QJsonObject document = QJsonDocument::fromJson(run.Out, &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    // The folder is given in the spelling of the system, with backslashes on Windows, while the
    // tests build paths with slashes.
    QCOMPARE(document["folder"].toString(), QDir::toNativeSeparators(folder));
    const QJsonArray saves = document["savegames"].toArray();
    QCOMPARE(saves.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        const QStringList &fields = expected.at(i);
        // Whole objects are compared below, so a key too many fails as well as one missing. That
        // is how the first game's entries are kept free of a screenshot key.
        QJsonObject want{{"file", fields[0]}};
        if (edition == 2) {
            want.insert("size", fields[1].toLongLong());
            want.insert("modified", fields[2]);
            // A savegame without a screenshot has the key with the value null, so a reader finds
            // the same keys in every entry of the second game.
            want.insert("screenshot", fields[3].isEmpty() ? QJsonValue() : QJsonValue(fields[3]));
        } else {
            want.insert("name", fields[1]);
            want.insert("size", fields[2].toLongLong());
            want.insert("modified", fields[3]);
        }
        QCOMPARE(saves.at(i).toObject(), want);
    }
}

void tst_CommandLine::listOfAnotherFolder()
{
    const QString program = Install(2);
    MakeSaves2(fHome->DetectedSaveDir(2));
    const QString other = fHome->Path() + "/other saves";
    WriteFile(other, "Elsewhere.sav", "12345", Winter);
    QProcessEnvironment environment = Environment();
    environment.insert("TZ", CentralEurope);
    const TRun run = Run(program, {"--list", "--folder", other}, environment);
    QCOMPARE(run.ExitCode, 0);
    // The tab at the end stands before the empty screenshot field; it is kept, so a line has the
    // same number of fields with and without a screenshot. The savegames in the detected folder
    // must not appear, which the comparison with a single line proves.
    QCOMPARE(run.OutLines(), QStringList{"Elsewhere.sav\t5\t2024-01-15T10:00:00+01:00\t"});
}

void tst_CommandLine::backupArchivesEverySave_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QString>("destination"); // below the home
    QTest::addColumn<QString>("removal");     // "", "trash" or "for good"

    // %1 stands for the home, which does not exist yet while the rows are made. The test body
    // fills it in, by arg() in the settings and by replace() in the arguments.
    const QByteArray backupDir = "[Options]\nBackupDir=%1/backups\n";
    QTest::newRow("kept by default, into the setting's folder") << QStringList{"--backup"} << backupDir << "backups"
                                                                << "";
    QTest::newRow("kept when asked") << QStringList{"--backup", "--keep"} << backupDir << "backups"
                                     << "";
    QTest::newRow("into --to") << QStringList{"--backup", "--to", "%1/elsewhere dir"} << backupDir << "elsewhere dir"
                               << "";
    QTest::newRow("into Documents when no folder is set")
        << QStringList{"--backup"} << QByteArray("[Options]\nBackupDir=\n") << "Documents"
        << "";
    QTest::newRow("removed to the trash") << QStringList{"--backup", "--remove"} << backupDir + "isUsingTrash=1\n"
                                          << "backups"
                                          << "trash";
    QTest::newRow("removed for good") << QStringList{"--backup", "--remove"} << backupDir + "isUsingTrash=0\n"
                                      << "backups"
                                      << "for good";
}

void tst_CommandLine::backupArchivesEverySave()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, settings);
    QFETCH(QString, destination);
    QFETCH(QString, removal);
    // Rows that do not use the trash still run where it does not work.
    if (settings.contains("isUsingTrash=1"))
        SKIP_IF_TRASH_UNUSABLE();
    const QString program = Install(2);
    const QString home = fHome->Path();
    QVERIFY(fHome->WriteOptionsIni(QString::fromUtf8(settings).arg(home).toUtf8()));
    // Read back from the disk rather than kept from the call, so the comparison at the end is with
    // the bytes the program found.
    const QByteArray ini = FileContents(fHome->ProgramDir() + "/options.ini");
    // What a settings write that a kill stopped left: the window's to clean up, not ours.
    const QString leftover = ".options.ini.1a2b3c4d.writing";
    WriteFile(fHome->ProgramDir(), leftover, "half");
    for (QString &argument : arguments)
        argument.replace("%1", home);
    // Both folders exist in each row, so an archive that goes to the wrong one is made there
    // without an error and is caught by the path check below.
    QDir().mkpath(home + "/backups");
    QDir().mkpath(home + "/elsewhere dir");
    const QString saves = fHome->DetectedSaveDir(2);
    const QMap<QString, QByteArray> files = MakeSaves2(saves);
    WriteFile(saves, "notes.txt", "not a savegame");

    const TRun run = Run(program, arguments);
    QVERIFY(run.Ended);
    QCOMPARE(run.ExitCode, 0);
    const QString folder = home + u'/' + destination;
    QCOMPARE(run.OutLines().size(), 1);
    // The check of the count above returns from the test when it fails, so the first line surely
    // exists here; taking the first of an empty list would be undefined.
    const QString archive = run.OutLines().constFirst();
    QCOMPARE(QFileInfo(archive).absolutePath(), folder);
    QVERIFY2(ArchiveName2.match(QFileInfo(archive).fileName()).hasMatch(), qPrintable(archive));
    QVERIFY2(!run.Said().contains(u'\r'), "progress is shown on a terminal only");

    // Every savegame with its screenshot, read back by another ZIP reader.
    QString error;
    const QMap<QString, QByteArray> digests = ArchiveDigests(archive, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QMap<QString, QByteArray> wanted;
    for (auto it = files.cbegin(); it != files.cend(); ++it)
        wanted.insert(it.key(), Sha256(it.value()));
    // Equal maps mean the same names and the same bytes: a missing screenshot fails, and so does
    // notes.txt if it got into the archive.
    QCOMPARE(digests, wanted);

    if (removal.isEmpty()) {
        for (auto it = files.cbegin(); it != files.cend(); ++it)
            QCOMPARE(FileContents(saves + u'/' + it.key()), it.value());
    } else {
        // The screenshots go with their savegames, while a file that belongs to none stays.
        QCOMPARE(FolderEntries(saves), QStringList{"notes.txt"});
        // Looked at in both kinds of removal: after one for good the trash must hold nothing.
        const QStringList trashed = FolderEntries(fHome->TrashDir() + "/files");
        QCOMPARE(Sorted(trashed), removal == "trash" ? Sorted(files.keys()) : QStringList());
        if (removal == "trash" && HasTrashTools()) {
            QStringList originals;
            for (const QString &name : files.keys())
                originals << saves + u'/' + name;
            // The system's own trash tools must list the files under the paths they came from,
            // without which a desktop could not put them back.
            QCOMPARE(Sorted(TrashListedPaths(saves)), Sorted(originals));
        }
    }
    // The settings were read, never written.
    QCOMPARE(FileContents(fHome->ProgramDir() + "/options.ini"), ini);
    // The leftover is still there too, so the run did not tidy up beside the settings either.
    QCOMPARE(FolderEntries(fHome->ProgramDir()), QStringList({leftover, ProgramFileName(2), "options.ini"}));
}

void tst_CommandLine::removalThatFailsKeepsTheSaves_data()
{
    QTest::addColumn<QByteArray>("trash");
    QTest::newRow("to the trash") << QByteArray("1");
    QTest::newRow("for good") << QByteArray("0");
}

void tst_CommandLine::removalThatFailsKeepsTheSaves()
{
    // The archive is made, but the save folder cannot be changed: each savegame that
    // stays is named, and the run fails, with the archive there to prove nothing is lost.
    QFETCH(QByteArray, trash);
#ifdef Q_OS_WIN
    QSKIP("A read-only flag does not stop changes in a folder on Windows");
#endif
    if (IsRoot())
        QSKIP("root may write into any folder; scripts/test runs this as an ordinary user");
    const QString program = Install(2);
    QVERIFY(fHome->WriteOptionsIni("[Options]\nisUsingTrash=" + trash + '\n'));
    const QString saves = fHome->DetectedSaveDir(2);
    const QMap<QString, QByteArray> files = MakeSaves2(saves);
    // On Unix taking a file out of a folder needs write permission on the folder, not on the file.
    // So the savegames can still be read and archived, but neither deleted nor moved to the trash.
    QVERIFY(QFile::setPermissions(saves, QFile::ReadOwner | QFile::ExeOwner));
    const TRun run = Run(program, {"--backup", "--remove"});
    // Set back before the first check, as a failed check leaves the test at once and would leave a
    // folder behind that cannot be emptied.
    QVERIFY(QFile::setPermissions(saves, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    // Code 1, not 2: the arguments and folders were fine and the work had begun. The archive's
    // path is printed all the same, and the next check reads it from there.
    QCOMPARE(run.ExitCode, 1);
    QString error;
    QCOMPARE(ArchiveDigests(run.OutLines().value(0), &error).keys(), files.keys());
    for (const char *save : {"Save_0001.sav", "AutoSave_0012.sav", "AutoSave_00123.sav"})
        QVERIFY2(run.Said().contains("Unable to delete savegame " + QString::fromUtf8(save)), qPrintable(run.Said()));
    QCOMPARE(FolderEntries(saves), files.keys());
}

void tst_CommandLine::backupsOfOneSecondKeepApart()
{
    // A timer and a game session may back up within one second: each gets an archive of
    // its own, never the other's with its entries added twice.
    const QString program = Install(2);
    WriteFile(fHome->DetectedSaveDir(2), "Save_1.sav", "one");
    WriteFile(fHome->DetectedSaveDir(2), "Save_1.bmp", "picture");
    QDir().mkpath(fHome->DocumentsDir());
    // Nothing forces both runs into the same second. When the clock moves on between them the
    // names differ anyway and the checks hold; when it does not, the second run has to find a free
    // name by itself.
    const TRun first = Run(program, {"--backup"});
    const TRun second = Run(program, {"--backup"});
    QCOMPARE(first.ExitCode, 0);
    QCOMPARE(second.ExitCode, 0);
    QVERIFY(first.Out != second.Out);
    QString error;
    for (const TRun &run : {first, second}) {
        QList<TPythonZipInfo> entries;
        QVERIFY2(ReadPythonZip(run.OutLines().value(0), &entries, &error), qPrintable(error));
        // The savegame and its screenshot. Had the second run added to the first archive, the list
        // would have four entries; a map by name, as ArchiveDigests gives, would hide that.
        QCOMPARE(entries.size(), 2);
    }
}

void tst_CommandLine::progressOnATerminalOnly()
{
    // Run on a terminal (script gives it one), the backup counts its savegames on
    // standard error; into a pipe, as everywhere else in this suite, it does not.
    const QString script = QStandardPaths::findExecutable("script");
    if (script.isEmpty())
        QSKIP("script (bsdutils) is not installed");
    const QString program = Install(2);
    MakeSaves2(fHome->DetectedSaveDir(2));
    QDir().mkpath(fHome->DocumentsDir());
    // The program's path is put in single quotes, as script hands the command to a shell. With
    // --return it ends with the program's exit code instead of its own, and /dev/null takes the
    // transcript.
    const TRun run =
        Run(script, {"--quiet", "--return", "--command", '\'' + program + "' --backup", "/dev/null"}, Environment());
    QCOMPARE(run.ExitCode, 0);
    // Looked for in standard output, since a terminal merges both streams and script passes on
    // what the terminal shows. The carriage return writes the count over itself on one line. It
    // counts savegames, not files: 4, though seven files go into the archive.
    QVERIFY2(run.Out.contains("\rBacking up savegames: 4/4"), run.Out.constData());
}

void tst_CommandLine::backupFaultsLoseNothing_data()
{
    // Exit code 2 stands for a folder that is missing or cannot be used, found before the backup
    // starts, and 1 for a backup that began and failed. Most rows ask for --remove, so a program
    // that removed savegames after a failure would lose them here.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("named");

    QTest::newRow("no save folder") << QStringList{"--backup", "--remove"} << "no save folder" << 2
                                    << "Corvane 2/gamesaves";
    QTest::newRow("--folder missing") << QStringList{"--backup", "--folder", "%1/gone"} << "" << 2 << "/gone";
    QTest::newRow("--to missing") << QStringList{"--backup", "--remove", "--to", "%1/gone"} << "" << 2 << "/gone";
    QTest::newRow("--to is a file") << QStringList{"--backup", "--remove", "--to", "%1/backups/file"} << "" << 2
                                    << "/backups/file";
    QTest::newRow("backup folder of the settings missing")
        << QStringList{"--backup", "--remove"} << "setting gone" << 2 << "/gone";
    QTest::newRow("backup folder cannot be written")
        << QStringList{"--backup", "--remove"} << "read-only" << 2 << "/backups";
    QTest::newRow("full disk") << QStringList{"--backup", "--remove"} << "full disk" << 1 << "";
    QTest::newRow("a pipe among the savegames") << QStringList{"--backup", "--remove"} << "pipe" << 1 << "Pipe.sav";
}

void tst_CommandLine::backupFaultsLoseNothing()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, fault);
    QFETCH(int, exitCode);
    QFETCH(QString, named);
#ifdef Q_OS_WIN
    if (fault == "read-only")
        QSKIP("A read-only flag does not stop writes into a folder on Windows");
    if (fault == "full disk")
        QSKIP("Windows has no file size limit for a process to stand for a full disk");
    if (fault == "pipe")
        QSKIP("Windows has no named pipes in its folders");
#endif
    if (fault == "read-only" && IsRoot())
        QSKIP("root may write into any folder; scripts/test runs this as an ordinary user");
    const QString program = Install(2);
    const QString home = fHome->Path();
    const QString backups = home + "/backups";
    QVERIFY(fHome->WriteOptionsIni(
        QStringLiteral("[Options]\nBackupDir=%1\n").arg(fault == "setting gone" ? home + "/gone" : backups).toUtf8()));
    for (QString &argument : arguments)
        argument.replace("%1", home);
    // Makes the backup folder as well. The file in it serves the row where --to names a file, and
    // in the others it has to survive.
    WriteFile(backups, "file", "a file, not a folder");
    const QString saves = fHome->DetectedSaveDir(2);
    if (fault != "no save folder")
        MakeSaves2(saves);
#ifndef Q_OS_WIN
    // Its name makes it look like a savegame, but opening a pipe that nobody writes to would wait
    // without end. The run must therefore notice what it is; a program that simply read it would
    // run into the time limit.
    if (fault == "pipe")
        QCOMPARE(mkfifo(QFile::encodeName(saves + "/Pipe.sav").constData(), 0600), 0);
#endif
    if (fault == "read-only")
        QVERIFY(QFile::setPermissions(backups, QFile::ReadOwner | QFile::ExeOwner));
    // Taken after the fault has been set up, so that the comparison at the end shows what the
    // program did and not what the test prepared.
    const auto savesBefore = Snapshot(saves);
    const auto backupsBefore = Snapshot(backups);

    TRun run;
    if (fault == "full disk") {
        // The archive cannot grow past a quarter of the savegames' size, as on a full disk.
        QProcess process;
        process.setProcessEnvironment(Environment());
#ifndef Q_OS_WIN
        // Runs in the child between fork and exec, and both settings live on in the program
        // started there. The limit is 262,144 bytes, while the savegames and screenshots are
        // 444,000 bytes that do not compress, so writing the archive must fail partway. SIGXFSZ is
        // ignored because it would kill the program at the limit; ignored, the write fails with an
        // error the program can report.
        process.setChildProcessModifier([] {
            const rlimit limit{256 * 1024, 256 * 1024};
            setrlimit(RLIMIT_FSIZE, &limit);
            signal(SIGXFSZ, SIG_IGN);
        });
#endif
        process.start(program, arguments);
        run.Ended = process.waitForFinished(120000);
        run.ExitCode = process.exitCode();
        run.Out = process.readAllStandardOutput();
        run.Err = process.readAllStandardError();
    } else {
        run = Run(program, arguments);
    }
    QVERIFY(run.Ended);
    QCOMPARE(run.ExitCode, exitCode);
    // Standard output carries the path of a finished archive, so after a failure a script that
    // reads it must find nothing.
    QCOMPARE(run.Out, QByteArray());
    QCOMPARE(run.ErrLines().size(), 1);
    // A path from the arguments is named as it was given, one from the settings in the system's spelling.
    QVERIFY2(run.Said().contains(named) || run.Said().contains(QDir::toNativeSeparators(named)),
             qPrintable(run.Said()));
    // Nothing lost and nothing half-written: the savegames and the backup folder as they were.
    QCOMPARE(Snapshot(saves), savesBefore);
    // Also covers an archive begun and given up: no partial file may stay in the backup folder.
    QCOMPARE(Snapshot(backups), backupsBefore);
    QVERIFY(!QFileInfo::exists(fHome->TrashDir() + "/files"));
}

void tst_CommandLine::keepArchivesTouchesOnlyOurArchives_data()
{
    // The new archive counts as one of those kept: with 3 the new one and two of the four old ones
    // stay, with 1 none of the old ones, and with 5 or 20 all four.
    QTest::addColumn<int>("keep");         // --keep-archives; 0: not given
    QTest::addColumn<bool>("settingOn");   // "Keep only the newest" of Options
    QTest::addColumn<int>("settingCount"); // its count; 0: neither key in options.ini
    QTest::addColumn<int>("oldKept");      // of the four old archives, how many stay
    QTest::newRow("1") << 1 << false << 0 << 0;
    QTest::newRow("3") << 3 << false << 0 << 2;
    QTest::newRow("5") << 5 << false << 0 << 4;
    QTest::newRow("20") << 20 << false << 0 << 4;
    QTest::newRow("3 from the settings") << 0 << true << 3 << 2;
    QTest::newRow("the argument over the settings") << 5 << true << 1 << 4;
    QTest::newRow("the settings' count while off") << 0 << false << 1 << 4;
}

void tst_CommandLine::keepArchivesTouchesOnlyOurArchives()
{
    SKIP_IF_TRASH_UNUSABLE(); // the archives beyond the newest go to the trash
    QFETCH(int, keep);
    QFETCH(bool, settingOn);
    QFETCH(int, settingCount);
    QFETCH(int, oldKept);
    const QString program = Install(2);
    const QString backups = fHome->Path() + "/backups";
    // The two keys are written together or not at all, so the rows with a count of 0 run with the
    // program's own defaults.
    QString settings = QStringLiteral("[Options]\nBackupDir=%1\n").arg(backups);
    if (settingCount > 0)
        settings +=
            QStringLiteral("isKeepNewestArchives=%1\nKeepArchivesCount=%2\n").arg(int(settingOn)).arg(settingCount);
    QVERIFY(fHome->WriteOptionsIni(settings.toUtf8()));
    MakeSaves2(fHome->DetectedSaveDir(2));
    // Listed from oldest to newest, by which the test later takes the ones that stay from the end
    // and those that go from the front.
    const QStringList old = {"Corvane2Save_2023-12-31_23-59-59.zip", "Corvane2Save_2024-01-01_00-00-00.zip",
                             "Corvane2Save_2024-02-10_08-15-00.zip", "Corvane2Save_2024-02-10_08-15-01.zip"};
    // The content is the file's own name, so each file can be recognised in the trash and a mix-up
    // would show.
    for (const QString &name : old)
        WriteFile(backups, name, name.toUtf8());
    // Files like ours that are not ours, each of which must stay.
    const QStringList lookalikes = {
        "Corvane1Save_2020-01-01_00-00-00.zip",      // the other game's
        "corvane2save_2020-01-01_00-00-00.zip",      // another spelling
        "Corvane2Save_2020-01-01_00-00-00.zip.bak",  // another ending
        "Corvane2Save_2020-01-01_00-00-00.ZIP",      //
        "Corvane2Save_2020-01-01_00-00-00 (1).zip",  // a copy
        "Corvane2Save_2020-13-01_00-00-00.zip",      // no such month
        "Corvane2Save_2020-02-30_00-00-00.zip",      // no such day
        "Corvane2Save_2020-01-01_24-00-00.zip",      // no such hour
        "Corvane2Save_2020-1-01_00-00-00.zip",       // digits missing
        "Corvane2Save_2020-01-01_00-00-00-1.zip",    //
        "XCorvane2Save_2020-01-01_00-00-00.zip",     //
        "Corvane2Save_2020-01-01 00-00-00.zip",      //
        "Corvane2Save_２０２０-01-01_00-00-00.zip",  // digits of another script
        "Corvane2Save_2020-01-01_00-00-00.zip.part", //
    };
    for (const QString &name : lookalikes)
        WriteFile(backups, name, name.toUtf8());
    // A link and a folder under our very names.
    const QString target = WriteFile(fHome->Path() + "/elsewhere", "Corvane2Save_2019-01-01_00-00-00.zip", "kept");
    QVERIFY(QFile::link(target, backups + "/Corvane2Save_2019-01-01_00-00-00.zip"));
    QVERIFY(QDir(backups).mkdir("Corvane2Save_2019-01-02_00-00-00.zip"));
    // The link and the folder are dated 2019, older than any of the real archives. If the program
    // counted them as its own they would be the first to go.
    const QStringList others = Sorted(
        lookalikes + QStringList{"Corvane2Save_2019-01-01_00-00-00.zip", "Corvane2Save_2019-01-02_00-00-00.zip"});

    const TRun run = Run(program, keep > 0 ? QStringList{"--backup", "--keep-archives", QString::number(keep)}
                                           : QStringList{"--backup"});
    QCOMPARE(run.ExitCode, 0);
    const QString archive = QFileInfo(run.OutLines().value(0)).fileName();
    QVERIFY2(ArchiveName2.match(archive).hasMatch(), qPrintable(run.Said()));

    // With two to stay, mid(4 - 2) gives the two archives of February 2024, and first(4 - 2) below
    // the two older ones.
    const QStringList kept = old.mid(old.size() - oldKept);
    QCOMPARE(FolderEntries(backups), Sorted(others + kept + QStringList{archive}));
    const QStringList trashed = old.first(old.size() - oldKept);
    QCOMPARE(Sorted(FolderEntries(fHome->TrashDir() + "/files")), trashed);
    for (const QString &name : trashed)
        QCOMPARE(FileContents(fHome->TrashDir() + "/files/" + name), name.toUtf8());
    // Following the link would have moved or changed the file it points to, outside the backup
    // folder.
    QCOMPARE(FileContents(target), QByteArray("kept"));
}

// Each row: what happens to the save folder (or the backup folder) after a first backup,
// and whether --backup --if-changed then makes an archive.
void tst_CommandLine::ifChangedBacksUpOnlyWhatChanged_data()
{
    // False means that the newest archive of this game already holds the savegames and screenshots
    // as they are, so a file missing from the folder is no reason for a new archive, but one
    // missing from the archive is.
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("archived");
    QTest::newRow("nothing") << "nothing" << false;
    QTest::newRow("a savegame touched") << "touched" << true;
    QTest::newRow("a savegame's bytes, same size and time") << "same size and time" << true;
    QTest::newRow("a savegame added") << "savegame added" << true;
    QTest::newRow("a screenshot changed") << "screenshot changed" << true;
    QTest::newRow("a screenshot added") << "screenshot added" << true;
    // The archive still holds every file the folder has.
    QTest::newRow("a savegame deleted") << "savegame deleted" << false;
    QTest::newRow("a file of no savegame added") << "other file added" << false;
    QTest::newRow("the newest archive damaged") << "archive damaged" << true;
    QTest::newRow("a newer archive holds less") << "newer archive holds less" << true;
    // Only the DOS time, as Python's zipfile writes: compared in its two-second steps.
    QTest::newRow("a newer archive of DOS times") << "newer archive of DOS times" << false;
    QTest::newRow("another game's newer archive") << "other game's archive" << false;
    QTest::newRow("nothing, old archives beyond the newest") << "nothing, keep 1" << false;
}

void tst_CommandLine::ifChangedBacksUpOnlyWhatChanged()
{
    QFETCH(QString, change);
    QFETCH(bool, archived);
    const QString program = Install(2);
    const QString backups = fHome->Path() + "/backups";
    QDir().mkpath(backups);
    QVERIFY(fHome->WriteOptionsIni(QStringLiteral("[Options]\nBackupDir=%1\n").arg(backups).toUtf8()));
    const QString saves = fHome->DetectedSaveDir(2);
    MakeSaves2(saves);
    const TRun first = Run(program, {"--backup"});
    QCOMPARE(first.ExitCode, 0);
    // The archive that the program has to compare with. Two of the cases below put a later one in
    // its place, and the message at the end must name that one.
    QString newest = first.OutLines().value(0);
    QVERIFY2(QFileInfo(newest).isFile(), qPrintable(first.Said()));

    const QString save = saves + "/AutoSave_0012.sav";
    const QDateTime time = QFileInfo(save).lastModified();
    // An archive named as ours, by the clock later than the first, of these files as they are now.
    const auto newerArchive = [&](const QString &prefix, const QStringList &names, bool exactTimes) {
        QList<TPythonZipEntry> entries;
        for (const QString &name : names) {
            const QString path = saves + '/' + name;
            // With exactTimes false the entry has the DOS time alone, which cannot hold odd
            // seconds: the summer savegame of 10:30:45 is stored as second 44. The program must
            // still take it as unchanged.
            entries.append({name, FileContents(path), QFileInfo(path).lastModified(), exactTimes});
        }
        // The date is later than any the clock gives now, so among archives of the same prefix
        // this one is the newest.
        const QString archive = backups + '/' + prefix + "2099-12-31_23-59-59.zip";
        QString error;
        // Gives the reason in place of the path. The callers check that the result is a file and
        // print it when it is not, so the reason ends up in the test's output.
        if (!MakePythonZip(archive, entries, &error))
            return "Python's zipfile failed: " + error;
        return archive;
    };
    QStringList arguments = {"--backup", "--if-changed"};
    if (change == "touched") {
        // Opened for reading and writing, which leaves the content alone; a file has to be open
        // for its time to be set.
        QFile file(save);
        QVERIFY(file.open(QIODevice::ReadWrite) &&
                file.setFileTime(time.addSecs(3600), QFileDevice::FileModificationTime));
    } else if (change == "same size and time") {
        // Only the checksum tells this one.
        QByteArray bytes = FileContents(save);
        // Flipping bits with a non-zero mask changes the byte whatever it was, and the size stays
        // the same.
        bytes[500] = char(bytes[500] ^ 0x5a);
        QVERIFY(!WriteFile(saves, "AutoSave_0012.sav", bytes, time).isEmpty());
        // Makes sure the file system gave back the exact time. If it did not, the time alone would
        // reveal the change and the row would pass without the checksum being needed.
        QCOMPARE(QFileInfo(save).lastModified(), time);
    } else if (change == "savegame added") {
        QVERIFY(!WriteFile(saves, "Save_0099.sav", "new", Winter).isEmpty());
    } else if (change == "screenshot changed") {
        QVERIFY(!WriteFile(saves, "Save_0001.bmp", "another picture", Winter).isEmpty());
    } else if (change == "screenshot added") {
        QVERIFY(!WriteFile(saves, "AutoSave_0012.bmp", "its picture", Summer).isEmpty());
    } else if (change == "savegame deleted") {
        QVERIFY(QFile::remove(save));
    } else if (change == "other file added") {
        QVERIFY(!WriteFile(saves, "notes.txt", "not a savegame").isEmpty());
    } else if (change == "archive damaged") {
        QVERIFY(!WriteFile(backups, QFileInfo(newest).fileName(), "no archive at all").isEmpty());
    } else if (change == "newer archive holds less") {
        // All files but the first, with exact times, so the missing file is the one difference
        // there is.
        newest = newerArchive("Corvane2Save_", FolderEntries(saves).mid(1), true);
        QVERIFY2(QFileInfo(newest).isFile(), qPrintable(newest));
    } else if (change == "newer archive of DOS times") {
        newest = newerArchive("Corvane2Save_", FolderEntries(saves), false);
        QVERIFY2(QFileInfo(newest).isFile(), qPrintable(newest));
    } else if (change == "other game's archive") {
        // The expected message still names the first archive: one of the other game must not be
        // compared with, even though its date is later.
        QVERIFY(QFileInfo(newerArchive("Corvane1Save_", {"Save_0001.sav"}, true)).isFile());
    } else if (change == "nothing, keep 1") {
        // Nothing new, so nothing old goes either.
        QVERIFY(!WriteFile(backups, "Corvane2Save_2001-01-01_00-00-00.zip", "old").isEmpty());
        // The count applies when a new archive is made. Here none is, so the old archive of 2001
        // has to stay, although there are two and one is to be kept.
        arguments << "--keep-archives"
                  << "1";
    }
    // Taken after the change and before the second run, so what the test itself put into the
    // folders is not counted as the program's work.
    const QStringList folder = FolderEntries(backups);
    const QMap<QString, QByteArray> files = Snapshot(saves);

    const TRun run = Run(program, arguments);
    QVERIFY(run.Ended);
    QCOMPARE(run.ExitCode, 0);
    if (!archived) {
        QCOMPARE(run.Out, QByteArray());
        // Standard output stays empty and the exit code is 0: a timer sees a success, and a script
        // that reads a path finds none. The archive is named in the system's spelling.
        QCOMPARE(run.ErrLines(), QStringList{"Corvane2_Save_Cleanup: Nothing changed since " +
                                             QDir::toNativeSeparators(newest) + "; no new archive"});
        QCOMPARE(FolderEntries(backups), folder);
        return;
    }
    const QString archive = run.OutLines().value(0);
    QVERIFY2(ArchiveName2.match(QFileInfo(archive).fileName()).hasMatch(), qPrintable(run.Said()));
    // One archive more and the older ones untouched, the damaged one and the one of 2099 included.
    QCOMPARE(FolderEntries(backups), Sorted(folder + QStringList{QFileInfo(archive).fileName()}));
    QString error;
    QMap<QString, QByteArray> wanted;
    for (auto file = files.cbegin(); file != files.cend(); ++file)
        if (file.key().endsWith(".sav") || file.key().endsWith(".bmp"))
            wanted.insert(file.key(), Sha256(file.value()));
    QCOMPARE(ArchiveDigests(archive, &error), wanted);
}

void tst_CommandLine::aYearOfDailyRuns()
{
    // The daily timer on a folder that never changes: one archive, whatever the days.
    // The command runs in this process, a year of program starts being slow here; the
    // program itself says its message in ifChangedBacksUpOnlyWhatChanged.
    const QString backups = fHome->Path() + "/backups";
    QDir().mkpath(backups);
    QVERIFY(
        fHome->WriteOptionsIni(QStringLiteral("[Options]\nBackupDir=%1\nisKeepNewestArchives=1\nKeepArchivesCount=30\n")
                                   .arg(backups)
                                   .toUtf8()));
    MakeSaves2(fHome->DetectedSaveDir(2));
    // The real parser fills the request, so the defaults are the same as those of the program. The
    // list begins with the program's name, as arguments do.
    TCliRequest request;
    QString error;
    QVERIFY2(ParseCliArguments({"Corvane2_Save_Cleanup", "--backup", "--if-changed"}, &request, &error),
             qPrintable(error));
    const QDateTime first(QDate(2025, 1, 1), QTime(3, 0, 0));
    // The clock set here would hold for the tests that follow in this process. The guard resets it
    // when the function is left, after a failed check on some day as well.
    const auto restoreClock = qScopeGuard([] { SetClockForTesting(QDateTime()); });
    {
        // Lives in a block of its own, so standard error is back before the last comparison.
        const TQuietStandardError quiet; // a line a day
        for (int day = 0; day < 365; ++day) {
            SetClockForTesting(first.addDays(day));
            const int code = RunBackupCommand(Edition2Profile(), request);
            QVERIFY2(code == 0, qPrintable(QStringLiteral("day %1: exit code %2").arg(day).arg(code)));
        }
    }
    // The name carries the test clock's first day at 03:00:00. The other 364 runs found the same
    // files and made nothing; had they gone by the time passed, thirty archives would be here.
    QCOMPARE(FolderEntries(backups), QStringList{"Corvane2Save_2025-01-01_03-00-00.zip"});
}

void tst_CommandLine::restoreEachStatus_data()
{
    // Each line has three fields: what was done, the savegame, and its status against the folder.
    // A dry run says restore and keep where a real run says restored and kept. The lines follow
    // the order of the archive, not the alphabet, and the screenshots have none.
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("newerReplaced");

    QTest::newRow("starting marks") << QStringList()
                                    << QStringList{"restored\tAbsent.sav\tMissing", "same\tSame.sav\tSame",
                                                   "kept\tNewer.sav\tNewer", "restored\tOlder.sav\tOlder"}
                                    << false;
    QTest::newRow("newer replaced") << QStringList{"--replace-newer"}
                                    << QStringList{"restored\tAbsent.sav\tMissing", "same\tSame.sav\tSame",
                                                   "restored\tNewer.sav\tNewer", "restored\tOlder.sav\tOlder"}
                                    << true;
    QTest::newRow("dry run") << QStringList{"--dry-run"}
                             << QStringList{"restore\tAbsent.sav\tMissing", "same\tSame.sav\tSame",
                                            "keep\tNewer.sav\tNewer", "restore\tOlder.sav\tOlder"}
                             << false;
    QTest::newRow("dry run, newer replaced") << QStringList{"--dry-run", "--replace-newer"}
                                             << QStringList{"restore\tAbsent.sav\tMissing", "same\tSame.sav\tSame",
                                                            "restore\tNewer.sav\tNewer", "restore\tOlder.sav\tOlder"}
                                             << false;
}

void tst_CommandLine::restoreEachStatus()
{
    SKIP_IF_TRASH_UNUSABLE(); // a replaced savegame goes to the trash first
    QFETCH(QStringList, options);
    QFETCH(QStringList, lines);
    QFETCH(bool, newerReplaced);
    const bool dryRun = options.contains("--dry-run");
    const QString program = Install(2);
    const QString saves = fHome->DetectedSaveDir(2);
    // A whole minute, so the time survives even the two-second steps of an archive and Same.sav
    // compares as equal.
    const QDateTime archived(QDate(2024, 6, 1), QTime(12, 0, 0));

    // The archive: each savegame with its screenshot, and one entry of no game.
    QList<TPythonZipEntry> entries;
    QMap<QString, QByteArray> inArchive;
    for (const QString &name : QStringList{"Absent", "Same", "Newer", "Older"}) {
        for (const QString &extension : QStringList{".bmp", ".sav"}) {
            const QString file = name + extension;
            // The seed text differs from the one used for the folder's files below, and so do the
            // sizes, so after a restore the bytes tell which of the two versions is there.
            inArchive.insert(file, Noise("archived " + file, 3000));
            entries.append({file, inArchive.value(file), archived});
        }
    }
    // Neither a savegame nor the screenshot of one: the run has to leave it out and say so, which
    // the check for "1 entry of" expects.
    entries.append({"readme.txt", "not a savegame", archived});
    const QString archive = fHome->Path() + "/backup with blanks.zip";
    QString error;
    QVERIFY2(MakePythonZip(archive, entries, &error), qPrintable(error));

    // The folder: the same savegame, a newer and an older other one, each with its old screenshot.
    WriteFile(saves, "Same.sav", inArchive.value("Same.sav"), archived);
    WriteFile(saves, "Same.bmp", inArchive.value("Same.bmp"), archived);
    for (const QString &name : QStringList{"Newer", "Older"}) {
        // One day to either side of the archived time, 2 June and 31 May, far enough that rounding
        // of times plays no part.
        const QDateTime when = archived.addDays(name == QLatin1String("Newer") ? 1 : -1);
        WriteFile(saves, name + ".sav", Noise("folder " + name, 2000), when);
        WriteFile(saves, name + ".bmp", Noise("folder picture " + name, 1000), when);
    }
    WriteFile(saves, "Other.sav", "not in the archive", archived);
    const auto before = Snapshot(saves);

    const TRun run = Run(program, QStringList{"--restore", archive} + options);
    QVERIFY(run.Ended);
    QCOMPARE(run.ExitCode, 0);
    QCOMPARE(run.OutLines(), lines);
    QVERIFY2(run.Said().contains("1 entry of ") && run.Said().contains("left out"), qPrintable(run.Said()));

    if (dryRun) {
        QCOMPARE(Snapshot(saves), before);
        // Not even the trash folder may be made by a run that just tells what it would do.
        QVERIFY(!QFileInfo::exists(fHome->TrashDir()));
        return;
    }
    QStringList restored = {"Absent", "Older"};
    if (newerReplaced)
        restored << "Newer";
    for (const QString &name : restored)
        for (const QString &extension : QStringList{".bmp", ".sav"})
            QCOMPARE(FileContents(saves + u'/' + name + extension), inArchive.value(name + extension));
    if (!newerReplaced) {
        QCOMPARE(FileContents(saves + "/Newer.sav"), before.value("Newer.sav"));
        QCOMPARE(FileContents(saves + "/Newer.bmp"), before.value("Newer.bmp"));
    }
    QCOMPARE(FileContents(saves + "/Same.sav"), before.value("Same.sav"));
    QCOMPARE(FileContents(saves + "/Other.sav"), before.value("Other.sav"));
    QCOMPARE(FolderEntries(saves), Sorted({"Absent.bmp", "Absent.sav", "Newer.bmp", "Newer.sav", "Older.bmp",
                                           "Older.sav", "Other.sav", "Same.bmp", "Same.sav"}));
    // What a restored file replaced is in the trash.
    QStringList replaced = {"Older"};
    if (newerReplaced)
        replaced << "Newer";
    for (const QString &name : replaced)
        for (const QString &extension : QStringList{".bmp", ".sav"})
            QCOMPARE(TrashedContents(saves + u'/' + name + extension),
                     QList<QByteArray>{before.value(name + extension)});
    // Newer.sav may be in the trash only when --replace-newer let it be replaced; kept, it must
    // not have passed through.
    QCOMPARE(TrashedContents(saves + "/Newer.sav").isEmpty(), !newerReplaced);
}

void tst_CommandLine::restoreBadInputTouchesNothing_data()
{
    QTest::addColumn<QString>("archive"); // below the home
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("named");

    QTest::newRow("missing archive") << "gone.zip"
                                     << ""
                                     << "gone.zip";
    QTest::newRow("not an archive") << "notes.zip"
                                    << ""
                                    << "notes.zip";
    QTest::newRow("a folder") << "folder.zip"
                              << ""
                              << "folder.zip";
    QTest::newRow("damaged archive") << "damaged.zip"
                                     << ""
                                     << "damaged.zip";
    QTest::newRow("unreadable archive") << "good.zip"
                                        << "unreadable"
                                        << "good.zip";
    QTest::newRow("no savegames of this game") << "other game.zip"
                                               << ""
                                               << "other game.zip";
    QTest::newRow("no save folder") << "good.zip"
                                    << "no save folder"
                                    << "Corvane 2/gamesaves";
}

void tst_CommandLine::restoreBadInputTouchesNothing()
{
    QFETCH(QString, archive);
    QFETCH(QString, fault);
    QFETCH(QString, named);
#ifdef Q_OS_WIN
    if (fault == "unreadable")
        QSKIP("Windows has no permission bits to make a file unreadable");
#endif
    if (fault == "unreadable" && IsRoot())
        QSKIP("root may read any file; scripts/test runs this as an ordinary user");
    const QString program = Install(2);
    const QString home = fHome->Path();
    const QString saves = fHome->DetectedSaveDir(2);
    if (fault != "no save folder")
        WriteFile(saves, "Save_1.sav", "in the folder", Winter);
    QString error;
    if (archive == "good.zip" || archive == "damaged.zip")
        QVERIFY2(MakePythonZip(home + u'/' + archive,
                               {{"Save_1.sav", "archived", Summer}, {"Save_2.sav", "new", Summer}}, &error),
                 qPrintable(error));
    // A ZIP archive has its directory at the end, so cutting it in half takes that away and the
    // file no longer opens as an archive.
    if (archive == "damaged.zip")
        QVERIFY(QFile::resize(home + "/damaged.zip", QFileInfo(home + "/damaged.zip").size() / 2));
    // A sound archive whose one entry is a savegame of the first game, while the program of the
    // second runs: nothing in it can be restored.
    if (archive == "other game.zip")
        QVERIFY2(MakePythonZip(home + u'/' + archive, {{"0001 - Start.TheCorvaneSave", "first game", Summer}}, &error),
                 qPrintable(error));
    WriteFile(home, "notes.zip", "just text");
    QDir(home).mkdir("folder.zip");
    // Leaves the owner the right to write but not to read, so opening the archive fails although
    // it is there and intact.
    if (fault == "unreadable")
        QVERIFY(QFile::setPermissions(home + "/good.zip", QFile::WriteOwner));
    const auto before = Snapshot(saves);

    const TRun run = Run(program, {"--restore", home + u'/' + archive});
    QVERIFY(run.Ended);
    QCOMPARE(run.ExitCode, 2);
    QCOMPARE(run.Out, QByteArray());
    QVERIFY2(run.Said().contains(QDir::toNativeSeparators(named)), qPrintable(run.Said()));
    QVERIFY2(run.ErrLines().size() <= 2, qPrintable(run.Said())); // a note of entries left out may come first
    QCOMPARE(Snapshot(saves), before);
    // A restore puts replaced files into the trash first, so a missing trash folder shows that it
    // did not get that far.
    QVERIFY(!QFileInfo::exists(fHome->TrashDir()));
}

void tst_CommandLine::backupAfterGame_data()
{
    QTest::addColumn<int>("gameExit");
    QTest::addColumn<bool>("console"); // through the console companion (Windows)
    QTest::newRow("game ends with 3") << 3 << false;
    QTest::newRow("game ends with 0") << 0 << false;
#ifdef Q_OS_WIN
    QTest::newRow("console companion, game ends with 4") << 4 << true;
#endif
}

void tst_CommandLine::backupAfterGame()
{
    QFETCH(int, gameExit);
    QFETCH(bool, console);
    // The companion is installed instead of the window program, not beside it: it has to run the
    // game and the backup by itself.
    const QString program = console ? InstallConsole() : Install(2);
    QVERIFY(!program.isEmpty());
    const QString backups = fHome->Path() + "/backups";
    QDir().mkpath(backups);
    QVERIFY(fHome->WriteOptionsIni(QStringLiteral("[Options]\nBackupDir=%1\n").arg(backups).toUtf8()));
    const QMap<QString, QByteArray> files = MakeSaves2(fHome->DetectedSaveDir(2));
#ifdef Q_OS_WIN
    // A game of its own making, in a folder whose name a prompt would have to quote.
    const QString game = InstallStandInGame(QStringLiteral("my games/Игра 東京/run game.exe"));
#else
    const QString game = MakeGame("run game.sh");
#endif
    const QString log = fHome->Path() + "/game.log";
    QProcessEnvironment environment = Environment();
    // The game's variables are given to the program, which must hand its own environment on to the
    // game for the log to appear at all.
    environment.insert("GAME_LOG", log);
    environment.insert("GAME_EXIT", QString::number(gameExit));

    // The game's arguments contain -- and --list themselves. What follows the first -- must go to
    // the game as it is and must not be read as options of the program.
    const TRun run = Run(program, QStringList{"--backup-after", "--"} + QStringList{game} + GameArguments, environment);
    QVERIFY(run.Ended);
    // A launcher sees the exit code of the game, as though it had started the game directly; the
    // success of the backup does not replace it.
    QCOMPARE(run.ExitCode, gameExit);
    QByteArray expected;
    // Each argument ends with a NUL, which no argument can contain. So the empty one, and those
    // with blanks or quotes, can be told apart exactly.
    for (const QString &argument : GameArguments)
        expected += argument.toUtf8() + '\0';
    QCOMPARE(FileContents(log), expected);
#ifdef Q_OS_WIN
    // The C runtime of a game reads the same arguments from the line as the system does.
    QCOMPARE(FileContents(log + ".crt"), expected);
#endif
    // The archive, made after the game, kept the savegames in their folder.
    QCOMPARE(run.OutLines().size(), 1);
    const QString archive = run.OutLines().constFirst();
    QCOMPARE(QFileInfo(archive).absolutePath(), backups);
    // The archive is alone in the folder, so one session made one archive and left no working
    // file.
    QCOMPARE(FolderEntries(backups), QStringList{QFileInfo(archive).fileName()});
    QString error;
    QCOMPARE(ArchiveDigests(archive, &error).keys(), files.keys());
    QCOMPARE(FolderEntries(fHome->DetectedSaveDir(2)), files.keys());
}

void tst_CommandLine::signalsReachTheGame_data()
{
    QTest::addColumn<int>("signal");
    QTest::addColumn<bool>("trapped");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("noted");

#ifdef Q_OS_WIN
    QTest::newRow("no signals on Windows") << 0 << false << 0 << QByteArray();
#else
    // 5 is the exit code the script's traps give, and each trap writes its signal's name, so code
    // and note together show which signal arrived.
    QTest::newRow("SIGTERM") << int(SIGTERM) << true << 5 << QByteArray("TERM\n");
    QTest::newRow("SIGINT") << int(SIGINT) << true << 5 << QByteArray("INT\n");
    QTest::newRow("SIGHUP") << int(SIGHUP) << true << 5 << QByteArray("HUP\n");
    // Without a trap the signal ends the game itself, and the program reports that as a shell
    // does, with 128 plus the signal's number: 128 + 15 = 143.
    QTest::newRow("SIGTERM ends the game") << int(SIGTERM) << false << 128 + SIGTERM << QByteArray();
#endif
}

void tst_CommandLine::signalsReachTheGame()
{
#ifdef Q_OS_WIN
    QSKIP("Windows has no signals to pass on; the stand-in game is a shell script");
#else
    QFETCH(int, signal);
    QFETCH(bool, trapped);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, noted);
    const QString program = Install(2);
    MakeSaves2(fHome->DetectedSaveDir(2));
    const QString game = MakeGame("game.sh");
    const QString log = fHome->Path() + "/game.log";
    QProcessEnvironment environment = Environment();
    environment.insert("GAME_LOG", log);
    environment.insert("GAME_WAIT", "1");
    if (trapped)
        environment.insert("GAME_TRAP", "1");

    const TRun run = Run(program, {"--backup-after", "--", game}, environment, [&](QProcess &wrapper) {
        // Waits until the game has set its traps and is running. A failure here leaves the lambda
        // alone, not the test: no signal is sent, the game goes on waiting, and Run gives up at
        // its time limit with Ended false.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(log + ".ready"), 30000);
        // The signal goes to the program, not to the game, so the game can have noted it only
        // because the program passed it on.
        kill(pid_t(wrapper.processId()), signal);
    });
    QVERIFY(run.Ended);
    QCOMPARE(run.ExitCode, exitCode);
    QCOMPARE(FileContents(log + ".signal"), noted);
    // And then the backup all the same.
    QCOMPARE(run.OutLines().size(), 1);
    QVERIFY2(ArchiveName2.match(QFileInfo(run.OutLines().constFirst()).fileName()).hasMatch(), qPrintable(run.Said()));
    QVERIFY(QFileInfo(run.OutLines().constFirst()).isFile());
#endif
}

void tst_CommandLine::failedBackupAfterGameIsNotified_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("bus");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<bool>("notified");

    // 3 is the game's own exit code and stays the result though the backup failed; the message and
    // the notice tell of the failure. A game that is not found gives no notice even with a bus,
    // since no backup was tried.
    QTest::newRow("no save folder, with a desktop") << "no save folder" << true << 3 << true;
    QTest::newRow("no save folder, no session bus") << "no save folder" << false << 3 << false;
    QTest::newRow("game not found") << "no game" << true << 127 << false;
}

void tst_CommandLine::failedBackupAfterGameIsNotified()
{
    QFETCH(QString, fault);
    QFETCH(bool, bus);
    QFETCH(int, exitCode);
    QFETCH(bool, notified);
#ifdef Q_OS_WIN
    QSKIP("The stand-in game and notify-send are shell scripts, and notices go through D-Bus: not on Windows");
#endif
    const QString program = Install(2);
    if (fault != "no save folder")
        MakeSaves2(fHome->DetectedSaveDir(2));
    const QString tools = fHome->Path() + "/tools";
    const QString notify = WriteFile(tools, "notify-send", NotifyScript);
    QFile::setPermissions(notify, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString game = fault == "no game" ? fHome->Path() + "/no such game" : MakeGame("game.sh");
    QProcessEnvironment environment = Environment();
    environment.insert("PATH", tools + u':' + environment.value("PATH"));
    environment.insert("NOTIFY_LOG", fHome->Path() + "/notify.log");
    environment.insert("GAME_LOG", fHome->Path() + "/game.log");
    environment.insert("GAME_EXIT", "3");
    if (bus)
        environment.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + fHome->Path() + "/bus");

    const TRun run = Run(program, {"--backup-after", "--", game}, environment);
    QVERIFY(run.Ended);
    QCOMPARE(run.ExitCode, exitCode);
    QCOMPARE(run.Out, QByteArray());
    QCOMPARE(run.ErrLines().size(), 1);
    // Cuts off the program's name: of "Corvane2_Save_Cleanup: reason" the part after the first
    // colon and blank stays, with later ones kept.
    const QString reason = run.ErrLines().constFirst().section(QStringLiteral(": "), 1, -1);
    QVERIFY2(run.Said().contains(fault == "no game" ? "no such game" : "Corvane 2/gamesaves"), qPrintable(run.Said()));
    const QStringList notice = QString::fromUtf8(FileContents(fHome->Path() + "/notify.log")).split(u'\n');
    QCOMPARE(QFileInfo::exists(fHome->Path() + "/notify.log"), notified);
    if (notified) {
        // On a list, contains looks for a whole element. The reason must thus be a line by itself,
        // which means it was handed over as an argument of its own, without the program's name.
        QVERIFY2(notice.contains(reason), qPrintable(notice.join(u'\n')));
        QVERIFY(notice.contains("Corvane 2: the backup after the game failed"));
    }
}

void tst_CommandLine::backupAfterGameWithoutSavingMakesNoArchive()
{
#ifdef Q_OS_WIN
    QSKIP("The stand-in game is a shell script, which Windows cannot start");
#endif
    const QString program = Install(2);
    const QString backups = fHome->Path() + "/backups";
    QDir().mkpath(backups);
    QVERIFY(fHome->WriteOptionsIni(QStringLiteral("[Options]\nBackupDir=%1\n").arg(backups).toUtf8()));
    const QString saves = fHome->DetectedSaveDir(2);
    MakeSaves2(saves);
    const QString game = MakeGame("game.sh");
    QProcessEnvironment environment = Environment();
    environment.insert("GAME_LOG", fHome->Path() + "/game.log");
    environment.insert("GAME_EXIT", "4");
    // The same command for each of the three sessions, without --if-changed: after a game the
    // comparison with the newest archive is made unasked.
    const auto session = [&] { return Run(program, {"--backup-after", "--", game}, environment); };

    const TRun first = session();
    QCOMPARE(first.ExitCode, 4);
    const QString archive = first.OutLines().value(0);
    QVERIFY2(QFileInfo(archive).isFile(), qPrintable(first.Said()));

    // A session in which the player never saved.
    const TRun idle = session();
    QCOMPARE(idle.ExitCode, 4);
    QCOMPARE(idle.Out, QByteArray());
    QCOMPARE(idle.ErrLines(), QStringList{"Corvane2_Save_Cleanup: Nothing changed since " +
                                          QDir::toNativeSeparators(archive) + "; no new archive"});
    QCOMPARE(FolderEntries(backups), QStringList{QFileInfo(archive).fileName()});

    // One in which the game saved.
    QVERIFY(!WriteFile(saves, "QuickSave 8.sav", "saved in this session").isEmpty());
    // The new savegame has no screenshot and is the one difference to the archive of the first
    // session, enough for a second one.
    const TRun played = session();
    QCOMPARE(played.ExitCode, 4);
    QVERIFY2(QFileInfo(played.OutLines().value(0)).isFile(), qPrintable(played.Said()));
    QCOMPARE(FolderEntries(backups).size(), 2);
}

void tst_CommandLine::settingsAreOnlyRead()
{
    // Where the settings live in the user's folder, which is missing: no command makes it.
#ifdef Q_OS_WIN
    QSKIP("A read-only flag does not stop writes into a folder on Windows");
#endif
    if (IsRoot())
        QSKIP("root may write into any folder; scripts/test runs this as an ordinary user");
    const QString program = Install(2);
    // The program cannot keep an options.ini beside it in a folder without write permission, which
    // is what sends it to the user's folder. The rights of the folder are changed, not those of
    // the program, which may be a link to the built one.
    QVERIFY(QFile::setPermissions(fHome->ProgramDir(), QFile::ReadOwner | QFile::ExeOwner));
    MakeSaves2(fHome->DetectedSaveDir(2));
    const QString archive = fHome->Path() + "/saves.zip";
    QString error;
    QVERIFY2(MakePythonZip(archive, {{"New.sav", "new", Summer}}, &error), qPrintable(error));
    QDir().mkpath(fHome->DocumentsDir());
    // The listing before the runs: a folder or file of settings made by one of the commands would
    // appear in the one after them.
    const QStringList config = FolderEntries(fHome->ConfigDir());
    // The four commands run one after another in the same home, so the later ones find what the
    // earlier ones left, such as New.sav from the restore.
    for (const QStringList &arguments :
         {QStringList{"--list"}, QStringList{"--backup"}, QStringList{"--restore", archive},
          QStringList{"--backup-after", "--", "true"}}) {
        const TRun run = Run(program, arguments);
        QVERIFY2(run.ExitCode == 0, qPrintable(arguments.join(' ') + ": " + run.Said()));
    }
    QCOMPARE(FolderEntries(fHome->ConfigDir()), config);
    QCOMPARE(FolderEntries(fHome->ProgramDir()), QStringList{"Corvane2_Save_Cleanup"});
}

void tst_CommandLine::gameThatDoesNotStart_data()
{
    QTest::addColumn<QString>("game"); // below the home
    QTest::addColumn<int>("exitCode");
    // The codes of a shell: 127 when there is no such file, 126 when it is there but cannot be
    // run.
    QTest::newRow("not found") << "no such game" << 127;
    QTest::newRow("not a program") << "notes/game.exe" << 126;
}

void tst_CommandLine::gameThatDoesNotStart()
{
    // No game ran, so there is no session to back up: the exit code says why, as a shell's does.
    QFETCH(QString, game);
    QFETCH(int, exitCode);
    const QString program = Install(2);
    MakeSaves2(fHome->DetectedSaveDir(2));
    const QString backups = fHome->Path() + "/backups";
    QDir().mkpath(backups);
    QVERIFY(fHome->WriteOptionsIni(QStringLiteral("[Options]\nBackupDir=%1\n").arg(backups).toUtf8()));
    const QString path = fHome->Path() + u'/' + game;
    // Written without execute permission and with text that is no program, so the start fails
    // although the path exists.
    if (exitCode == 126)
        WriteFile(QFileInfo(path).path(), QFileInfo(path).fileName(), "just text, not a program");

    const TRun run = Run(program, {"--backup-after", "--", path, "-windowed"});
    QVERIFY(run.Ended);
    QCOMPARE(run.ExitCode, exitCode);
    QCOMPARE(run.Out, QByteArray());
    QCOMPARE(run.ErrLines().size(), 1);
    QVERIFY2(run.Said().contains("Cannot start " + QDir::toNativeSeparators(path)), qPrintable(run.Said()));
    // Savegames are there to back up, so an archive would have been made if the program had gone
    // on after the failed start.
    QCOMPARE(FolderEntries(backups), QStringList());
}

void tst_CommandLine::windowsQuoting_data()
{
    // Quotes are put around an argument only when it needs them: when it is empty or has a blank,
    // a tab, a line break or a quote in it. Backslashes are doubled only where a quote follows,
    // the closing one included.
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("quoted"); // as it goes into the command line

    QTest::newRow("plain") << "-windowed"
                           << "-windowed";
    QTest::newRow("empty") << ""
                           << R"("")";
    QTest::newRow("blank") << "a b"
                           << R"("a b")";
    QTest::newRow("tab") << "a\tb"
                         << "\"a\tb\"";
    QTest::newRow("line break") << "a\nb"
                                << "\"a\nb\"";
    QTest::newRow("quotes") << R"(it's "quoted")"
                            << R"("it's \"quoted\"")";
    QTest::newRow("a lone quote") << R"(")"
                                  << R"("\"")";
    QTest::newRow("backslashes alone stay") << R"(C:\Games\x)"
                                            << R"(C:\Games\x)";
    QTest::newRow("trailing backslash, nothing to quote") << R"(C:\Games\)"
                                                          << R"(C:\Games\)";
    // Now quotes are needed for the blank, and the last backslash stands before the closing one.
    // Written singly it would make that quote part of the argument, which would then swallow the
    // rest of the line, so it is doubled; the one after C: stays single.
    QTest::newRow("trailing backslash") << R"(C:\My Games\)"
                                        << R"("C:\My Games\\")";
    QTest::newRow("two trailing backslashes") << R"(a b\\)"
                                              << R"("a b\\\\")";
    QTest::newRow("backslash before a quote") << R"(a\"b)"
                                              << R"("a\\\"b")";
    // Two backslashes before a quote become five: each is doubled to make four, and the fifth
    // turns the quote into a character of the argument. One backslash becomes three in the same
    // way, as the row above has it.
    QTest::newRow("two backslashes before a quote") << R"(a\\"b)"
                                                    << R"("a\\\\\"b")";
    QTest::newRow("backslashes inside quotes stay") << R"(\\server\my share)"
                                                    << R"("\\server\my share")";
    QTest::newRow("shell characters") << "%PATH% & | < > ^ *"
                                      << R"("%PATH% & | < > ^ *")";
    QTest::newRow("other scripts") << "Сохранения 東京"
                                   << R"("Сохранения 東京")";
    QTest::newRow("other scripts, nothing to quote") << "Сохранения"
                                                     << "Сохранения";
}

void tst_CommandLine::windowsQuoting()
{
    QFETCH(QString, argument);
    QFETCH(QString, quoted);
    QCOMPARE(QuoteWindowsArgument(argument), quoted);

    // Read back from a whole line as a program reads its own, between other arguments and at its end.
    const QString gameProgram = QStringLiteral(R"(C:\Program Files\Игра\game.exe)");
    // The argument stands once in the middle and once at the end. Wrong quoting can swallow what
    // follows it, which the "last" between them would show, and at the end nothing follows that
    // could cover it up.
    const QStringList command = {gameProgram, "first", argument, "last", argument};
    const QString line = WindowsCommandLine(command);
    const QString program = QStringLiteral(R"("C:\Program Files\Игра\game.exe")");
    QVERIFY2(line.startsWith(program + u' '), qPrintable(line));
    // The program's name is cut off before the splitting, because Windows reads it by simpler
    // rules, in which a backslash does not escape a quote. SplitWindowsArguments knows the rules
    // for the arguments alone.
    QCOMPARE(SplitWindowsArguments(line.mid(program.size())), command.mid(1));
#ifdef Q_OS_WIN
    // And as the system itself splits it.
    int count = 0;
    LPWSTR *split = CommandLineToArgvW(reinterpret_cast<const wchar_t *>(line.utf16()), &count);
    QVERIFY(split);
    QStringList system;
    for (int i = 0; i < count; ++i)
        system << QString::fromWCharArray(split[i]);
    // CommandLineToArgvW gives one block of memory for the whole list, which the caller frees with
    // LocalFree. The strings have been copied out by now.
    LocalFree(split);
    QCOMPARE(system, command);
#endif
}

void tst_CommandLine::otherScriptsInPaths()
{
    // A save folder, a backup folder and an archive named in Cyrillic and Chinese, as a
    // player with such a user name or folders has them, through every command.
    const QString program = Install(2);
    const QString home = fHome->Path();
    const QString saves = home + QStringLiteral("/Сохранения 東京");
    const QMap<QString, QByteArray> files = MakeSaves2(saves);
    WriteFile(saves, QStringLiteral("Игра 游戏.sav"), "a savegame of its own name", Winter);
    const QString backups = home + QStringLiteral("/Архив 备份");
    QDir().mkpath(backups);

    const TRun list = Run(program, {"--list", "--json", "--folder", saves});
    QCOMPARE(list.ExitCode, 0);
    const QJsonObject listed = QJsonDocument::fromJson(list.Out).object();
    QCOMPARE(listed["folder"].toString(), QDir::toNativeSeparators(saves));
    // The four savegames of MakeSaves2 and the one written here.
    QCOMPARE(listed["savegames"].toArray().size(), 5);
    QVERIFY2(list.Out.contains(QStringLiteral("Игра 游戏.sav").toUtf8()), list.Out.constData());

    const TRun backup = Run(program, {"--backup", "--folder", saves, "--to", backups});
    QVERIFY2(backup.ExitCode == 0, qPrintable(backup.Said()));
    QCOMPARE(backup.OutLines().size(), 1);
    const QString archive = backup.OutLines().constFirst();
    QVERIFY2(archive.startsWith(QDir::toNativeSeparators(backups) + QDir::separator()), qPrintable(archive));
    QVERIFY2(QFileInfo(archive).isFile(), qPrintable(backup.Said()));

    // Restored into another such folder, under a name of the same scripts.
    const QString renamed = backups + QStringLiteral("/Копия 副本.zip");
    // An archive that was renamed must still restore: for --restore the content counts, not the
    // pattern of the name by which old archives are found.
    QVERIFY(QFile::rename(archive, renamed));
    const QString other = home + QStringLiteral("/Восстановлено 恢复");
    QDir().mkpath(other);
    const TRun restore = Run(program, {"--restore", renamed, "--folder", other});
    QVERIFY2(restore.ExitCode == 0, qPrintable(restore.Said()));
    QVERIFY2(restore.OutLines().contains(QStringLiteral("restored\tИгра 游戏.sav\tMissing")),
             qPrintable(restore.OutLines().join(u'\n')));
    QCOMPARE(FileContents(other + QStringLiteral("/Игра 游戏.sav")), QByteArray("a savegame of its own name"));
    // The files of MakeSaves2 come back with their bytes as well, screenshots included, so the way
    // through archive and rename lost nothing.
    for (auto it = files.cbegin(); it != files.cend(); ++it)
        QCOMPARE(FileContents(other + u'/' + it.key()), it.value());

    // A folder that is not there is named as it was given.
    const QString missing = home + QStringLiteral("/Нет 没有");
    const TRun refused = Run(program, {"--list", "--folder", missing});
    QCOMPARE(refused.ExitCode, 2);
    QVERIFY2(refused.Said().contains("--folder " + QDir::toNativeSeparators(missing) + ": no such folder"),
             qPrintable(refused.Said()));
}

void tst_CommandLine::identicalFilesNeedNoTrash()
{
    // A savegame gone from the folder while its screenshot stayed: the screenshot holds
    // the archived bytes already, so it stays as it is and the trash is never asked,
    // which a drive without a Recycle Bin (and Wine) could not have answered.
    const QString program = Install(2);
    const QString saves = fHome->DetectedSaveDir(2);
    const QDateTime archived(QDate(2024, 6, 1), QTime(12, 0, 0));
    const QByteArray picture = Noise("the picture", 4000);
    const QString archive = fHome->Path() + "/saves.zip";
    QString error;
    QVERIFY2(
        MakePythonZip(archive,
                      {{"Save_0009.sav", Noise("the savegame", 9000), archived}, {"Save_0009.bmp", picture, archived}},
                      &error),
        qPrintable(error));
    // The same bytes as in the archive but a day older. A program that went by the time would
    // replace the file and need the trash.
    WriteFile(saves, "Save_0009.bmp", picture, archived.addDays(-1));

    const TRun run = Run(program, {"--restore", archive});
    QVERIFY(run.Ended);
    QVERIFY2(run.ExitCode == 0, qPrintable(run.Said()));
    QCOMPARE(run.OutLines(), QStringList{"restored\tSave_0009.sav\tMissing"});
    QCOMPARE(FileContents(saves + "/Save_0009.sav"), Noise("the savegame", 9000));
    QCOMPARE(FileContents(saves + "/Save_0009.bmp"), picture);
    // The time tells that the file was left alone: written again with the same bytes, it would
    // have the archive's time or that of the run.
    QCOMPARE(QFileInfo(saves + "/Save_0009.bmp").lastModified(), archived.addDays(-1));
    QVERIFY(!QFileInfo::exists(fHome->TrashDir()));
}

void tst_CommandLine::consoleCompanion_data()
{
    QTest::addColumn<QStringList>("arguments");
#ifdef Q_OS_WIN
    QTest::newRow("list") << QStringList{"--list"};
    QTest::newRow("json") << QStringList{"--list", "--json"};
    QTest::newRow("bad argument") << QStringList{"--list", "--colour"};
    QTest::newRow("version") << QStringList{"--version"};
    QTest::newRow("no arguments") << QStringList();
#else
    QTest::newRow("none here") << QStringList();
#endif
}

void tst_CommandLine::consoleCompanion()
{
    // NAME.com, which a prompt finds before NAME.exe: the same command line, built for
    // the console, so a prompt waits for it, shows what it says and gets its exit code.
#ifndef Q_OS_WIN
    QSKIP("The console companion is a Windows program");
#else
    QFETCH(QStringList, arguments);
    const QString console = InstallConsole();
    QVERIFY(!console.isEmpty());
    MakeSaves2(fHome->DetectedSaveDir(2));
    if (!arguments.isEmpty()) {
        const QString program = Install(2);
        // The window program runs with the same arguments on the same folder and gives the measure
        // for the companion. Both only read here, so the order of the two runs does not matter.
        const TRun window = Run(program, arguments);
        const TRun run = Run(console, arguments);
        QVERIFY(run.Ended);
        QCOMPARE(run.ExitCode, window.ExitCode);
        QCOMPARE(run.Out, window.Out);
        QCOMPARE(run.Err, window.Err);
        // Equal results could be equally wrong, so the code is also checked by itself: 2 for the
        // unknown option, 0 for the rest.
        QCOMPARE(run.ExitCode, arguments.contains("--colour") ? 2 : 0);
        return;
    }
    // Without arguments it starts the window program beside it and returns at once:
    // here a stand-in under that name, which waits until it is let go.
    const QString window = InstallStandInGame("bin/Corvane2_Save_Cleanup.exe");
    QVERIFY(!window.isEmpty());
    const QString log = fHome->Path() + "/window.log";
    QProcessEnvironment environment = Environment();
    environment.insert("GAME_LOG", log);
    environment.insert("GAME_WAIT", "1");
    const TRun run = Run(console, {}, environment);
    QVERIFY(run.Ended);
    QCOMPARE(run.ExitCode, 0);
    QCOMPARE(run.Out, QByteArray());
    QCOMPARE(run.Err, QByteArray());
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(log + ".ready"), 30000);
    QVERIFY(!QFileInfo::exists(log + ".done")); // still running while the prompt is free
    QCOMPARE(FileContents(log), QByteArray());  // started with no arguments
    WriteFile(fHome->Path(), "window.log.go", "");
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(log + ".done"), 30000);
    QTest::qWait(500); // until its process has let go of its file
#endif
}

void tst_CommandLine::steamLaunchOptions()
{
    // Steam's launch options "<program> --backup-after -- %command%": Steam puts the
    // game's own command line, its program in quotes, where %command% stands, and
    // starts the window program (no console) with the whole line.
#ifndef Q_OS_WIN
    QSKIP("Steam on Windows hands a command line; on Linux the README's line runs in a shell");
#else
    const QString program = Install(2);
    const QString backups = fHome->Path() + "/backups";
    QDir().mkpath(backups);
    QVERIFY(fHome->WriteOptionsIni(QStringLiteral("[Options]\nBackupDir=%1\n").arg(backups).toUtf8()));
    const QMap<QString, QByteArray> files = MakeSaves2(fHome->DetectedSaveDir(2));
    const QString game = InstallStandInGame("Steam/steamapps/common/Corvane 2/Corvane2.exe");
    QVERIFY(!game.isEmpty());
    const QString log = fHome->Path() + "/game.log";
    QProcessEnvironment environment = Environment();
    environment.insert("GAME_LOG", log);
    environment.insert("GAME_EXIT", "7");
    // The program is in quotes for the blank in its folder's name, and "de de" is quoted as one
    // argument. The game must get both as they are meant, without the quotes.
    const QString command = u'"' + QDir::toNativeSeparators(game) + QStringLiteral(R"(" -windowed -lang "de de")");

    // The list of arguments is empty and the whole line goes in as native arguments, which
    // QProcess passes on as written. Given as a list, QProcess would quote them in its own way and
    // the launcher's quoting would not be tested.
    const TRun run = Run(program, {}, environment, {}, "--backup-after -- " + command);
    QVERIFY(run.Ended);
    QCOMPARE(run.ExitCode, 7);
    // The length is given because the text has NULs in it, at the first of which it would end
    // otherwise: 9 + 1 for -windowed, 5 + 1 for -lang and 5 + 1 for de de make 22.
    QCOMPARE(FileContents(log), QByteArray("-windowed\0-lang\0de de\0", 22));
    QCOMPARE(run.OutLines().size(), 1);
    QString error;
    QCOMPARE(ArchiveDigests(run.OutLines().constFirst(), &error).keys(), files.keys());
#endif
}

// Gives the tests a QCoreApplication without a window system, so the suite itself runs without a
// display too.
QTEST_GUILESS_MAIN(tst_CommandLine)
#include "tst_CommandLine.moc"

// What reaches the disk, and in which order, when the program backs up, restores and
// writes its settings; what a kill at any step leaves; and what the next run cleans up.
// The order on the disk is read from the system calls themselves (strace): a file's
// data and its folder must be flushed before anything that relies on them.

#include "core/platform/AppContext.h"
#include "core/platform/IniFile.h"
#include "core/platform/FileRemoval.h"
#include "core/platform/ZipReader.h"
#include "core/UnitArchivedSaves.h"
#include "core/jobs/BackupJob.h"
#include "core/jobs/DeleteJob.h"
#include "core/UnitOptions.h"
#include "core/jobs/RestoreJob.h"
#include "core/UnitScreenshots.h"

#include "tests/support/ArchiveTools.h"
#include "tests/support/FileTools.h"
#include "tests/support/TempHome.h"
#include "tests/support/TrashTools.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

#include <memory>

namespace {
// A file of the given size whose bytes differ by name; the folder is made as needed.
QString WriteFile(const QString &folder, const QString &name, qint64 size, const QDateTime &modified = QDateTime())
{
    QDir().mkpath(folder);
    const QString path = folder + '/' + name;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    // The text starts with the name and grows by pieces that begin with the length so far: "a.sav"
    // becomes "a.sav5 a.sav" (12 bytes), then "12 a.sav" follows. The last piece is cut to the
    // size asked for. Files of different names can so be told apart by their contents alone.
    QByteArray data = name.toUtf8();
    while (data.size() < size)
        data += QByteArray::number(data.size()) + ' ' + name.toUtf8();
    file.write(data.left(size));
    if (modified.isValid())
        file.setFileTime(modified, QFileDevice::FileModificationTime);
    return path;
}

// The first variable holds the name of the child function to run, and its mere presence makes a
// process a child. The second hands over the parent's work folder.
const char ChildVariable[] = "CORVANE_DURABILITY_CHILD";
const char WorkVariable[] = "CORVANE_DURABILITY_WORK";

// One system call as strace shows it: its name and its arguments, paths spelled out.
struct TCall
{
    QString Name;
    QString Arguments;
};

QList<TCall> ReadTrace(const QString &path)
{
    QFile file(path);
    QList<TCall> calls;
    if (!file.open(QIODevice::ReadOnly))
        return calls;
    // The optional number is the thread id that strace writes with -f. From 1234 rename("a", "b")
    // = 0 the name is rename and the arguments are "a", "b") = 0, result included. Lines about a
    // resumed call or an exit do not match and are dropped.
    static const QRegularExpression call(QStringLiteral("^(?:\\d+\\s+)?([a-z0-9_]+)\\((.*)$"));
    for (const QByteArray &raw : file.readAll().split('\n')) {
        // A call that another thread interrupted is shown when it starts; its end comes as "resumed".
        const QString line = QString::fromUtf8(raw).replace(QStringLiteral(" <unfinished ...>"), QString());
        const QRegularExpressionMatch match = call.match(line);
        if (match.hasMatch())
            calls.append({match.captured(1), match.captured(2)});
    }
    return calls;
}

bool IsRename(const TCall &call)
{
    // A rename may reach the kernel under any of these names, depending on the C library and the
    // flags asked for.
    return call.Name == QLatin1String("rename") || call.Name == QLatin1String("renameat") ||
           call.Name == QLatin1String("renameat2");
}

// The quoted paths among a call's arguments, in order.
QStringList QuotedPaths(const TCall &call)
{
    // Folder handles are shown without quotes, so in all three rename calls index 0 is the old
    // name and index 1 the new one. For an unlink, index 0 is the file that goes.
    static const QRegularExpression quoted(QStringLiteral("\"([^\"]*)\""));
    QStringList paths;
    for (auto it = quoted.globalMatch(call.Arguments); it.hasNext();)
        paths << it.next().captured(1);
    return paths;
}

// The path that strace -y shows for the call's first argument, a file handle.
QString HandlePath(const TCall &call)
{
    // A handle is shown as its number followed by its path in angle brackets. A call that starts
    // with AT_FDCWD or a quoted path gives an empty string, so a file dated by its name is not
    // taken for one dated through its handle.
    static const QRegularExpression handle(QStringLiteral("^\\d+<([^>]*)>"));
    const QRegularExpressionMatch match = handle.match(call.Arguments);
    return match.hasMatch() ? match.captured(1) : QString();
}

// The index of the first match at or after from, or -1. A negative from counts as 0, so the -1 of
// a failed search can be passed on, but the caller must still check that earlier index itself.
qsizetype FindCall(const QList<TCall> &calls, qsizetype from, const std::function<bool(const TCall &)> &what)
{
    for (qsizetype i = std::max<qsizetype>(from, 0); i < calls.size(); ++i)
        if (what(calls[i]))
            return i;
    return -1;
}

// Searches from the end, for a name that may be taken more than once and where the last time
// counts.
qsizetype FindLastCall(const QList<TCall> &calls, const std::function<bool(const TCall &)> &what)
{
    for (qsizetype i = calls.size() - 1; i >= 0; --i)
        if (what(calls[i]))
            return i;
    return -1;
}

bool IsFlushOf(const TCall &call, const QString &path)
{
    // strace shows the path the file has at the moment of the call, so a file flushed before its
    // rename must be looked for under its temporary name.
    return (call.Name == QLatin1String("fsync") || call.Name == QLatin1String("fdatasync")) && HandlePath(call) == path;
}

// A flush of the file itself, or of the whole file system through its folder.
bool IsFlushOfFileIn(const TCall &call, const QString &path, const QString &folder)
{
    // A syncfs covers whatever was written to that file system before it, so one such call can
    // serve several restored files.
    return IsFlushOf(call, path) || (call.Name == QLatin1String("syncfs") && HandlePath(call) == folder);
}

// What the restore child works on, made by the parent.
struct TRestoreFixture
{
    QString Folder;
    QString Archive;
    // Keyed by the bare file name, as New is. The two overlap only in part: fresh.sav is in New
    // alone, X_640x360.bmp in Old alone.
    QHash<QString, QByteArray> Old; // what the folder held before
    QHash<QString, QByteArray> New; // what the archive holds
};

// A zip entry's classic time field counts in steps of two seconds, so this even time passes
// through it unchanged.
const QDateTime ArchivedTime(QDate(2024, 7, 15), QTime(10, 0, 0));
} // namespace

// A parent test prepares fWork, starts this same program under strace with the name of one child
// function, and then judges the trace and the files left behind. The child functions are ordinary
// test slots, so they come up in a plain run too and skip themselves there.
class tst_Durability : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    // Run only as a traced process of this suite itself.
    void childBackupWithRemoval();
    void childRestore();
    void childSettings();

    void backupFlushesArchiveBeforeRemoving_data();
    void backupFlushesArchiveBeforeRemoving();
    void restoreFlushesFilesAndFolder();
    void settingsFlushedWithTheirFolder();
    void restoreKilledAtEachStep_data();
    void restoreKilledAtEachStep();
    void leftoversCleanedUp_data();
    void leftoversCleanedUp();

private:
    bool IsChild() const { return qEnvironmentVariableIsSet(ChildVariable); }
    // Runs this suite's child function under strace; the trace's calls, or a failure.
    bool RunTraced(const QString &child, const QStringList &straceArguments, QList<TCall> *calls, int *exitCode,
                   bool *killed);
    void MakeRestoreFixture(TRestoreFixture *fixture);

    // Stays null in a child, which works in the parent's folder; init() therefore returns there
    // before it would use it.
    std::unique_ptr<TTempHome> fHome;
    QString fWork;
    // Goes up before each test function and each data row, so no two of them share a work folder.
    int fCase = 0;
};

void tst_Durability::initTestCase()
{
    // A child takes over the folder named by its parent and leaves before a temporary home is
    // made, since the files it has to work on already lie in the parent's.
    if (IsChild()) {
        fWork = qEnvironmentVariable(WorkVariable);
        return;
    }
#ifdef Q_OS_WIN
    QSKIP("The order of writes and flushes is read from strace's trace of the system calls, which Windows has not");
#endif
    fHome = std::make_unique<TTempHome>();
    if (QStandardPaths::findExecutable(QStringLiteral("strace")).isEmpty())
        QSKIP("strace is not installed");
}

void tst_Durability::init()
{
    if (IsChild())
        return;
    fWork = fHome->Path() + QStringLiteral("/case%1").arg(++fCase);
    QVERIFY(QDir().mkpath(fWork));
}

// False means that strace did not start or did not end within two minutes, and the results are
// then not set. A child that failed or was killed still gives true, so callers must look at
// exitCode and killed. calls may be null when only the outcome matters.
bool tst_Durability::RunTraced(const QString &child, const QStringList &straceArguments, QList<TCall> *calls,
                               int *exitCode, bool *killed)
{
    const QString trace = fWork + QStringLiteral("/trace.txt");
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Set in the copy for the child only. In the parent the variable stays unset, so its own
    // IsChild() stays false.
    environment.insert(ChildVariable, child);
    environment.insert(WorkVariable, fWork);
    process.setProcessEnvironment(environment);
    // Standard error passes straight through to the parent's, while standard output is held back
    // and shown only if the child fails.
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // HandlePath() depends on -y for the paths, and -o keeps the trace apart from the child's own
    // output. What follows -- is the command; the child's name as its argument makes Qt Test run
    // that one function.
    process.start(QStringLiteral("strace"), QStringList({"-qq", "-y", "-o", trace}) + straceArguments +
                                                QStringList({"--", QCoreApplication::applicationFilePath(), child}));
    if (!process.waitForFinished(120'000)) {
        process.kill();
        process.waitForFinished();
        return false;
    }
    const QByteArray output = process.readAllStandardOutput();
    *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    // strace ends as its child did: a child killed by a signal shows as strace's own death or "+++ killed".
    *killed = process.exitStatus() != QProcess::NormalExit || FileContents(trace).contains("+++ killed by SIGKILL");
    if (calls)
        *calls = ReadTrace(trace);
    // A kill is an expected outcome, so only a failure of the child's own is reported. Its test
    // messages would be lost otherwise, as output is printed nowhere else.
    if (*exitCode != 0 && !*killed)
        qWarning("child %s: %s", qPrintable(child), output.constData());
    return true;
}

void tst_Durability::childBackupWithRemoval()
{
    // In a plain run the variable is empty and the function skips; in a traced run it holds
    // exactly this function's name. The other child functions do the same.
    if (qEnvironmentVariable(ChildVariable) != QLatin1String(QTest::currentTestFunction()))
        QSKIP("run by the suite itself under strace");
    // The parent passes this choice as a file in the work folder, because the environment carries
    // only the function's name and the folder.
    const bool useTrash = QFileInfo::exists(fWork + "/use-trash");
    const QString saves = fWork + "/saves";
    // As "Backup saves" does: exactly what was archived goes once the archive is on the disk.
    TBackupJob job({{saves, ScanSaveFolder(saves, "*.sav"), true, "*.sav"},
                    fWork + "/backups/Corvane2Save_2024-07-15_10-00-00.zip",
                    true,
                    useTrash});
    // A failed check gives the child a nonzero exit code, which is how the parent learns of it.
    // Each removal is checked as well, so that a file that stayed is named with its reason.
    QVERIFY2(job.Run(), qPrintable(job.Error()));
    for (const TSaveOutcome &removal : job.Removals())
        QVERIFY2(removal.Done, qPrintable(removal.Name + ": " + removal.Reason));
}

void tst_Durability::childRestore()
{
    if (qEnvironmentVariable(ChildVariable) != QLatin1String(QTest::currentTestFunction()))
        QSKIP("run by the suite itself under strace");
    const QString folder = fWork + "/saves";
    const QString archive = fWork + "/backup.zip";
    TZipReader zip;
    QVERIFY2(zip.Open(archive), qPrintable(zip.ErrorText()));
    QList<TRestoreItem> items;
    // What the folder holds for each save is noted before the job starts and handed to the job
    // together with the archived save.
    for (const TArchivedSave &save : ArchivedSavesOf(zip.Entries(), "*.sav", true).Saves) {
        TFolderFile seen;
        CompareWithFolder(save.Save, folder, &seen);
        items.append({save, seen});
    }
    TRestoreJob job(archive, folder, items, true, "*.sav");
    // The result is checked last, so that a file that failed is reported by name and reason before
    // the plain false of the whole run.
    const bool restored = job.Run();
    for (const TSaveOutcome &outcome : job.Outcomes())
        QVERIFY2(outcome.Done, qPrintable(outcome.Name + ": " + outcome.Reason));
    QVERIFY(restored);
}

void tst_Durability::childSettings()
{
    if (qEnvironmentVariable(ChildVariable) != QLatin1String(QTest::currentTestFunction()))
        QSKIP("run by the suite itself under strace");
    TIniFile ini(fWork + "/settings/options.ini");
    ini.WriteString("Options", "BackupDir", "/somewhere else");
    QString error;
    QVERIFY2(ini.UpdateFile(&error), qPrintable(error));
}

void tst_Durability::backupFlushesArchiveBeforeRemoving_data()
{
    QTest::addColumn<bool>("existingArchive");
    QTest::addColumn<bool>("useTrash");
    // Between them the rows take both ways of removal, which look different in the trace: deleting
    // shows as an unlink, moving to the trash as a rename out of the folder.
    QTest::newRow("a new archive, savegames deleted for good") << false << false;
    QTest::newRow("added to an archive, savegames to the trash") << true << true;
}

void tst_Durability::backupFlushesArchiveBeforeRemoving()
{
    QFETCH(bool, existingArchive);
    QFETCH(bool, useTrash);
    const QString saves = fWork + "/saves";
    for (const QString name : {"a", "b", "c"}) {
        WriteFile(saves, name + QStringLiteral(".sav"), 40'000);
        WriteFile(saves, name + QStringLiteral(".bmp"), 3'000);
    }
    const QString backups = fWork + "/backups";
    QVERIFY(QDir().mkpath(backups));
    const QString archive = backups + "/Corvane2Save_2024-07-15_10-00-00.zip";
    if (existingArchive) {
        QString error;
        QVERIFY2(MakePythonZip(archive, {{"old.sav", "older savegame", ArchivedTime}}, &error), qPrintable(error));
    }
    if (useTrash) {
        QFile flag(fWork + "/use-trash");
        QVERIFY(flag.open(QIODevice::WriteOnly));
    }

    QList<TCall> calls;
    int exitCode = 0;
    bool killed = false;
    // With -f, calls made on other threads are in the trace too. syncfs is not traced here, so
    // only a flush of the archive file itself can count.
    QVERIFY(RunTraced("childBackupWithRemoval",
                      {"-f", "-e", "trace=fsync,fdatasync,rename,renameat,renameat2,unlink,unlinkat"}, &calls,
                      &exitCode, &killed));
    QCOMPARE(exitCode, 0);
    // All six files written above must be gone, the pictures too, although the job was given *.sav
    // as its pattern.
    QVERIFY(QDir(saves).entryList(QDir::Files | QDir::Hidden).isEmpty());

    // The archive takes its name by a rename; its data was flushed before, its folder after.
    const qsizetype placed =
        FindLastCall(calls, [&](const TCall &call) { return IsRename(call) && QuotedPaths(call).value(1) == archive; });
    QVERIFY2(placed >= 0, "the archive never took its name by a rename");
    const QString written = QuotedPaths(calls[placed]).value(0);
    // Checked by itself because a missing flush gives -1, which would pass the comparison with
    // placed on the next line.
    QVERIFY(FindCall(calls, 0, [&](const TCall &call) { return IsFlushOf(call, written); }) >= 0);
    QVERIFY(FindCall(calls, 0, [&](const TCall &call) { return IsFlushOf(call, written); }) < placed);
    // A flush of the folder before the rename would not make the new name last, so the search
    // starts at the rename. If none follows, the result is -1 and fails the check below.
    const qsizetype folderFlushed =
        FindCall(calls, placed, [&](const TCall &call) { return IsFlushOf(call, backups); });
    QVERIFY2(folderFlushed > placed, "the archive's folder was not flushed after the archive took its name");

    // Only then does the first savegame or screenshot leave the save folder.
    const auto leavesSaves = [&](const TCall &call) {
        // The first path is the file that goes, for an unlink as for a rename. The slash added to
        // the folder keeps out a neighbour whose name merely starts the same, such as saves2.
        const QStringList paths = QuotedPaths(call);
        return (call.Name.startsWith(QLatin1String("unlink")) || IsRename(call)) && !paths.isEmpty() &&
               paths.first().startsWith(saves + '/');
    };
    const qsizetype firstRemoval = FindCall(calls, 0, leavesSaves);
    QVERIFY2(firstRemoval >= 0, "no savegame was removed");
    QVERIFY2(firstRemoval > folderFlushed, "a savegame left before the archive was on the disk");
}

// Builds everything under fWork, which must already be the folder that the child will be given.
void tst_Durability::MakeRestoreFixture(TRestoreFixture *fixture)
{
    fixture->Folder = fWork + "/saves";
    fixture->Archive = fWork + "/backup.zip";
    // older.sav and its picture are replaced; fresh.sav is new; X.sav's old picture has
    // another name than the archived one and goes to the trash.
    for (const QString name : {"older.sav", "older.bmp", "X.sav", "X_640x360.bmp"}) {
        // Old and new differ in size and date as well as in content: older.sav has 3009 bytes here
        // and is three days older, while the archived one has 2018.
        fixture->Old.insert(
            name, FileContents(WriteFile(fixture->Folder, name, 3000 + name.size(), ArchivedTime.addDays(-3))));
    }
    QList<TPythonZipEntry> entries;
    for (const QString name : {"older.bmp", "older.sav", "fresh.bmp", "fresh.sav", "X.bmp", "X.sav"}) {
        // The name stands near the front, so the first twenty bytes that a failed check prints are
        // enough to tell restored data from old.
        const QByteArray data = "restored " + name.toUtf8() + QByteArray(2000, 'x');
        fixture->New.insert(name, data);
        entries.append({name, data, ArchivedTime});
    }
    QString error;
    QVERIFY2(MakePythonZip(fixture->Archive, entries, &error), qPrintable(error));
}

void tst_Durability::restoreFlushesFilesAndFolder()
{
    TRestoreFixture fixture;
    MakeRestoreFixture(&fixture);
    QList<TCall> calls;
    int exitCode = 0;
    bool killed = false;
    // Without -f strace follows only the child's first thread, so the steps of the restore are
    // seen only if they are made there.
    QVERIFY(RunTraced("childRestore", {"-e", "trace=utimensat,fsync,fdatasync,syncfs,rename,renameat,renameat2"},
                      &calls, &exitCode, &killed));
    QCOMPARE(exitCode, 0);

    // Every restored file: dated, flushed, renamed into its name; the folder flushed after.
    for (const QString &name : fixture.New.keys()) {
        const QString target = fixture.Folder + '/' + name;
        QCOMPARE(FileContents(target), fixture.New.value(name));
        const qsizetype placed = FindCall(
            calls, 0, [&](const TCall &call) { return IsRename(call) && QuotedPaths(call).value(1) == target; });
        QVERIFY2(placed >= 0, qPrintable(name + " did not take its name by a rename"));
        const QString temporary = QuotedPaths(calls[placed]).value(0);
        const qsizetype dated = FindCall(calls, 0, [&](const TCall &call) {
            return call.Name == QLatin1String("utimensat") && HandlePath(call) == temporary;
        });
        // The date is part of what a flush must save, so only a flush after the dating counts. If
        // the dating was not found, the search runs from the start and the check below rejects the
        // result through dated.
        const qsizetype flushed =
            FindCall(calls, dated, [&](const TCall &call) { return IsFlushOfFileIn(call, temporary, fixture.Folder); });
        QVERIFY2(dated >= 0 && flushed > dated && placed > flushed,
                 qPrintable(QStringLiteral("%1: dated at %2, flushed at %3, renamed at %4")
                                .arg(name)
                                .arg(dated)
                                .arg(flushed)
                                .arg(placed)));
        // One flush of the folder after the last rename is enough for all the files.
        QVERIFY2(FindCall(calls, placed, [&](const TCall &call) { return IsFlushOf(call, fixture.Folder); }) > placed,
                 qPrintable(name + ": the folder was not flushed after the rename"));
    }
}

void tst_Durability::settingsFlushedWithTheirFolder()
{
    const QString folder = fWork + "/settings";
    QVERIFY(QDir().mkpath(folder));
    const QString ini = folder + "/options.ini";
    {
        // The block closes the file before the child starts; until then the text may still sit in
        // QFile's buffer, where another process cannot read it.
        QFile file(ini);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[Options]\nisUsingTrash=0\n");
    }
    QList<TCall> calls;
    int exitCode = 0;
    bool killed = false;
    QVERIFY(RunTraced("childSettings", {"-e", "trace=fsync,fdatasync,rename,renameat,renameat2"}, &calls, &exitCode,
                      &killed));
    QCOMPARE(exitCode, 0);
    QVERIFY(FileContents(ini).contains("BackupDir=/somewhere else"));
    const qsizetype placed =
        FindCall(calls, 0, [&](const TCall &call) { return IsRename(call) && QuotedPaths(call).value(1) == ini; });
    QVERIFY2(placed >= 0, "the settings did not take their name by a rename");
    const QString written = QuotedPaths(calls[placed]).value(0);
    const qsizetype flushed = FindCall(calls, 0, [&](const TCall &call) { return IsFlushOf(call, written); });
    QVERIFY2(flushed >= 0 && flushed < placed, "the settings were not flushed before the rename");
    QVERIFY2(FindCall(calls, placed, [&](const TCall &call) { return IsFlushOf(call, folder); }) > placed,
             "the settings' folder was not flushed after the rename");
    // Neither a work file nor a copy of the old settings may stay beside options.ini, hidden or
    // not.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList({"options.ini"}));
}

void tst_Durability::restoreKilledAtEachStep_data()
{
    // The list goes unchanged into both the trace= and the inject= option of strace, so it must be
    // in strace's own form, with commas and no spaces.
    QTest::addColumn<QString>("calls");
    QTest::newRow("making a second name") << "link,linkat";
    QTest::newRow("dating a restored file") << "utimensat";
    QTest::newRow("flushing") << "fsync,fdatasync,syncfs";
    QTest::newRow("moving to the trash or into a name") << "rename,renameat,renameat2";
    QTest::newRow("removing") << "unlink,unlinkat";
}

// A killed process loses nothing that it has already handed to the system. This test therefore
// shows that the order of renames and removals is right, while the flushes are shown by
// restoreFlushesFilesAndFolder().
void tst_Durability::restoreKilledAtEachStep()
{
    // The restore is killed just before the first, the second, ... call of a kind, until
    // it runs through. At each kill every savegame's name holds its old or its new data,
    // nothing old is lost, and the next restore cleans every work file away.
    QFETCH(QString, calls);
    // If the restore makes a call twice, it is killed at when 1 and 2, and at 3 it runs through
    // and ends the loop.
    for (int when = 1; when < 60; ++when) {
        // A new folder for each kill, since a killed restore leaves its folder changed. The trash
        // is also searched by a file's former path, so in a shared folder data trashed in an
        // earlier round could pass as kept in this one.
        fWork = fHome->Path() + QStringLiteral("/case%1-kill%2").arg(fCase).arg(when);
        QVERIFY(QDir().mkpath(fWork));
        TRestoreFixture fixture;
        MakeRestoreFixture(&fixture);
        int exitCode = 0;
        bool killed = false;
        // For the second rename the option reads
        // inject=rename,renameat,renameat2:signal=SIGKILL:when=2. No list of calls is wanted, only
        // how the child ended.
        QVERIFY(RunTraced(
            "childRestore",
            {"-e", "trace=" + calls, "-e", QStringLiteral("inject=%1:signal=SIGKILL:when=%2").arg(calls).arg(when)},
            nullptr, &exitCode, &killed));
        if (!killed) {
            QCOMPARE(exitCode, 0);
            // If even the first round runs through, the restore makes no call of this kind and the
            // row would test nothing.
            QVERIFY2(when > 1, "the restore never made such a call");
            break;
        }
        const QString where = QStringLiteral("killed at %1 #%2: ").arg(calls).arg(when);
        // Run once on what the kill left and once after the cleaning, when the rules are stricter.
        // A failed QVERIFY2 returns from the lambda only, so the caller must ask
        // currentTestFailed() after each call.
        const auto check = [&](bool cleaned) {
            for (const QString &name : fixture.New.keys()) {
                const QByteArray now = FileContents(fixture.Folder + '/' + name);
                const bool hadOld = fixture.Old.contains(name);
                // A name that had a file never stands empty; a new one appears whole or not at all.
                QVERIFY2(now == fixture.New.value(name) || (hadOld ? now == fixture.Old.value(name) : now.isEmpty()),
                         qPrintable(where + name + " holds " + now.left(20)));
            }
            for (auto it = fixture.Old.cbegin(); it != fixture.Old.cend(); ++it) {
                const QString path = fixture.Folder + '/' + it.key();
                const bool inFolder = FileContents(path) == it.value();
                bool keptAside = false;
                // A hidden file counts by its content, whatever its name, so the check does not
                // depend on how a second name is built.
                for (const QString &entry : QDir(fixture.Folder).entryList(QDir::Files | QDir::Hidden))
                    keptAside = keptAside ||
                                (entry.startsWith('.') && FileContents(fixture.Folder + '/' + entry) == it.value());
                const bool inTrash = TrashedContents(path).contains(it.value());
                // After the cleaning a hidden copy is no longer enough: old data must be under its
                // own name or in the trash. This covers X_640x360.bmp too, which the archive does
                // not hold.
                QVERIFY2(inFolder || inTrash || (!cleaned && keptAside), qPrintable(where + it.key() + " was lost"));
            }
        };
        check(false);
        if (QTest::currentTestFailed())
            return;
        // The next restore (or start) into that folder cleans up first.
        CleanUnfinishedRestores(fixture.Folder);
        check(true);
        if (QTest::currentTestFailed())
            return;
        const QStringList hidden =
            QDir(fixture.Folder).entryList(QDir::Files | QDir::Hidden).filter(QRegularExpression("^\\."));
        QVERIFY2(hidden.isEmpty(), qPrintable(where + "left " + hidden.join(", ")));
    }
}

void tst_Durability::leftoversCleanedUp_data()
{
    QTest::addColumn<QString>("folderKind"); // which cleaning runs: "saves", "backups" or "settings"
    QTest::addColumn<QStringList>("files");  // name, or name=content, or name>target for a link
    // In the notation of files; the order is free, as both lists are sorted before they are
    // compared.
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QStringList>("trashed"); // names the trash records for the folder afterwards

    QTest::newRow("restored files that never took their names")
        << "saves" << QStringList({"a.sav=new", ".restore-0badf00d.tmp=new", ".restore-12345678.tmp=new data"})
        << QStringList({"a.sav=new"}) << QStringList();
    // A work file may carry the savegame's name or only the eight digits. Either way its new data
    // is dropped and a.sav keeps "old".
    QTest::newRow("restored files of the current kind that never took their names")
        << "saves" << QStringList({"a.sav=old", ".a.sav.0badf00d.writing=new", ".1badf00d.writing=new, long name"})
        << QStringList({"a.sav=old"}) << QStringList();
    // A .keep file holds old data and so is not simply deleted like a .writing file. This row and
    // the next two give the cases: the savegame's name is empty, it holds the same data, or it
    // holds other data.
    QTest::newRow("a second name of a savegame that lost its own is put back")
        << "saves" << QStringList({".a.sav.0badf00d.keep=old a", "b.sav=b"}) << QStringList({"a.sav=old a", "b.sav=b"})
        << QStringList();
    QTest::newRow("a second name of a savegame that holds its data goes")
        << "saves" << QStringList({"a.sav=same", ".a.sav.0badf00d.keep=same"}) << QStringList({"a.sav=same"})
        << QStringList();
    QTest::newRow("a second name of replaced data goes to the trash as the savegame")
        << "saves" << QStringList({"a.sav=new", ".a.sav.0badf00d.keep=old"}) << QStringList({"a.sav=new"})
        << QStringList({"a.sav"});
    // Each name misses the pattern by a detail: capital digits, seven digits instead of eight, no
    // leading dot or an added ending. The link has a fitting name and stays because it is a link.
    QTest::newRow("look-alikes in a save folder stay")
        << "saves"
        << QStringList({".restore-0BADF00D.tmp=x", ".restore-0badf00.tmp=x", "restore-0badf00d.tmp=x",
                        ".restore-0badf00d.tmp.bak=x", ".a.sav.0badf00d.keep.bak=x", ".a.sav.0badf00.keep=x",
                        "a.sav.0badf00d.keep=x", ".restore-0badf00d.tmp>a.sav", "a.sav=a"})
        << QStringList({".a.sav.0badf00.keep=x", ".a.sav.0badf00d.keep.bak=x", ".restore-0BADF00D.tmp=x",
                        ".restore-0badf00.tmp=x", ".restore-0badf00d.tmp.bak=x", ".restore-0badf00d.tmp>a.sav",
                        "a.sav.0badf00d.keep=x", "a.sav=a", "restore-0badf00d.tmp=x"})
        << QStringList();
    // A work file goes whether its archive exists, as for Corvane2Save_1.zip, or not, as for
    // Corvane2Save_2.zip. An extra ending of six characters, .Ab3dE9, is cleaned up as well.
    QTest::newRow("unfinished archives beside a backup folder's archives")
        << "backups"
        << QStringList({"Corvane2Save_1.zip=zip", ".Corvane2Save_1.zip.0badf00d.writing=zip",
                        ".Corvane2Save_1.zip.0badf00d.writing.Ab3dE9=partial",
                        ".Corvane2Save_2.zip.12345678.writing=new archive"})
        << QStringList({"Corvane2Save_1.zip=zip"}) << QStringList();
    // Here .Ab3dE is one character short of six, .notes.txt is no .zip name, and the copies
    // without a leading dot may be the user's own.
    QTest::newRow("look-alikes in a backup folder stay")
        << "backups"
        << QStringList({"Corvane2Save_1.zip=zip", "Corvane2Save_1.zip.backup=copy", "Corvane2Save_1.zip.Ab3dE9=copy",
                        ".Corvane2Save_1.zip.0badf00d.writing.bak=x", ".notes.txt.0badf00d.writing=x",
                        ".Corvane2Save_1.zip.0badf00d.writing.Ab3dE=x"})
        << QStringList({".Corvane2Save_1.zip.0badf00d.writing.Ab3dE=x", ".Corvane2Save_1.zip.0badf00d.writing.bak=x",
                        ".notes.txt.0badf00d.writing=x", "Corvane2Save_1.zip.Ab3dE9=copy",
                        "Corvane2Save_1.zip.backup=copy", "Corvane2Save_1.zip=zip"})
        << QStringList();
    // A folder sits on the archive's name, so the rename could not succeed and the hidden file may
    // be the only copy of its entries. In the row with Corvane2Save_2.zip the name is free, and
    // there the file goes.
    QTest::newRow("an archive kept after it could not take its name stays")
        << "backups" << QStringList({"Corvane2Save_1.zip/", ".Corvane2Save_1.zip.0badf00d.writing=all entries"})
        << QStringList({".Corvane2Save_1.zip.0badf00d.writing=all entries", "Corvane2Save_1.zip/"}) << QStringList();
    QTest::newRow("settings never renamed into place, and look-alikes")
        << "settings"
        << QStringList({"options.ini=[Options]", ".options.ini.0badf00d.writing=[Options]\nhalf",
                        "options.ini.backup=[Options]", "options.ini.AbcDef=[Options]", ".options.ini.0badf00d.bak=x"})
        << QStringList({".options.ini.0badf00d.bak=x", "options.ini.AbcDef=[Options]", "options.ini.backup=[Options]",
                        "options.ini=[Options]"})
        << QStringList();
}

void tst_Durability::leftoversCleanedUp()
{
    QFETCH(QString, folderKind);
    QFETCH(QStringList, files);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, trashed);
    const QString folder = fWork + '/' + folderKind;
    QVERIFY(QDir().mkpath(folder));
    for (const QString &file : files) {
        // The order of these tests matters: a slash at the end is asked for first, then a >
        // anywhere, so contents must not hold a >. They may hold an =, since only the first one
        // divides name and contents.
        if (file.endsWith('/')) {
            QVERIFY(QDir(folder).mkdir(file.chopped(1)));
        } else if (file.contains('>')) {
            // The target is a bare name, looked up from the link's own folder. It need not exist
            // yet: the list makes the link before a.sav.
            QVERIFY(QFile::link(file.section('>', 1), folder + '/' + file.section('>', 0, 0)));
        } else {
            QFile out(folder + '/' + file.section('=', 0, 0));
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(file.section('=', 1).toUtf8());
        }
    }
    if (folderKind == QLatin1String("saves"))
        CleanUnfinishedRestores(folder);
    else if (folderKind == QLatin1String("backups"))
        CleanUnfinishedBackups(folder);
    else
        TIniFile::CleanUnfinishedUpdates(folder + "/options.ini");

    QStringList now;
    // Hidden and System make the listing complete, so that no leftover goes unseen, not even a
    // link whose target is gone.
    for (const QFileInfo &info : QDir(folder).entryInfoList(
             QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name)) {
        // Links are asked for first, because isDir() and reading the contents would follow them.
        // Qt gives the target as a full path, of which the last part is compared.
        if (info.isSymLink())
            now << info.fileName() + '>' + info.symLinkTarget().section('/', -1);
        else if (info.isDir())
            now << info.fileName() + '/';
        else
            now << info.fileName() + '=' + QString::fromUtf8(FileContents(info.filePath()));
    }
    QCOMPARE(Sorted(now), Sorted(expected));
    QStringList inTrash;
    for (const QString &path : TrashListedPaths(folder))
        inTrash << QFileInfo(path).fileName();
    // Rows with an empty list are tested here too: files that the cleaning deletes must not turn
    // up in the trash.
    if (HasTrashTools())
        QCOMPARE(Sorted(inTrash), Sorted(trashed));
    for (const QString &name : trashed)
        QVERIFY(!TrashedContents(folder + '/' + name).isEmpty());
}

// Neither the parent nor its children need a display.
QTEST_GUILESS_MAIN(tst_Durability)
#include "tst_Durability.moc"

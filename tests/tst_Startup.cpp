#include "core/platform/AppContext.h"
#include "tests/support/DialogAnswerer.h"
#include "tests/support/FileTools.h"
#include "tests/support/PlayerStandIn.h"
#include "tests/support/SaveFolderBuilder.h"
#include "tests/support/TempHome.h"
#include "tests/support/WindowTools.h"
#include "gui/UnitDialogs.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTimer>
#include <QWidget>
#include <QtTest>

#include <unistd.h>

namespace {
const QString ErrorTitle = QStringLiteral("Corvane 2 savegame cleanup - Error");
} // namespace

class tst_Startup : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void settingsFolderFailureEndsTheProgram();
    void requestBeforeTheLoopShowsNoWindow();
    void requestWhileRunningWaitsForTheDialog();
    void endsWhenTheWindowClosesAfterABackup_data();
    void endsWhenTheWindowClosesAfterABackup();
};

void tst_Startup::init()
{
    // A request left over from an earlier test would make the next RunMessageLoop return 1 without
    // showing its window.
    ResetTerminateRequest();
}

void tst_Startup::cleanup()
{
    ResetTerminateRequest();
    VerifyNoWindowShown();
}

void tst_Startup::settingsFolderFailureEndsTheProgram()
{
    // The real program, in a home where the settings have no place: its folder cannot
    // be written and the per-user folder cannot be made, as its parent is missing.
#ifdef Q_OS_WIN
    QSKIP("A read-only flag does not stop writes into a folder on Windows");
#else
    if (geteuid() == 0)
        QSKIP("root may write into any folder; scripts/test runs this as an ordinary user");
#endif
    const TTempHome home;
    const QString program = home.ProgramDir() + "/Corvane2_Save_Cleanup";
    QVERIFY(QFile::copy(QStringLiteral(CORVANE_PROGRAM), program));
    home.InstallNoPreview();
    // Read and execute without write: the program can still be started from this folder but can
    // create nothing in it. This has to follow the copy and InstallNoPreview, which both add a
    // file here.
    QVERIFY(QFile::setPermissions(home.ProgramDir(), QFile::ReadOwner | QFile::ExeOwner));
    const QString config = home.Path() + "/gone/config";
    const QString log = home.Path() + "/dialogs.log";

    // A player's stand-in inside the program answers its dialogs and notes its windows.
    QProcessEnvironment environment =
        WithPlayerStandIn(QProcessEnvironment::systemEnvironment(), QStringLiteral(CORVANE_PROGRAM), log);
    environment.insert("HOME", home.Path());
    // This variable takes the place of the .config folder under HOME, so the missing path is used
    // although HOME itself exists.
    environment.insert("XDG_CONFIG_HOME", config);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program, QStringList());
    QVERIFY2(process.waitForStarted(), qPrintable(process.errorString()));
    // The outcome is kept rather than checked at once. The child is first killed if needed and its
    // log read, so a failure can report which dialogs it had shown.
    const bool ended = process.waitForFinished(60000);
    if (!ended) {
        process.kill();
        process.waitForFinished();
    }
    const QStringList seen = QString::fromUtf8(FileContents(log)).split('\n', Qt::SkipEmptyParts);
    QVERIFY2(ended, qPrintable("the program did not end; it showed:\n" + seen.join('\n')));
    // The exit code means something only after a normal exit, so a crash has to be ruled out
    // first.
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 1);

    // Both messages stayed up until the player pressed Ok, and no main window came.
    const QString created = config + "/Corvane2_Save_Cleanup/";
    // Comparing the whole list fixes the order too, and an extra entry, such as a main window,
    // fails the test.
    QCOMPARE(seen,
             QStringList({
                 "shown TTaskDialog \"" + ErrorTitle + "\": Unable to create directory to store options " + created,
                 "pressed \"Ok\" on \"" + ErrorTitle + '"',
                 "shown TTaskDialog \"" + ErrorTitle +
                     "\": Unable to detect your Corvane 2 save directory, please manually select it",
                 "pressed \"Ok\" on \"" + ErrorTitle + '"',
             }));
    // Nothing was written: no settings anywhere.
    QCOMPARE(FolderEntries(home.ProgramDir()), QStringList({"Corvane2_Save_Cleanup", "nopreview.bmp"}));
    // Hidden entries are included because settings folders often start with a dot.
    QDirIterator files(home.Path(), {"options.ini"}, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    QVERIFY2(!files.hasNext(), qPrintable(files.hasNext() ? files.next() : QString()));
}

void tst_Startup::requestBeforeTheLoopShowsNoWindow()
{
    RequestTerminate();
    QWidget window;
    QCOMPARE(RunMessageLoop([&window] { window.show(); }), 1);
    QVERIFY(!window.isVisible());
}

void tst_Startup::requestWhileRunningWaitsForTheDialog()
{
    // A request made while the program runs ends it, but a message shown after the
    // request stays up until the player has answered it.
    QWidget window;
    TDialogAnswerer answerer({"Ok"});
    bool answered = false;
    // A zero timer fires only from a running event loop, so the request cannot come before the
    // loop has started. ShowError holds this function until its button is pressed, so the flag is
    // set only after the answer.
    QTimer::singleShot(0, &window, [&] {
        RequestTerminate();
        ShowError("After the request");
        answered = true;
    });
    QCOMPARE(RunMessageLoop([&window] { window.show(); }), 1);
    QVERIFY(answered);
    QVERIFY2(answerer.AllAnswered(), qPrintable(answerer.Failure()));
    QCOMPARE(answerer.Seen().size(), 1);
    QCOMPARE(answerer.Seen().first().Texts, QStringList({"After the request"}));
    QCOMPARE(answerer.Seen().first().Pressed, "Ok");
    window.hide();
}

void tst_Startup::endsWhenTheWindowClosesAfterABackup_data()
{
    QTest::addColumn<QByteArray>("settings");
    QTest::newRow("savegames kept") << QByteArray("isBackupNonDelete=1\n");
    QTest::newRow("savegames removed for good") << QByteArray("isBackupNonDelete=0\nisUsingTrash=0\n");
}

void tst_Startup::endsWhenTheWindowClosesAfterABackup()
{
    // The real program, as a player uses it: a backup of 30 savegames from the window,
    // then the window closed, ten times over. Each time the process is gone soon after.
    QFETCH(QByteArray, settings);
    const TTempHome home;
    const QString backups = home.Path() + "/backups";
    QVERIFY(QDir().mkpath(backups));
    // The row's settings are appended last, so they fall into the same Options section and must
    // consist of whole lines.
    QVERIFY(home.WriteOptionsIni("[Options]\nisBackupAsk=0\nBackupDir=" + QDir::toNativeSeparators(backups).toUtf8() +
                                 "\nisNoConfirm=1\n" + settings));
    const QString log = home.Path() + "/dialogs.log";
    const QFileInfo built(QStringLiteral(CORVANE_PROGRAM));
    QProcessEnvironment environment =
        WithPlayerStandIn(QProcessEnvironment::systemEnvironment(), built.filePath(), log);
    // The steps are given in order. The last one closes the window, and the wait below looks for
    // its note in the log.
    environment.insert("CORVANE_PLAYER_STEPS", "ButtonSelectAll,ButtonBackup,close");
    const QString program = home.ProgramDir() + u'/' + built.fileName();
    QVERIFY(QFile::copy(built.filePath(), program));
    home.InstallNoPreview();
    TSaveFolderBuilder saves(home.DetectedSaveDir(2));

    for (int round = 1; round <= 10; ++round) {
        const QString name = QStringLiteral("round %1").arg(round);
        // Filled again each round, so a row whose backup removes the savegames still has 30 to
        // back up in round 2 and later.
        if (saves.FillEdition(2, 30, 20'000).size() != 30)
            QFAIL("no savegames");
        // The old log already holds the closing note and would end the wait below at once.
        QFile::remove(log);
        QProcess process;
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(program, QStringList());
        QVERIFY2(process.waitForStarted(), qPrintable(process.errorString()));
        // Until the player closed the window: the backup ran, its result was answered.
        QElapsedTimer playing;
        playing.start();
        // Ends when the note appears, the process ends or 120 s have passed. The wait of up to 100
        // ms paces the polling and also lets QProcess notice that the child has ended, as no event
        // loop runs here.
        while (!FileContents(log).contains("closed the main window") && process.state() == QProcess::Running &&
               playing.elapsed() < 120'000)
            process.waitForFinished(100);
        const QString seen = QString::fromUtf8(FileContents(log));
        QElapsedTimer closing;
        closing.start();
        // The state is tested first because waitForFinished returns false for a process that has
        // already ended. The clock starts when the note is seen, which can be a poll later than
        // the closing itself.
        const bool ended = process.state() == QProcess::NotRunning || process.waitForFinished(5000);
        const qint64 took = closing.elapsed();
        if (!ended) {
            process.kill();
            process.waitForFinished();
        }
        QVERIFY2(seen.contains("closed the main window"), qPrintable(name + ", the window never closed:\n" + seen));
        // The leading colon and the line end make this match a whole message, not a part of a
        // longer one.
        QVERIFY2(seen.contains(": Backup successful\n"), qPrintable(name + ":\n" + seen));
        QVERIFY2(ended, qPrintable(QStringLiteral("%1: still running 5 s after its window closed").arg(name)));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 0);
        // The folder is not emptied between rounds, so round 3 must find exactly 3 archives. One
        // archive overwriting another would show up here as a missing file.
        QCOMPARE(QDir(backups).entryList(QDir::Files).size(), round);
        qInfo("%s: the process ended %lld ms after its window closed", qPrintable(name), took);
        QTest::qWait(1000); // the next round's archive takes another second's name
    }
}

QTEST_MAIN(tst_Startup)
#include "tst_Startup.moc"

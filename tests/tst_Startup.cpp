#include "core/platform/AppContext.h"
#include "tests/support/DialogAnswerer.h"
#include "tests/support/FileTools.h"
#include "tests/support/TempHome.h"
#include "tests/support/WindowTools.h"
#include "gui/UnitDialogs.h"

#include <QDirIterator>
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
};

void tst_Startup::init()
{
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
    QVERIFY(QFile::setPermissions(home.ProgramDir(), QFile::ReadOwner | QFile::ExeOwner));
    const QString config = home.Path() + "/gone/config";
    const QString log = home.Path() + "/dialogs.log";

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", home.Path());
    environment.insert("XDG_CONFIG_HOME", config);
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    // A player's stand-in inside the program answers its dialogs and notes its windows.
    environment.insert("QT_PLUGIN_PATH", QStringLiteral(CORVANE_TEST_PLUGINS));
    environment.insert("QT_QPA_GENERIC_PLUGINS", "corvaneanswerdialogs");
    environment.insert("CORVANE_DIALOG_LOG", log);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program, QStringList());
    QVERIFY2(process.waitForStarted(), qPrintable(process.errorString()));
    const bool ended = process.waitForFinished(60000);
    if (!ended) {
        process.kill();
        process.waitForFinished();
    }
    const QStringList seen = QString::fromUtf8(FileContents(log)).split('\n', Qt::SkipEmptyParts);
    QVERIFY2(ended, qPrintable("the program did not end; it showed:\n" + seen.join('\n')));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 1);

    // Both messages stayed up until the player pressed Ok, and no main window came.
    const QString created = config + "/Corvane2_Save_Cleanup/";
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

QTEST_MAIN(tst_Startup)
#include "tst_Startup.moc"

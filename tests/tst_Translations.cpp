#include "tests/support/FileTools.h"
#include "tests/support/PlayerStandIn.h"
#include "tests/support/SaveFolderBuilder.h"
#include "tests/support/TempHome.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QtTest>

// The programs as a player starts them, in the system's language: the window, a Qt dialog
// and the command line speak it; what scripts read stays English; LANG=C is English.

namespace {
struct TLanguageTexts
{
    QString Title;        // the main window's caption
    QString FolderLabel;  // the label left of the save folder
    QString TotalLabel;   // the label of the total size
    QString PickerTitle;  // the title of the file dialog for a backup archive
    QString QtCancel;     // the Cancel button of Qt's own file dialog
    QString HelpLine;     // a line of our --help
    QString QtUsage;      // the start of Qt's usage line in --help
    QString UnknownStart; // the start of Qt's message for an unknown option
};

TLanguageTexts TextsOf(const QString &language)
{
    if (language == "de")
        return {"Corvane 2 Spielstandverwaltung v0.8",
                "Spielstandordner von Corvane 2",
                "Gesamtgröße:",
                "Sicherungsarchiv auswählen",
                "Abbrechen",
                "Diese Hilfe zeigen und beenden.",
                "Aufruf:",
                "Unbekannte Option"};
    if (language == "ru")
        return {"Менеджер сохранений Corvane 2 v0.8",
                "Папка сохранений Corvane 2",
                "Общий размер:",
                "Выберите архив резервной копии",
                "Отмена",
                "Показать эту справку и выйти.",
                "Использование:",
                "Неизвестный параметр"};
    if (language == "zh_CN")
        return {"Corvane 2 存档管理器 v0.8",
                "Corvane 2 存档文件夹",
                "总大小：",
                "选择备份压缩包",
                "取消",
                "显示此帮助并退出。",
                "用法：",
                "未知选项"};
    if (language == "ja")
        return {"Corvane 2 セーブデータ管理 v0.8",
                "Corvane 2 のセーブフォルダー",
                "合計サイズ:",
                "バックアップアーカイブを選択",
                "キャンセル",
                "このヘルプを表示して終了します。",
                "使い方:",
                "未知のオプション"};
    return {"Corvane 2 savegame manager v0.8",
            "Corvane 2 savegame directory",
            "Total game size:",
            "Choose a backup archive",
            "Cancel",
            "Show this help and end.",
            "Usage:",
            "Unknown option"};
}
} // namespace

class tst_Translations : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void theWindowSpeaksTheLanguage_data();
    void theWindowSpeaksTheLanguage();
    void theCommandLineSpeaksTheLanguage_data();
    void theCommandLineSpeaksTheLanguage();

private:
    QString Install(int edition) const;
    QProcessEnvironment Environment(const QString &language) const;

    std::unique_ptr<TTempHome> fHome;
};

void tst_Translations::init()
{
#ifdef Q_OS_WIN
    // Windows takes the display language from its own settings, never from LANGUAGE;
    // scripts/test-windows starts the program in a German prefix instead.
    if (QString::fromLatin1(QTest::currentDataTag()).left(1) != "C")
        QSKIP("the display language of Windows is no environment variable");
#endif
    fHome = std::make_unique<TTempHome>();
    fHome->InstallNoPreview();
}

void tst_Translations::cleanup()
{
    fHome.reset();
}

QString tst_Translations::Install(int edition) const
{
    const QString built = edition == 1 ? QStringLiteral(CORVANE_PROGRAM1) : QStringLiteral(CORVANE_PROGRAM2);
    const QString program = fHome->ProgramDir() + u'/' + QFileInfo(built).fileName();
    if (!QFile::copy(built, program))
        return QString();
    // Where the programs carry Qt's translations beside them (Windows), the copy does too.
    const QDir carried(QFileInfo(built).absolutePath() + QStringLiteral("/translations"));
    if (carried.exists()) {
        QDir().mkpath(fHome->ProgramDir() + QStringLiteral("/translations"));
        for (const QString &file : carried.entryList(QDir::Files))
            QFile::copy(carried.filePath(file), fHome->ProgramDir() + QStringLiteral("/translations/") + file);
    }
    return program;
}

QProcessEnvironment tst_Translations::Environment(const QString &language) const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
#ifdef Q_OS_WIN
    // The language is Windows' own setting; the environment stays as it is, since under
    // Wine a plain C locale would also lose every file name outside ASCII.
    Q_UNUSED(language);
#else
    for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        environment.remove(QString::fromLatin1(name));
    // No display and no session bus: the window runs offscreen. (Under Wine the display is
    // how the window program reaches the screen at all.)
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS"})
        environment.remove(QString::fromLatin1(name));
    if (language == "C") {
        environment.insert("LANG", "C");
    } else {
        // The language of messages alone; formats stay those of the C locale.
        environment.insert("LANG", "C.UTF-8");
        environment.insert("LANGUAGE", language);
    }
#endif
#ifdef Q_OS_WIN
    environment.insert("PATH", QDir::toNativeSeparators(QFileInfo(QStringLiteral(CORVANE_PROGRAM2)).absolutePath()) +
                                   u';' + environment.value("PATH"));
#endif
    return environment;
}

void tst_Translations::theWindowSpeaksTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("edition");
    for (const char *language : {"de", "ru", "zh_CN", "ja", "C"})
        for (const int edition : {2, 1})
            QTest::addRow("%s, edition %d", language, edition) << QString::fromLatin1(language) << edition;
}

void tst_Translations::theWindowSpeaksTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(int, edition);
    TLanguageTexts texts = TextsOf(language);
    // The texts that name the game name that edition's.
    const QString game = QStringLiteral("Corvane %1").arg(edition);
    texts.Title.replace("Corvane 2", game);
    texts.FolderLabel.replace("Corvane 2", game);
    TSaveFolderBuilder(fHome->DetectedSaveDir(edition))
        .AddFile(edition == 1 ? "0001 - Camp.TheCorvaneSave" : "Save_0001.sav", 1500);
    const QString program = Install(edition);
    QVERIFY(!program.isEmpty());
    const QString log = fHome->Path() + "/dialogs.log";

    QProcessEnvironment environment = WithPlayerStandIn(Environment(language), QStringLiteral(CORVANE_PROGRAM2), log);
    environment.insert("CORVANE_DIALOG_BUTTONS", "1");
    // "Restore backup" opens Qt's own file dialog for the archive.
    environment.insert("CORVANE_DIALOG_CLICK", "ButtonRestore");
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program, QStringList());
    QVERIFY2(process.waitForStarted(), qPrintable(process.errorString()));

    QStringList seen;
    QString dialogButtons;
    QElapsedTimer waited;
    waited.start();
    while (dialogButtons.isEmpty() && waited.elapsed() < 60000 && process.state() == QProcess::Running) {
        QTest::qWait(100);
        seen = QString::fromUtf8(FileContents(log)).split('\n', Qt::SkipEmptyParts);
        for (const QString &line : std::as_const(seen))
            if (line.startsWith("buttons \"" + texts.PickerTitle + '"'))
                dialogButtons = line;
    }
    process.kill();
    process.waitForFinished();
    const QString all = seen.join('\n');

    // The main window: its caption and labels.
    QString window;
    for (const QString &line : std::as_const(seen))
        if (line.startsWith("shown TEcranMain "))
            window = line;
    QVERIFY2(window.startsWith("shown TEcranMain \"" + texts.Title + "\": "), qPrintable(all));
    QVERIFY2(window.contains(texts.FolderLabel) && window.contains(texts.TotalLabel), qPrintable(window));
    // Qt's own dialog: its buttons in the language too. (Windows shows its own file dialog,
    // in its own language, with no buttons of Qt's.)
    QVERIFY2(!dialogButtons.isEmpty(), qPrintable(all));
#ifndef Q_OS_WIN
    QVERIFY2(dialogButtons.contains(texts.QtCancel), qPrintable(dialogButtons));
#endif
    if (language == "C") {
        // Exactly today's English: the labels in the order the window holds them.
        QCOMPARE(window, QStringLiteral("shown TEcranMain \"%1 savegame manager v0.8\": %1 savegame directory | "
                                        "Total game size: | 1.5 KB | Selected game size: | 0 Bytes")
                             .arg(game));
    }
}

void tst_Translations::theCommandLineSpeaksTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("edition");
    for (const char *language : {"de", "ru", "zh_CN", "ja", "C"})
        for (const int edition : {1, 2})
            QTest::addRow("%s, edition %d", language, edition) << QString::fromLatin1(language) << edition;
}

void tst_Translations::theCommandLineSpeaksTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(int, edition);
    const TLanguageTexts texts = TextsOf(language);
    const QString program = Install(edition);
    QVERIFY(!program.isEmpty());
    const auto run = [&](const QStringList &arguments, QByteArray *out, QByteArray *err) {
        QProcess process;
        process.setProcessEnvironment(Environment(language));
        process.start(program, arguments);
        if (!process.waitForStarted() || !process.waitForFinished(60000))
            return -1;
        *out = process.readAllStandardOutput();
        *err = process.readAllStandardError();
        return process.exitCode();
    };

    QByteArray out, err;
    QCOMPARE(run({"--help"}, &out, &err), 0);
    const QString help = QString::fromUtf8(out);
    QVERIFY2(help.startsWith(texts.QtUsage), qPrintable(help));
    QVERIFY2(help.contains(texts.HelpLine), qPrintable(help));
    // Qt's parser and our own message, on standard error, with the exit code for bad arguments.
    QCOMPARE(run({"--no-such-option"}, &out, &err), 2);
    QVERIFY2(QString::fromUtf8(err).contains(texts.UnknownStart), err.constData());

    // What scripts read is the same in every language: the list and the status words of a restore.
    const QString folder = fHome->DetectedSaveDir(edition);
    const QString name = edition == 1 ? "0001 - Camp.TheCorvaneSave" : "Save_0001.sav";
    TSaveFolderBuilder(folder).AddFile(name, 1500, QDateTime(QDate(2024, 7, 14), QTime(21, 37, 45)));
    QCOMPARE(run({"--backup", "--to", fHome->Path()}, &out, &err), 0);
    const QString archive = QString::fromUtf8(out).trimmed();
    QVERIFY2(QFile::remove(QDir(folder).filePath(name)), qPrintable(folder));
    QCOMPARE(run({"--restore", archive, "--dry-run"}, &out, &err), 0);
    // Lines end as the system's text files do.
    QCOMPARE(QString::fromUtf8(out).remove(u'\r'), "restore\t" + name + "\tMissing\n");
    QCOMPARE(run({"--list", "--json"}, &out, &err), 0);
    const QByteArray json = QByteArray(out).replace("\r\n", "\n");
    QVERIFY2(json.startsWith("{\n    \"folder\":") || json.startsWith("{\"folder\":"), json.constData());
}

QTEST_MAIN(tst_Translations)
#include "tst_Translations.moc"

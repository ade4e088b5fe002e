/*
 * Checks that windows and dialogs show long translated texts uncut on a 1366 x 768 screen, and
 * that the right language is picked from the user's list. Before each test or data row a pseudo
 * translator is installed, and afterwards it is removed, so translated texts come out longer than
 * the English ones. The window test fills a temporary home with savegames, opens one window after
 * another and gathers faults as text, where an empty string means none. Modal dialogs block their
 * caller, so a timer set beforehand checks them. The last test proves that the text check can
 * fail.
 */
#include "core/EditionProfile.h"
#include "core/platform/AppTranslations.h"
#include "gui/EcranMessageProgress.h"
#include "gui/EcranOptions.h"
#include "gui/EcranRestore.h"
#include "gui/ErrorReport.h"
#include "gui/FormMain.h"
#include "gui/UnitDialogs.h"
#include "tests/support/ArchiveTools.h"
#include "tests/support/MainWindowProbe.h"
#include "tests/support/PseudoTranslator.h"
#include "tests/support/SaveFolderBuilder.h"
#include "tests/support/TempHome.h"
#include "tests/support/TextFit.h"

#include <QApplication>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStandardItemModel>
#include <QTimer>
#include <QTreeView>
#include <QtTest>

#include <functional>
#include <memory>

namespace {
// The smallest screen the windows are made for: a common laptop's.
const QSize SmallScreen(1366, 768);

// Long names, as players and games give them, so the lists' columns widen too.
QStringList SaveNames(int edition)
{
    // Only edition 1 has names with a description in them; any other number gets the .sav names.
    if (edition == 1)
        return {"0001 - Before the bridge over the river.TheCorvaneSave", "0002 - Camp.TheCorvaneSave",
                "quicksave.TheCorvaneSave"};
    return {"QuickSave_00123.sav", "AutoSave_0002.sav", "Save_0001.sav"};
}

// Gives one line per fault, or an empty string when there is none. The window must already be
// exposed, because its frame and final layout are settled only then. On a screen 1366 wide, a
// frame of 1400 adds a line even if every text fits.
QString Problems(const QWidget *window)
{
    QStringList problems = CutTexts(window);
    // In the screen's own pixels, which QT_SCALE_FACTOR makes fewer.
    const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
    const QSize frame = window->frameGeometry().size();
    if (frame.width() > screen.width() || frame.height() > screen.height())
        problems << QStringLiteral("the window is %1 x %2, larger than the screen's %3 x %4")
                        .arg(frame.width())
                        .arg(frame.height())
                        .arg(screen.width())
                        .arg(screen.height());
    return problems.join(u'\n');
}

// Runs show, which opens a modal dialog, and checks that dialog while it is up; then
// presses its first button.
QString CheckModal(const std::function<void()> &show)
{
    // Stays as it is unless the timer's function gets as far as the dialog, so a dialog that never
    // appears counts as a problem, not as a success.
    QString problems = QStringLiteral("no dialog came up");
    // Set before show is called, because show blocks and the timer fires in the dialog's own event
    // loop. The function writes to a local variable by reference, so show must not return before
    // it has run.
    QTimer::singleShot(0, qApp, [&problems] {
        QTRY_VERIFY(QApplication::activeModalWidget());
        QWidget *dialog = QApplication::activeModalWidget();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        problems = dialog->windowTitle() + u'\n' + Problems(dialog);
        // Without faults the string is only the title and a line end, as in "Error\n". It is
        // emptied then, since callers take any text at all for a failure.
        if (problems.endsWith(u'\n'))
            problems.clear();
        const QList<QAbstractButton *> buttons = dialog->findChildren<QAbstractButton *>();
        QVERIFY(!buttons.isEmpty());
        // Closing the dialog lets show return; without this the test would hang.
        buttons.first()->click();
    });
    show();
    return problems;
}
} // namespace

class tst_Languages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void carriesTenLanguages();
    void chooseLanguage_data();
    void chooseLanguage();
    void pseudoTextsAreLongerAndKeepTheirPlaceholders();
    void everyWindowFitsItsTexts_data();
    void everyWindowFitsItsTexts();
    void aCutTextIsFound();

private:
    // Owned here because Qt keeps only a pointer to an installed translator.
    std::unique_ptr<TPseudoTranslator> fPseudo;
    // The font from before any scaling: the base for each scaled size and the one cleanup puts
    // back.
    QFont fFont;
};

void tst_Languages::initTestCase()
{
    fFont = QApplication::font();
    const QScreen *screen = QGuiApplication::primaryScreen();
    QVERIFY(screen);
    // In device pixels, to the pixel that a scale's rounding may add.
    const QSize pixels = screen->size() * screen->devicePixelRatio();
    // The window checks mean little on a screen of another size, so the whole run stops here. At a
    // ratio of 1.5 the width may be 911, and 911 x 1.5 = 1366.5 rounds to 1367, one pixel off,
    // which passes.
    QVERIFY2(qAbs(pixels.width() - SmallScreen.width()) <= 1 && qAbs(pixels.height() - SmallScreen.height()) <= 1,
             qPrintable(QStringLiteral("%1 x %2").arg(pixels.width()).arg(pixels.height())));
}

void tst_Languages::cleanupTestCase()
{
    InstallTranslations({QStringLiteral("en")});
}

void tst_Languages::init()
{
    // Only the made-up language, so every text shows in it, Qt's own too.
    InstallTranslations({QStringLiteral("en")});
    fPseudo = std::make_unique<TPseudoTranslator>();
    // Qt asks the translator installed last first, so this must come after InstallTranslations.
    QCoreApplication::installTranslator(fPseudo.get());
}

void tst_Languages::cleanup()
{
    // Taken out of the application before it is destroyed, so no lookup can reach a dead object.
    // The font goes back too, or a row at 150 % would enlarge the texts of the next test.
    QCoreApplication::removeTranslator(fPseudo.get());
    fPseudo.reset();
    QApplication::setFont(fFont);
}

void tst_Languages::carriesTenLanguages()
{
    // The comparison includes the order, so the list has to come sorted. English is not in it,
    // being the language of the source texts.
    QCOMPARE(CarriedLanguages(), QStringList({"de", "es", "fr", "it", "ja", "pl", "pt_BR", "ru", "uk", "zh_CN"}));
}

void tst_Languages::chooseLanguage_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("German of Germany") << QStringList{"de-DE", "de"} << "de";
    QTest::newRow("German of Austria") << QStringList{"de-AT"} << "de";
    QTest::newRow("French of Canada") << QStringList{"fr-CA", "fr"} << "fr";
    QTest::newRow("Brazilian Portuguese") << QStringList{"pt-BR"} << "pt_BR";
    // With no exact match, another region of the same language will do.
    QTest::newRow("Portuguese of Portugal") << QStringList{"pt-PT"} << "pt_BR";
    QTest::newRow("Simplified Chinese") << QStringList{"zh-Hans-CN", "zh-CN", "zh"} << "zh_CN";
    // Chinese is the exception to that: traditional script does not fall back to zh_CN, and the
    // search goes on to the next entry.
    QTest::newRow("traditional Chinese, then Japanese") << QStringList{"zh-Hant-TW", "zh-TW", "ja-JP"} << "ja";
    QTest::newRow("Ukrainian as Linux spells it") << QStringList{"uk_UA"} << "uk";
    QTest::newRow("a language we lack, then Polish") << QStringList{"sw-KE", "pl-PL"} << "pl";
    // English ends the search although it is not among the carried languages; otherwise this row
    // would give "de".
    QTest::newRow("English first") << QStringList{"en-GB", "de-DE"} << "en";
    QTest::newRow("the C locale") << QStringList{"C"} << "en";
    QTest::newRow("none we carry") << QStringList{"sw-KE", "ko-KR"} << "en";
    QTest::newRow("none at all") << QStringList{} << "en";
}

void tst_Languages::chooseLanguage()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, chosen);
    QCOMPARE(ChooseLanguage(uiLanguages, CarriedLanguages()), chosen);
}

void tst_Languages::pseudoTextsAreLongerAndKeepTheirPlaceholders()
{
    const QString pseudo = TPseudoTranslator::Pseudo("Restored %n savegames into %1 (*.zip) &Browse");
    // At least a third longer: 4 * 44 / 3 is 58 in whole numbers.
    QVERIFY2(pseudo.size() >= 4 * 44 / 3, qPrintable(pseudo));
    // Placeholders and the file pattern must survive letter for letter, and the ampersand must
    // still stand right before its letter, which is itself replaced.
    QVERIFY(pseudo.contains("%n") && pseudo.contains("%1") && pseudo.contains("(*.zip)") && pseudo.contains("&Ƀ"));
    QVERIFY(!pseudo.contains("savegames"));
    // Shows that the translator set up in init really answers lookups, and not just that Pseudo
    // works when called directly.
    QCOMPARE(QCoreApplication::translate("TEcranMain", "Browse"), TPseudoTranslator::Pseudo("Browse"));
    // Qt's own texts go through it too.
    QVERIFY(QCoreApplication::translate("QPlatformTheme", "Cancel").startsWith(u'['));
}

void tst_Languages::everyWindowFitsItsTexts_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<double>("scale");
    for (const int edition : {2, 1}) {
        // The doubled percent sign prints as one, since addRow formats its text like printf.
        QTest::addRow("edition %d, 100 %%", edition) << edition << 1.0;
        QTest::addRow("edition %d, 150 %% text", edition) << edition << 1.5;
    }
}

void tst_Languages::everyWindowFitsItsTexts()
{
    QFETCH(int, edition);
    QFETCH(double, scale);
    QFont font = fFont;
    font.setPointSizeF(fFont.pointSizeF() * scale);
    // Set before any window is built, so that all of them are laid out with it. At 150 % a 10
    // point font becomes 15 points.
    QApplication::setFont(font);

    // Declared before the windows so that it outlives them; they work on folders inside it.
    const TTempHome home;
    home.InstallNoPreview();
    const TEditionProfile &profile = EditionProfile(edition);
    TSaveFolderBuilder saves(home.DetectedSaveDir(edition));
    for (const QString &name : SaveNames(edition))
        saves.AddFile(name, 123'456);

    const std::unique_ptr<TEcranMain> main = ShowMainWindow(profile);
    QVERIFY(QTest::qWaitForWindowExposed(main.get()));
    QString problems = Problems(main.get());
    QVERIFY2(problems.isEmpty(), qPrintable("main window:\n" + problems));

    {
        // Each window lives in its own block and is gone before the next one opens, and before the
        // main window that is its parent.
        TFormOptions options(profile, main.get());
        options.show();
        QVERIFY(QTest::qWaitForWindowExposed(&options));
        problems = Problems(&options);
        QVERIFY2(problems.isEmpty(), qPrintable("options:\n" + problems));
    }
    {
        TFormEcrMesProgress progress(main.get());
        progress.FollowJob(3);
        progress.show();
        QVERIFY(QTest::qWaitForWindowExposed(&progress));
        problems = Problems(&progress);
        QVERIFY2(problems.isEmpty(), qPrintable("progress:\n" + problems));
        progress.hide();
    }
    {
        // An archive with a savegame of each kind of status, and an entry the list leaves out.
        const QString archive = home.Path() + "/backup.zip";
        QList<TPythonZipEntry> entries;
        for (const QString &name : SaveNames(edition))
            entries.append({name, QByteArray(1000, 'x'), QDateTime(QDate(2024, 7, 14), QTime(21, 37, 45))});
        entries.append({"readme.txt", "not a savegame", QDateTime(QDate(2024, 7, 14), QTime(21, 37, 45))});
        QString error;
        QVERIFY2(MakePythonZip(archive, entries, &error), qPrintable(error));
        TFormRestore restore(profile, saves.Folder(), main.get());
        // The archive is opened before the window is shown, so the list's contents count in the
        // measured layout.
        QVERIFY(restore.Open(archive));
        restore.show();
        QVERIFY(QTest::qWaitForWindowExposed(&restore));
        problems = Problems(&restore);
        QVERIFY2(problems.isEmpty(), qPrintable("restore:\n" + problems));
    }

    main->activateWindow();
    problems = CheckModal([] {
        const TTaskButtonList buttons{{QCoreApplication::translate("TEcranMain", "Don't delete"), 3},
                                      {QCoreApplication::translate("TEcranMain", "Confirm deletion"), 2}};
        ShowTaskDialog(QCoreApplication::translate("TEcranMain", "Confirmation"), QString(),
                       QCoreApplication::translate(
                           "TEcranMain", "This will delete %1 of savegame. Are you sure you want to continue?")
                           .arg("1.2 MB"),
                       TTaskDialogIcon::tiQuestion, buttons, QString(), 101);
    });
    QVERIFY2(problems.isEmpty(), qPrintable("task dialog: " + problems));
    problems = CheckModal([&main] {
        ReportPlatformError(
            main.get(),
            QCoreApplication::translate("TEcranMain", "Unable to load the picture: %1.").arg("Permission denied"));
    });
    QVERIFY2(problems.isEmpty(), qPrintable("message box: " + problems));
}

void tst_Languages::aCutTextIsFound()
{
    // The check itself: a button squeezed below its text, a header section narrower
    // than its caption and a label whose tooltip does not excuse it are each named.
    QWidget window;
    // Four candidates follow, of which three must be reported. The label that ends in an ellipsis
    // and has a tooltip is the one that must pass.
    auto *button = new QPushButton(TPseudoTranslator::Pseudo("Invert selection"), &window);
    button->setGeometry(0, 0, 20, 30);
    auto *label = new QLabel("A label far too long for its place", &window);
    label->setGeometry(0, 40, 30, 20);
    label->setToolTip("A label far too long for its place");
    auto *elided = new QLabel(QStringLiteral("A label…"), &window);
    elided->setGeometry(0, 60, 200, 20);
    elided->setToolTip("A label far too long for its place");
    auto *view = new QTreeView(&window);
    view->setGeometry(0, 80, 300, 100);
    QStandardItemModel model(0, 2);
    model.setHorizontalHeaderLabels({"In save folder", "Size"});
    view->setModel(&model);
    // Possible only after setModel, because the header has no sections until a model supplies the
    // columns.
    view->header()->resizeSection(0, 10);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QStringList cut = CutTexts(&window);
    // Exactly three, so a false alarm fails as well as a miss. The order is fixed too: the label
    // first, although the button was created before it, and the header last.
    QCOMPARE(cut.size(), 3);
    QVERIFY2(cut.at(0).contains("A label far too long"), qPrintable(cut.join('\n')));
    QVERIFY2(cut.at(1).contains("QPushButton"), qPrintable(cut.join('\n')));
    QVERIFY2(cut.at(2).contains("In save folder"), qPrintable(cut.join('\n')));
}

QTEST_MAIN(tst_Languages)
#include "tst_Languages.moc"

/*
 * Drives the main window's Browse button through Qt's own folder picker and checks what a choice
 * or a cancel does to the setting, the save list, the marks and the preview. A window test first
 * fills a folder with FillFolder, starts the window with Open, arms an answerer with AnswerPicker
 * and then clicks Browse, so the picker is answered while it is up. The global AppOptions is
 * shared with the window, and init resets it along with the temporary home before each data row.
 * The last test calls ChooseFolder directly, without a window.
 */
#include "core/EditionProfile.h"
#include "gui/FormMain.h"
#include "core/platform/AppContext.h"
#include "tests/support/DialogAnswerer.h"
#include "tests/support/FileTools.h"
#include "tests/support/MainWindowProbe.h"
#include "tests/support/SaveFolderBuilder.h"
#include "tests/support/TempHome.h"
#include "tests/support/WindowTools.h"
#include "core/UnitOptions.h"
#include "gui/UnitFolderChooser.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>
#include <QtTest>

#include <memory>

namespace {
// What the picker showed when it came up.
struct TPickerSeen
{
    // Absolute and without a trailing slash, so tests clean their own path before comparing when
    // it may end in one. Stays empty if the dialog was not a file picker.
    QString Directory; // the folder it opened at
    bool IsFileDialog = false;
};
} // namespace

class tst_Browse : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    // The _data slots feed the test of the same name, and init and cleanup run around each row, so
    // no row sees the folder or options of the one before.
    void chooseAnotherFolder_data();
    void chooseAnotherFolder();
    void chooseSameFolder_data();
    void chooseSameFolder();
    void cancelChangesNothing_data();
    void cancelChangesNothing();
    void wayOutOfMissingFolder();
    void emptyStartFolderOpensAndCancels();

private:
    // A save folder with three savegames, each but the last with a screenshot in edition 2.
    QStringList FillFolder(const QString &folder, int edition, const QString &prefix);
    // Starts the window on the edition's detected folder, or on folder set by hand.
    void Open(int edition, bool detect, const QString &folder = QString());
    // Answers the picker with caption, typing text into its file name box first
    // (nothing when empty); notes what the picker showed.
    std::unique_ptr<TDialogAnswerer> AnswerPicker(const QString &caption, const QString &text, TPickerSeen *seen);
    void ClickBrowse() { QTest::mouseClick(Control<QPushButton>("ButtonBrowse"), Qt::LeftButton); }
    // A click selects the row and also toggles its check mark, so tests that look at the marks
    // must count it in.
    void ClickRow(const QString &caption) { SelectRowByText(SaveList(fWindow.get()), caption); }

    template <typename T>
    T *Control(const QString &name) const
    {
        return FindControl<T>(fWindow.get(), name);
    }
    // The profile holds a pointer to member, which picks this edition's folder field out of the
    // global options. It needs an open window, as the profile is read from it.
    QString Setting() const { return AppOptions.*fWindow->Profile().SaveGameDir; }
    QStringList Captions() const { return RowCaptions(SaveList(fWindow.get())); }
    QStringList Checked() const { return CheckedCaptions(SaveList(fWindow.get())); }
    QImage Shown() const { return PreviewImage(fWindow.get()); }
    QImage NoPreview() const { return NoPreviewImage(*fHome); }
    // The detected folder as the setting holds it, with a trailing separator.
    QString Detected(int edition) const { return fHome->DetectedSaveDir(edition) + '/'; }

    // Declared before the window so that it is destroyed after it, the same order cleanup follows.
    std::unique_ptr<TTempHome> fHome;
    std::unique_ptr<TEcranMain> fWindow;
};

void tst_Browse::initTestCase()
{
    // Qt's own picker, whose widgets a test can reach, on every platform.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
}

void tst_Browse::init()
{
    // A fresh home for each row. The placeholder picture goes in before a window starts, and
    // NoPreview later compares with the picture from this same home.
    fHome = std::make_unique<TTempHome>();
    fHome->InstallNoPreview();
    // The options are global: without the reset, a folder chosen in one row would still be set in
    // the next.
    AppOptions = TOptions();
    // A fixed locale keeps expected texts such as "600 Bytes" independent of the machine's
    // language settings.
    SetAppLocale(QLocale::c());
}

void tst_Browse::cleanup()
{
    // The window goes before the home, so it never outlives the folders it was opened on. Only
    // then can the check for windows left showing be meaningful.
    fWindow.reset();
    fHome.reset();
    VerifyNoWindowShown();
}

QStringList tst_Browse::FillFolder(const QString &folder, int edition, const QString &prefix)
{
    TSaveFolderBuilder saves(folder);
    QStringList names;
    for (int i = 1; i <= 3; ++i) {
        const QString stem = QStringLiteral("%1 %2").arg(prefix).arg(i);
        // Sizes are 100, 200 and 300, which add up to the 600 bytes the total label is checked
        // for. Only the part after the last slash is kept, as the list's captions are file names
        // with their ending.
        names << saves.AddFile(stem + (edition == 2 ? ".sav" : ".TheCorvaneSave"), 100 * i).section('/', -1);
        // Saves 1 and 2 get hues 100 and 200, so their previews differ from each other. Save 3
        // goes without, and tests that need a preview must click one of the first two.
        if (edition == 2 && i < 3)
            saves.AddScreenshot(stem + ".bmp", QColor::fromHsv(i * 100, 200, 200), QSize(8, 6));
    }
    return names;
}

void tst_Browse::Open(int edition, bool detect, const QString &folder)
{
    // Each marker occurs twice, so both editions get the same flag and folder. The folder is
    // filled in last, so a percent sign in its path would not be taken for a marker.
    QVERIFY(fHome->WriteOptionsIni(
        QStringLiteral("[Options]\nisSaveGameDetect=%1\nSaveGameDir=%2\nisSave1GameDetect=%1\nSave1GameDir=%2\n")
            .arg(int(detect))
            .arg(folder)
            .toUtf8()));
    fWindow = ShowMainWindow(EditionProfile(edition));
    QVERIFY(QTest::qWaitForWindowExposed(fWindow.get()));
    // Active as a player's window is, so the picker belongs to it.
    QVERIFY(MakeActive(fWindow.get()));
    // With detection on, the file holds an empty folder and the start itself must fill in the
    // detected one. A folder set by hand must come through unchanged.
    QCOMPARE(Setting(), detect ? Detected(edition) : folder);
}

std::unique_ptr<TDialogAnswerer> tst_Browse::AnswerPicker(const QString &caption, const QString &text,
                                                          TPickerSeen *seen)
{
    auto answerer = std::make_unique<TDialogAnswerer>(QStringList({caption}));
    // Runs before the button is pressed, while the dialog is still open. The text is copied, but
    // seen is only pointed to, so the caller must keep it alive as long as the answerer; the tests
    // declare it first for that.
    answerer->SetBeforePress([text, seen](QWidget *dialog) {
        const auto *picker = qobject_cast<QFileDialog *>(dialog);
        seen->IsFileDialog = picker != nullptr;
        if (!picker)
            return;
        seen->Directory = picker->directory().absolutePath();
        if (!text.isEmpty()) {
            // This is the object name inside Qt's own dialog. A native picker has no such child,
            // hence the attribute set in initTestCase.
            auto *edit = picker->findChild<QLineEdit *>("fileNameEdit");
            QVERIFY(edit);
            TypeText(edit, text);
        }
    });
    return answerer;
}

void tst_Browse::chooseAnotherFolder_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<bool>("detect");
    QTest::addColumn<QString>("typedEnd"); // what the player types after the folder's path
    QTest::newRow("edition 2, detected folder") << 2 << true << "";
    // The setting is expected without the slash in this row too, so a typed trailing slash must be
    // dropped.
    QTest::newRow("edition 2, folder set by hand, typed with a slash") << 2 << false << "/";
    QTest::newRow("edition 1, detected folder") << 1 << true << "";
    QTest::newRow("edition 1, folder set by hand") << 1 << false << "";
}

void tst_Browse::chooseAnotherFolder()
{
    QFETCH(int, edition);
    QFETCH(bool, detect);
    QFETCH(QString, typedEnd);
    const QString start = detect ? Detected(edition) : fHome->Path() + "/My saves";
    const QStringList startSaves = FillFolder(start, edition, "Old");
    // A blank, a percent sign and a non-ASCII letter, to show that the path survives the trip
    // through the picker, the setting and the edit box.
    const QString chosen = fHome->Path() + QStringLiteral("/Other saves 100% é");
    const QStringList chosenSaves = FillFolder(chosen, edition, "New");
    Open(edition, detect, detect ? QString() : start);
    // Copied after the start, because starting with detection on changes the folder fields, and
    // that is not Browse's doing.
    const TOptions before = AppOptions;
    if (edition == 2) {
        // Clicked before "select all": the click toggles the mark, so in the other order this save
        // would end up unchecked and the comparison below would fail.
        ClickRow(startSaves.first());
        QVERIFY(Shown() != NoPreview());
    }
    QTest::mouseClick(Control<QPushButton>("ButtonSelectAll"), Qt::LeftButton);
    QCOMPARE(Sorted(Checked()), Sorted(startSaves));

    TPickerSeen seen;
    const auto answerer = AnswerPicker("Choose", chosen + typedEnd, &seen);
    ClickBrowse();
    QVERIFY2(answerer->AllAnswered(), qPrintable(answerer->Failure()));
    QVERIFY(seen.IsFileDialog);
    QCOMPARE(answerer->Seen().first().Title,
             QStringLiteral("Please select the Corvane %1 savegame directory").arg(edition));
    // The detected folder ends in a slash and the picker reports none, so the expected path is
    // cleaned first.
    QCOMPARE(seen.Directory, QDir::cleanPath(start));

    QCOMPARE(Setting(), chosen);
    QCOMPARE(Control<QLineEdit>("EditSaveDirectory")->text(), QDir::toNativeSeparators(chosen));
    QCOMPARE(Sorted(Captions()), Sorted(chosenSaves));
    QCOMPARE(Checked(), QStringList());
    // Marks are gone and the total is that of the new folder: 100 + 200 + 300.
    QCOMPARE(Control<QLabel>("LabelTotalSize")->text(), "600 Bytes");
    if (edition == 2)
        QCOMPARE(Shown(), NoPreview());
    // Only the folder changed: the detect flags and the other game's folder stay.
    QCOMPARE(AppOptions.isSave2GameDetect, before.isSave2GameDetect);
    QCOMPARE(AppOptions.isSave1GameDetect, before.isSave1GameDetect);
    QCOMPARE(edition == 2 ? AppOptions.Save1GameDir : AppOptions.Save2GameDir,
             edition == 2 ? before.Save1GameDir : before.Save2GameDir);
}

void tst_Browse::chooseSameFolder_data()
{
    QTest::addColumn<int>("edition");
    QTest::newRow("edition 2") << 2;
    QTest::newRow("edition 1") << 1;
}

void tst_Browse::chooseSameFolder()
{
    // The picker opens at the folder; "Choose" at once takes it again.
    QFETCH(int, edition);
    const QString folder = fHome->Path() + "/My saves";
    QStringList saves = FillFolder(folder, edition, "Old");
    Open(edition, false, folder);
    QTest::mouseClick(Control<QPushButton>("ButtonSelectAll"), Qt::LeftButton);
    if (edition == 2) {
        ClickRow(saves.first()); // unchecks it, as selecting toggles the mark
        QVERIFY(Shown() != NoPreview());
    }
    // In edition 2 the click left two of the three saves checked, in edition 1 all three are, so
    // there are marks for the choice to clear.
    QVERIFY(!Checked().isEmpty());
    // Added after the window has listed the folder. It can appear in the list below only if
    // choosing the same folder reads it again.
    saves << TSaveFolderBuilder(folder).AddFile(edition == 2 ? "Late.sav" : "Late.TheCorvaneSave", 10).section('/', -1);

    TPickerSeen seen;
    const auto answerer = AnswerPicker("Choose", QString(), &seen);
    ClickBrowse();
    QVERIFY2(answerer->AllAnswered(), qPrintable(answerer->Failure()));
    QCOMPARE(seen.Directory, folder);
    QCOMPARE(Setting(), folder);
    QCOMPARE(Control<QLineEdit>("EditSaveDirectory")->text(), QDir::toNativeSeparators(folder));
    QCOMPARE(Sorted(Captions()), Sorted(saves));
    QCOMPARE(Checked(), QStringList());
    if (edition == 2)
        QCOMPARE(Shown(), NoPreview());
}

void tst_Browse::cancelChangesNothing_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<bool>("detect");
    QTest::newRow("edition 2, detected folder") << 2 << true;
    QTest::newRow("edition 2, folder set by hand") << 2 << false;
    QTest::newRow("edition 1, detected folder") << 1 << true;
}

void tst_Browse::cancelChangesNothing()
{
    QFETCH(int, edition);
    QFETCH(bool, detect);
    const QString folder = detect ? Detected(edition) : fHome->Path() + "/My saves";
    const QStringList saves = FillFolder(folder, edition, "Old");
    Open(edition, detect, detect ? QString() : folder);
    QTest::mouseClick(Control<QPushButton>("ButtonSelectAll"), Qt::LeftButton);
    if (edition == 2)
        ClickRow(saves.at(1));
    const QString setting = Setting();
    const QString box = Control<QLineEdit>("EditSaveDirectory")->text();
    const QStringList listed = Captions();
    const QStringList checked = Checked();
    const QString selectedSize = Control<QLabel>("LabelSelectedSize")->text();
    const QImage shown = edition == 2 ? Shown() : QImage();
    QVERIFY(!checked.isEmpty());
    // The reverse of the same-folder test: this save must stay out of the list, which shows that a
    // cancel does not read the folder again.
    TSaveFolderBuilder(folder).AddFile(edition == 2 ? "Late.sav" : "Late.TheCorvaneSave", 10);

    TPickerSeen seen;
    const auto answerer = AnswerPicker("Cancel", fHome->Path(), &seen); // typed, then thought better of it
    ClickBrowse();
    QVERIFY2(answerer->AllAnswered(), qPrintable(answerer->Failure()));
    QCOMPARE(seen.Directory, QDir::cleanPath(folder));
    QCOMPARE(Setting(), setting);
    QCOMPARE(AppOptions.*fWindow->Profile().isSaveGameDetect, detect);
    QCOMPARE(Control<QLineEdit>("EditSaveDirectory")->text(), box);
    // Compared unsorted, unlike after a choice, since a cancel must leave even the order of the
    // rows alone.
    QCOMPARE(Captions(), listed);
    QCOMPARE(Checked(), checked);
    QCOMPARE(Control<QLabel>("LabelSelectedSize")->text(), selectedSize);
    if (edition == 2) {
        QVERIFY(shown != NoPreview());
        QCOMPARE(Shown(), shown);
    }
}

void tst_Browse::wayOutOfMissingFolder()
{
    // No game folder where it is looked for: the start says so, and Browse is the way out.
    const QString chosen = fHome->Path() + "/Elsewhere";
    const QStringList saves = FillFolder(chosen, 2, "Found");
    {
        // Must exist before Open, as the message comes up during the start. The block ends its
        // life before the picker's answerer is made.
        TDialogAnswerer missing({"Ok"});
        Open(2, true);
        QVERIFY2(missing.AllAnswered(), qPrintable(missing.Failure()));
        QCOMPARE(missing.Seen().first().Texts,
                 QStringList({"Unable to detect your Corvane 2 save directory, please manually select it"}));
    }
    QCOMPARE(Captions(), QStringList());

    TPickerSeen seen;
    const auto answerer = AnswerPicker("Choose", chosen, &seen);
    ClickBrowse();
    QVERIFY2(answerer->AllAnswered(), qPrintable(answerer->Failure()));
    QCOMPARE(Setting(), chosen);
    QCOMPARE(Control<QLineEdit>("EditSaveDirectory")->text(), QDir::toNativeSeparators(chosen));
    QCOMPARE(Sorted(Captions()), Sorted(saves));
    // Choosing by hand does not switch detection off, even when detection had found nothing.
    QCOMPARE(AppOptions.isSave2GameDetect, true);
}

void tst_Browse::emptyStartFolderOpensAndCancels()
{
    TPickerSeen seen;
    const auto answerer = AnswerPicker("Cancel", QString(), &seen);
    // A cancel gives back an empty string. With no folder to start from, the picker still opens
    // somewhere, and the remembered start folder is empty afterwards.
    QCOMPARE(ChooseFolder("Pick a folder", QString(), BIF_RETURNONLYFSDIRS), QString());
    QVERIFY2(answerer->AllAnswered(), qPrintable(answerer->Failure()));
    QVERIFY(seen.IsFileDialog);
    QCOMPARE(answerer->Seen().first().Title, "Pick a folder");
    QVERIFY(!seen.Directory.isEmpty());
    QCOMPARE(BrowseStartDir, QString());
}

QTEST_MAIN(tst_Browse)
#include "tst_Browse.moc"

#include "core/EditionProfile.h"
#include "gui/EcranOptions.h"
#include "gui/FormMain.h"
#include "core/platform/AppContext.h"
#include "core/platform/AppTranslations.h"
#include "tests/support/DialogAnswerer.h"
#include "tests/support/FileTools.h"
#include "tests/support/MainWindowProbe.h"
#include "tests/support/SaveFolderBuilder.h"
#include "tests/support/TempHome.h"
#include "tests/support/WindowTools.h"
#include "core/UnitDailyBackup.h"
#ifdef Q_OS_WIN
#include "core/platform/TaskSchedulerWin.h"

#include <windows.h>
#endif
#include "core/UnitOptions.h"

#include <QAccessible>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTreeView>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>

namespace {
// One folder group of the dialog. Its flag radio sets the flag and locks the folder
// controls; its folder radio clears the flag and unlocks them.
struct TGroup
{
    const char *Box;
    const char *FlagRadio;
    const char *FolderRadio;
    const char *Edit;
    const char *Browse;
    bool TOptions::*Flag;
    QString TOptions::*Folder;
    const char *PickerTitle;
};

const TGroup Groups[] = {
    {"GroupCorvane2", "RadioSave2Auto", "RadioSave2Manual", "EditSave2Dir", "ButtonSave2Browse",
     &TOptions::isSave2GameDetect, &TOptions::Save2GameDir, "Please select the Corvane 2 savegame directory"},
    {"GroupCorvane1", "RadioSave1Auto", "RadioSave1Manual", "EditSave1Dir", "ButtonSave1Browse",
     &TOptions::isSave1GameDetect, &TOptions::Save1GameDir, "Please select the Corvane 1 savegame directory"},
    {"GroupBackup", "RadioBackupAsk", "RadioBackupAuto", "EditBackupDir", "ButtonBackupBrowse", &TOptions::isBackupAsk,
     &TOptions::BackupDir, "Please select the backup directory"},
};
enum TGroupIndex { gSave2, gSave1, gBackup };

TGroupIndex OwnGroup(int edition)
{
    return edition == 2 ? gSave2 : gSave1;
}

TGroupIndex OtherGroup(int edition)
{
    return edition == 2 ? gSave1 : gSave2;
}

struct TSwitch
{
    const char *Box;
    bool TOptions::*Flag;
};

const TSwitch Switches[] = {
    {"CheckBoxNoConfirm", &TOptions::isNoConfirm},
    {"CheckBoxBackupNoDelete", &TOptions::isBackupNonDelete},
    {"CheckBoxUseTrash", &TOptions::isUsingTrash},
    {"CheckBoxCheckOnSelect", &TOptions::isCheckOnSelect},
};

// The ten settings, one "field=value" line each, so a comparison names the field that differs.
QStringList Fields(const TOptions &o)
{
    const auto flag = [](bool value) { return QString::number(int(value)); };
    return {"isSave2GameDetect=" + flag(o.isSave2GameDetect),
            "Save2GameDir=" + o.Save2GameDir,
            "isSave1GameDetect=" + flag(o.isSave1GameDetect),
            "Save1GameDir=" + o.Save1GameDir,
            "isBackupAsk=" + flag(o.isBackupAsk),
            "BackupDir=" + o.BackupDir,
            "isNoConfirm=" + flag(o.isNoConfirm),
            "isBackupNonDelete=" + flag(o.isBackupNonDelete),
            "isUsingTrash=" + flag(o.isUsingTrash),
            "isCheckOnSelect=" + flag(o.isCheckOnSelect),
            "isKeepNewestArchives=" + flag(o.isKeepNewestArchives),
            "KeepArchivesCount=" + QString::number(o.KeepArchivesCount)};
}

// The same settings as the section of options.ini.
QStringList IniKeys(const TOptions &o)
{
    QStringList keys = Fields(o);
    keys[0].replace("isSave2GameDetect", "isSaveGameDetect");
    keys[1].replace("Save2GameDir", "SaveGameDir");
    return QStringList("[Options]") + keys;
}

// A settings file as a player's may look: a comment, a key and a section of no concern to us.
QStringList SettingsFile(const TOptions &o)
{
    QStringList lines = IniKeys(o);
    lines.insert(5, "WindowLeft=120");
    return QStringList("; Corvane settings, edited by hand") + lines + QStringList({"", "[Recent]", "Last=Corvane 2"});
}

QString Disabled(const QWidget *control)
{
    return control->isEnabled() ? QString() : QStringLiteral(", disabled");
}

// The controls as the player sees them, then the settings: one line each.
QStringList Snapshot(const QWidget *dialog)
{
    QStringList lines;
    const auto mark = [&lines](const QAbstractButton *button) {
        lines << button->objectName() + (button->isChecked() ? ": checked" : ": unchecked") + Disabled(button);
    };
    for (const TGroup &group : Groups) {
        mark(FindControl<QRadioButton>(dialog, group.FlagRadio));
        mark(FindControl<QRadioButton>(dialog, group.FolderRadio));
        const auto *edit = FindControl<QLineEdit>(dialog, group.Edit);
        lines << QStringLiteral("%1: \"%2\"%3%4")
                     .arg(edit->objectName(), edit->text(), Disabled(edit),
                          edit->isReadOnly() ? QString() : QStringLiteral(", editable"));
        const auto *browse = FindControl<QPushButton>(dialog, group.Browse);
        lines << browse->objectName() + (browse->isEnabled() ? ": enabled" : ": disabled");
    }
    for (const TSwitch &box : Switches)
        mark(FindControl<QCheckBox>(dialog, box.Box));
    mark(FindControl<QCheckBox>(dialog, "CheckBoxKeepArchives"));
    const auto *spin = FindControl<QSpinBox>(dialog, "SpinKeepArchives");
    lines << QStringLiteral("SpinKeepArchives: %1%2").arg(spin->value()).arg(Disabled(spin));
    mark(FindControl<QCheckBox>(dialog, "CheckBoxDailyBackup"));
    return lines + Fields(AppOptions);
}

// Whether the daily backup's box can be used here: the system has its scheduler.
bool DailyAvailable(int edition)
{
    return TDailySchedule(DailyBackupTask(EditionProfile(edition))).IsAvailable();
}

// What Snapshot should give for these settings in this edition, with these texts in the
// folder boxes (edition 2, edition 1, backup). The other edition's group is locked and blank.
QStringList Wanted(const TOptions &o, int edition, const QStringList &boxes)
{
    QStringList lines;
    for (int g = gSave2; g <= gBackup; ++g) {
        const TGroup &group = Groups[g];
        if (g == OtherGroup(edition)) {
            lines << group.FlagRadio + QStringLiteral(": unchecked, disabled")
                  << group.FolderRadio + QStringLiteral(": unchecked, disabled")
                  << group.Edit + QStringLiteral(": \"\", disabled") << group.Browse + QStringLiteral(": disabled");
            continue;
        }
        const bool flag = o.*group.Flag;
        lines << group.FlagRadio + QString(flag ? ": checked" : ": unchecked")
              << group.FolderRadio + QString(flag ? ": unchecked" : ": checked")
              << QStringLiteral("%1: \"%2\"%3").arg(group.Edit, boxes.at(g), flag ? ", disabled" : "")
              << group.Browse + QString(flag ? ": disabled" : ": enabled");
    }
    for (const TSwitch &box : Switches)
        lines << box.Box + QString(o.*box.Flag ? ": checked" : ": unchecked");
    lines << QStringLiteral("CheckBoxKeepArchives: %1").arg(o.isKeepNewestArchives ? "checked" : "unchecked")
          << QStringLiteral("SpinKeepArchives: %1%2")
                 .arg(o.KeepArchivesCount)
                 .arg(o.isKeepNewestArchives ? "" : ", disabled")
          // The daily backup is off in a fresh home.
          << QStringLiteral("CheckBoxDailyBackup: unchecked%1").arg(DailyAvailable(edition) ? "" : ", disabled");
    return lines + Fields(o);
}

// Sets the spin box as a player types a number into it.
void TypeInSpin(const QWidget *dialog, const char *name, int value)
{
    auto *spin = FindControl<QSpinBox>(dialog, name);
    spin->setFocus();
    QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(spin, QString::number(value));
}

// Line by line, so a failure says what differs and when.
void CompareLines(const QStringList &actual, const QStringList &expected, const QString &when)
{
    for (qsizetype i = 0; i < std::max(actual.size(), expected.size()); ++i)
        QVERIFY2(
            actual.value(i) == expected.value(i),
            qPrintable(QStringLiteral("%1: \"%2\", expected \"%3\"").arg(when, actual.value(i), expected.value(i))));
}

// Clicks as a player does: a radio button or check box on its mark, any other button in its middle.
void Click(const QWidget *dialog, const char *name)
{
    auto *button = FindControl<QAbstractButton>(dialog, name);
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    QPoint at = button->rect().center();
    if (qobject_cast<QRadioButton *>(button))
        at = button->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, button).center();
    else if (qobject_cast<QCheckBox *>(button))
        at = button->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, button).center();
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, at);
}

// How the player answers one folder picker: the button, after typing a path (none when empty).
struct TPick
{
    QString Button;
    QString Typed;
};

// What a folder picker showed when it came up.
struct TPickerSeen
{
    QString Title;
    QString Directory;
};

enum class TClose { Exit, CloseBox };
} // namespace

class tst_FormOptions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void opensWithTheSettings_data();
    void opensWithTheSettings();
    void everyControlSetsItsSetting_data();
    void everyControlSetsItsSetting();
    void browse_data();
    void browse();
    void closingKeepsEveryChange_data();
    void closingKeepsEveryChange();
    void changedSaveFolderIsListed_data();
    void changedSaveFolderIsListed();
    void showsWhatDetectionFinds_data();
    void showsWhatDetectionFinds();
    void setByHandWithoutBrowsingKeepsDetectedFolder_data();
    void setByHandWithoutBrowsingKeepsDetectedFolder();
    void automaticBackupsByKeyboard();
    void dailyBackupBoxOnLinux_data();
    void dailyBackupBoxOnLinux();
    void dailyBackupBoxWithoutSystemd_data();
    void dailyBackupBoxWithoutSystemd();
    void dailyBackupBoxOnWindows_data();
    void dailyBackupBoxOnWindows();

private:
    // The detected folder as the setting holds it, with a trailing separator.
    QString Detected(int edition) const { return fHome->DetectedSaveDir(edition) + '/'; }
    void WriteSettings(const QStringList &lines) const;
    void Open(int edition);
    // Opens the dialog with the main window's Options button, lets steps act in it as
    // the player, answers each folder picker as picks says, and ends the dialog with
    // Exit or its close box. True when every dialog came and went as expected.
    [[nodiscard]] bool RunOptions(const std::function<void(QWidget *dialog)> &steps, const QList<TPick> &picks = {},
                                  TClose close = TClose::Exit);
    void ClickRow(const QString &caption) { SelectRowByText(SaveList(fWindow.get()), caption); }
    QStringList Captions() const { return RowCaptions(SaveList(fWindow.get())); }
    QStringList Checked() const { return CheckedCaptions(SaveList(fWindow.get())); }
    QImage Shown() const { return PreviewImage(fWindow.get()); }
    QImage NoPreview() const { return NoPreviewImage(*fHome); }

    template <typename T>
    T *Control(const char *name) const
    {
        return FindControl<T>(fWindow.get(), name);
    }

    // Opens Options and looks at the daily backup's box: checked and enabled as said.
    // Then, when click, clicks it and checks that it shows the other state.
    [[nodiscard]] bool DailyBox(bool checked, bool click);

    std::unique_ptr<TTempHome> fHome;
    std::unique_ptr<TEcranMain> fWindow;
    QList<TPickerSeen> fPickers;
};

void tst_FormOptions::initTestCase()
{
    // Qt's own folder picker, whose widgets a test can reach, on every platform.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
}

void tst_FormOptions::init()
{
    fHome = std::make_unique<TTempHome>();
    fHome->InstallNoPreview();
    AppOptions = TOptions();
    SetAppLocale(QLocale::c());
}

void tst_FormOptions::cleanup()
{
    fWindow.reset();
    fHome.reset();
    VerifyNoWindowShown();
}

void tst_FormOptions::WriteSettings(const QStringList &lines) const
{
    QVERIFY(fHome->WriteOptionsIni((lines.join('\n') + '\n').toUtf8()));
}

void tst_FormOptions::Open(int edition)
{
    fWindow = ShowMainWindow(EditionProfile(edition));
    QVERIFY(QTest::qWaitForWindowExposed(fWindow.get()));
    QVERIFY(MakeActive(fWindow.get()));
}

bool tst_FormOptions::RunOptions(const std::function<void(QWidget *)> &steps, const QList<TPick> &picks, TClose close)
{
    fPickers.clear();
    // The answerer takes a dialog that the steps end themselves as ended by the first button
    // they pressed: with the close box, that is a Browse when a folder was picked, else none.
    QStringList captions({close == TClose::Exit ? "Exit" : picks.isEmpty() ? "" : "Browse"});
    for (const TPick &pick : picks)
        captions << pick.Button;
    TDialogAnswerer answerer(captions);
    answerer.SetBeforePress([&](QWidget *dialog) {
        if (const auto *picker = qobject_cast<QFileDialog *>(dialog)) {
            fPickers.append({picker->windowTitle(), picker->directory().absolutePath()});
            const QString typed = picks.value(fPickers.size() - 1).Typed;
            if (!typed.isEmpty())
                TypeText(FindControl<QLineEdit>(picker, "fileNameEdit"), typed);
            return;
        }
        QVERIFY(qobject_cast<TFormOptions *>(dialog));
        steps(dialog);
        if (close == TClose::CloseBox && (!dialog->close() || dialog->isVisible())) {
            // Ended without a press, so the answerer does not press a Browse in its place.
            static_cast<QDialog *>(dialog)->done(QDialog::Rejected);
            QFAIL("the close box left the options dialog open");
        }
    });
    QTest::mouseClick(Control<QPushButton>("ButtonOptions"), Qt::LeftButton);

    // The modal showing has returned, and the dialog went with it.
    if (!answerer.AllAnswered())
        return false;
    if (QApplication::activeModalWidget() || !fWindow->findChildren<TFormOptions *>().isEmpty()) {
        qWarning("the options dialog outlived its use");
        return false;
    }
    return !QTest::currentTestFailed();
}

void tst_FormOptions::opensWithTheSettings_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<bool>("detect");
    QTest::addColumn<bool>("backupAsk");
    QTest::addColumn<QList<bool>>("switches"); // in the order of Switches
    QTest::addColumn<int>("keep");             // archives kept; 0: "Keep only the newest" off (with 12 in the box)
    QTest::newRow("edition 2, detected, asking") << 2 << true << true << QList<bool>({false, true, false, true}) << 0;
    QTest::newRow("edition 2, set by hand, backup folder")
        << 2 << false << false << QList<bool>({true, false, true, false}) << 5;
    QTest::newRow("edition 1, detected, backup folder")
        << 1 << true << false << QList<bool>({true, true, false, false}) << 999;
    QTest::newRow("edition 1, set by hand, asking")
        << 1 << false << true << QList<bool>({false, false, true, true}) << 0;
}

void tst_FormOptions::opensWithTheSettings()
{
    QFETCH(int, edition);
    QFETCH(bool, detect);
    QFETCH(bool, backupAsk);
    QFETCH(QList<bool>, switches);
    QFETCH(int, keep);
#ifdef Q_OS_WIN
    const QString trash = "Delete savegame using Windows trash";
#else
    const QString trash = "Delete savegame using the trash";
#endif
    TSaveFolderBuilder(Detected(edition));
    const QString mine = TSaveFolderBuilder(fHome->Path() + "/My saves é").Folder();
    const QString theirs = TSaveFolderBuilder(fHome->Path() + "/Their saves").Folder();
    const QString backups = TSaveFolderBuilder(fHome->Path() + "/Backups").Folder();

    // The other edition's folder is set by hand when ours is detected and the other way
    // round: either way its group shows nothing.
    TOptions stored;
    stored.*Groups[OwnGroup(edition)].Flag = detect;
    stored.*Groups[OwnGroup(edition)].Folder = mine;
    stored.*Groups[OtherGroup(edition)].Flag = !detect;
    stored.*Groups[OtherGroup(edition)].Folder = theirs;
    stored.isBackupAsk = backupAsk;
    stored.BackupDir = backups;
    for (int i = 0; i < 4; ++i)
        stored.*Switches[i].Flag = switches.at(i);
    stored.isKeepNewestArchives = keep > 0;
    stored.KeepArchivesCount = keep > 0 ? keep : 12;
    WriteSettings(IniKeys(stored));
    Open(edition);
    const TOptions loaded = AppOptions;
    QCOMPARE(loaded.*Groups[OwnGroup(edition)].Folder, detect ? Detected(edition) : mine);
    QCOMPARE(loaded.KeepArchivesCount, stored.KeepArchivesCount);

    QStringList boxes(3);
    boxes[OwnGroup(edition)] = detect ? QString() : QDir::toNativeSeparators(mine);
    boxes[gBackup] = backupAsk ? QString() : QDir::toNativeSeparators(backups);
    const auto look = [&](QWidget *dialog) {
        QCOMPARE(dialog->windowTitle(), "Options");
        CompareLines(Snapshot(dialog), Wanted(loaded, edition, boxes), "as opened");
        QVERIFY(FindControl<QGroupBox>(dialog, Groups[OtherGroup(edition)].Box)->isEnabled());

        QStringList captions;
        for (const QGroupBox *box : dialog->findChildren<QGroupBox *>())
            captions << box->objectName() + ": " + box->title();
        for (const QAbstractButton *button : dialog->findChildren<QAbstractButton *>())
            captions << button->objectName() + ": " + button->text();
        QCOMPARE(Sorted(captions), Sorted({"GroupCorvane2: Corvane 2 save directory",
                                           "GroupCorvane1: Corvane 1 save directory",
                                           "GroupBackup: Backup directory",
                                           "RadioSave2Auto: Automatically detect",
                                           "RadioSave2Manual: Manually set",
                                           "RadioSave1Auto: Automatically detect",
                                           "RadioSave1Manual: Manually set",
                                           "RadioBackupAsk: Ask where to save the backup",
                                           "RadioBackupAuto: Save all backup in this directory",
                                           "ButtonSave2Browse: Browse",
                                           "ButtonSave1Browse: Browse",
                                           "ButtonBackupBrowse: Browse",
                                           "CheckBoxNoConfirm: No confirmation",
                                           "CheckBoxBackupNoDelete: When doing a backup, don't delete savegame",
                                           "CheckBoxUseTrash: " + trash,
                                           "CheckBoxCheckOnSelect: Check savegame on select",
                                           "GroupAutoBackup: Automatic backups",
                                           "CheckBoxKeepArchives: Keep only the newest",
                                           "CheckBoxDailyBackup: Back up every day",
                                           "ButtonSave: Exit"}));
        QCOMPARE(FindControl<QLabel>(dialog, "LabelKeepArchives")->text(), "archives");
    };
    QVERIFY(RunOptions(look));

    // Opened and closed untouched: every setting as it was.
    QCOMPARE(Fields(AppOptions), Fields(loaded));
}

void tst_FormOptions::everyControlSetsItsSetting_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<bool>("detect"); // also the backup group's starting choice, asking
    QTest::newRow("edition 2, from detected and asking") << 2 << true;
    QTest::newRow("edition 2, from folders set by hand") << 2 << false;
    QTest::newRow("edition 1, from detected and asking") << 1 << true;
    QTest::newRow("edition 1, from folders set by hand") << 1 << false;
}

void tst_FormOptions::everyControlSetsItsSetting()
{
    QFETCH(int, edition);
    QFETCH(bool, detect);
    TSaveFolderBuilder(Detected(edition));
    const QString mine = TSaveFolderBuilder(fHome->Path() + "/My saves").Folder();
    TOptions stored;
    stored.isSave2GameDetect = stored.isSave1GameDetect = stored.isBackupAsk = detect;
    stored.Save2GameDir = stored.Save1GameDir = stored.BackupDir = mine;
    stored.isUsingTrash = true;
    WriteSettings(IniKeys(stored));
    Open(edition);
    TOptions expected = AppOptions;
    QStringList boxes(3);
    boxes[OwnGroup(edition)] = boxes[gBackup] = detect ? QString() : QDir::toNativeSeparators(mine);

    const auto steps = [&](QWidget *dialog) {
        const auto click = [&](const char *name, auto change) {
            Click(dialog, name);
            change();
            CompareLines(Snapshot(dialog), Wanted(expected, edition, boxes), QStringLiteral("after %1").arg(name));
        };
        // Each radio in turn, each twice: the second click on a checked radio changes nothing.
        // Neither direction touches the folder box or the folder setting.
        for (const TGroupIndex g : {OwnGroup(edition), gBackup}) {
            const TGroup &group = Groups[g];
            const char *first = detect ? group.FolderRadio : group.FlagRadio;
            const char *second = detect ? group.FlagRadio : group.FolderRadio;
            for (const char *radio : {first, first, second, second}) {
                click(radio, [&] { expected.*group.Flag = radio == group.FlagRadio; });
                if (QTest::currentTestFailed())
                    return;
            }
        }
        // The other edition's radios are disabled: a click does nothing.
        click(Groups[OtherGroup(edition)].FlagRadio, [] {});
        click(Groups[OtherGroup(edition)].FolderRadio, [] {});
        for (int round = 0; round < 2; ++round) {
            for (const TSwitch &box : Switches) {
                click(box.Box, [&] { expected.*box.Flag = !(expected.*box.Flag); });
                if (QTest::currentTestFailed())
                    return;
            }
            // The count can be set only while the archives are kept.
            click("CheckBoxKeepArchives", [&] { expected.isKeepNewestArchives = !expected.isKeepNewestArchives; });
            if (expected.isKeepNewestArchives) {
                TypeInSpin(dialog, "SpinKeepArchives", 12 + round);
                expected.KeepArchivesCount = 12 + round;
                CompareLines(Snapshot(dialog), Wanted(expected, edition, boxes), "after typing a count");
            }
        }
    };
    QVERIFY(RunOptions(steps));
    QCOMPARE(Fields(AppOptions), Fields(expected));
}

void tst_FormOptions::browse_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<int>("group");
    QTest::addColumn<bool>("fromFlag"); // opens on the flag radio; the player picks the folder radio first
    QTest::addColumn<QString>("button");
    QTest::newRow("edition 2 save folder, chosen") << 2 << int(gSave2) << false << "Choose";
    QTest::newRow("edition 2 save folder, cancelled") << 2 << int(gSave2) << false << "Cancel";
    QTest::newRow("edition 1 save folder, chosen") << 1 << int(gSave1) << false << "Choose";
    QTest::newRow("edition 1 save folder, cancelled") << 1 << int(gSave1) << false << "Cancel";
    QTest::newRow("backup folder, chosen") << 2 << int(gBackup) << false << "Choose";
    QTest::newRow("backup folder in edition 1, cancelled") << 1 << int(gBackup) << false << "Cancel";
    QTest::newRow("edition 2 detected, then set by hand, chosen") << 2 << int(gSave2) << true << "Choose";
    QTest::newRow("edition 2 detected, then set by hand, cancelled") << 2 << int(gSave2) << true << "Cancel";
    QTest::newRow("backup asked, then a folder, cancelled") << 2 << int(gBackup) << true << "Cancel";
}

void tst_FormOptions::browse()
{
    QFETCH(int, edition);
    QFETCH(int, group);
    QFETCH(bool, fromFlag);
    QFETCH(QString, button);
    const TGroup &tested = Groups[group];
    TSaveFolderBuilder(Detected(edition));
    const QString start = TSaveFolderBuilder(fHome->Path() + "/Start é").Folder();
    const QString chosen = TSaveFolderBuilder(fHome->Path() + "/Picked 100% ü").Folder();
    TOptions stored;
    stored.isSave2GameDetect = stored.isSave1GameDetect = stored.isBackupAsk = true;
    stored.Save2GameDir = stored.Save1GameDir = stored.BackupDir = start;
    stored.*tested.Flag = fromFlag;
    WriteSettings(IniKeys(stored));
    Open(edition);
    TOptions expected = AppOptions;
    const QString setting = expected.*tested.Folder;
    QStringList boxes(3);
    boxes[group] = fromFlag ? QString() : QDir::toNativeSeparators(start);

    expected.*tested.Flag = false;
    if (button == "Choose") {
        // Kept as the box shows it, in the system's spelling (backslashes on Windows).
        expected.*tested.Folder = QDir::toNativeSeparators(chosen);
        boxes[group] = QDir::toNativeSeparators(chosen);
    }
    // Typed before a cancel too: the player thought better of it.
    const auto steps = [&](QWidget *dialog) {
        if (fromFlag)
            Click(dialog, tested.FolderRadio);
        Click(dialog, tested.Browse);
        CompareLines(Snapshot(dialog), Wanted(expected, edition, boxes), "after the picker");
    };
    QVERIFY(RunOptions(steps, {{button, chosen}}));

    QCOMPARE(fPickers.size(), 1);
    QCOMPARE(fPickers.first().Title, tested.PickerTitle);
    // The picker opens at the folder in the box; an empty box is no folder at all.
    if (fromFlag)
        QVERIFY2(fPickers.first().Directory != QDir::cleanPath(setting), qPrintable(fPickers.first().Directory));
    else
        QCOMPARE(fPickers.first().Directory, start);
    QCOMPARE(Fields(AppOptions), Fields(expected));
}

void tst_FormOptions::closingKeepsEveryChange_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<bool>("closeBox");
    QTest::newRow("edition 2, Exit") << 2 << false;
    QTest::newRow("edition 2, close box") << 2 << true;
    QTest::newRow("edition 1, Exit") << 1 << false;
    QTest::newRow("edition 1, close box") << 1 << true;
}

void tst_FormOptions::closingKeepsEveryChange()
{
    QFETCH(int, edition);
    QFETCH(bool, closeBox);
    const TGroup &own = Groups[OwnGroup(edition)];
    TSaveFolderBuilder(Detected(edition)).AddFile(edition == 2 ? "a.sav" : "a.TheCorvaneSave", 10);
    const QString saves = TSaveFolderBuilder(fHome->Path() + "/New saves").Folder();
    const QString backups = TSaveFolderBuilder(fHome->Path() + "/Backups ä").Folder();

    // The other edition's folder is set by hand, so that it is saved as loaded and not
    // replaced by a detected one.
    TOptions stored;
    stored.*own.Flag = true;
    stored.*own.Folder = fHome->Path() + "/Replaced by the detected folder";
    stored.*Groups[OtherGroup(edition)].Flag = false;
    stored.*Groups[OtherGroup(edition)].Folder = fHome->Path() + "/The other game's saves, é";
    stored.isBackupAsk = true;
    stored.BackupDir = fHome->Path() + "/Unused";
    stored.isBackupNonDelete = stored.isUsingTrash = true;
    WriteSettings(SettingsFile(stored));
    Open(edition);

    TOptions expected = AppOptions;
    expected.*own.Flag = false;
    // Kept as the boxes show them, in the system's own spelling.
    expected.*own.Folder = QDir::toNativeSeparators(saves);
    expected.isBackupAsk = false;
    expected.BackupDir = QDir::toNativeSeparators(backups);
    for (const TSwitch &box : Switches)
        expected.*box.Flag = !(expected.*box.Flag);
    expected.isKeepNewestArchives = true;
    expected.KeepArchivesCount = 7;
    const auto steps = [&](QWidget *dialog) {
        Click(dialog, own.FolderRadio);
        Click(dialog, own.Browse);
        Click(dialog, "RadioBackupAuto");
        Click(dialog, "ButtonBackupBrowse");
        for (const TSwitch &box : Switches)
            Click(dialog, box.Box);
        Click(dialog, "CheckBoxKeepArchives");
        TypeInSpin(dialog, "SpinKeepArchives", 7);
    };
    QVERIFY(RunOptions(steps, {{"Choose", saves}, {"Choose", backups}}, closeBox ? TClose::CloseBox : TClose::Exit));
    QCOMPARE(Fields(AppOptions), Fields(expected));

    QTest::mouseClick(Control<QPushButton>("ButtonExit"), Qt::LeftButton);
    QVERIFY(!fWindow->isVisible());
    QFile ini(fHome->ProgramDir() + "/options.ini");
    QVERIFY(ini.open(QIODevice::ReadOnly));
    // The file holds every folder in the system's spelling, the other edition's too.
    TOptions written = expected;
    written.*Groups[OtherGroup(edition)].Folder = QDir::toNativeSeparators(written.*Groups[OtherGroup(edition)].Folder);
    QCOMPARE(QString::fromUtf8(ini.readAll()).split('\n'), SettingsFile(written) << "");
}

void tst_FormOptions::changedSaveFolderIsListed_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<bool>("changed");
    QTest::newRow("edition 2, folder changed") << 2 << true;
    QTest::newRow("edition 2, folder kept") << 2 << false;
    QTest::newRow("edition 1, folder changed") << 1 << true;
    QTest::newRow("edition 1, folder kept") << 1 << false;
}

void tst_FormOptions::changedSaveFolderIsListed()
{
    QFETCH(int, edition);
    QFETCH(bool, changed);
    const QString mask = edition == 2 ? ".sav" : ".TheCorvaneSave";
    TSaveFolderBuilder old(Detected(edition));
    TSaveFolderBuilder fresh(fHome->Path() + "/New saves");
    QStringList oldSaves, freshSaves;
    for (int i = 1; i <= 3; ++i) {
        oldSaves << QStringLiteral("Old %1").arg(i) + mask;
        freshSaves << QStringLiteral("New %1").arg(i) + mask;
        old.AddFile(oldSaves.last(), 100 * i);
        fresh.AddFile(freshSaves.last(), 100 * i);
        if (edition == 2)
            old.AddScreenshot(QStringLiteral("Old %1.bmp").arg(i), QColor::fromHsv(i * 100, 200, 200), QSize(8, 6));
    }
    const QString backups = TSaveFolderBuilder(fHome->Path() + "/Backups").Folder();
    Open(edition);
    QTest::mouseClick(Control<QPushButton>("ButtonSelectAll"), Qt::LeftButton);
    if (edition == 2) {
        ClickRow(oldSaves.first()); // shows its screenshot and, selecting, unchecks it
        QVERIFY(Shown() != NoPreview());
    }
    const QString box = Control<QLineEdit>("EditSaveDirectory")->text();
    const QStringList checked = Checked();
    const QString selectedSize = Control<QLabel>("LabelSelectedSize")->text();
    const QImage shown = edition == 2 ? Shown() : QImage();
    old.AddFile("Late" + mask, 10); // listed only by a rescan

    const TGroup &own = Groups[OwnGroup(edition)];
    if (changed) {
        const auto pick = [&](QWidget *dialog) {
            Click(dialog, own.FolderRadio);
            Click(dialog, own.Browse);
        };
        QVERIFY(RunOptions(pick, {{"Choose", fresh.Folder()}}));
        QCOMPARE(Control<QLineEdit>("EditSaveDirectory")->text(), QDir::toNativeSeparators(fresh.Folder()));
        QCOMPARE(Sorted(Captions()), freshSaves);
        QCOMPARE(Checked(), QStringList());
        QCOMPARE(Control<QLabel>("LabelTotalSize")->text(), "600 Bytes");
        if (edition == 2)
            QCOMPARE(Shown(), NoPreview());
        return;
    }

    // Everything but the save folder: set by hand and back, a cancelled picker, another backup folder.
    const auto others = [&](QWidget *dialog) {
        Click(dialog, own.FolderRadio);
        Click(dialog, own.Browse);
        Click(dialog, own.FlagRadio);
        Click(dialog, "RadioBackupAuto");
        Click(dialog, "ButtonBackupBrowse");
        Click(dialog, "CheckBoxCheckOnSelect");
    };
    QVERIFY(RunOptions(others, {{"Cancel", fresh.Folder()}, {"Choose", backups}}));
    QCOMPARE(AppOptions.BackupDir, QDir::toNativeSeparators(backups));
    QCOMPARE(Control<QLineEdit>("EditSaveDirectory")->text(), box);
    QCOMPARE(Sorted(Captions()), oldSaves);
    QCOMPARE(Checked(), checked);
    QCOMPARE(Control<QLabel>("LabelSelectedSize")->text(), selectedSize);
    if (edition == 2)
        QCOMPARE(Shown(), shown);
}

// Each row: the edition, where its save folder is ("documents", "prefix" or "none"), and
// whether it is detected. The folder box stays empty in detect mode; the detected folder is
// shown greyed in it and whole in the tooltips of the box and of "Automatically detect".
void tst_FormOptions::showsWhatDetectionFinds_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<QString>("place");
    QTest::addColumn<bool>("detect");
    QTest::newRow("edition 2, in a Proton prefix") << 2 << "prefix" << true;
    QTest::newRow("edition 1, in a Proton prefix") << 1 << "prefix" << true;
    QTest::newRow("edition 2, in Documents") << 2 << "documents" << true;
    QTest::newRow("edition 1, nowhere") << 1 << "none" << true;
    QTest::newRow("edition 2, set by hand") << 2 << "prefix" << false;
}

void tst_FormOptions::showsWhatDetectionFinds()
{
    QFETCH(int, edition);
    QFETCH(QString, place);
    QFETCH(bool, detect);
#ifdef Q_OS_WIN
    // Windows runs the game itself: no Wine prefix is looked in there.
    if (place == "prefix" && detect)
        QSKIP("No Wine prefixes on Windows");
    if (place == "prefix")
        place = "documents";
#endif
    const QString folderName = edition == 2 ? "Corvane 2/gamesaves" : "The Corvane/saves";
    const QString prefixFolder =
        fHome->Path() + "/.local/share/Steam/steamapps/compatdata/2468/pfx/drive_c/users/steamuser/Documents/" +
        folderName;
    QString shown = Detected(edition);
    if (place == "prefix") {
        QDir().mkpath(fHome->Path() + "/.local/share/Steam/steamapps/compatdata/2468/pfx/drive_c");
        shown = TSaveFolderBuilder(prefixFolder).Folder() + '/';
    } else if (place == "documents") {
        TSaveFolderBuilder(Detected(edition));
    }
    const QString mine = TSaveFolderBuilder(fHome->Path() + "/mine").Folder();
    TOptions stored;
    stored.*Groups[OwnGroup(edition)].Flag = detect;
    stored.*Groups[OwnGroup(edition)].Folder = mine;
    WriteSettings(IniKeys(stored));
    if (place == "none") {
        TDialogAnswerer missing({"Ok"}); // the main window says the folder is missing
        Open(edition);
        QVERIFY(missing.AllAnswered());
    } else {
        Open(edition);
    }

    const QString path = QDir::toNativeSeparators(shown);
    const auto look = [&](QWidget *dialog) {
        const TGroup &own = Groups[OwnGroup(edition)];
        const auto *edit = FindControl<QLineEdit>(dialog, own.Edit);
        const auto *radio = FindControl<QRadioButton>(dialog, own.FlagRadio);
        QCOMPARE(edit->text(), detect ? QString() : QDir::toNativeSeparators(mine));
        QCOMPARE(edit->isEnabled(), !detect);
        const QString tip = (place == "none" ? "Not found: " : "Detected: ") + path;
        QCOMPARE(radio->toolTip(), tip);
        QCOMPARE(edit->toolTip(), tip);
        if (place == "none") {
            QCOMPARE(edit->placeholderText(), "No save folder found");
        } else {
            // Too long for the box, the path keeps its start and its end, the save folder; the
            // home folder is "~".
            const QString text = edit->placeholderText();
#ifdef Q_OS_WIN
            const QString full = QDir::toNativeSeparators(shown); // "~" is no Windows spelling
#else
            const QString full = "~" + QDir::toNativeSeparators(shown).mid(fHome->Path().size());
#endif
            QVERIFY2(text == full || (text.contains(QChar(0x2026)) && full.endsWith(text.section(QChar(0x2026), 1)) &&
                                      full.startsWith(text.section(QChar(0x2026), 0, 0))),
                     qPrintable(text));
            QVERIFY(edit->fontMetrics().horizontalAdvance(text) <= edit->width());
        }
        const auto *other = FindControl<QLineEdit>(dialog, Groups[OtherGroup(edition)].Edit);
        QVERIFY(other->placeholderText().isEmpty() && other->toolTip().isEmpty());
    };
    QVERIFY(RunOptions(look));
}

void tst_FormOptions::setByHandWithoutBrowsingKeepsDetectedFolder_data()
{
    QTest::addColumn<int>("edition");
    QTest::newRow("edition 2") << 2;
    QTest::newRow("edition 1") << 1;
}

void tst_FormOptions::setByHandWithoutBrowsingKeepsDetectedFolder()
{
    QFETCH(int, edition);
    const TGroup &own = Groups[OwnGroup(edition)];
    const QString save = edition == 2 ? "a.sav" : "a.TheCorvaneSave";
    TSaveFolderBuilder(Detected(edition)).AddFile(save, 10);
    Open(edition);
    const auto setByHand = [&](QWidget *dialog) {
        Click(dialog, own.FolderRadio);
        QCOMPARE(FindControl<QLineEdit>(dialog, own.Edit)->text(), QString());
        QVERIFY(FindControl<QLineEdit>(dialog, own.Edit)->isEnabled());
        QVERIFY(FindControl<QPushButton>(dialog, own.Browse)->isEnabled());
    };
    QVERIFY(RunOptions(setByHand));
    QCOMPARE(AppOptions.*own.Flag, false);
    QCOMPARE(AppOptions.*own.Folder, Detected(edition));
    QCOMPARE(Captions(), QStringList({save}));

    // Saved as a folder set by hand, and so used at the next start.
    QTest::mouseClick(Control<QPushButton>("ButtonExit"), Qt::LeftButton);
    AppOptions = TOptions();
    Open(edition);
    QCOMPARE(AppOptions.*own.Flag, false);
    QCOMPARE(AppOptions.*own.Folder, Detected(edition));
    QCOMPARE(Captions(), QStringList({save}));
    const auto look = [&](QWidget *dialog) {
        QVERIFY(FindControl<QRadioButton>(dialog, own.FolderRadio)->isChecked());
        QCOMPARE(FindControl<QLineEdit>(dialog, own.Edit)->text(), QDir::toNativeSeparators(Detected(edition)));
    };
    QVERIFY(RunOptions(look));
}

void tst_FormOptions::automaticBackupsByKeyboard()
{
    // After the check boxes and before Exit, each named for a screen reader; the count is
    // typed and changes the setting at once.
    TSaveFolderBuilder(Detected(2));
    WriteSettings({"[Options]", "isKeepNewestArchives=1", "KeepArchivesCount=4"});
    Open(2);
    const auto keys = [&](QWidget *dialog) {
        FindControl<QCheckBox>(dialog, "CheckBoxCheckOnSelect")->setFocus();
        QStringList order;
        for (int i = 0; i < 4; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget *focus = QApplication::focusWidget();
            // A spin box takes the focus in its line edit.
            if (qobject_cast<QSpinBox *>(focus->parentWidget()))
                focus = focus->parentWidget();
            order << focus->objectName();
        }
        const bool daily = FindControl<QCheckBox>(dialog, "CheckBoxDailyBackup")->isEnabled();
        QCOMPARE(order,
                 daily ? QStringList({"CheckBoxKeepArchives", "SpinKeepArchives", "CheckBoxDailyBackup", "ButtonSave"})
                       : QStringList({"CheckBoxKeepArchives", "SpinKeepArchives", "ButtonSave", "RadioSave2Auto"}));
        for (const char *name : {"CheckBoxKeepArchives", "SpinKeepArchives", "CheckBoxDailyBackup"}) {
            QAccessibleInterface *accessible =
                QAccessible::queryAccessibleInterface(FindControl<QWidget>(dialog, name));
            QVERIFY(accessible);
            QVERIFY2(!accessible->text(QAccessible::Name).isEmpty(), name);
        }
        QCOMPARE(QAccessible::queryAccessibleInterface(FindControl<QWidget>(dialog, "SpinKeepArchives"))
                     ->text(QAccessible::Name),
                 "Number of archives to keep");

        auto *spin = FindControl<QSpinBox>(dialog, "SpinKeepArchives");
        spin->setFocus();
        QTest::keyClick(spin, Qt::Key_Up);
        QCOMPARE(AppOptions.KeepArchivesCount, 5);
        // Space on the focused box, as on any check box: the count is kept, and greyed.
        auto *keep = FindControl<QCheckBox>(dialog, "CheckBoxKeepArchives");
        keep->setFocus();
        QTest::keyClick(keep, Qt::Key_Space);
        QCOMPARE(AppOptions.isKeepNewestArchives, false);
        QVERIFY(!spin->isEnabled());
        QCOMPARE(AppOptions.KeepArchivesCount, 5);
    };
    QVERIFY(RunOptions(keys));
}

bool tst_FormOptions::DailyBox(bool checked, bool click)
{
    const auto steps = [&](QWidget *dialog) {
        const auto *box = FindControl<QCheckBox>(dialog, "CheckBoxDailyBackup");
        QVERIFY2(box->isEnabled(), qPrintable(box->toolTip()));
        QCOMPARE(box->isChecked(), checked);
        if (!click)
            return;
        Click(dialog, "CheckBoxDailyBackup");
        QCOMPARE(box->isChecked(), !checked);
    };
    return RunOptions(steps);
}

#ifndef Q_OS_WIN
namespace {
// systemctl for the test's home, run as the program runs it where no user manager
// answers: it reads and changes the unit files of XDG_CONFIG_HOME itself.
QString UnitFileState(const QString &unit)
{
    QProcess systemctl;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("SYSTEMCTL_INSTALL_CLIENT_SIDE", "1");
    systemctl.setProcessEnvironment(environment);
    systemctl.start("systemctl", {"--user", "is-enabled", unit});
    if (!systemctl.waitForFinished(30000))
        return "systemctl did not end";
    const QString out = QString::fromLocal8Bit(systemctl.readAllStandardOutput()).trimmed();
    return out.isEmpty() ? QString::fromLocal8Bit(systemctl.readAllStandardError()).trimmed() : out;
}

// What systemd-analyze says of the units; empty when it finds nothing wrong.
QString VerifyUnits(const QStringList &units)
{
    QProcess analyze;
    analyze.setProcessChannelMode(QProcess::MergedChannels);
    analyze.start("systemd-analyze", QStringList{"--user", "verify"} + units);
    if (!analyze.waitForFinished(60000))
        return "systemd-analyze did not end";
    const QString said = QString::fromLocal8Bit(analyze.readAll()).trimmed();
    return analyze.exitCode() == 0 && said.isEmpty()
               ? QString()
               : said + " (exit code " + QString::number(analyze.exitCode()) + ")";
}

QString WriteText(const QString &path, const QByteArray &text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size() ? path : QString();
}

QString MakeExecutable(const QString &path, const QByteArray &script)
{
    if (WriteText(path, script).isEmpty() ||
        !QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        return QString();
    return path;
}
} // namespace
#endif

// Each row: the edition; the program's folder, inside the home; where the units come from
// ("none": written by the program, "installed": as a package installs them, "older copy":
// written by a copy of the program that was elsewhere); whether a user manager answers
// systemctl (never in these homes) or systemctl says it cannot be reached.
void tst_FormOptions::dailyBackupBoxOnLinux_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<QString>("programDir");
    QTest::addColumn<QString>("units");
    QTest::addColumn<bool>("unreachable");
    QTest::newRow("edition 2, units written") << 2 << "bin"
                                              << "none" << false;
    QTest::newRow("edition 1, units written") << 1 << "bin"
                                              << "none" << false;
    QTest::newRow("edition 2, a path with blanks, % and é") << 2 << "My Games/100% Corvane é/bin"
                                                            << "none" << false;
    QTest::newRow("edition 2, a path with $") << 2 << "games/$HOME ${USER}/bin"
                                              << "none" << false;
    QTest::newRow("edition 2, installed units") << 2 << "bin"
                                                << "installed" << false;
    QTest::newRow("edition 1, units of an older copy") << 1 << "new place"
                                                       << "older copy" << false;
    QTest::newRow("edition 2, user manager unreachable") << 2 << "bin"
                                                         << "none" << true;
}

void tst_FormOptions::dailyBackupBoxOnLinux()
{
#ifdef Q_OS_WIN
    QSKIP("systemd's user units are Linux's");
#else
    QFETCH(int, edition);
    QFETCH(QString, programDir);
    QFETCH(QString, units);
    QFETCH(bool, unreachable);
    const QString systemctl = QStandardPaths::findExecutable("systemctl");
    if (systemctl.isEmpty() || QStandardPaths::findExecutable("systemd-analyze").isEmpty())
        QSKIP("systemd is not installed here");
    const QString unit = QStringLiteral("corvane%1-save-backup").arg(edition);
    for (const char *folder : {"/etc/systemd/user", "/usr/lib/systemd/user", "/usr/local/lib/systemd/user",
                               "/usr/share/systemd/user", "/usr/local/share/systemd/user"})
        if (QFileInfo::exists(QString::fromLatin1(folder) + '/' + unit + ".timer"))
            QSKIP("the package's units are installed on this machine, and systemd would find them first");

    // The program's folder as the daily run is to name it; a stand-in program stands there,
    // for systemd-analyze checks that the command can be run.
    const QString folder = fHome->Path() + '/' + programDir;
    SetProgramDirForTesting(folder);
    TSaveFolderBuilder(Detected(edition));
    const QString program =
        MakeExecutable(folder + '/' + QFileInfo(QCoreApplication::applicationFilePath()).fileName(), "#!/bin/sh\n");
    QVERIFY(!program.isEmpty());
    QVERIFY(QFile::copy(fHome->ProgramDir() + "/nopreview.bmp", folder + "/nopreview.bmp") || programDir == "bin");
    const QString written = fHome->ConfigDir() + "/systemd/user";
    const QString installed = fHome->Path() + "/.local/share/systemd/user";
    if (units == "installed") {
        // As a package installs them: units under the data folders that systemd reads.
        QVERIFY(!WriteText(installed + '/' + unit + ".service",
                           "[Unit]\nDescription=Packaged\n[Service]\nType=oneshot\nExecStart=" + program.toUtf8() +
                               " --backup --if-changed\n")
                     .isEmpty());
        QVERIFY(!WriteText(installed + '/' + unit + ".timer",
                           "[Unit]\nDescription=Packaged\n[Timer]\nOnCalendar=daily\n[Install]\n"
                           "WantedBy=timers.target\n")
                     .isEmpty());
    } else if (units == "older copy") {
        const TDailyTask old{unit, "Back up", fHome->Path() + "/old place/Corvane_Save_Cleanup", {"--backup"}};
        QVERIFY(!WriteText(written + '/' + unit + ".service", DailyServiceUnit(old)).isEmpty());
        QVERIFY(!WriteText(written + '/' + unit + ".timer", DailyTimerUnit(old)).isEmpty());
    }
    const QString log = fHome->Path() + "/systemctl.log";
    if (unreachable) {
        // A systemctl that finds no user manager, as on a machine booted with systemd in a
        // session that has none; it works only on the unit files themselves.
        const QString wrapper = MakeExecutable(
            fHome->Path() + "/no manager/systemctl",
            QStringLiteral("#!/bin/sh\necho \"$SYSTEMCTL_INSTALL_CLIENT_SIDE $*\" >> '%1'\n"
                           "if [ -z \"$SYSTEMCTL_INSTALL_CLIENT_SIDE\" ]; then\n"
                           "  echo 'Failed to connect to bus: No such file or directory' >&2; exit 1\nfi\n"
                           "exec '%2' \"$@\"\n")
                .arg(log, systemctl)
                .toUtf8());
        qputenv("PATH", QFileInfo(wrapper).absolutePath().toUtf8() + ':' + qgetenv("PATH"));
    }
    const QByteArray path = qgetenv("PATH");
    const auto restorePath = qScopeGuard([path] { qputenv("PATH", path); });
    Open(edition);

    // None installed, or installed and off.
    const QString before = UnitFileState(unit + ".timer");
    QVERIFY2(units == "none" ? before != "enabled" && before != "disabled" : before == "disabled", qPrintable(before));
    QVERIFY(DailyBox(false, true));
    QCOMPARE(UnitFileState(unit + ".timer"), "enabled");
    if (units == "installed") {
        // Used as installed: nothing of ours beside them.
        QCOMPARE(FolderEntries(written), QStringList{"timers.target.wants"});
    } else {
        QCOMPARE(Sorted(FolderEntries(written)),
                 QStringList({unit + ".service", unit + ".timer", "timers.target.wants"}));
        const QString service = QString::fromUtf8(FileContents(written + '/' + unit + ".service"));
        QVERIFY2(service.contains("\nExecStart="), qPrintable(service));
        QVERIFY2(!service.contains("old place"), qPrintable(service));
        // systemd reads the command back as this program's path, which it finds and can run.
        const QString verified = VerifyUnits({written + '/' + unit + ".timer", written + '/' + unit + ".service"});
        QVERIFY2(verified.isEmpty(), qPrintable(verified));
    }
    QCOMPARE(QFileInfo(written + "/timers.target.wants/" + unit + ".timer").isSymLink(), true);

    // Read back from the system at the next opening, and turned off again.
    QVERIFY(DailyBox(true, true));
    QCOMPARE(UnitFileState(unit + ".timer"), "disabled");
    QVERIFY(!QFileInfo(written + "/timers.target.wants/" + unit + ".timer").isSymLink());
    QVERIFY(DailyBox(false, false));
    if (unreachable) {
        // The user manager was asked first each time, then systemctl worked on the files.
        const QStringList calls = QString::fromUtf8(FileContents(log)).split('\n', Qt::SkipEmptyParts);
        QVERIFY2(calls.contains(" --user --no-ask-password enable --now " + unit + ".timer") &&
                     calls.contains("1 --user --no-ask-password enable " + unit + ".timer"),
                 qPrintable(calls.join('\n')));
    }
    // The other edition's daily backup was never touched.
    const QString other = QStringLiteral("corvane%1-save-backup.timer").arg(3 - edition);
    QVERIFY(!QFileInfo::exists(written + '/' + other));
#endif
}

void tst_FormOptions::dailyBackupBoxWithoutSystemd_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("reason"); // how the tooltip begins
    QTest::newRow("English") << "en"
                             << "Not available here: systemd's systemctl was not found";
    // The reason comes from the core, in the player's language as the window's own words.
    QTest::newRow("German") << "de"
                            << "Hier nicht verfügbar: systemctl von systemd wurde nicht gefunden";
}

void tst_FormOptions::dailyBackupBoxWithoutSystemd()
{
#ifdef Q_OS_WIN
    QSKIP("systemd's user units are Linux's");
#else
    QFETCH(QString, language);
    QFETCH(QString, reason);
    InstallTranslations({language});
    const auto english = qScopeGuard([] { InstallTranslations({QStringLiteral("en")}); });
    // A system without systemd: no systemctl anywhere on the PATH.
    const QByteArray path = qgetenv("PATH");
    const auto restorePath = qScopeGuard([path] { qputenv("PATH", path); });
    QDir().mkpath(fHome->Path() + "/empty");
    qputenv("PATH", QFile::encodeName(fHome->Path() + "/empty"));
    TSaveFolderBuilder(Detected(2));
    Open(2);
    const auto look = [&](QWidget *dialog) {
        const auto *box = FindControl<QCheckBox>(dialog, "CheckBoxDailyBackup");
        QVERIFY(!box->isEnabled());
        QVERIFY(!box->isChecked());
        QVERIFY2(box->toolTip().startsWith(reason), qPrintable(box->toolTip()));
        // The rest of the group works as ever.
        QVERIFY(FindControl<QCheckBox>(dialog, "CheckBoxKeepArchives")->isEnabled());
    };
    // The close box, since the Exit button is named in the language.
    QVERIFY(RunOptions(look, {}, TClose::CloseBox));
#endif
}

void tst_FormOptions::dailyBackupBoxOnWindows_data()
{
    QTest::addColumn<int>("edition");
    QTest::newRow("edition 2") << 2;
    QTest::newRow("edition 1") << 1;
}

void tst_FormOptions::dailyBackupBoxOnWindows()
{
#ifndef Q_OS_WIN
    QSKIP("The Task Scheduler is Windows'");
#else
    // Wine keeps registered tasks but runs none; Windows would run this one daily.
    QFETCH(int, edition);
    const TDailyTask task = DailyBackupTask(EditionProfile(edition));
    TSchedulerTaskState state;
    TSchedulerFailure error;
    QVERIFY2(TaskSchedulerRead(task.Name.toStdWString(), &state, &error),
             qPrintable(QString::fromStdWString(error.SystemText)));
    if (state.Exists)
        QSKIP("This user's own daily backup is registered; the test leaves it alone");
    const auto removeTask = qScopeGuard([&task] { TaskSchedulerDelete(task.Name.toStdWString(), nullptr); });
    TSaveFolderBuilder(Detected(edition));
    Open(edition);

    QVERIFY(DailyBox(false, true));
    QVERIFY2(TaskSchedulerRead(task.Name.toStdWString(), &state, &error),
             qPrintable(QString::fromStdWString(error.SystemText)));
    QVERIFY(state.Exists);
    QVERIFY(state.Enabled);
    QVERIFY(state.StartWhenAvailable);
    // Wine keeps a task's settings but writes neither its triggers nor its actions.
    if (GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version")) {
        qInfo("Wine keeps no trigger or action of a task: its daily start and its program are not read back");
    } else {
        QVERIFY(state.Daily);
        QVERIFY(state.InteractiveUser);
        QCOMPARE(QString::fromStdWString(state.Program),
                 QDir::toNativeSeparators(fHome->ProgramDir() + '/' +
                                          QFileInfo(QCoreApplication::applicationFilePath()).fileName()));
        QCOMPARE(QString::fromStdWString(state.Arguments), "--backup --if-changed");
    }

    QVERIFY(DailyBox(true, true));
    QVERIFY2(TaskSchedulerRead(task.Name.toStdWString(), &state, &error),
             qPrintable(QString::fromStdWString(error.SystemText)));
    QVERIFY(!state.Exists);
    QVERIFY(DailyBox(false, false));
#endif
}

QTEST_MAIN(tst_FormOptions)
#include "tst_FormOptions.moc"

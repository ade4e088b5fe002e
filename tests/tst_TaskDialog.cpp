/*
 * Tests the task dialog through ShowTaskDialog, its three message shortcuts and TTaskDialog
 * itself. Those calls block while a dialog is up, so each test first sets up a TDialogAnswerer,
 * which presses buttons by caption while the call waits. Where a test must look at the live
 * dialog, a callback run before the press copies what it sees into local variables, and the checks
 * follow once the call has returned. Tests with many cases take their rows from the function of
 * the same name ending in _data. The last two tests turn to the answerer itself: nested and
 * foreign dialogs, and dialogs it cannot answer.
 */
#include "gui/TaskDialog.h"
#include "tests/support/DialogAnswerer.h"
#include "gui/UnitDialogs.h"

#include <QAccessible>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFrame>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>
#include <QWindow>
#include <QtTest>

using TShortcut = void (*)(const QString &content, const QString &instruction);
// Lets QTest keep the function pointer in a data column. The macro has to stand at global scope,
// outside the unnamed namespace.
Q_DECLARE_METATYPE(TShortcut)

namespace {

const QString cContent = QStringLiteral("This will delete 1.5 MB of savegame. Are you sure you want to continue?");

// Each entry pairs a caption with the value returned for it. The dialog shows the list in reverse,
// so "Confirm deletion" gets identifier 100 and returns 2, while "Don't delete" gets 101 and
// returns 3.
TTaskButtonList DeleteButtons()
{
    return {{QStringLiteral("Don't delete"), 3}, {QStringLiteral("Confirm deletion"), 2}};
}

TTaskButtonList Abc(int a, int b, int c)
{
    return {{QStringLiteral("Alpha"), a}, {QStringLiteral("Beta"), b}, {QStringLiteral("Gamma"), c}};
}

// Asks with a fixed title, content and icon and returns the value of the pressed entry. The
// default is looked up among the entries' values, not their identifiers: with Abc(1, 2, 3), a
// default of 2 selects Beta. Without a match the first entry is taken.
int Ask(const TTaskButtonList &buttons, int defaultValue, const QString &instruction = QString(),
        const QString &footer = QString())
{
    return ShowTaskDialog(QStringLiteral("Confirmation"), instruction, cContent, TTaskDialogIcon::tiQuestion, buttons,
                          footer, defaultValue);
}

// Captions of the dialog's buttons in identifier order: TaskButton100, 101, ...
QStringList CaptionsByIdentifier(QWidget *dialog)
{
    QStringList captions;
    // The first missing identifier ends the loop, so two buttons are found at 100 and 101 and the
    // search stops at 102. A gap in the numbering would hide the buttons after it and make the
    // comparison fail.
    for (int id = 100;; ++id) {
        auto *button = dialog->findChild<QPushButton *>(QStringLiteral("TaskButton%1").arg(id));
        if (!button)
            return captions;
        captions.append(button->text());
    }
}

QString FocusedCaption(QWidget *dialog)
{
    // Gives a caption only if the same button has the focus and is the default, so Enter and Space
    // would press the same one. Focus on another kind of widget gives an empty string.
    auto *button = qobject_cast<QPushButton *>(dialog->focusWidget());
    return button && button->isDefault() ? button->text() : QString();
}

bool IsVisibleChild(QWidget *dialog, const QString &name)
{
    // A child counts as visible only while its window is shown, so this has to be called with the
    // dialog up. A missing child and a hidden one both give false.
    auto *child = dialog->findChild<QWidget *>(name);
    return child && child->isVisible();
}

QString AccessibleName(QObject *object)
{
    // Qt keeps ownership of the interface, so it is not deleted here. An object without one gives
    // an empty name.
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(object);
    return face ? face->text(QAccessible::Name) : QString();
}

} // namespace

class tst_TaskDialog : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void buttonsAndDefault_data();
    void buttonsAndDefault();
    void emptyButtonListShowsNothing();
    void executeReturnsIdentifier_data();
    void executeReturnsIdentifier();

    void texts_data();
    void texts();
    void shortcuts_data();
    void shortcuts();
    void accessibleNames();

    void notCancellable_data();
    void notCancellable();
    void keyboard_data();
    void keyboard();

    void placement_data();
    void placement();

    void answererHandlesOtherDialogs();
    void answererEndsWhatItCannotAnswer_data();
    void answererEndsWhatItCannotAnswer();
};

// The list of top-level widgets includes hidden ones, so a dialog that was merely hidden still
// counts. The check is retried while events are processed, which gives a deferred deletion time to
// happen.
void tst_TaskDialog::cleanup()
{
    // A dialog left up, or one never released, is a failure of the test that left it.
    QTRY_VERIFY2(QApplication::topLevelWidgets().isEmpty(),
                 qPrintable(QApplication::topLevelWidgets().isEmpty()
                                ? QString()
                                : QApplication::topLevelWidgets().constFirst()->windowTitle()));
}

void tst_TaskDialog::buttonsAndDefault_data()
{
    QTest::addColumn<TTaskButtonList>("buttons");
    QTest::addColumn<int>("defaultValue");
    QTest::addColumn<QStringList>("presented");
    QTest::addColumn<QString>("defaultCaption");
    QTest::addColumn<QString>("press");
    QTest::addColumn<int>("result");

    const QString keep = QStringLiteral("Don't delete");
    const QString confirm = QStringLiteral("Confirm deletion");
    const QString ok = QStringLiteral("Ok");
    // 101 matches neither value, 3 nor 2, so the default falls to the first entry, "Don't delete".
    // In the single-entry row no button has identifier 101 either, and "Ok" still becomes the
    // default.
    QTest::newRow("delete, confirm") << DeleteButtons() << 101 << QStringList{confirm, keep} << keep << confirm << 2;
    QTest::newRow("delete, keep") << DeleteButtons() << 101 << QStringList{confirm, keep} << keep << keep << 3;
    QTest::newRow("single entry, no match") << TTaskButtonList{{ok, 1}} << 101 << QStringList{ok} << ok << ok << 1;

    const QString alpha = QStringLiteral("Alpha");
    const QString beta = QStringLiteral("Beta");
    const QString gamma = QStringLiteral("Gamma");
    const QStringList gba{gamma, beta, alpha};
    // 9 matches nothing, so Alpha, first in the list and last on screen, is the default. Pressing
    // Gamma, identifier 100, must return its value 3, which shows that the reversed order is
    // mapped back to the right entry.
    QTest::newRow("no match: first entry, shown last") << Abc(1, 2, 3) << 9 << gba << alpha << gamma << 3;
    QTest::newRow("match in the middle") << Abc(1, 2, 3) << 2 << gba << beta << alpha << 1;
    QTest::newRow("match on last entry, shown first") << Abc(1, 2, 3) << 3 << gba << gamma << beta << 2;
    // Beta and Gamma both return 5, so the result cannot tell them apart. The default caption is
    // what shows that the search stops at Beta.
    QTest::newRow("two matches: earlier entry wins") << Abc(1, 5, 5) << 5 << gba << beta << gamma << 5;
    // Beta's value 100 equals the identifier of the first button shown, and Alpha's is negative.
    // Alpha has identifier 102, yet the call must return -7, so values and identifiers are kept
    // apart.
    QTest::newRow("values are the caller's own") << Abc(-7, 100, 4) << 0 << gba << alpha << alpha << -7;
}

void tst_TaskDialog::buttonsAndDefault()
{
    QFETCH(TTaskButtonList, buttons);
    QFETCH(int, defaultValue);
    QFETCH(QStringList, presented);
    QFETCH(QString, defaultCaption);
    QFETCH(QString, press);
    QFETCH(int, result);

    QStringList byIdentifier;
    QString focused;
    // Set up before the question, since Ask does not return until the dialog has ended.
    TDialogAnswerer answerer({press});
    // The callback only collects. A failing check inside it would leave just the callback, not the
    // test function.
    answerer.SetBeforePress([&](QWidget *dialog) {
        byIdentifier = CaptionsByIdentifier(dialog);
        focused = FocusedCaption(dialog);
    });

    QCOMPARE(Ask(buttons, defaultValue), result);

    QVERIFY2(answerer.AllAnswered(), qPrintable(answerer.Failure()));
    const TSeenDialog &seen = answerer.Seen().constFirst();
    QCOMPARE(seen.ClassName, QStringLiteral("TTaskDialog"));
    QCOMPARE(seen.Buttons, presented);
    QCOMPARE(byIdentifier, presented); // identifiers from 100 follow the presented order
    QCOMPARE(seen.DefaultButton, defaultCaption);
    QCOMPARE(focused, defaultCaption);
}

void tst_TaskDialog::emptyButtonListShowsNothing()
{
    // A window without buttons could never be closed: nothing may come up at all.
    TDialogAnswerer answerer({}, 500);
    // 4 is the result when no button was pressed. It is returned whatever the default, here 101
    // and then 0.
    QCOMPARE(Ask({}, 101), 4);
    QCOMPARE(Ask({}, 0), 4);
    // Runs the event loop for a moment, so a dialog that came up late would still be noticed.
    QTest::qWait(100);
    QVERIFY(answerer.Seen().isEmpty());
    QVERIFY2(answerer.AllAnswered(), qPrintable(answerer.Failure()));

    // Used directly, the dialog reports an empty button list as -1, which cannot be mistaken for
    // an identifier, as those start at 100.
    TTaskDialog dialog;
    dialog.Title = QStringLiteral("Nothing");
    QCOMPARE(dialog.Execute(), -1);
    QVERIFY(!dialog.isVisible());
}

void tst_TaskDialog::executeReturnsIdentifier_data()
{
    QTest::addColumn<QString>("press");
    QTest::addColumn<int>("identifier");

    QTest::newRow("first") << "One" << 100;
    QTest::newRow("second") << "Two" << 101;
    QTest::newRow("third") << "Three" << 102;
}

void tst_TaskDialog::executeReturnsIdentifier()
{
    QFETCH(QString, press);
    QFETCH(int, identifier);

    TDialogAnswerer answerer({press});
    TTaskDialog dialog;
    dialog.Title = QStringLiteral("Pick one");
    dialog.Content = QStringLiteral("Which one?");
    // These captions are already in the order shown, unlike the list given to ShowTaskDialog:
    // "One" gets 100, "Two" 101 and "Three" 102.
    dialog.CustomButtons = {QStringLiteral("One"), QStringLiteral("Two"), QStringLiteral("Three")};
    // Here the default is an identifier, not a caller's value, so 101 means "Two".
    dialog.DefaultButton = 101;

    QCOMPARE(dialog.Execute(), identifier);
    // The dialog belongs to this function and outlives Execute, so its state can still be asked.
    QVERIFY(!dialog.isVisible());
    QVERIFY2(answerer.AllAnswered(), qPrintable(answerer.Failure()));
    QCOMPARE(answerer.Seen().constFirst().Buttons, dialog.CustomButtons);
    QCOMPARE(answerer.Seen().constFirst().DefaultButton, QStringLiteral("Two"));
}

// The expected texts run from top to bottom: instruction, content, footer. An empty one must leave
// no entry at all, not an empty string.
void tst_TaskDialog::texts_data()
{
    QTest::addColumn<QString>("instruction");
    QTest::addColumn<QString>("footer");
    QTest::addColumn<QStringList>("texts");

    const QString none;
    const QString main = QStringLiteral("Delete?");
    const QString foot = QStringLiteral("Files go to the trash.");
    QTest::newRow("content only") << none << none << QStringList{cContent};
    QTest::newRow("instruction above content") << main << none << QStringList{main, cContent};
    QTest::newRow("footer below content") << none << foot << QStringList{cContent, foot};
    QTest::newRow("all three") << main << foot << QStringList{main, cContent, foot};
    // A label left on automatic format would treat the first string as rich text. Both strings
    // must come back character for character.
    const QString markup = QStringLiteral("<b>x</b>");
    const QString ampersand = QStringLiteral("a & b <i>");
    QTest::newRow("markup stays text") << markup << ampersand << QStringList{markup, cContent, ampersand};
}

void tst_TaskDialog::texts()
{
    QFETCH(QString, instruction);
    QFETCH(QString, footer);
    QFETCH(QStringList, texts);

    bool footerShown = false;
    bool separatorShown = false;
    bool instructionShown = false;
    bool instructionStandsOut = false;
    QString title;
    TDialogAnswerer answerer({QStringLiteral("Don't delete")});
    answerer.SetBeforePress([&](QWidget *dialog) {
        title = dialog->windowTitle();
        footerShown = IsVisibleChild(dialog, QStringLiteral("LabelFooter"));
        separatorShown = IsVisibleChild(dialog, QStringLiteral("FooterSeparator"));
        instructionShown = IsVisibleChild(dialog, QStringLiteral("LabelInstruction"));
        auto *main = dialog->findChild<QLabel *>(QStringLiteral("LabelInstruction"));
        auto *content = dialog->findChild<QLabel *>(QStringLiteral("LabelContent"));
        // QFontInfo gives the pixel size really used, whereas QFont reports -1 for a font set in
        // points. If either label is missing, the flag stays false.
        instructionStandsOut = main && content && main->font().bold() &&
                               QFontInfo(main->font()).pixelSize() > QFontInfo(content->font()).pixelSize();
    });

    QCOMPARE(Ask(DeleteButtons(), 101, instruction, footer), 3);

    QVERIFY2(answerer.AllAnswered(), qPrintable(answerer.Failure()));
    QCOMPARE(title, QStringLiteral("Confirmation"));
    QCOMPARE(answerer.Seen().constFirst().Texts, texts);
    QCOMPARE(footerShown, !footer.isEmpty());
    QCOMPARE(separatorShown, !footer.isEmpty());
    QCOMPARE(instructionShown, !instruction.isEmpty());
    // Without an instruction its label is not shown, so its font does not matter.
    if (instructionShown)
        QVERIFY(instructionStandsOut);
}

void tst_TaskDialog::shortcuts_data()
{
    QTest::addColumn<TShortcut>("shortcut");
    QTest::addColumn<QString>("instruction");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("pixmap");
    QTest::addColumn<QString>("iconName");

    const QString none;
    const QString information = QStringLiteral("Corvane 2 savegame cleanup - Information");
    const QString warning = QStringLiteral("Corvane 2 savegame cleanup - Warning");
    const QString error = QStringLiteral("Corvane 2 savegame cleanup - Error");
    QTest::newRow("information") << &ShowInformation << none << information << int(QStyle::SP_MessageBoxInformation)
                                 << QStringLiteral("Information");
    QTest::newRow("warning") << &ShowWarning << none << warning << int(QStyle::SP_MessageBoxWarning)
                             << QStringLiteral("Warning");
    QTest::newRow("error") << &ShowError << none << error << int(QStyle::SP_MessageBoxCritical)
                           << QStringLiteral("Error");
    QTest::newRow("error with instruction") << &ShowError << QStringLiteral("Backup") << error
                                            << int(QStyle::SP_MessageBoxCritical) << QStringLiteral("Error");
}

void tst_TaskDialog::shortcuts()
{
    QFETCH(TShortcut, shortcut);
    QFETCH(QString, instruction);
    QFETCH(QString, title);
    QFETCH(int, pixmap);
    QFETCH(QString, iconName);

    const QString message = QStringLiteral("Unable to delete savegame quick save 1.sav");
    QImage shownIcon;
    QImage styleIcon;
    QString shownIconName;
    TDialogAnswerer answerer({QStringLiteral("Ok")});
    answerer.SetBeforePress([&](QWidget *dialog) {
        auto *icon = dialog->findChild<QLabel *>(QStringLiteral("LabelIcon"));
        // Without the label both images stay null, and the null check after the call fails the
        // test.
        if (!icon)
            return;
        shownIcon = icon->pixmap().toImage();
        shownIconName = AccessibleName(icon);
        // The expected icon is drawn from the same style at this dialog's icon size and pixel
        // ratio, because the images are compared pixel by pixel. At a ratio of 2, an extent of 32
        // asks for 64 pixels. This needs the live dialog, so it cannot wait until the call has
        // returned.
        const int extent = dialog->style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, dialog);
        styleIcon = dialog->style()
                        ->standardIcon(QStyle::StandardPixmap(pixmap), nullptr, dialog)
                        .pixmap(QSize(extent, extent), dialog->devicePixelRatioF())
                        .toImage();
    });

    // The shortcuts take the content first and the instruction second, the reverse of the order on
    // screen.
    shortcut(message, instruction);

    QVERIFY2(answerer.AllAnswered(), qPrintable(answerer.Failure()));
    const TSeenDialog &seen = answerer.Seen().constFirst();
    QCOMPARE(seen.Title, title);
    QCOMPARE(seen.Buttons, QStringList{"Ok"});
    QCOMPARE(seen.DefaultButton, QStringLiteral("Ok"));
    const QStringList texts = instruction.isEmpty() ? QStringList{message} : QStringList{instruction, message};
    QCOMPARE(seen.Texts, texts);
    // Two null images compare as equal, so without this check a missing icon would pass.
    QVERIFY(!shownIcon.isNull());
    QCOMPARE(shownIcon, styleIcon);
    QCOMPARE(shownIconName, iconName);
}

void tst_TaskDialog::accessibleNames()
{
    QStringList names;
    TDialogAnswerer answerer({QStringLiteral("Retry")});
    // The names are gathered in a fixed order, so the result can be compared as one list. "Retry"
    // comes before "Give up" because identifier 100 goes to the last entry of the list.
    answerer.SetBeforePress([&](QWidget *dialog) {
        for (const char *name :
             {"LabelIcon", "LabelInstruction", "LabelContent", "LabelFooter", "TaskButton100", "TaskButton101"})
            names.append(AccessibleName(dialog->findChild<QWidget *>(QLatin1String(name))));
    });

    // The ampersand marks the shortcut letter. It must not show up in the accessible name, and the
    // answerer finds the button by the caption without it.
    const TTaskButtonList buttons{{QStringLiteral("Give up"), 1}, {QStringLiteral("&Retry"), 2}};
    QCOMPARE(ShowTaskDialog(QStringLiteral("Backup"), QStringLiteral("Disk full"), QStringLiteral("Free some space."),
                            TTaskDialogIcon::tiWarning, buttons, QStringLiteral("Nothing was deleted."), 1),
             2);

    QVERIFY2(answerer.AllAnswered(), qPrintable(answerer.Failure()));
    QCOMPARE(names,
             (QStringList{"Warning", "Disk full", "Free some space.", "Nothing was deleted.", "Retry", "Give up"}));
}

void tst_TaskDialog::notCancellable_data()
{
    QTest::addColumn<QString>("attempt");

    QTest::newRow("Escape key") << "escape";
    QTest::newRow("close box (window close request)") << "window close";
    QTest::newRow("close()") << "close";
    QTest::newRow("reject()") << "reject";
}

void tst_TaskDialog::notCancellable()
{
    QFETCH(QString, attempt);

    // Both flags start with the value that fails, so a callback that never ran cannot pass the
    // test.
    bool stillOpen = false;
    bool closeBox = true;
    TDialogAnswerer answerer({QStringLiteral("Confirm deletion")});
    answerer.SetBeforePress([&](QWidget *widget) {
        auto *dialog = qobject_cast<QDialog *>(widget);
        closeBox = dialog->windowFlags().testFlag(Qt::WindowCloseButtonHint);
        // The key goes to the focused widget, as from a real keyboard. A button does not use
        // Escape, so the key travels on to the dialog.
        if (attempt == QLatin1String("escape"))
            QTest::keyClick(dialog->focusWidget() ? dialog->focusWidget() : dialog, Qt::Key_Escape);
        else if (attempt == QLatin1String("window close"))
            dialog->windowHandle()->close();
        else if (attempt == QLatin1String("close"))
            dialog->close();
        else
            dialog->reject();
        // Gives a delayed close time to take effect before the visibility is read.
        QTest::qWait(50);
        stillOpen = dialog->isVisible();
    });

    // The result 2 shows that the dialog was still working after the attempt and ended by its
    // button.
    QCOMPARE(Ask(DeleteButtons(), 101), 2);

    QVERIFY2(answerer.AllAnswered(), qPrintable(answerer.Failure()));
    QVERIFY(stillOpen);
    QVERIFY(!closeBox);
}

void tst_TaskDialog::keyboard_data()
{
    QTest::addColumn<TTaskButtonList>("buttons");
    QTest::addColumn<int>("defaultValue");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("pressed");
    QTest::addColumn<int>("result");

    const QList<int> enter{Qt::Key_Return};
    QTest::newRow("Enter: the default of the delete question")
        << DeleteButtons() << 101 << enter << "Don't delete" << 3;
    QTest::newRow("Enter: a matched default") << Abc(1, 2, 3) << 2 << enter << "Beta" << 2;
    QTest::newRow("keypad Enter") << Abc(1, 2, 3) << 3 << QList<int>{Qt::Key_Enter} << "Gamma" << 3;
    // The focus starts on "Don't delete", so with two buttons one Tab reaches "Confirm deletion".
    // Enter then presses the focused button, not the original default, and the result is 2 instead
    // of 3.
    QTest::newRow("Tab to the next button, Enter")
        << DeleteButtons() << 101 << QList<int>{Qt::Key_Tab, Qt::Key_Return} << "Confirm deletion" << 2;
    QTest::newRow("Space presses the focused button")
        << DeleteButtons() << 101 << QList<int>{Qt::Key_Space} << "Don't delete" << 3;
}

void tst_TaskDialog::keyboard()
{
    QFETCH(TTaskButtonList, buttons);
    QFETCH(int, defaultValue);
    QFETCH(QList<int>, keys);
    QFETCH(QString, pressed);
    QFETCH(int, result);

    // The keys go where a player's keys go: to the widget that has the focus.
    TDialogAnswerer answerer({pressed});
    answerer.SetBeforePress([&](QWidget *dialog) {
        for (int key : keys) {
            // An earlier key may already have ended the dialog, and the remaining ones must not go
            // to a hidden window.
            if (!dialog->isVisible())
                return;
            // The focus is looked up again for each key, because Tab moves it.
            QTest::keyClick(dialog->focusWidget() ? dialog->focusWidget() : dialog, Qt::Key(key));
        }
    });

    QCOMPARE(Ask(buttons, defaultValue), result);
    QVERIFY2(answerer.AllAnswered(), qPrintable(answerer.Failure()));
    QCOMPARE(answerer.Seen().constFirst().Pressed, pressed);
}

void tst_TaskDialog::placement_data()
{
    QTest::addColumn<QString>("owner");

    QTest::newRow("no owner: centre of the screen") << "none";
    QTest::newRow("owner: centred over it") << "inside";
    QTest::newRow("owner over the screen's corner: kept on screen") << "corner";
}

void tst_TaskDialog::placement()
{
    QFETCH(QString, owner);

    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QScopedPointer<QWidget> window;
    if (owner != QLatin1String("none")) {
        window.reset(new QWidget);
        window->setWindowTitle(QStringLiteral("Owner"));
        window->resize(screen.width() / 2, screen.height() / 2);
        // Puts the owner's centre away from the screen's, so that centring on the wrong one is
        // noticed. On an 800 by 600 screen the owner is 400 by 300 at 100,120, with its centre
        // near 300,270 instead of 400,300.
        if (owner == QLatin1String("inside"))
            window->move(screen.left() + screen.width() / 8, screen.top() + screen.height() / 5);
        else
            window->move(screen.right() - 40, screen.bottom() - 30);
        window->show();
        window->activateWindow();
        // ShowWarning is given no parent, and the test expects the active window to become it.
        // Activation takes effect later than the call that asks for it, so it has to be waited
        // for.
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }
    // Without an owner both sides are null, which also shows that no other window of the program
    // is active.
    QCOMPARE(QApplication::activeWindow(), window.get());

    QWidget *parent = nullptr;
    QRect geometry;
    bool modal = false;
    TDialogAnswerer answerer({QStringLiteral("Ok")});
    // Parent, position and modality are read while the dialog is up, as it is gone once
    // ShowWarning returns.
    answerer.SetBeforePress([&](QWidget *dialog) {
        parent = dialog->parentWidget();
        geometry = dialog->frameGeometry();
        modal = QApplication::activeModalWidget() == dialog && dialog->isModal();
    });
    ShowWarning(QStringLiteral("Unable to delete savegame a.sav"));
    QVERIFY2(answerer.AllAnswered(), qPrintable(answerer.Failure()));

    QVERIFY(modal);
    QCOMPARE(parent, window.get());
    const QString where = QStringLiteral("dialog at %1,%2 %3x%4")
                              .arg(geometry.x())
                              .arg(geometry.y())
                              .arg(geometry.width())
                              .arg(geometry.height());
    QVERIFY2(screen.contains(geometry), qPrintable(where));
    if (owner != QLatin1String("corner")) {
        // Both centres include the window frame, so title bars do not shift the comparison.
        // Whole-pixel rounding may put the dialog one pixel off. The distance adds both
        // directions, so one pixel off in each already fails.
        const QPoint centre = window ? window->frameGeometry().center() : screen.center();
        QVERIFY2((geometry.center() - centre).manhattanLength() <= 1, qPrintable(where));
    }
    if (window) // created and released inside the call
        QVERIFY(window->findChildren<TTaskDialog *>().isEmpty());
}

void tst_TaskDialog::answererHandlesOtherDialogs()
{
    // A Qt dialog whose button opens a task dialog from inside its own handler:
    // the answerer must reach the nested dialog, then a plain message box.
    QDialog outer;
    outer.setWindowTitle(QStringLiteral("Outer"));
    auto *layout = new QVBoxLayout(&outer);
    layout->addWidget(new QLabel(QStringLiteral("Go on?"), &outer));
    auto *box = new QDialogButtonBox(&outer);
    QPushButton *next = box->addButton(QStringLiteral("&Next"), QDialogButtonBox::AcceptRole);
    box->addButton(QDialogButtonBox::Cancel);
    layout->addWidget(box);
    int inner = 0;
    // The question runs its own event loop inside this handler, so the outer dialog stays up until
    // it is answered and is accepted only then. The dialogs are therefore seen in the order outer,
    // task dialog, message box.
    connect(next, &QPushButton::clicked, &outer, [&] {
        inner = Ask(DeleteButtons(), 101);
        outer.accept();
    });

    // One caption for each dialog, in the order they come up. "Next" finds the button although its
    // text has an ampersand.
    TDialogAnswerer answerer({QStringLiteral("Next"), QStringLiteral("Confirm deletion"), QStringLiteral("No")});
    QCOMPARE(outer.exec(), int(QDialog::Accepted));
    QCOMPARE(inner, 2);
    QCOMPARE(QMessageBox::question(nullptr, QStringLiteral("Question"), QStringLiteral("Really?")), QMessageBox::No);

    QVERIFY2(answerer.AllAnswered(), qPrintable(answerer.Failure()));
    const QList<TSeenDialog> &seen = answerer.Seen();
    QCOMPARE(seen.size(), 3);
    QCOMPARE(seen.at(0).ClassName, QStringLiteral("QDialog"));
    QCOMPARE(seen.at(0).Texts, QStringList{"Go on?"});
    // Only the presence of "Next" is checked, because the button box arranges its buttons by
    // platform style and the text of Cancel comes from Qt.
    QVERIFY(seen.at(0).Buttons.contains(QStringLiteral("Next")));
    QCOMPARE(seen.at(0).Pressed, QStringLiteral("Next"));
    QCOMPARE(seen.at(1).ClassName, QStringLiteral("TTaskDialog"));
    QCOMPARE(seen.at(2).ClassName, QStringLiteral("QMessageBox"));
    QCOMPARE(seen.at(2).Title, QStringLiteral("Question"));
    QCOMPARE(seen.at(2).Texts, QStringList{"Really?"});
    QCOMPARE(seen.at(2).Pressed, QStringLiteral("No"));
}

void tst_TaskDialog::answererEndsWhatItCannotAnswer_data()
{
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QString>("failure");

    // An empty list of captions makes the very first dialog unexpected. In the other row a caption
    // is there, but the question offers only "Don't delete" and "Confirm deletion".
    QTest::newRow("unexpected dialog") << QStringList() << "unexpected dialog";
    QTest::newRow("no such button") << QStringList{"Cancel"} << "has no button \"Cancel\"";
}

void tst_TaskDialog::answererEndsWhatItCannotAnswer()
{
    QFETCH(QStringList, captions);
    QFETCH(QString, failure);

    // The faulty test must fail rather than hang; the dialog then ends without a
    // button, which the caller sees as 4.
    TDialogAnswerer answerer(captions);
    // Announced before the dialog runs, since the warning comes during the call. The test also
    // fails if it never comes. Escaping makes the text match literally, and it may be just a part
    // of the message.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(failure)));
    QCOMPARE(Ask(DeleteButtons(), 101), 4);
    QVERIFY(!answerer.AllAnswered());
    QVERIFY2(answerer.Failure().contains(failure), qPrintable(answerer.Failure()));
    // A dialog that could not be answered is still recorded, with an empty pressed caption, so a
    // failing test can show what came up.
    QCOMPARE(answerer.Seen().size(), 1);
    QVERIFY(answerer.Seen().constFirst().Pressed.isEmpty());
}

QTEST_MAIN(tst_TaskDialog)
#include "tst_TaskDialog.moc"

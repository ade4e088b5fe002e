#include "gui/EcranMessageProgress.h"
#include "tests/support/WindowTools.h"
#include "gui/UnitDialogs.h"

#include <QFontDatabase>
#include <QOperatingSystemVersion>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

namespace {
// The face a form gets on a modern system: "Segoe UI" where it is installed,
// else the system's own UI face (this is no Windows machine).
QString ModernFace()
{
    if (QFontDatabase::families().contains(QLatin1String("Segoe UI"), Qt::CaseInsensitive))
        return QStringLiteral("Segoe UI");
    // Without it: on Windows the dialog face that came before it, elsewhere the desktop's own.
    return QOperatingSystemVersion::currentType() == QOperatingSystemVersion::Windows ? QStringLiteral("Tahoma")
                                                                                      : QApplication::font().family();
}
} // namespace

class tst_Progress : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void freshWindow();
    void cancel_data();
    void cancel();
    void disabledCancelCannotBePressed();
    void cannotBeClosed_data();
    void cannotBeClosed();
    void stepItAdvancesByOne();
    void fixedSize();
    void centredOnScreen_data();
    void centredOnScreen();
    void windowFont();
    void applyVistaFont_data();
    void applyVistaFont();
};

void tst_Progress::cleanup()
{
    VerifyNoWindowShown();
}

void tst_Progress::freshWindow()
{
    TFormEcrMesProgress window(nullptr);
    QVERIFY(!window.CancelIt()); // before it was ever shown
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(!window.CancelIt());
    QCOMPARE(window.windowTitle(), "Progression");
    QCOMPARE(window.LabelSelectInfo->text(), "Please wait...");
    QCOMPARE(window.LabelProgress->text(), "");
    QCOMPARE(window.ButtonCancel->text(), "Cancel");
    QVERIFY(window.ButtonCancel->isEnabled());
    QCOMPARE(window.ProgressBar1->minimum(), 0);
    QCOMPARE(window.ProgressBar1->maximum(), 100);
    QCOMPARE(window.ProgressBar1->value(), 0);
    QVERIFY(!window.isModal());
    // A short text stands on the same line, right of "Please wait...".
    window.LabelProgress->setText("2 of 7");
    QTRY_VERIFY(window.LabelProgress->isVisible() && window.LabelProgress->width() > 0);
    QCOMPARE(window.LabelProgress->y(), window.LabelSelectInfo->y());
    QVERIFY(window.LabelProgress->x() > window.LabelSelectInfo->geometry().right());
}

void tst_Progress::cancel_data()
{
    QTest::addColumn<int>("clicks");
    QTest::addColumn<bool>("keyboard"); // Space on the focused button instead of the mouse

    QTest::newRow("one click") << 1 << false;
    QTest::newRow("two clicks") << 2 << false;
    QTest::newRow("Space on the button") << 1 << true;
}

void tst_Progress::cancel()
{
    QFETCH(int, clicks);
    QFETCH(bool, keyboard);
    QWidget owner;
    owner.show();
    TFormEcrMesProgress window(&owner);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    for (int i = 0; i < clicks; ++i) {
        if (keyboard) {
            QApplication::setActiveWindow(&window);
            window.ButtonCancel->setFocus();
            QTest::keyClick(window.ButtonCancel, Qt::Key_Space);
        } else {
            QTest::mouseClick(window.ButtonCancel, Qt::LeftButton);
        }
    }
    QVERIFY(window.CancelIt());
    // Only the flag changes: the window stays until its user ends it.
    QVERIFY(window.isVisible());
    window.hide();
    QVERIFY(window.CancelIt());
}

void tst_Progress::disabledCancelCannotBePressed()
{
    TFormEcrMesProgress window(nullptr);
    window.ButtonCancel->setEnabled(false);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QApplication::setActiveWindow(&window);
    QTest::mouseClick(window.ButtonCancel, Qt::LeftButton);
    window.ButtonCancel->setFocus();
    QTest::keyClick(&window, Qt::Key_Space);
    QTest::keyClick(&window, Qt::Key_Return);
    QVERIFY(!window.CancelIt());
}

void tst_Progress::cannotBeClosed_data()
{
    QTest::addColumn<bool>("escape"); // else close(), as the title bar's close box would

    QTest::newRow("Escape") << true;
    QTest::newRow("close") << false;
}

void tst_Progress::cannotBeClosed()
{
    QFETCH(bool, escape);
    TFormEcrMesProgress window(nullptr);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QApplication::setActiveWindow(&window);
    if (escape)
        QTest::keyClick(&window, Qt::Key_Escape);
    else
        QVERIFY(!window.close());
    QVERIFY(window.isVisible());
    QVERIFY(!window.CancelIt());
    // Nor does its title bar offer a close box.
    QVERIFY(!window.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    window.hide(); // the operation's own end
    QVERIFY(!window.isVisible());
}

void tst_Progress::stepItAdvancesByOne()
{
    TFormEcrMesProgress window(nullptr);
    window.ProgressBar1->setRange(0, 4);
    for (int step = 1; step <= 4; ++step) {
        window.StepIt();
        QCOMPARE(window.ProgressBar1->value(), step);
    }
}

void tst_Progress::fixedSize()
{
    TFormEcrMesProgress window(nullptr);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QSize size = window.size();
    QCOMPARE(window.minimumSize(), size);
    QCOMPARE(window.maximumSize(), size);
    window.resize(size * 2);
    QCOMPARE(window.size(), size);
    // The bar and the button take the window's width, as designed.
    QVERIFY(window.ProgressBar1->width() >= 271);
    QCOMPARE(window.ButtonCancel->width(), window.ProgressBar1->width());
}

void tst_Progress::centredOnScreen_data()
{
    QTest::addColumn<QPoint>("placed"); // where the window was put before it showed

    QTest::newRow("as designed") << QPoint(367, 183);
    QTest::newRow("in the corner") << QPoint(0, 0);
}

void tst_Progress::centredOnScreen()
{
    QFETCH(QPoint, placed);
    // An owner away from the centre: the window centres on the screen, not on it.
    QWidget owner;
    owner.setGeometry(10, 10, 200, 120);
    owner.show();
    TFormEcrMesProgress window(&owner);
    for (int round = 0; round < 2; ++round) { // and again after hiding and moving it
        window.move(placed);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QPoint centre = window.screen()->availableGeometry().center();
        QTRY_VERIFY2((window.frameGeometry().center() - centre).manhattanLength() <= 2,
                     qPrintable(QStringLiteral("centre at %1,%2, screen centre at %3,%4")
                                    .arg(window.frameGeometry().center().x())
                                    .arg(window.frameGeometry().center().y())
                                    .arg(centre.x())
                                    .arg(centre.y())));
        window.hide();
    }
}

void tst_Progress::windowFont()
{
    // Arial 8 as designed, turned into the modern face at the same 8 points; the
    // controls take the window's font.
    TFormEcrMesProgress window(nullptr);
    QCOMPARE(window.font().family(), ModernFace());
    QCOMPARE(window.font().pointSizeF(), 8.0);
    for (const QWidget *control : std::initializer_list<const QWidget *>{window.LabelSelectInfo, window.LabelProgress,
                                                                         window.ProgressBar1, window.ButtonCancel}) {
        QCOMPARE(control->font().family(), ModernFace());
        QCOMPARE(control->font().pointSizeF(), 8.0);
    }
}

void tst_Progress::applyVistaFont_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<qreal>("points");
    QTest::addColumn<bool>("untouched");

    QTest::newRow("Segoe UI") << "Segoe UI" << 11.0 << true;
    QTest::newRow("segoe ui") << "segoe ui" << 14.0 << true;
    QTest::newRow("SEGOE UI, 9.5 points") << "SEGOE UI" << 9.5 << true;
    QTest::newRow("Arial 8") << "Arial" << 8.0 << false;
    QTest::newRow("Tahoma 12") << "Tahoma" << 12.0 << false;
    QTest::newRow("Courier New 9.5") << "Courier New" << 9.5 << false;
}

void tst_Progress::applyVistaFont()
{
    QFETCH(QString, family);
    QFETCH(qreal, points);
    QFETCH(bool, untouched);
    QVERIFY(IsVistaOrLater());
    QWidget form; // any form, not only the progress window
    QFont designed(family);
    designed.setPointSizeF(points);
    form.setFont(designed);

    ApplyVistaFont(&form);
    if (untouched) {
        QCOMPARE(form.font().family(), family);
        QCOMPARE(form.font(), designed);
    } else {
        QCOMPARE(form.font().family(), ModernFace());
    }
    QCOMPARE(form.font().pointSizeF(), points);
}

QTEST_MAIN(tst_Progress)
#include "tst_Progress.moc"

/*
 * Sets the application up as edition 1 or 2 and checks that the desktop file name it then reports
 * is also the name of a .desktop and a metainfo file in the build folder, and that their lines fit
 * it. Each data row pairs an edition with the program name its entry must start.
 */
#include "core/EditionProfile.h"
#include "app/RunProgram.h"
#include "tests/support/FileTools.h"

#include <QGuiApplication>
#include <QtTest>

// Docks, menus and Wayland compositors tie a window to its desktop entry by the
// name the program gives itself; that name must be the installed entry's.
class tst_DesktopEntry : public QObject
{
    Q_OBJECT

private slots:
    void programNamesItsEntry_data();
    void programNamesItsEntry();
};

void tst_DesktopEntry::programNamesItsEntry_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<QString>("program");
    QTest::newRow("edition 1") << 1 << "Corvane1_Save_Cleanup";
    QTest::newRow("edition 2") << 2 << "Corvane2_Save_Cleanup";
}

void tst_DesktopEntry::programNamesItsEntry()
{
#ifndef Q_OS_LINUX
    QSKIP("desktop entries are made for Linux only");
#endif
    QFETCH(int, edition);
    QFETCH(QString, program);
    const TEditionProfile &profile = edition == 1 ? Edition1Profile() : Edition2Profile();
    SetUpApplication(profile);
    const QString id = QGuiApplication::desktopFileName();
    QVERIFY(id.startsWith("org.corvane."));
    QCOMPARE(id, profile.DesktopId);

    const QString dist = QStringLiteral(CORVANE_BINARY_DIR "/dist/linux/");
    // Split into lines, the entry is compared by whole lines: Exec=Corvane1_Save_Cleanup followed
    // by an argument would not match.
    const QStringList entry = QString::fromUtf8(FileContents(dist + id + ".desktop")).split('\n');
    QVERIFY2(entry.contains("Exec=" + program), qPrintable(entry.join('\n')));
    QVERIFY(entry.contains("StartupWMClass=" + program));
    const QString metainfo = QString::fromUtf8(FileContents(dist + id + ".metainfo.xml"));
    QVERIFY(metainfo.contains("<id>" + id + "</id>"));
    QVERIFY(metainfo.contains("<launchable type=\"desktop-id\">" + id + ".desktop</launchable>"));
}

QTEST_MAIN(tst_DesktopEntry)
#include "tst_DesktopEntry.moc"

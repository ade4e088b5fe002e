// Placeholder until this suite is written.
#include <QtTest>
class tst_IniFile : public QObject { Q_OBJECT };
QTEST_MAIN(tst_IniFile)
#include "tst_IniFile.moc"

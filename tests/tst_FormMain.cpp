// Placeholder until this suite is written.
#include <QtTest>
class tst_FormMain : public QObject { Q_OBJECT };
QTEST_MAIN(tst_FormMain)
#include "tst_FormMain.moc"

// Placeholder until this suite is written.
#include <QtTest>
class tst_Selection : public QObject { Q_OBJECT };
QTEST_MAIN(tst_Selection)
#include "tst_Selection.moc"

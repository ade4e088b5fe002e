// Placeholder until this suite is written.
#include <QtTest>
class tst_Trash : public QObject { Q_OBJECT };
QTEST_MAIN(tst_Trash)
#include "tst_Trash.moc"

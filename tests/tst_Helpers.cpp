// Placeholder until this suite is written.
#include <QtTest>
class tst_Helpers : public QObject { Q_OBJECT };
QTEST_MAIN(tst_Helpers)
#include "tst_Helpers.moc"

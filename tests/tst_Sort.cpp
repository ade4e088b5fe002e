// Placeholder until this suite is written.
#include <QtTest>
class tst_Sort : public QObject { Q_OBJECT };
QTEST_MAIN(tst_Sort)
#include "tst_Sort.moc"

// Placeholder until this suite is written.
#include <QtTest>
class tst_Browse : public QObject { Q_OBJECT };
QTEST_MAIN(tst_Browse)
#include "tst_Browse.moc"

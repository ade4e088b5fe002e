// Placeholder until this suite is written.
#include <QtTest>
class tst_Delete : public QObject { Q_OBJECT };
QTEST_MAIN(tst_Delete)
#include "tst_Delete.moc"

// Placeholder until this suite is written.
#include <QtTest>
class tst_Screenshots : public QObject { Q_OBJECT };
QTEST_MAIN(tst_Screenshots)
#include "tst_Screenshots.moc"

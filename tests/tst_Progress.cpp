// Placeholder until this suite is written.
#include <QtTest>
class tst_Progress : public QObject { Q_OBJECT };
QTEST_MAIN(tst_Progress)
#include "tst_Progress.moc"

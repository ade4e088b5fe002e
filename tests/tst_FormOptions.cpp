// Placeholder until this suite is written.
#include <QtTest>
class tst_FormOptions : public QObject { Q_OBJECT };
QTEST_MAIN(tst_FormOptions)
#include "tst_FormOptions.moc"

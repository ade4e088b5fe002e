// Placeholder until this suite is written.
#include <QtTest>
class tst_Options : public QObject { Q_OBJECT };
QTEST_MAIN(tst_Options)
#include "tst_Options.moc"

// Placeholder until this suite is written.
#include <QtTest>
class tst_TaskDialog : public QObject { Q_OBJECT };
QTEST_MAIN(tst_TaskDialog)
#include "tst_TaskDialog.moc"

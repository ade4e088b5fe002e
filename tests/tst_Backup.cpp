// Placeholder until this suite is written.
#include <QtTest>
class tst_Backup : public QObject { Q_OBJECT };
QTEST_MAIN(tst_Backup)
#include "tst_Backup.moc"

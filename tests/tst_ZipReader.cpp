#include "core/platform/ZipLayout.h"
#include "core/platform/ZipReader.h"
#include "tests/support/CraftedZip.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {
// A summer afternoon in UTC, with a part of a second that only the NTFS time keeps.
const QDateTime Exact(QDate(2024, 7, 14), QTime(12, 7, 9, 637), Qt::UTC);
const qint64 FileTimeEpochMs = 11644473600000; // 1601-01-01 to 1970-01-01

QByteArray ExtendedTimestamp(const QDateTime &t)
{
    return ExtraField(0x5455, QByteArray(1, 1) + Field32(quint32(t.toSecsSinceEpoch())));
}

// 7-Zip's NTFS field: reserved, then tag 1 with the modification, access and creation
// times, in 100 ns steps since 1601.
QByteArray NtfsTimes(const QDateTime &t, qint64 extraTicks = 0)
{
    const quint64 ticks = t.isValid() ? quint64((t.toMSecsSinceEpoch() + FileTimeEpochMs) * 10000 + extraTicks) : 0;
    return ExtraField(0x000a, Field32(0) + Field16(1) + Field16(24) + Field64(ticks) + Field64(ticks) + Field64(ticks));
}

// The ways of damaging a crafted archive of two entries, "a.sav" and "b.bmp", or of
// writing it as some tools do.
enum TDamage {
    dmNone,
    dmNothingBeforeDescriptor, // a data descriptor, and the local header states no size either
    dmZip64End,
    dmZip64LocalSizes,
    dmComment,
    dmLocalName,
    dmLocalSize,
    dmLocalCrc,
    dmLocalMethod,
    dmLocalCompressedSizeWithDescriptor,
    dmLocalSizeWithDescriptor,
    dmHeaderMissing,
    dmHeaderPastTheEnd,
    dmDataIntoDirectory,
    dmSharedHeader,
    dmCountBeyondDirectory,
    dmDirectoryPastItsEnd,
};
} // namespace

class tst_ZipReader : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void layoutIsChecked_data();
    void layoutIsChecked();
    void entryKinds_data();
    void entryKinds();
    void modificationTimes_data();
    void modificationTimes();

private:
    // Writes the archive and opens it.
    bool Open(TZipReader &reader, const QByteArray &bytes);

    std::unique_ptr<QTemporaryDir> fDir;
};

void tst_ZipReader::init()
{
    fDir = std::make_unique<QTemporaryDir>();
    QVERIFY(fDir->isValid());
}

void tst_ZipReader::cleanup()
{
    fDir.reset();
}

bool tst_ZipReader::Open(TZipReader &reader, const QByteArray &bytes)
{
    const QString path = fDir->filePath("archive.zip");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        return false;
    file.close();
    return reader.Open(path);
}

void tst_ZipReader::layoutIsChecked_data()
{
    QTest::addColumn<bool>("descriptor"); // the entries carry data descriptors
    QTest::addColumn<int>("damage");
    QTest::addColumn<QString>("problem"); // empty: the archive is sound

    const QString disagrees = "\"a.sav\" in the archive is damaged: its local header disagrees with the central "
                              "directory";
    QTest::newRow("sound") << false << int(dmNone) << "";
    QTest::newRow("data descriptors, the size stated before the data") << true << int(dmNone) << "";
    QTest::newRow("data descriptors, nothing stated before the data") << true << int(dmNothingBeforeDescriptor) << "";
    QTest::newRow("ZIP64 end record") << false << int(dmZip64End) << "";
    QTest::newRow("ZIP64 sizes in the local header") << false << int(dmZip64LocalSizes) << "";
    QTest::newRow("archive comment") << false << int(dmComment) << "";
    QTest::newRow("local name differs") << false << int(dmLocalName) << disagrees;
    QTest::newRow("local size differs") << false << int(dmLocalSize) << disagrees;
    QTest::newRow("local CRC-32 differs") << false << int(dmLocalCrc) << disagrees;
    QTest::newRow("local method differs") << false << int(dmLocalMethod) << disagrees;
    QTest::newRow("data descriptor, local compressed size differs")
        << true << int(dmLocalCompressedSizeWithDescriptor) << disagrees;
    QTest::newRow("data descriptor, local size differs") << true << int(dmLocalSizeWithDescriptor) << disagrees;
    QTest::newRow("no local header where the directory says")
        << false << int(dmHeaderMissing) << "\"b.bmp\" in the archive is damaged: its local header is missing";
    QTest::newRow("local header past the end")
        << false << int(dmHeaderPastTheEnd)
        << "\"b.bmp\" in the archive is damaged: its local header lies outside the archive";
    QTest::newRow("data run into the central directory")
        << false << int(dmDataIntoDirectory)
        << "\"b.bmp\" in the archive is damaged: its data run into the central directory";
    QTest::newRow("two entries share one local header")
        << false << int(dmSharedHeader) << "\"a.sav\" in the archive is damaged: it overlaps \"a.sav\"";
    QTest::newRow("more records than the directory holds")
        << false << int(dmCountBeyondDirectory) << "The archive's central directory is damaged";
    QTest::newRow("directory past its end record")
        << false << int(dmDirectoryPastItsEnd) << "The archive's central directory is damaged";
}

void tst_ZipReader::layoutIsChecked()
{
    // The checks that stand in for libzip's ZIP_CHECKCONS: the local headers agree with
    // the central directory, and every entry's data lie in their own place before it.
    QFETCH(bool, descriptor);
    QFETCH(int, damage);
    QFETCH(QString, problem);
    const QByteArray save = "the savegame's data, stored as they are";
    const QByteArray picture = "a picture";
    QList<TCraftedEntry> entries = {{"a.sav", save, descriptor}, {"b.bmp", picture, descriptor}};
    if (damage == dmSharedHeader)
        entries[1] = {"a.sav", save};
    if (damage == dmZip64LocalSizes)
        entries[0].LocalExtra = ExtraField(0x0001, Field64(quint64(save.size())) + Field64(quint64(save.size())));
    TCraftedZip zip = CraftZip(entries, damage == dmZip64End);
    QByteArray &bytes = zip.Bytes;
    const qsizetype a = zip.Local[0];
    switch (TDamage(damage)) {
    case dmNone:
    case dmZip64End:
        break;
    case dmNothingBeforeDescriptor:
        Put32(bytes, a + 22, 0);
        break;
    case dmZip64LocalSizes:
        Put32(bytes, a + 18, 0xFFFFFFFF);
        Put32(bytes, a + 22, 0xFFFFFFFF);
        break;
    case dmComment:
        Put16(bytes, bytes.size() - 2, 7);
        bytes += "comment";
        break;
    case dmLocalName:
        bytes[a + 30] = 'A';
        break;
    case dmLocalSize:
    case dmLocalSizeWithDescriptor:
        Put32(bytes, a + 22, quint32(save.size() + 1));
        break;
    case dmLocalCrc:
        Put32(bytes, a + 14, 12345);
        break;
    case dmLocalMethod:
        Put16(bytes, a + 8, 8);
        break;
    case dmLocalCompressedSizeWithDescriptor:
        Put32(bytes, a + 18, quint32(save.size() - 1));
        break;
    case dmHeaderMissing:
        Put32(bytes, zip.Central[1] + 42, quint32(zip.Local[1] + 1));
        break;
    case dmHeaderPastTheEnd:
        Put32(bytes, zip.Central[1] + 42, quint32(bytes.size() + 100));
        break;
    case dmDataIntoDirectory:
        // Both headers say so alike: the data would take the first bytes of the directory.
        for (const qsizetype at : {zip.Local[1] + 18, zip.Local[1] + 22, zip.Central[1] + 20, zip.Central[1] + 24})
            Put32(bytes, at, quint32(picture.size() + 10));
        break;
    case dmSharedHeader:
        Put32(bytes, zip.Central[1] + 42, quint32(a));
        break;
    case dmCountBeyondDirectory:
        Put16(bytes, bytes.size() - 14, 200);
        Put16(bytes, bytes.size() - 12, 200);
        break;
    case dmDirectoryPastItsEnd:
        Put32(bytes, bytes.size() - 10, quint32(bytes.size() - zip.Directory));
        break;
    }

    QBuffer device(&bytes);
    QVERIFY(device.open(QIODevice::ReadOnly));
    QList<TZipRecord> records;
    QString reason;
    const bool sound = ReadZipLayout(device, &records, &reason);
    QCOMPARE(reason, problem);
    QCOMPARE(sound, problem.isEmpty());

    // The reader opens what is sound and gives every entry back byte for byte; it
    // refuses the rest, in our words or in libzip's.
    TZipReader reader;
    const bool opened = Open(reader, bytes);
    QVERIFY2(opened == sound, qPrintable(reader.ErrorText()));
    if (!sound)
        return;
    QCOMPARE(records.size(), reader.Entries().size());
    for (const TZipEntry &entry : reader.Entries()) {
        QBuffer out;
        QVERIFY(out.open(QIODevice::WriteOnly));
        QVERIFY2(reader.Extract(entry, out), qPrintable(reader.ErrorText()));
        QCOMPARE(out.data(), entry.Name == "a.sav" ? save : picture);
    }
}

void tst_ZipReader::entryKinds_data()
{
    QTest::addColumn<quint32>("attributes"); // external attributes of an entry made on Unix
    QTest::addColumn<quint16>("flags");
    QTest::addColumn<bool>("plain");
    QTest::addColumn<bool>("encrypted");

    QTest::newRow("regular file") << (quint32(0100644) << 16) << quint16(0) << true << false;
    QTest::newRow("read from a pipe by Info-ZIP") << (quint32(0010600) << 16) << quint16(0) << true << false;
    QTest::newRow("device") << (quint32(0020644) << 16) << quint16(0) << true << false;
    QTest::newRow("socket") << (quint32(0140644) << 16) << quint16(0) << true << false;
    QTest::newRow("no file type") << quint32(0) << quint16(0) << true << false;
    QTest::newRow("folder") << (quint32(040755) << 16) << quint16(0) << false << false;
    QTest::newRow("symbolic link") << (quint32(0120777) << 16) << quint16(0) << false << false;
    QTest::newRow("MS-DOS folder") << (quint32(0100644) << 16 | 0x10) << quint16(0) << false << false;
    QTest::newRow("reparse point") << (quint32(0100644) << 16 | 0x400) << quint16(0) << false << false;
    QTest::newRow("encrypted") << (quint32(0100644) << 16) << quint16(1) << true << true;
}

void tst_ZipReader::entryKinds()
{
    // Anything but a folder or a link is a file to restore, whatever it was where the
    // archive was made; an encrypted one is marked so.
    QFETCH(quint32, attributes);
    QFETCH(quint16, flags);
    QFETCH(bool, plain);
    QFETCH(bool, encrypted);
    TCraftedEntry entry{"x.sav", "data"};
    entry.Attributes = attributes;
    entry.Flags = flags;
    TZipReader reader;
    QVERIFY2(Open(reader, CraftZip({entry}).Bytes), qPrintable(reader.ErrorText()));
    QCOMPARE(reader.Entries().size(), 1);
    QCOMPARE(reader.Entries().first().IsPlainFile, plain);
    QCOMPARE(reader.Entries().first().Encrypted, encrypted);
}

void tst_ZipReader::modificationTimes_data()
{
    QTest::addColumn<QByteArray>("central"); // extra fields of the central directory
    QTest::addColumn<QByteArray>("local");   // and of the local header
    QTest::addColumn<QDateTime>("modified");

    const QDateTime dos(QDate(2024, 7, 14), QTime(14, 0, 0)); // a local clock reading
    const QDateTime seconds = Exact.addMSecs(-Exact.time().msec());
    const QDateTime other = Exact.addDays(-3);
    QTest::newRow("DOS time") << QByteArray() << QByteArray() << dos;
    QTest::newRow("extended timestamp") << ExtendedTimestamp(Exact) << QByteArray() << seconds;
    QTest::newRow("extended timestamp in the local header") << QByteArray() << ExtendedTimestamp(Exact) << seconds;
    QTest::newRow("NTFS time") << NtfsTimes(Exact, 4321) << QByteArray() << Exact;
    QTest::newRow("NTFS time in the local header") << QByteArray() << NtfsTimes(Exact) << Exact;
    QTest::newRow("extended timestamp before NTFS time")
        << NtfsTimes(other) + ExtendedTimestamp(Exact) << QByteArray() << seconds;
    QTest::newRow("NTFS time of zero") << NtfsTimes(QDateTime()) << QByteArray() << dos;
    QTest::newRow("NTFS field without times")
        << ExtraField(0x000a, Field32(0) + Field16(2) + Field16(4) + Field32(7)) << QByteArray() << dos;
    QTest::newRow("NTFS field cut short")
        << ExtraField(0x000a, Field32(0) + Field16(1) + Field16(24) + Field64(1)) << QByteArray() << dos;
}

void tst_ZipReader::modificationTimes()
{
    // The exact time where the archive keeps one: the extended timestamp first, then
    // 7-Zip's NTFS time (to the millisecond), else the DOS time.
    QFETCH(QByteArray, central);
    QFETCH(QByteArray, local);
    QFETCH(QDateTime, modified);
    TCraftedEntry entry{"x.sav", "data"};
    entry.CentralExtra = central;
    entry.LocalExtra = local;
    TZipReader reader;
    QVERIFY2(Open(reader, CraftZip({entry}).Bytes), qPrintable(reader.ErrorText()));
    QCOMPARE(reader.Entries().first().Modified.toMSecsSinceEpoch(), modified.toMSecsSinceEpoch());
}

QTEST_MAIN(tst_ZipReader)
#include "tst_ZipReader.moc"

#include "platform/DeflateWorkers.h"
#include "platform/ZipArchive.h"
#include "tests/support/ArchiveTools.h"
#include "tests/support/FileTools.h"
#include "tests/support/SaveFolderBuilder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <zip.h>

#include <sys/stat.h>

#include <memory>
#include <mutex>

namespace {
const QDateTime Base(QDate(2024, 3, 9), QTime(21, 47, 13));

QByteArray Sha256(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "unreadable";
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&file);
    return hash.result().toHex();
}

void SetModified(const QString &path, const QDateTime &modified)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
}

// Bytes that no compressor can shrink.
QString AddNoise(TSaveFolderBuilder &folder, const QString &name, qint64 size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator random{quint32(size)};
    random.fillRange(reinterpret_cast<quint32 *>(bytes.data()), size / 4);
    QFile file(folder.Path(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != size)
        return QString();
    return file.fileName();
}

// The archive libzip writes when it compresses each file itself as it reads it: Deflate
// at level 9, the attributes its file source takes from the file, the extended timestamp.
bool WriteWithLibzipAlone(const QString &archive, const QList<QStringList> &additions, QString *error)
{
    int code = 0;
    zip_t *zip = zip_open(QFile::encodeName(archive).constData(), ZIP_CREATE, &code);
    if (!zip) {
        *error = QStringLiteral("zip_open failed: %1").arg(code);
        return false;
    }
    for (const QStringList &paths : additions)
        for (const QString &path : paths) {
            zip_source_t *source = zip_source_file(zip, QFile::encodeName(path).constData(), 0, -1);
            const zip_int64_t index =
                source ? zip_file_add(zip, QFileInfo(path).fileName().toUtf8().constData(), source, ZIP_FL_ENC_UTF_8)
                       : -1;
            if (index < 0) {
                *error = QString::fromLocal8Bit(zip_strerror(zip));
                zip_source_free(source);
                zip_discard(zip);
                return false;
            }
            zip_set_file_compression(zip, zip_uint64_t(index), ZIP_CM_DEFLATE, 9);
            const auto t = quint32(QFileInfo(path).lastModified().toSecsSinceEpoch());
            const zip_uint8_t field[5] = {1, zip_uint8_t(t), zip_uint8_t(t >> 8), zip_uint8_t(t >> 16),
                                          zip_uint8_t(t >> 24)};
            zip_file_extra_field_set(zip, zip_uint64_t(index), 0x5455, ZIP_EXTRA_FIELD_NEW, field, sizeof field,
                                     ZIP_FL_LOCAL | ZIP_FL_CENTRAL);
        }
    if (zip_close(zip) != 0) {
        *error = QString::fromLocal8Bit(zip_strerror(zip));
        zip_discard(zip);
        return false;
    }
    return true;
}

// Where two files first differ; -1 when they are the same.
qsizetype FirstDifference(const QString &one, const QString &other)
{
    const QByteArray a = FileContents(one);
    const QByteArray b = FileContents(other);
    for (qsizetype i = 0; i < std::min(a.size(), b.size()); ++i)
        if (a[i] != b[i])
            return i;
    return a.size() == b.size() ? -1 : std::min(a.size(), b.size());
}

// The entry another program must see for each file, in order: name, data, the DOS
// time (local, in steps of two seconds), the exact time, Deflate marked as the best
// compression, made on Unix with the file's mode.
QStringList ExpectedEntries(const QList<QStringList> &additions)
{
    QStringList lines;
    for (const QStringList &paths : additions)
        for (const QString &path : paths) {
            const QDateTime modified = QFileInfo(path).lastModified();
            const QTime time = modified.time();
            const QDateTime dos(modified.date(), QTime(time.hour(), time.minute(), time.second() & ~1));
            struct stat mode = {};
            ::stat(QFile::encodeName(path).constData(), &mode);
            lines << QStringLiteral("%1 | %2 | %3 | %4 | method 8 | flags 2 | system 3 | mode %5")
                         .arg(QFileInfo(path).fileName(), QString::fromLatin1(Sha256(path)), dos.toString(Qt::ISODate))
                         .arg(modified.toSecsSinceEpoch())
                         .arg(mode.st_mode, 0, 8);
        }
    return lines;
}

// The same, as Python's zipfile reads the archive.
QStringList PythonEntries(const QString &archive)
{
    QList<TPythonZipInfo> entries;
    QString error;
    if (!ReadPythonZip(archive, &entries, &error))
        return {error};
    QStringList lines;
    for (const TPythonZipInfo &entry : entries)
        lines << QStringLiteral("%1 | %2 | %3 | %4 | method %5 | flags %6 | system %7 | mode %8")
                     .arg(entry.Name, QString::fromLatin1(entry.Sha256), entry.DosTime.toString(Qt::ISODate))
                     .arg(entry.ExtendedTime)
                     .arg(entry.Method)
                     .arg(entry.Flags & 0x6) // the bits that tell how hard Deflate worked
                     .arg(entry.System)
                     .arg(entry.Attributes >> 16, 0, 8);
    return lines;
}

QString UnzipTest(const QString &archive)
{
    QProcess unzip;
    unzip.start("unzip", {"-tqq", archive});
    if (!unzip.waitForFinished(120000) || unzip.exitStatus() != QProcess::NormalExit || unzip.exitCode() != 0)
        return "unzip -t failed: " +
               QString::fromLocal8Bit(unzip.readAllStandardOutput() + unzip.readAllStandardError());
    return "sound";
}
} // namespace

class tst_ZipArchive : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void sameAsLibzipAlone_data();
    void sameAsLibzipAlone();
    void readByAnotherProgram_data();
    void readByAnotherProgram();
    void fileAboveTheBound_data();
    void fileAboveTheBound();
    void progressCountsAdditions();
    void sameFileTwiceIsArchivedOnce();
    void readBackNamesTheFirstDifference_data();
    void readBackNamesTheFirstDifference();

private:
    // Files of every kind a save folder holds, in additions as the backup makes them.
    QList<QStringList> VariedAdditions();
    // Writes the additions with that many workers; progress gets every report.
    bool Write(const QString &archive, const QList<QStringList> &additions, int workers, QList<int> *progress = nullptr,
               QString *error = nullptr);
    QString Path(const QString &name) const { return fDir->filePath(name); }

    std::unique_ptr<QTemporaryDir> fDir;
    std::unique_ptr<TSaveFolderBuilder> fFiles;
};

void tst_ZipArchive::init()
{
    fDir = std::make_unique<QTemporaryDir>();
    QVERIFY(fDir->isValid());
    fFiles = std::make_unique<TSaveFolderBuilder>(Path("files"));
}

void tst_ZipArchive::cleanup()
{
    for (const QString &name : FolderEntries(fFiles->Folder()))
        QFile::setPermissions(fFiles->Path(name), QFile::ReadOwner | QFile::WriteOwner);
    fFiles.reset();
    fDir.reset();
}

QList<QStringList> tst_ZipArchive::VariedAdditions()
{
    QList<QStringList> additions;
    const QString shot = fFiles->AddScreenshot("Save_0001.bmp", Qt::red, QSize(64, 36));
    SetModified(shot, Base);
    additions << QStringList{shot, fFiles->AddFile("Save_0001.sav", 3'000'000, Base.addSecs(1))};
    additions << QStringList{fFiles->AddFile("Empty.sav", 0, Base.addSecs(-86400 * 40 + 7))};
    const QString readOnly = fFiles->AddFile("Sauvegarde élan Ærø.sav", 200'000, Base.addSecs(3));
    fFiles->MakeReadOnly("Sauvegarde élan Ærø.sav");
    additions << QStringList{readOnly};
    const QString noise = AddNoise(*fFiles, "Noise.sav", 300'000);
    SetModified(noise, Base.addSecs(86400 * 100 + 59));
    additions << QStringList{noise};
    for (int i = 0; i < 12; ++i)
        additions << QStringList{fFiles->AddFile(QStringLiteral("AutoSave_%1.sav").arg(i, 2, 10, QLatin1Char('0')),
                                                 20'000 + i * 37'000, Base.addSecs(3600 * i + i))};
    return additions;
}

bool tst_ZipArchive::Write(const QString &archive, const QList<QStringList> &additions, int workers,
                           QList<int> *progress, QString *error)
{
    TZipWriteOptions options;
    options.Workers = workers;
    TZipArchive zip(options);
    std::mutex lock;
    bool ok = zip.Open(archive);
    for (const QStringList &paths : additions)
        ok = ok && zip.Add(paths);
    ok = ok && zip.Close([&](int done) {
        const std::lock_guard guard(lock);
        if (progress)
            progress->append(done);
    });
    if (error)
        *error = zip.ErrorText();
    return ok;
}

void tst_ZipArchive::sameAsLibzipAlone_data()
{
    QTest::addColumn<int>("workers");
    QTest::addColumn<bool>("existing"); // added to an archive that holds other files

    QTest::newRow("one worker") << 1 << false;
    QTest::newRow("two workers") << 2 << false;
    QTest::newRow("five workers") << 5 << false;
    QTest::newRow("five workers, existing archive") << 5 << true;
}

void tst_ZipArchive::sameAsLibzipAlone()
{
    // However many workers compress, the archive is byte for byte the one libzip writes
    // compressing every file itself: names, order, times, extra fields, attributes and data.
    QFETCH(int, workers);
    QFETCH(bool, existing);
    const QList<QStringList> additions = VariedAdditions();
    const QString ours = Path("ours.zip");
    const QString reference = Path("reference.zip");
    if (existing) {
        TSaveFolderBuilder old(Path("old"));
        QProcess zip;
        zip.start("zip", {"-j", "-q", ours, old.AddFile("Old_0001.sav", 40'000), old.AddFile("Old_0002.sav", 9'000)});
        QVERIFY(zip.waitForFinished(60000) && zip.exitCode() == 0);
        QVERIFY(QFile::copy(ours, reference));
    }
    QString error;
    QVERIFY2(Write(ours, additions, workers, nullptr, &error), qPrintable(error));
    QVERIFY2(WriteWithLibzipAlone(reference, additions, &error), qPrintable(error));
    QCOMPARE(QFileInfo(ours).size(), QFileInfo(reference).size());
    QCOMPARE(FirstDifference(ours, reference), -1);
}

void tst_ZipArchive::readByAnotherProgram_data()
{
    QTest::addColumn<int>("workers");
    QTest::newRow("one worker") << 1;
    QTest::newRow("four workers") << 4;
}

void tst_ZipArchive::readByAnotherProgram()
{
    QFETCH(int, workers);
    const QList<QStringList> additions = VariedAdditions();
    const QString archive = Path("archive.zip");
    QString error;
    QVERIFY2(Write(archive, additions, workers, nullptr, &error), qPrintable(error));
    QCOMPARE(UnzipTest(archive), "sound");
    QCOMPARE(PythonEntries(archive), ExpectedEntries(additions));
}

void tst_ZipArchive::fileAboveTheBound_data()
{
    QTest::addColumn<int>("workers");
    QTest::newRow("one worker") << 1;
    QTest::newRow("three workers") << 3;
}

void tst_ZipArchive::fileAboveTheBound()
{
    // A file too large for the workers is compressed by libzip as it is written, in
    // pieces; the small files around it keep going to the workers, and it all ends up
    // in order, as libzip alone would have written it.
    QFETCH(int, workers);
    const QString shot = fFiles->AddScreenshot("a.bmp", Qt::red, QSize(16, 9));
    SetModified(shot, Base);
    const QList<QStringList> additions = {
        {shot, fFiles->AddFile("a.sav", 100'000, Base.addSecs(1))},
        {fFiles->AddFile("big.sav", TDeflateWorkers::LargestFile + 1, Base.addSecs(2))},
        {fFiles->AddFile("c.sav", 150'000, Base.addSecs(3)), fFiles->AddFile("c2.sav", 1'000, Base.addSecs(5))}};
    const QString archive = Path("archive.zip");
    QList<int> progress;
    QString error;
    QVERIFY2(Write(archive, additions, workers, &progress, &error), qPrintable(error));
    QCOMPARE(progress, QList<int>({0, 1, 2, 3}));
    QCOMPARE(UnzipTest(archive), "sound");
    QCOMPARE(PythonEntries(archive), ExpectedEntries(additions));
    const QString reference = Path("reference.zip");
    QVERIFY2(WriteWithLibzipAlone(reference, additions, &error), qPrintable(error));
    QCOMPARE(FirstDifference(archive, reference), -1);
}

void tst_ZipArchive::progressCountsAdditions()
{
    // An addition counts once all its files are compressed; one with nothing to
    // compress (the archive holds it already) counts from the start.
    const QString archive = Path("archive.zip");
    const QString kept = fFiles->AddFile("Kept.sav", 5'000, Base);
    QString error;
    QVERIFY2(Write(archive, {{kept}}, 1, nullptr, &error), qPrintable(error));
    QList<QStringList> additions = {{kept}};
    for (int i = 0; i < 10; ++i) {
        const QString name = QStringLiteral("Save_%1").arg(i);
        additions << QStringList{fFiles->AddScreenshot(name + ".bmp", Qt::blue, QSize(32, 18)),
                                 fFiles->AddFile(name + ".sav", 50'000 + 90'000 * (i % 4), Base.addSecs(i))};
    }
    QList<int> progress;
    QVERIFY2(Write(archive, additions, 3, &progress, &error), qPrintable(error));
    QList<int> expected;
    for (int i = 1; i <= 11; ++i)
        expected << i;
    QCOMPARE(progress, expected);
}

void tst_ZipArchive::sameFileTwiceIsArchivedOnce()
{
    // A file staged twice in one writing is archived once; another file under a name
    // already staged is refused, as one already in the archive is.
    const QString shot = fFiles->AddScreenshot("x.bmp", Qt::red, QSize(8, 8));
    const QString x = fFiles->AddFile("x.sav", 10'000, Base);
    const QString y = fFiles->AddFile("y.sav", 20'000, Base);
    const QString archive = Path("archive.zip");
    QString error;
    QVERIFY2(Write(archive, {{shot, x}, {shot, y}}, 2, nullptr, &error), qPrintable(error));
    QCOMPARE(PythonEntries(archive), ExpectedEntries({{shot, x}, {y}}));

    TSaveFolderBuilder other(Path("other"));
    QVERIFY(!Write(Path("refused.zip"), {{x}, {other.AddFile("x.sav", 3'000, Base)}}, 2, nullptr, &error));
    QVERIFY2(error.contains("another file named \"x.sav\""), qPrintable(error));
    QVERIFY(!QFileInfo::exists(Path("refused.zip")));
}

void tst_ZipArchive::readBackNamesTheFirstDifference_data()
{
    QTest::addColumn<QList<int>>("changed"); // entries whose file changes after writing
    QTest::addColumn<int>("missing");        // an entry the archive lacks, or -1
    QTest::newRow("none") << QList<int>{} << -1;
    QTest::newRow("one late") << QList<int>{6} << -1;
    QTest::newRow("two neighbours") << QList<int>{2, 3} << -1;
    QTest::newRow("spread") << QList<int>{1, 4, 7} << -1;
    QTest::newRow("all") << QList<int>{0, 1, 2, 3, 4, 5, 6, 7} << -1;
    QTest::newRow("missing before a change") << QList<int>{5} << 3;
    QTest::newRow("missing after a change") << QList<int>{2} << 6;
}

void tst_ZipArchive::readBackNamesTheFirstDifference()
{
    // Entries are read back side by side; the reason given is always that of the first
    // entry in archive order that fails, whichever thread met it.
    QFETCH(QList<int>, changed);
    QFETCH(int, missing);
    QList<QStringList> additions;
    QList<QPair<QString, QString>> entries;
    for (int i = 0; i < 8; ++i) {
        const QString name = QStringLiteral("Save_%1.sav").arg(i);
        const QString path = fFiles->AddFile(name, 40'000 + 7'000 * i, Base.addSecs(i));
        if (i != missing)
            additions << QStringList{path};
        entries << qMakePair(name, path);
    }
    const QString archive = Path("archive.zip");
    QString error;
    QVERIFY2(Write(archive, additions, 2, nullptr, &error), qPrintable(error));
    for (int i : changed)
        fFiles->AddFile(entries[i].first, 40'000 + 7'000 * i + 1, Base.addSecs(i));

    const bool sound = TZipArchive::Verify(archive, entries, &error);
    QList<int> failing = changed;
    if (missing >= 0)
        failing << missing;
    QCOMPARE(sound, failing.isEmpty());
    if (sound)
        return;
    const int first = *std::min_element(failing.cbegin(), failing.cend());
    const QString expected =
        first == missing ? QStringLiteral("The archive lacks \"%1\"") : QStringLiteral("The archived \"%1\" differs");
    QVERIFY2(error.startsWith(expected.arg(entries[first].first)), qPrintable(error));
}

QTEST_MAIN(tst_ZipArchive)
#include "tst_ZipArchive.moc"

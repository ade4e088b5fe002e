#include "core/platform/DeflateWorkers.h"
#include "core/platform/ZipArchive.h"
#include "core/platform/ZipReader.h"
#include "tests/support/ArchiveTools.h"
#include "tests/support/FileTools.h"
#include "tests/support/SaveFolderBuilder.h"
#include "tests/support/HostTools.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <libdeflate.h>
#include <zip.h>

#include <sys/stat.h>

#include <functional>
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
    QByteArray bytes(size, '\0'); // the few bytes past the last whole word too
    QRandomGenerator random{quint32(size)};
    random.fillRange(reinterpret_cast<quint32 *>(bytes.data()), size / 4);
    QFile file(folder.Path(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != size)
        return QString();
    return file.fileName();
}

// General purpose bits 1 and 2 as zip sets them for its Deflate levels: -8 and -9
// maximum, -3 to -7 normal, -2 fast, -1 super fast (libdeflate's 10 to 12 are maximum too).
int LevelBits(int level)
{
    return level >= 8 ? 2 : level >= 3 ? 0 : level == 2 ? 4 : 6;
}

// How a file must stand in the archive: its method and level bits, and the digest of
// its bytes there (empty where libzip compresses the file itself, above the workers'
// bound). The workers' data is libdeflate's stream at their level, or the file itself,
// stored, when that stream would not be shorter than the file.
struct TExpectedData
{
    int Method = 8;
    int Flags = 0;
    QByteArray RawSha256;
};

TExpectedData ExpectedData(const QString &path)
{
    const QByteArray bytes = FileContents(path);
    if (bytes.size() > TDeflateWorkers::LargestFile)
        return {8, LevelBits(9), {}};
    libdeflate_compressor *compressor = libdeflate_alloc_compressor(TDeflateWorkers::Level);
    QByteArray stream(bytes.size(), Qt::Uninitialized);
    const std::size_t length = libdeflate_deflate_compress(compressor, bytes.constData(), std::size_t(bytes.size()),
                                                           stream.data(), std::size_t(stream.size()));
    libdeflate_free_compressor(compressor);
    if (length == 0 || qsizetype(length) >= bytes.size())
        return {0, 0, QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex()};
    stream.truncate(qsizetype(length));
    return {8, LevelBits(TDeflateWorkers::Level), QCryptographicHash::hash(stream, QCryptographicHash::Sha256).toHex()};
}

// The archive libzip writes when it compresses each file itself as it reads it, with
// the method the file must have (see ExpectedData): Deflate at the workers' level, at
// most zlib's 9, so that libzip sets the same level bits; stored; or level 9 for a
// file above the workers' bound. The attributes are those its file source takes from
// the file, and the extended timestamp is added.
// A path as libzip takes it: UTF-8 on Windows, the file system's encoding elsewhere.
QByteArray LibzipPath(const QString &path)
{
#ifdef Q_OS_WIN
    return path.toUtf8();
#else
    return QFile::encodeName(path);
#endif
}

bool WriteWithLibzipAlone(const QString &archive, const QList<QStringList> &additions, QString *error)
{
    int code = 0;
    zip_t *zip = zip_open(LibzipPath(archive).constData(), ZIP_CREATE, &code);
    if (!zip) {
        *error = QStringLiteral("zip_open failed: %1").arg(code);
        return false;
    }
    for (const QStringList &paths : additions)
        for (const QString &path : paths) {
            zip_source_t *source = zip_source_file(zip, LibzipPath(path).constData(), 0, -1);
            const zip_int64_t index =
                source ? zip_file_add(zip, QFileInfo(path).fileName().toUtf8().constData(), source, ZIP_FL_ENC_UTF_8)
                       : -1;
            if (index < 0) {
                *error = QString::fromLocal8Bit(zip_strerror(zip));
                zip_source_free(source);
                zip_discard(zip);
                return false;
            }
            const bool above = QFileInfo(path).size() > TDeflateWorkers::LargestFile;
            if (ExpectedData(path).Method == 0)
                zip_set_file_compression(zip, zip_uint64_t(index), ZIP_CM_STORE, 0);
            else
                zip_set_file_compression(zip, zip_uint64_t(index), ZIP_CM_DEFLATE,
                                         above ? 9 : zip_uint32_t(std::min(TDeflateWorkers::Level, 9)));
#ifdef Q_OS_WIN
            // libzip's Windows file source tells no attributes: the mode Windows' C runtime gives.
            struct stat mode = {};
            ::stat(QFile::encodeName(path).constData(), &mode);
            zip_file_set_external_attributes(zip, zip_uint64_t(index), 0, ZIP_OPSYS_UNIX,
                                             (zip_uint32_t(mode.st_mode) << 16) | ((mode.st_mode & S_IWUSR) ? 0 : 1));
#endif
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
// time (local, in steps of two seconds), the exact time, the method and level bits
// (see ExpectedData), made on Unix with the file's mode.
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
            const TExpectedData data = ExpectedData(path);
            lines << QStringLiteral("%1 | %2 | %3 | %4 | method %5 | flags %6 | system 3 | mode %7")
                         .arg(QFileInfo(path).fileName(), QString::fromLatin1(Sha256(path)), dos.toString(Qt::ISODate))
                         .arg(modified.toSecsSinceEpoch())
                         .arg(data.Method)
                         .arg(data.Flags)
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

// Each entry as it stands in the archive, all but its compressed bytes and their
// place: what is left for an archive of the same files and methods to differ in; then
// "name: digest" of each entry's bytes in the archive.
QPair<QStringList, QStringList> LayoutAndRawDigests(const QString &archive)
{
    QList<TPythonZipInfo> entries;
    QString error;
    if (!ReadPythonZip(archive, &entries, &error))
        return {{error}, {}};
    QStringList layout, raw;
    for (const TPythonZipInfo &entry : entries) {
        layout << QStringLiteral("%1 | %2 | %3 | %4 | method %5 | flags %6 | system %7 | attributes %8 | made by %9 | "
                                 "needs %10 | extra %11 | local extra %12")
                      .arg(entry.Name, QString::fromLatin1(entry.Sha256), entry.DosTime.toString(Qt::ISODate))
                      .arg(entry.ExtendedTime)
                      .arg(entry.Method)
                      .arg(entry.Flags)
                      .arg(entry.System)
                      .arg(entry.Attributes, 0, 16)
                      .arg(entry.MadeBy)
                      .arg(entry.Needed)
                      .arg(QString::fromLatin1(entry.Extra), QString::fromLatin1(entry.LocalExtra));
        raw << entry.Name + ": " + QString::fromLatin1(entry.RawSha256);
    }
    return {layout, raw};
}

// The archive is, entry for entry, the one libzip writes compressing every file
// itself (reference), but for the bytes the workers compressed: each is libdeflate's
// stream of its file, or the file itself when stored. Entries that were in the
// archive before, and files above the workers' bound, have the reference's bytes.
void CompareWithLibzipAlone(const QString &ours, const QString &reference, const QList<QStringList> &additions)
{
    const auto [layout, raw] = LayoutAndRawDigests(ours);
    auto [expectedLayout, expectedRaw] = LayoutAndRawDigests(reference);
    QCOMPARE(layout, expectedLayout);
    for (const QStringList &paths : additions)
        for (const QString &path : paths) {
            const QByteArray digest = ExpectedData(path).RawSha256;
            const QString name = QFileInfo(path).fileName() + ": ";
            for (QString &line : expectedRaw)
                if (line.startsWith(name) && !digest.isEmpty())
                    line = name + QString::fromLatin1(digest);
        }
    QCOMPARE(raw, expectedRaw);
}

QString UnzipTest(const QString &archive)
{
    const THostRun unzip = RunHostTool("unzip", {"-tqq", HostPath(archive)});
    if (!unzip.Succeeded())
        return "unzip -t failed: " + unzip.Said();
    return "sound";
}

QString SevenZipTest(const QString &archive)
{
    const THostRun sevenZip = RunHostTool("7z", {"t", "-bso0", "-bsp0", HostPath(archive)});
    if (!sevenZip.Succeeded())
        return "7z t failed: " + sevenZip.Said();
    return "sound";
}

// "name:digest" of each entry as our own reader extracts it, checking each CRC.
QStringList OurReaderEntries(const QString &archive)
{
    TZipReader reader;
    if (!reader.Open(archive))
        return {reader.ErrorText()};
    QStringList lines;
    for (const TZipEntry &entry : reader.Entries()) {
        QBuffer data;
        data.open(QIODevice::WriteOnly);
        if (!reader.Extract(entry, data))
            return {reader.ErrorText()};
        lines << entry.Name + ':' +
                     QString::fromLatin1(QCryptographicHash::hash(data.data(), QCryptographicHash::Sha256).toHex());
    }
    return lines;
}

QStringList FileDigests(const QList<QStringList> &additions)
{
    QStringList lines;
    for (const QStringList &paths : additions)
        for (const QString &path : paths)
            lines << QFileInfo(path).fileName() + ':' + QString::fromLatin1(Sha256(path));
    return lines;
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
    void storedWhenItDoesNotShrink_data();
    void storedWhenItDoesNotShrink();
    void fileAboveTheBound_data();
    void fileAboveTheBound();
    void progressCountsAdditions();
    void sameFileTwiceIsArchivedOnce();
    void readBackNamesTheFirstDifference_data();
    void readBackNamesTheFirstDifference();

private:
    // Files of every kind a save folder holds, in additions as the backup makes them.
    QList<QStringList> VariedAdditions();
    // Writes the additions with that many workers; progress gets every report, and
    // beforeRead is called as each worker is about to read a file.
    bool Write(const QString &archive, const QList<QStringList> &additions, int workers, QList<int> *progress = nullptr,
               QString *error = nullptr, const std::function<void(const QString &)> &beforeRead = {});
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
                           QList<int> *progress, QString *error, const std::function<void(const QString &)> &beforeRead)
{
    TZipWriteOptions options;
    options.Workers = workers;
    options.BeforeRead = beforeRead;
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
    QTest::addColumn<bool>("uneven");   // some files are slow to read, so the workers finish out of order

    QTest::newRow("one worker") << 1 << false << false;
    QTest::newRow("two workers") << 2 << false << false;
    QTest::newRow("five workers") << 5 << false << false;
    QTest::newRow("five workers, existing archive") << 5 << true << false;
    QTest::newRow("three workers, finishing out of order") << 3 << false << true;
}

void tst_ZipArchive::sameAsLibzipAlone()
{
    // However many workers compress, and in whatever order they finish, the archive is
    // byte for byte the same from run to run; and it is, entry for entry, the one libzip
    // writes compressing every file itself (names, order, times, extra fields,
    // attributes, versions, method and level bits), but for the workers' compressed bytes.
    QFETCH(int, workers);
    QFETCH(bool, existing);
    QFETCH(bool, uneven);
    const QList<QStringList> additions = VariedAdditions();
    const QString ours = Path("ours.zip");
    const QString once = Path("once.zip"); // one worker, files read in order
    const QString reference = Path("reference.zip");
    if (existing) {
        TSaveFolderBuilder old(Path("old"));
        const THostRun zip =
            RunHostTool("zip", {"-j", "-q", HostPath(ours), HostPath(old.AddFile("Old_0001.sav", 40'000)),
                                HostPath(old.AddFile("Old_0002.sav", 9'000))});
        QVERIFY2(zip.Succeeded(), qPrintable(zip.Said()));
        QVERIFY(QFile::copy(ours, reference));
        QVERIFY(QFile::copy(ours, once));
    }
    QSet<QString> slow;
    for (qsizetype i = 0; i < additions.size(); i += 3)
        slow.insert(additions[i].last());
    QString error;
    QVERIFY2(Write(ours, additions, workers, nullptr, &error,
                   [&](const QString &path) {
                       if (uneven && slow.contains(path))
                           QThread::msleep(40);
                   }),
             qPrintable(error));
    QVERIFY2(Write(once, additions, 1, nullptr, &error), qPrintable(error));
    QCOMPARE(QFileInfo(ours).size(), QFileInfo(once).size());
    QCOMPARE(FirstDifference(ours, once), -1);
    QVERIFY2(WriteWithLibzipAlone(reference, additions, &error), qPrintable(error));
    CompareWithLibzipAlone(ours, reference, additions);
}

void tst_ZipArchive::readByAnotherProgram_data()
{
    QTest::addColumn<int>("workers");
    QTest::newRow("one worker") << 1;
    QTest::newRow("four workers") << 4;
}

void tst_ZipArchive::readByAnotherProgram()
{
    // Deflated and stored entries alike, as unzip, 7-Zip, Python's zipfile and our own
    // reader (the restore's) read them.
    QFETCH(int, workers);
    const QList<QStringList> additions = VariedAdditions();
    const QString archive = Path("archive.zip");
    QString error;
    QVERIFY2(Write(archive, additions, workers, nullptr, &error), qPrintable(error));
    QCOMPARE(UnzipTest(archive), "sound");
    QCOMPARE(SevenZipTest(archive), "sound");
    QCOMPARE(PythonEntries(archive), ExpectedEntries(additions));
    QCOMPARE(OurReaderEntries(archive), FileDigests(additions));
}

void tst_ZipArchive::storedWhenItDoesNotShrink_data()
{
    QTest::addColumn<QString>("content"); // "noise", "zeros then noise" or "savegame"
    QTest::addColumn<qint64>("size");
    QTest::addColumn<int>("method"); // 0: stored, 8: Deflate

    QTest::newRow("random bytes") << "noise" << qint64(300'000) << 0;
    QTest::newRow("random bytes, several MB") << "noise" << qint64(5'000'000) << 0;
    QTest::newRow("empty") << "noise" << qint64(0) << 0;
    QTest::newRow("one byte") << "noise" << qint64(1) << 0;
    QTest::newRow("random bytes after a few KB of zeros") << "zeros then noise" << qint64(300'000) << 8;
    QTest::newRow("savegame") << "savegame" << qint64(300'000) << 8;
}

void tst_ZipArchive::storedWhenItDoesNotShrink()
{
    // A file that Deflate cannot make shorter is stored as it is, as zip does, between
    // files that shrink; every reader takes the archive, and reading back checks it.
    QFETCH(QString, content);
    QFETCH(qint64, size);
    QFETCH(int, method);
    QString file;
    if (content == "savegame") {
        file = fFiles->AddFile("File.sav", size, Base);
    } else {
        file = AddNoise(*fFiles, "File.sav", size);
        if (content == "zeros then noise")
            QVERIFY(PatchFile(file, FileContents(file).left(8192), QByteArray(8192, '\0')));
        SetModified(file, Base);
    }
    const QList<QStringList> additions = {
        {fFiles->AddFile("Before.sav", 50'000, Base)}, {file}, {fFiles->AddFile("After.sav", 70'000, Base)}};
    const QString archive = Path("archive.zip");
    QString error;
    QVERIFY2(Write(archive, additions, 2, nullptr, &error), qPrintable(error));

    QList<TPythonZipInfo> entries;
    QVERIFY2(ReadPythonZip(archive, &entries, &error), qPrintable(error));
    QCOMPARE(entries.size(), 3);
    QCOMPARE(entries[1].Method, method);
    QCOMPARE(entries[1].Flags & 0x6, method == 8 ? LevelBits(TDeflateWorkers::Level) : 0);
    if (method == 0) {
        QCOMPARE(entries[1].RawSha256, Sha256(file)); // the file's bytes as they are
        QCOMPARE(entries[1].Needed, 10);              // no feature beyond storing
    }
    QCOMPARE(entries[0].Method, 8);
    QCOMPARE(entries[2].Method, 8);
    QCOMPARE(PythonEntries(archive), ExpectedEntries(additions));
    QCOMPARE(UnzipTest(archive), "sound");
    QCOMPARE(SevenZipTest(archive), "sound");
    QCOMPARE(OurReaderEntries(archive), FileDigests(additions));
    QVERIFY2(TZipArchive::Verify(archive,
                                 {{"Before.sav", additions[0][0]}, {"File.sav", file}, {"After.sav", additions[2][0]}},
                                 &error),
             qPrintable(error));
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
    // pieces, never held whole; the small files around it keep going to the workers,
    // and it all ends up in order, the large file as libzip alone would have written it.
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
    CompareWithLibzipAlone(archive, reference, additions);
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

/*
 * Drives OpenRegularFile() over one folder entry of each kind in the table and checks that a
 * readable file comes back for a regular file or a link to one, and a reason for the other kinds.
 * Each row names a kind; the test builds that entry, puts a link in front of it where the row asks
 * for one, makes a single call and compares the bytes read or the reason given. Pipes and sockets
 * are held by objects that live until the test function ends, so the entry still stands while the
 * call runs.
 */
#include "core/platform/RegularFile.h"
#include "tests/support/NamedPipe.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#endif

namespace {
#ifdef Q_OS_WIN
// Windows folders hold no sockets: the rows that need one skip.
class TSocketEntry
{
public:
    explicit TSocketEntry(const QString &) {}
    bool Bound() const { return false; }
};
#else
// A listening socket's entry in the folder, as a local server leaves it.
class TSocketEntry
{
public:
    explicit TSocketEntry(const QString &path)
    {
        fSocket = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address = {};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(path);
        // sun_path is a small fixed array that must also hold the closing zero, so a name exactly
        // as long as the array is already too long. Returning here leaves fBound false, and the
        // destructor still closes a socket that was opened.
        if (fSocket < 0 || size_t(name.size()) >= sizeof(address.sun_path))
            return;
        qstrcpy(address.sun_path, name.constData());
        fBound =
            ::bind(fSocket, reinterpret_cast<sockaddr *>(&address), sizeof(address)) == 0 && ::listen(fSocket, 1) == 0;
    }
    ~TSocketEntry()
    {
        if (fSocket >= 0)
            ::close(fSocket);
    }
    // A copy would close the same descriptor a second time.
    TSocketEntry(const TSocketEntry &) = delete;
    TSocketEntry &operator=(const TSocketEntry &) = delete;

    bool Bound() const { return fBound; }

private:
    int fSocket = -1;
    bool fBound = false;
};
#endif
} // namespace

class tst_RegularFile : public QObject
{
    Q_OBJECT

private slots:
    void opensOnlyRegularFiles_data();
    void opensOnlyRegularFiles();
};

void tst_RegularFile::opensOnlyRegularFiles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("error"); // what the reason says after the quoted path; empty when it opens

    QTest::newRow("regular file") << "file" << QString();
    QTest::newRow("empty file") << "empty" << QString();
    QTest::newRow("link to a regular file") << "link to file" << QString();
    QTest::newRow("named pipe") << "pipe"
                                << " is not a regular file";
    QTest::newRow("link to a named pipe") << "link to pipe"
                                          << " is not a regular file";
    QTest::newRow("folder") << "folder"
                            << " is not a regular file";
    QTest::newRow("socket") << "socket"
                            << " is not a regular file";
    QTest::newRow("device") << "device"
                            << " is not a regular file";
    QTest::newRow("missing") << "missing"
                             << ": No such file or directory";
}

void tst_RegularFile::opensOnlyRegularFiles()
{
    QFETCH(QString, kind);
    QFETCH(QString, error);
#ifdef Q_OS_WIN
    if (kind.endsWith("pipe") || kind == "socket" || kind == "device")
        QSKIP("Windows folders hold no named pipes, sockets or devices");
    if (kind.startsWith("link to"))
        QSKIP("Qt links on Windows with a shell shortcut, which is a file of its own, not a link");
    if (kind == "missing")
        error = ": " + qt_error_string(ERROR_FILE_NOT_FOUND); // in the system's own words
#endif
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = kind == "device" ? QStringLiteral("/dev/null") : dir.filePath("x.sav");
    const QByteArray content = kind == "empty" ? QByteArray() : QByteArray("savegame data");
    std::optional<TNamedPipe> pipe;
    std::optional<TSocketEntry> socket;
    // For a link the real entry is made at target and path becomes the link: "link to pipe" puts
    // the pipe at "target" and the link at "x.sav". For the other kinds both are the same path and
    // no link is made.
    const QString target = kind.startsWith("link to") ? dir.filePath("target") : path;
    // "missing" and "device" match no branch here, so nothing is created for them. The QFile
    // closes at the end of its block, which puts the content on disk before the call under test
    // reads it.
    if (kind.endsWith("file") || kind == "empty") {
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    } else if (kind.endsWith("pipe")) {
        pipe.emplace(target);
        QVERIFY(pipe->Created());
    } else if (kind == "folder") {
        QVERIFY(QDir().mkdir(path));
    } else if (kind == "socket") {
        socket.emplace(path);
        QVERIFY(socket->Bound());
    }
    if (target != path)
        QVERIFY(QFile::link(target, path));

    // A marker text, so that a successful open can be seen to leave the reason alone.
    QString reason = "untouched";
    const std::unique_ptr<QFile> file = OpenRegularFile(path, &reason);
    if (pipe)
        QVERIFY2(!pipe->Released(), "the open waited on the pipe");
    if (error.isEmpty()) {
        QVERIFY2(file, qPrintable(reason));
        QCOMPARE(reason, "untouched");
        QVERIFY(file->isReadable());
        QCOMPARE(file->readAll(), content);
        return;
    }
    QVERIFY(!file);
    const QString quoted = '"' + QDir::toNativeSeparators(path) + '"';
    QVERIFY2(reason == quoted + error || reason == "Cannot read " + quoted + error, qPrintable(reason));
}

QTEST_MAIN(tst_RegularFile)
#include "tst_RegularFile.moc"

/*
 * Looks into the desktop trash in two ways: by running trash-list and trash-restore, and by
 * reading the trash folder's own files. A tool run goes through Prepare, then start, then Finish,
 * which turns a timeout, crash or nonzero exit code into an error text. TBlockedTrash and
 * TrashUnusable deal with a trash that takes nothing: the first brings that about for a while, the
 * second finds out whether it is so.
 */
#include "tests/support/TrashTools.h"

#include "core/platform/FileRemoval.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>

namespace {
// The tools are Python programs: their output is UTF-8 whatever the locale says.
void Prepare(QProcess &tool, const QString &program, const QStringList &arguments)
{
    // Setting a process environment replaces the inherited one, so it starts as a full copy; HOME
    // and XDG_DATA_HOME would be lost otherwise.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("PYTHONIOENCODING", "utf-8");
    tool.setProcessEnvironment(environment);
    tool.setProgram(program);
    tool.setArguments(arguments);
}

bool Finish(QProcess &tool, QString *error)
{
    if (!tool.waitForFinished(30000) || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0) {
        if (error)
            *error = QStringLiteral("%1 failed (%2): %3")
                         .arg(tool.program(), tool.errorString(), QString::fromUtf8(tool.readAllStandardError()));
        return false;
    }
    return true;
}
} // namespace

bool HasTrashTools()
{
    return !QStandardPaths::findExecutable("trash-list").isEmpty() &&
           !QStandardPaths::findExecutable("trash-restore").isEmpty();
}

QStringList TrashListedPaths(const QString &folder, QString *error)
{
    QProcess tool;
    Prepare(tool, "trash-list", {});
    tool.start();
    // An empty list can also mean that nothing matched; error is written on failure alone, so a
    // caller tells the two apart by it.
    if (!Finish(tool, error))
        return {};
    // Each line: the deletion date, its time, and the original path (which may hold blanks).
    static const QRegularExpression line(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d (.+)$"));
    // With the closing slash, "/h/Saves" does not take in "/h/Saves 2/a.sav"; an empty prefix
    // matches every path.
    const QString prefix = folder.isEmpty() ? QString() : QDir::cleanPath(folder) + '/';
    QStringList paths;
    const QStringList lines = QString::fromUtf8(tool.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    for (const QString &text : lines) {
        const QRegularExpressionMatch match = line.match(text);
        if (match.hasMatch() && match.captured(1).startsWith(prefix))
            paths << match.captured(1);
    }
    return paths;
}

bool TrashRestore(const QString &originalPath, QString *error)
{
    QProcess tool;
    Prepare(tool, "trash-restore", {originalPath});
    tool.setWorkingDirectory(QFileInfo(originalPath).path());
    tool.start();
    if (!tool.waitForStarted(30000)) {
        if (error)
            *error = "trash-restore did not start: " + tool.errorString();
        return false;
    }
    // The answer is queued before the channel closes, so the tool reads 0 and then end of input,
    // and cannot wait for more.
    tool.write("0\n");
    tool.closeWriteChannel();
    if (!Finish(tool, error))
        return false;
    // The tool lists its candidates numbered from 0 and asks for one: there must be exactly ours.
    const QString output = QString::fromUtf8(tool.readAllStandardOutput());
    if (!output.contains("[0..0]") || !output.contains(originalPath)) {
        if (error)
            *error = "trash-restore offered something else: " + output;
        return false;
    }
    return true;
}

QList<QByteArray> TrashedContents(const QString &originalPath)
{
    const QString trash = qEnvironmentVariable("XDG_DATA_HOME") + "/Trash";
    QList<QByteArray> contents;
    const QStringList infos = QDir(trash + "/info").entryList({"*.trashinfo"}, QDir::Files);
    for (const QString &info : infos) {
        QFile file(trash + "/info/" + info);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        // "Path=" holds the original path, percent-encoded.
        const QList<QByteArray> lines = file.readAll().split('\n');
        for (const QByteArray &line : lines) {
            // Compared after decoding: "Path=/h/a%20b.sav" stands for "/h/a b.sav". A path trashed
            // twice has two info files, and both contents are returned.
            if (!line.startsWith("Path=") || QUrl::fromPercentEncoding(line.mid(5)) != originalPath)
                continue;
            // "a.sav.trashinfo" less its last 10 characters gives the trashed file's name,
            // "a.sav".
            QFile trashed(trash + "/files/" + info.chopped(int(strlen(".trashinfo"))));
            if (trashed.open(QIODevice::ReadOnly))
                contents << trashed.readAll();
        }
    }
    return contents;
}

TBlockedTrash::TBlockedTrash(const QString &trashDir)
    : fTrashDir(trashDir)
{
    // If the folder cannot be moved aside, no file is made and Active() stays false, which a test
    // must check before relying on the block.
    if (QFileInfo::exists(fTrashDir) && !QDir().rename(fTrashDir, fTrashDir + ".aside"))
        return;
    QFile block(fTrashDir);
    fActive = block.open(QIODevice::WriteOnly);
}

TBlockedTrash::~TBlockedTrash()
{
    // The plain file goes first, as rename does not replace an existing target. QFile::remove
    // leaves a folder alone, so a trash that was not moved aside survives.
    QFile::remove(fTrashDir);
    if (QFileInfo::exists(fTrashDir + ".aside"))
        QDir().rename(fTrashDir + ".aside", fTrashDir);
}

QString TrashUnusable()
{
#ifdef Q_OS_WIN
    // One probe file per run: the answer does not change while the tests run.
    static const QString why = [] {
        QTemporaryDir dir;
        QFile probe(dir.filePath(QStringLiteral("corvane-trash-probe.txt")));
        if (!probe.open(QIODevice::WriteOnly) || probe.write("probe") != 5)
            return QStringLiteral("no file to try it with");
        // Closing writes out the buffered bytes and lets go of the file before the move.
        probe.close();
        QString error;
        return MoveToRecycleBin(probe.fileName(), &error) ? QString() : error;
    }();
    return why;
#else
    return QString(); // the freedesktop.org trash in the test's own home
#endif
}

/*
 * Swaps new file contents in by rename and later sorts out what interrupted swaps left in a
 * folder. NewWorkPath and ParseWorkFileName are the two halves of one naming scheme: the name
 * alone carries the target and the kind from the writer to the later sweep, so both must change
 * together. ReplaceFileWith runs its whole sequence under a shared folder lock, while
 * CleanWorkFiles proceeds only when it gets the lock alone. NewWorkPath, PutInPlace and KeepAside
 * take no lock themselves, so code that combines them directly has to hold one for as long as its
 * work files exist.
 */
#include "core/platform/SafeReplace.h"

#include "core/platform/DiskFlush.h"
#include "core/platform/FileIdentity.h"
#include "core/platform/FileRemoval.h"
#include "core/platform/FolderLock.h"
#include "core/platform/LongPath.h"

#include <QCoreApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>
#include <filesystem>

#ifndef Q_OS_WIN
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {
// What most file systems take in one name: 255 bytes on Linux, 255 UTF-16 units on Windows.
// libzip's own six characters and a dot must fit as well.
constexpr qsizetype LongestName = 255 - 7;

// Counts in the unit the name limit is given in: "é" is one unit on Windows but two bytes in UTF-8
// elsewhere.
qsizetype NameLength(const QString &name)
{
#ifdef Q_OS_WIN
    return name.size();
#else
    return QFile::encodeName(name).size();
#endif
}

QString KindText(TWorkKind kind)
{
    // ParseWorkFileName's patterns spell out these same two words.
    return kind == TWorkKind::Keep ? QStringLiteral("keep") : QStringLiteral("writing");
}

QString SystemText(const std::error_code &failure)
{
    return QString::fromLocal8Bit(failure.message().c_str());
}

// The trash records a replaced file's data under the file's own name, from whichever name holds it.
bool TrashAs(const QString &path, const QString &recordedPath)
{
    return path == recordedPath ? MoveToRecycleBin(path) : MoveToTrashAs(path, recordedPath);
}

#ifndef Q_OS_WIN
// One flush of the whole file system that holds the folder.
bool FlushFileSystemOf(const QString &folder, QString *error)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_CLOEXEC | O_DIRECTORY);
    if (fd < 0) {
        *error = QCoreApplication::translate("Core", "Cannot write \"%1\" to the disk: %2")
                     .arg(QDir::toNativeSeparators(folder), qt_error_string(errno));
        return false;
    }
    const bool flushed = ::syncfs(fd) == 0;
    // The reason is taken from errno before close(), which may overwrite it.
    if (!flushed)
        *error = QCoreApplication::translate("Core", "Cannot write \"%1\" to the disk: %2")
                     .arg(QDir::toNativeSeparators(folder), qt_error_string(errno));
    ::close(fd);
    return flushed;
}
#endif
} // namespace

// Finds a name that is free at this moment but reserves nothing. Whoever creates the file must do
// it in a way that fails on an existing name, as NewOnly and a hard link do.
QString NewWorkPath(const QString &folder, const QString &name, TWorkKind kind)
{
    const QDir dir(folder);
    for (;;) {
        // Padded to eight digits because the parser wants exactly eight: 255 becomes "000000ff".
        const QString number =
            QStringLiteral("%1").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
        QString fileName = QStringLiteral(".%1.%2.%3").arg(name, number, KindText(kind));
        // A Writing name adds 18 units to the target's and a Keep name 15, so with the limit of
        // 248 targets of up to 230 and 233 units are recorded. Beyond that either kind drops the
        // target, and the sweep sees it as empty.
        if (NameLength(fileName) > LongestName)
            fileName = QStringLiteral(".%1.%2").arg(number, KindText(kind));
        const QString path = dir.filePath(fileName);
        const QFileInfo taken(path);
        // exists() follows links, so a link to nothing would pass for a free name without the
        // second test.
        if (!taken.exists() && !taken.isSymLink())
            return path;
    }
}

bool ParseWorkFileName(const QString &fileName, TWorkFileName *parsed)
{
    // The greedy first group leaves the last number and kind to the scheme, so
    // ".a.1a2b3c4d.keep.5e6f7a8b.keep" has the target "a.1a2b3c4d.keep". Dots match line breaks
    // too, which a Linux file name may contain.
    static const QRegularExpression pattern(
        QStringLiteral(R"(^\.(?:(.+)\.)?[0-9a-f]{8}\.(writing|keep)(\.[A-Za-z0-9]{6})?$)"),
        QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression earlier(QStringLiteral(R"(^\.restore-[0-9a-f]{8}\.(tmp|keep)$)"));
    if (const QRegularExpressionMatch match = earlier.match(fileName); match.hasMatch()) {
        *parsed = {QString(), match.captured(1) == QLatin1String("keep") ? TWorkKind::Keep : TWorkKind::Writing, false};
        return true;
    }
    const QRegularExpressionMatch match = pattern.match(fileName);
    if (!match.hasMatch())
        return false;
    const TWorkKind kind = match.captured(2) == QLatin1String("keep") ? TWorkKind::Keep : TWorkKind::Writing;
    const bool libzipTemporary = match.capturedLength(3) > 0;
    // libzip's suffix belongs to a Writing name only; a Keep with six more characters is not taken
    // for ours.
    if (libzipTemporary && kind != TWorkKind::Writing)
        return false;
    *parsed = {match.captured(1), kind, libzipTemporary};
    return true;
}

bool FlushFiles(const QStringList &paths, QString *error)
{
#ifndef Q_OS_WIN
    // Each fsync waits for its own journal commit; many files of one folder reach the
    // disk far sooner together.
    if (paths.size() > 1) {
        const QString folder = QFileInfo(paths.first()).absolutePath();
        if (std::all_of(paths.cbegin(), paths.cend(),
                        [&folder](const QString &path) { return QFileInfo(path).absolutePath() == folder; }))
            return FlushFileSystemOf(folder, error);
    }
#endif
    // Stops at the first file that fails, whose reason is then the one in error. An empty list
    // succeeds.
    return std::all_of(paths.cbegin(), paths.cend(), [error](const QString &path) { return FlushFile(path, error); });
}

bool PutInPlace(const QString &workPath, const QString &target, QString *error)
{
    std::error_code failure;
    // A rename is one step only within one file system, which is why work files are made in the
    // target's own folder.
    std::filesystem::rename(FileSystemPath(workPath), FileSystemPath(target), failure);
    if (failure && error)
        *error = SystemText(failure);
    return !failure;
}

bool ReplaceFileWith(const QString &target, const QByteArray &bytes, QString *error)
{
    const QFileInfo info(target);
    const QString folder = info.absolutePath();
    const TFolderLock inUse(folder, TFolderLock::Shared);
    QFile file(NewWorkPath(folder, info.fileName(), TWorkKind::Writing));
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        *error = file.errorString();
        return false;
    }
    bool written = file.write(bytes) == bytes.size();
    if (!written)
        *error = file.errorString();
    // Set before the flush and the rename, so the target's name never shows the new data with
    // other permissions.
    if (written && info.exists())
        file.setPermissions(QFile::permissions(target));
    written = written && FlushFile(file, error);
    file.close();
    if (!written || !PutInPlace(file.fileName(), target, error)) {
        file.remove();
        return false;
    }
    // The target already has its new content here; this flush makes the rename itself last through
    // a power cut.
    return FlushFolder(folder, error);
}

bool KeepAside(const QString &path, QString *keep, QString *error)
{
    const QFileInfo info(path);
    std::error_code failure;
    for (int attempt = 0; attempt < 20; ++attempt) {
        *keep = NewWorkPath(info.path(), info.fileName(), TWorkKind::Keep);
        std::filesystem::create_hard_link(FileSystemPath(path), FileSystemPath(*keep), failure);
        if (!failure)
            return true;
        // Another process took the name after NewWorkPath looked, so a new number is tried, up to
        // 20 times in all.
        if (failure == std::errc::file_exists)
            continue;
        // No hard links here (FAT, some network file systems): a copy on the disk instead.
        QFile copy(*keep);
        QFile original(path);
        QString flushError;
        if (original.open(QIODevice::ReadOnly) &&
            copy.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) {
            bool copied = true;
            while (copied && !original.atEnd()) {
                const QByteArray piece = original.read(1 << 20);
                // A failed read gives an empty piece without reaching the end; without this test
                // the loop would never finish. An empty original skips the loop and gives an empty
                // copy.
                copied = !piece.isEmpty() && copy.write(piece) == piece.size();
            }
            if (copied && FlushFile(copy, &flushError))
                return true;
            copy.remove();
        }
        break;
    }
    *error = QCoreApplication::translate("Core", "Cannot keep a copy of \"%1\" while it is replaced: %2")
                 .arg(info.fileName(), SystemText(failure));
    return false;
}

bool SameData(const QString &a, const QString &b)
{
    const QString identity = FileIdentity(a);
    // Two empty identities prove nothing, so such files are compared by content.
    if (!identity.isEmpty() && identity == FileIdentity(b))
        return true;
    QFile first(a);
    QFile second(b);
    // A file that cannot be opened counts as different, which makes the sweep choose the trash
    // over removal.
    if (first.size() != second.size() || !first.open(QIODevice::ReadOnly) || !second.open(QIODevice::ReadOnly))
        return false;
    while (!first.atEnd()) {
        const QByteArray piece = first.read(1 << 20);
        if (piece.isEmpty() || piece != second.read(piece.size()))
            return false;
    }
    // Catches a second file that has grown since the sizes were compared.
    return second.atEnd();
}

void CleanWorkFiles(const QString &folder, const TWorkTargets &ours)
{
    const TFolderLock alone(folder, TFolderLock::AloneIfFree);
    if (!alone.Held())
        return; // a writer is at work there
    const QDir dir(folder);
    // The wildcards only narrow the listing; ParseWorkFileName decides. ".*.keep" covers the
    // ".restore-" form as well.
    const QFileInfoList entries = dir.entryInfoList({QStringLiteral(".*.writing"), QStringLiteral(".*.writing.??????"),
                                                     QStringLiteral(".*.keep"), QStringLiteral(".restore-*.tmp")},
                                                    QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QFileInfo &info : entries) {
        TWorkFileName work;
        // ours is also asked about an empty target, so the caller decides there whether unnamed
        // work files are touched.
        if (info.isSymLink() || !info.isFile() || !ParseWorkFileName(info.fileName(), &work) || !ours(work.Target))
            continue;
        const QString path = info.filePath();
        const QString targetPath = work.Target.isEmpty() ? QString() : dir.filePath(work.Target);
        const QFileInfo target(targetPath);
        if (work.Kind == TWorkKind::Writing) {
            // libzip's temporary file is never complete; a new version's data is still where it came from.
            if (work.LibzipTemporary || work.Target.isEmpty() || !target.exists() ||
                (target.isFile() && !target.isSymLink()))
                QFile::remove(path);
        } else if (work.Target.isEmpty()) {
            // A second name that does not say whose it is: unless the folder has the
            // file under another name, the trash keeps it.
            const QString identity = FileIdentity(path);
            const QFileInfoList others = dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
            const bool elsewhere = std::any_of(others.cbegin(), others.cend(), [&](const QFileInfo &other) {
                return other.filePath() != path && FileIdentity(other.filePath()) == identity;
            });
            if (elsewhere)
                QFile::remove(path);
            else
                MoveToRecycleBin(path);
        } else if (!target.exists() && !target.isSymLink()) {
            // QFile::rename does not overwrite, so a target that has appeared meanwhile survives.
            QFile::rename(path, targetPath); // the file's only name: put back
        } else if (SameData(path, targetPath)) {
            QFile::remove(path);
        } else {
            // Stopped before the rename, the target still equals its Keep, which is removed above;
            // stopped after it, the target has new data and the old version lands here.
            TrashAs(path, targetPath);
        }
    }
}

/*
 * Opens a path for reading only if it leads to a regular file, and otherwise returns null with the
 * reason in error. Outside Windows the descriptor is opened first, checked, and then handed to the
 * QFile.
 */
#include "platform/RegularFile.h"

#include <QDir>
#include <QFile>

#ifndef Q_OS_WIN
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {
QString CannotRead(const QString &path, const QString &why)
{
    // One arg() call fills both places, so a "%2" within the path stays as it is.
    return QStringLiteral("Cannot read \"%1\": %2").arg(QDir::toNativeSeparators(path), why);
}

#ifndef Q_OS_WIN
QString SystemReason(int code)
{
    return qt_error_string(code);
}
#endif
} // namespace

std::unique_ptr<QFile> OpenRegularFile(const QString &path, QString *error)
{
    auto file = std::make_unique<QFile>(path);
#ifdef Q_OS_WIN
    // A folder of Windows holds no pipes or devices that an open could wait on.
    if (!file->open(QIODevice::ReadOnly)) {
        *error = CannotRead(path, file->errorString());
        return nullptr;
    }
    return file;
#else
    // Without O_NONBLOCK, opening a pipe that has no writer would wait here, before its type could
    // be checked.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        *error = CannotRead(path, SystemReason(errno));
        return nullptr;
    }
    struct stat info = {};
    if (::fstat(fd, &info) != 0) {
        *error = CannotRead(path, SystemReason(errno));
        ::close(fd);
        return nullptr;
    }
    // The type comes from the open descriptor, not the path, so replacing the file meanwhile
    // cannot change the answer.
    if (!S_ISREG(info.st_mode)) {
        *error = QStringLiteral("\"%1\" is not a regular file").arg(QDir::toNativeSeparators(path));
        ::close(fd);
        return nullptr;
    }
    // Reads of a regular file wait for the disk as usual.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        *error = CannotRead(path, SystemReason(errno));
        ::close(fd);
        return nullptr;
    }
    // From here the QFile closes the descriptor; if this fails, it is closed below.
    if (!file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        *error = CannotRead(path, file->errorString());
        ::close(fd);
        return nullptr;
    }
    return file;
#endif
}

#include "core/platform/RegularFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifndef Q_OS_WIN
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {
QString CannotRead(const QString &path, const QString &why)
{
    return QCoreApplication::translate("Core", "Cannot read \"%1\": %2").arg(QDir::toNativeSeparators(path), why);
}

QString NotRegular(const QString &path)
{
    return QCoreApplication::translate("Core", "\"%1\" is not a regular file").arg(QDir::toNativeSeparators(path));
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
        // Windows refuses a folder as "Access denied"; what it is says more than why.
        *error = QFileInfo(path).isDir() ? NotRegular(path) : CannotRead(path, file->errorString());
        return nullptr;
    }
    return file;
#else
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    struct stat info = {};
    if (fd < 0) {
        const int code = errno;
        // A socket cannot be opened at all; what it is says more than why.
        *error = ::stat(name.constData(), &info) == 0 && !S_ISREG(info.st_mode) ? NotRegular(path)
                                                                                : CannotRead(path, SystemReason(code));
        return nullptr;
    }
    if (::fstat(fd, &info) != 0) {
        *error = CannotRead(path, SystemReason(errno));
        ::close(fd);
        return nullptr;
    }
    if (!S_ISREG(info.st_mode)) {
        *error = NotRegular(path);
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
    if (!file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        *error = CannotRead(path, file->errorString());
        ::close(fd);
        return nullptr;
    }
    return file;
#endif
}

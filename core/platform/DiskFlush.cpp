#include "core/platform/DiskFlush.h"
#include "core/platform/LongPath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cerrno>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {
QString FlushFailure(const QString &path, const QString &why)
{
    return QCoreApplication::translate("Core", "Cannot write \"%1\" to the disk: %2")
        .arg(QDir::toNativeSeparators(path), why);
}

#ifdef Q_OS_WIN
QString LastErrorText()
{
    return qt_error_string(int(GetLastError()));
}

// FlushFileBuffers needs a handle that may write; a folder opens only with backup semantics.
HANDLE OpenToFlush(const QString &path, DWORD flags)
{
    return CreateFileW(reinterpret_cast<LPCWSTR>(Win32LongPath(path).utf16()), GENERIC_READ | GENERIC_WRITE,
                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING, flags, nullptr);
}
#else
bool FlushDescriptor(int fd)
{
    while (::fsync(fd) != 0) {
        if (errno != EINTR)
            return false;
    }
    return true;
}
#endif
} // namespace

bool FlushFile(QFileDevice &file, QString *error)
{
    if (!file.flush()) {
        *error = FlushFailure(file.fileName(), file.errorString());
        return false;
    }
#ifdef Q_OS_WIN
    if (!FlushFileBuffers(HANDLE(_get_osfhandle(file.handle())))) {
        *error = FlushFailure(file.fileName(), LastErrorText());
        return false;
    }
#else
    if (!FlushDescriptor(file.handle())) {
        *error = FlushFailure(file.fileName(), qt_error_string(errno));
        return false;
    }
#endif
    return true;
}

bool FlushFile(const QString &path, QString *error)
{
#ifdef Q_OS_WIN
    const HANDLE handle = OpenToFlush(path, FILE_ATTRIBUTE_NORMAL);
    if (handle == INVALID_HANDLE_VALUE) {
        *error = FlushFailure(path, LastErrorText());
        return false;
    }
    const bool flushed = FlushFileBuffers(handle);
    if (!flushed)
        *error = FlushFailure(path, LastErrorText());
    CloseHandle(handle);
    return flushed;
#else
    // Read-only is enough for fsync; O_NONBLOCK, since whatever stands there now must not hold us.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW);
    if (fd < 0) {
        *error = FlushFailure(path, qt_error_string(errno));
        return false;
    }
    const bool flushed = FlushDescriptor(fd);
    if (!flushed)
        *error = FlushFailure(path, qt_error_string(errno));
    ::close(fd);
    return flushed;
#endif
}

bool FlushFolder(const QString &folder, QString *error)
{
#ifdef Q_OS_WIN
    // NTFS logs a rename but writes its log in its own time: the folder's handle is
    // flushed as a file's is. A file system that cannot flush a folder (FAT, some
    // network ones) refuses the call; its names are as safe as it makes them.
    const HANDLE handle = OpenToFlush(folder, FILE_FLAG_BACKUP_SEMANTICS);
    if (handle == INVALID_HANDLE_VALUE) {
        *error = FlushFailure(folder, LastErrorText());
        return false;
    }
    bool flushed = FlushFileBuffers(handle);
    const DWORD code = flushed ? ERROR_SUCCESS : GetLastError();
    if (code == ERROR_ACCESS_DENIED || code == ERROR_INVALID_FUNCTION || code == ERROR_INVALID_PARAMETER)
        flushed = true;
    if (!flushed)
        *error = FlushFailure(folder, qt_error_string(int(code)));
    CloseHandle(handle);
    return flushed;
#else
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_CLOEXEC | O_DIRECTORY);
    if (fd < 0) {
        *error = FlushFailure(folder, qt_error_string(errno));
        return false;
    }
    bool flushed = FlushDescriptor(fd);
    // A file system that cannot flush a folder (some network and FUSE ones) says so
    // with EINVAL: its names are as safe as it makes them, and that is no failure of ours.
    if (!flushed && errno == EINVAL)
        flushed = true;
    if (!flushed)
        *error = FlushFailure(folder, qt_error_string(errno));
    ::close(fd);
    return flushed;
#endif
}

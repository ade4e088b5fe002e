#include "core/platform/FolderLock.h"
#include "core/platform/LongPath.h"

#include <QDir>
#include <QFile>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

#ifdef Q_OS_WIN
namespace {
// The lock file of a folder: one per volume and file index, whatever path leads there.
QString LockFileName(const QString &folder)
{
    const HANDLE handle = CreateFileW(reinterpret_cast<LPCWSTR>(Win32LongPath(folder).utf16()), 0,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                      FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return QString();
    BY_HANDLE_FILE_INFORMATION info = {};
    const bool known = GetFileInformationByHandle(handle, &info) && (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
    CloseHandle(handle);
    if (!known)
        return QString();
    const quint64 index = (quint64(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
    return QDir::toNativeSeparators(QDir::tempPath() + QStringLiteral("/corvane-folder-%1-%2.lock")
                                                           .arg(info.dwVolumeSerialNumber, 8, 16, QLatin1Char('0'))
                                                           .arg(index, 16, 16, QLatin1Char('0')));
}
} // namespace
#endif

TFolderLock::TFolderLock(const QString &folder, TMode mode)
{
#ifdef Q_OS_WIN
    const QString lockName = LockFileName(folder);
    HANDLE file = INVALID_HANDLE_VALUE;
    if (!lockName.isEmpty())
        file = CreateFileW(reinterpret_cast<LPCWSTR>(lockName.utf16()), GENERIC_READ | GENERIC_WRITE,
                           FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        // No lock to be had: a writer goes on, cleaning waits, as where locks are not kept.
        fHeld = mode == Shared;
        return;
    }
    fLockFile = file;
    OVERLAPPED whole = {};
    const DWORD flags = mode == Shared ? 0 : LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY;
    fHeld = LockFileEx(file, flags, 0, 1, 0, &whole) || mode == Shared;
#else
    fHandle = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_CLOEXEC | O_DIRECTORY);
    if (fHandle < 0) {
        // A folder that cannot be opened holds no work files we could clean; a writer goes on.
        fHeld = mode == Shared;
        return;
    }
    const int operation = mode == Shared ? LOCK_SH : LOCK_EX | LOCK_NB;
    int result = 0;
    while ((result = ::flock(fHandle, operation)) != 0 && errno == EINTR) {
    }
    // A file system without such locks (some network ones) cannot tell: writers go on, cleaning waits.
    fHeld = result == 0 || (mode == Shared && errno != EWOULDBLOCK);
#endif
}

TFolderLock::~TFolderLock()
{
#ifdef Q_OS_WIN
    // Closing the handle lets go of its lock; the empty file stays for the next lock of that folder.
    if (fLockFile)
        CloseHandle(HANDLE(fLockFile));
#else
    if (fHandle >= 0)
        ::close(fHandle);
#endif
}

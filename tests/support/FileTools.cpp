/*
 * Lists and reads what a test finds on disk, and wraps two Windows handles whose lifetime is that
 * of an object. Both classes keep their pointer null until a system call has succeeded, so Wait()
 * and the destructors need only test that pointer. On other systems neither class acquires
 * anything.
 */
#include "tests/support/FileTools.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <unistd.h>
#endif

QStringList FolderEntries(const QString &folder)
{
    // On Unix, System adds the entries that are neither files nor folders, such as pipes and
    // broken links.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

TFolderWatchesTold::TFolderWatchesTold(const QString &folder)
{
#ifdef Q_OS_WIN
    static const bool wine = GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
    if (!wine)
        return;
    const HANDLE notice = FindFirstChangeNotificationW(
        reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(folder).utf16()), FALSE,
        FILE_NOTIFY_CHANGE_FILE_NAME | FILE_NOTIFY_CHANGE_DIR_NAME | FILE_NOTIFY_CHANGE_ATTRIBUTES |
            FILE_NOTIFY_CHANGE_SIZE | FILE_NOTIFY_CHANGE_LAST_WRITE);
    // Failure is reported as INVALID_HANDLE_VALUE, not as null; fNotice then stays null and Wait()
    // returns at once.
    if (notice != INVALID_HANDLE_VALUE)
        fNotice = notice;
#else
    Q_UNUSED(folder);
#endif
}

TFolderWatchesTold::~TFolderWatchesTold()
{
#ifdef Q_OS_WIN
    if (fNotice)
        FindCloseChangeNotification(fNotice);
#endif
}

void TFolderWatchesTold::Wait()
{
#ifdef Q_OS_WIN
    // A notice that has fired stays signalled until it is armed again; after a timeout it is still
    // armed and is left alone.
    if (fNotice && WaitForSingleObject(fNotice, 3000) == WAIT_OBJECT_0)
        FindNextChangeNotification(fNotice);
#endif
}

bool IsRoot()
{
#ifdef Q_OS_WIN
    return false;
#else
    return geteuid() == 0;
#endif
}

QByteArray FileContents(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return QByteArray(); // a pipe among the files would hold the test forever
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList Sorted(QStringList names)
{
    names.sort();
    return names;
}

TExclusiveFile::TExclusiveFile(const QString &path)
{
#ifdef Q_OS_WIN
    // Share mode 0 refuses later opens while the handle lives. A missing file leaves Active()
    // false.
    const HANDLE handle = CreateFileW(reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(path).utf16()),
                                      GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle != INVALID_HANDLE_VALUE)
        fHandle = handle;
#else
    Q_UNUSED(path);
#endif
}

TExclusiveFile::~TExclusiveFile()
{
#ifdef Q_OS_WIN
    if (fHandle)
        CloseHandle(fHandle);
#endif
}

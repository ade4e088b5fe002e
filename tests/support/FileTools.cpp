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
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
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

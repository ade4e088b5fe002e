#include "tests/support/FileTools.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QStringList FolderEntries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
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

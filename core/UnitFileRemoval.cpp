#include "core/UnitFileRemoval.h"

#include "core/platform/Trash.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

bool MoveToRecycleBin(const QString &path, QString *error)
{
    return MoveToTrash(path, error);
}

bool DeleteFilePermanently(const QString &path, QString *error)
{
    // QFile::remove unlinks: a symbolic link to a folder goes as a link, never followed.
    QFile file(path);
    if (file.remove())
        return true;
    // Windows keeps directory links and junctions as folders, which only folder removal takes.
    const QFileInfo info(path);
    if ((info.isSymLink() || info.isJunction()) && info.isDir() && QDir().rmdir(path))
        return true;
    if (error)
        *error = file.errorString();
    return false;
}

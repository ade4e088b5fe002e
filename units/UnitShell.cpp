#include "units/UnitShell.h"

#include "platform/Trash.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>

QString BrowseStartDir;

QString ChooseFolder(const QString &title, const QString &startFolder, unsigned flags)
{
    // Qt's folder picker offers file-system folders only, which is all that flags can ask for.
    Q_UNUSED(flags);
    BrowseStartDir = startFolder;
    const QString chosen = QFileDialog::getExistingDirectory(QApplication::activeWindow(), title, BrowseStartDir,
                                                             QFileDialog::ShowDirsOnly);
    // A root keeps its separator; any other folder comes without one.
    return chosen.isEmpty() ? QString() : QDir::cleanPath(chosen);
}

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

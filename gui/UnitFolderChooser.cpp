#include "gui/UnitFolderChooser.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>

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

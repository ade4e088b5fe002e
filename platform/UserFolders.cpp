/*
 * Asks Qt's standard paths for the Documents folder at each call.
 */
#include "platform/UserFolders.h"

#include <QStandardPaths>

QString GetDocumentsDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

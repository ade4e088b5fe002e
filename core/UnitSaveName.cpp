/*
 * Reduces a savegame's file name to its given name: "3 - A-b.sav" gives "A-b".
 */
#include "core/UnitSaveName.h"

QString SaveNameOf(const QString &fileName)
{
    const qsizetype dash = fileName.indexOf(u'-');
    QString name = dash < 0 ? fileName : fileName.mid(dash + 1).trimmed();
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot >= 0)
        name.truncate(dot);
    return name;
}

#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

// One entry of the save folder that the list shows: a name that matches the savegame
// mask and is not a plain folder (a folder with other attributes, or a link to nothing,
// is listed with size 0, as the game's own folder listing would show it).
struct TSaveEntry
{
    QString FileName;
    quint64 Size = 0;
    QDateTime Modified; // local time
};

// The savegames of the folder as the list shows them, in the order the folder gives
// them; total is their sizes added. One pass over the folder: the listing itself says
// each entry's size and time.
QList<TSaveEntry> ScanSaveFolder(const QString &folder, const QString &fileMask, quint64 *total = nullptr);

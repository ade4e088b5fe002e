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
    bool Link = false;  // a link: its size is that of what it reaches
};

// The savegames of the folder as the list shows them, in the order in which Windows'
// file system gives a folder's names (see ListsBefore) on every system; total is their
// sizes added. One pass over the folder: the listing itself says each entry's size and time.
QList<TSaveEntry> ScanSaveFolder(const QString &folder, const QString &fileMask, quint64 *total = nullptr);

// Whether NTFS lists the name first in a folder: the names compared by their upper-case
// forms, one UTF-16 code unit at a time (each unit to its own capital, as NTFS's table
// maps it: no "ß" to "SS"), by the units' numbers; a name that is the start of the other
// goes first. Names that differ in case alone, which one Windows folder cannot hold,
// go by their own units, capitals first.
bool ListsBefore(const QString &first, const QString &second);

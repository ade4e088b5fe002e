#pragma once

#include "core/platform/FolderWatch.h"

#include <QMultiHash>
#include <QList>
#include <QString>
#include <QStringList>

// The sizes of the named files of one folder added up, each read from the disk now:
// 0 for a name that reaches nothing or a folder, a link counting as what it reaches.
// On Unix one stat per name relative to the open folder, which spares resolving the
// folder's path again for every name.
quint64 TotalFileSize(const QString &folder, const QStringList &names);

// Files of one folder whose sizes are kept between totals and read again only when
// the folder's watch says that they may have changed, so that a total of thousands of
// files reads none of them. A total is what TotalFileSize would give at that moment:
// the notices already waiting are taken in first. A link is read at every total, as
// what it reaches can change elsewhere. Not seen: a file written through another hard
// link of it in another folder (a hard link noticed when a file is read again is read
// at every total from then on).
class TKeptFileSizes
{
public:
    // Starts watching the folder and forgets the files kept before. Call it before the
    // folder is read, so that nothing that changes after the reading goes unseen.
    void Watch(const QString &folder);
    // Keeps a file's size as read after Watch. Files are numbered in the order kept.
    void Keep(const QString &name, quint64 size, bool link);
    // The sizes of the numbered files added up; a number outside the files counts 0.
    quint64 Total(const QList<int> &files);

private:
    enum TState : quint8 { Unread, Read, ReadEveryTime };

    QString fFolder;
    QStringList fNames;
    QMultiHash<QString, int> fByName; // each name's numbers
    QList<quint64> fSizes;
    QList<TState> fStates;
    TFolderWatch fWatch;
};

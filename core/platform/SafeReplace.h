#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QByteArray;

// Every file that we write in place of another (or where none was) goes the same way:
// written aside under a work name, flushed to the disk, renamed over its name in one
// step, and the folder flushed. Work files are ours by construction; their names say
// whose they are and what they hold, so that what a kill or a power cut leaves behind
// can be told from anything else in the folder and cleaned up later:
//
//   ".NAME.1a2b3c4d.writing"         a new version of NAME, not yet given its name
//   ".NAME.1a2b3c4d.writing.Ab3dE9"  the temporary file that libzip writes that one through
//   ".NAME.1a2b3c4d.keep"            a second name of NAME's old data while NAME is replaced
//   ".1a2b3c4d.keep"                 the same where NAME is too long to be recorded
//
// Hidden, and ending like no savegame or screenshot, so no list ever shows them.

enum class TWorkKind { Writing, Keep };

struct TWorkFileName
{
    QString Target; // NAME; empty when it was too long to be recorded
    TWorkKind Kind = TWorkKind::Writing;
    bool LibzipTemporary = false;
};

// A fresh work path for the file name in folder. Empty when the name would be too long
// for the folder's file system; a Keep then falls back to a name that records no target.
QString NewWorkPath(const QString &folder, const QString &name, TWorkKind kind);

// Whether fileName is exactly a work file's name, and what it is for. Also reads the
// names that earlier versions gave: ".restore-1a2b3c4d.tmp" and ".restore-1a2b3c4d.keep".
bool ParseWorkFileName(const QString &fileName, TWorkFileName *parsed);

// Makes many written files reach the disk at once: one flush of their file system
// where the system has it (Linux' syncfs), else each file in turn. False, with the
// reason, when the system refuses.
bool FlushFiles(const QStringList &paths, QString *error);

// Gives the work file the target's name in one step, over whatever stands there.
// The folder is not flushed: the caller does that once, after its last rename.
bool PutInPlace(const QString &workPath, const QString &target, QString *error);

// The whole sequence for a file whose new bytes are at hand (the settings): written
// aside, flushed, renamed over the old one (whose permissions it takes), folder flushed.
bool ReplaceFileWith(const QString &target, const QByteArray &bytes, QString *error);

// A second name for a file that is about to be replaced or go to the trash: a hard
// link where the file system has them, else a copy on the disk, named as a Keep.
bool KeepAside(const QString &path, QString *keep, QString *error);

// Whether two paths hold the same data: one file under two names, or equal contents.
bool SameData(const QString &a, const QString &b);

// Which targets' work files a sweep of a folder may touch: a folder's other work files
// may be another program's, named by chance as ours.
using TWorkTargets = std::function<bool(const QString &target)>;

// Cleans up what a writer stopped by a kill or a power cut left in the folder, unless a
// writer is at work there now (see TFolderLock). A new version that never took its name
// goes (the old one, or the archive it came from, has the data), unless something that
// is no regular file stands where it should have gone: then it is what a failed writer
// named to the player, and it stays. A second name is put back where its file has no
// name any more, removed where the file still holds its data, and otherwise goes to the
// trash as the file it was. Only exact work-file names of the given targets are looked
// at, and never a link.
void CleanWorkFiles(const QString &folder, const TWorkTargets &ours);

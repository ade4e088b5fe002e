#pragma once

#include <QString>

// Files of ours that stand beside another file while it is written or replaced. Their
// names say whose they are and what they hold, so that what a kill or a power cut
// leaves behind can be told from anything else in the folder and cleaned up later:
//
//   ".NAME.1a2b3c4d.writing"         a new version of NAME, not yet given its name
//   ".NAME.1a2b3c4d.writing.Ab3dE9"  the temporary file that libzip writes that one through
//   ".NAME.1a2b3c4d.keep"            a second name of NAME's old data while NAME is replaced
//
// Hidden, and ending like no savegame or screenshot, so no list ever shows them.
struct TWorkFileName
{
    QString Target; // NAME
    QString Kind;   // "writing" or "keep"
    bool LibzipTemporary = false;
};

// A fresh work path for the file name in folder; empty when the name would be too long
// for the folder's file system (the caller then does without a name that records it).
QString NewWorkPath(const QString &folder, const QString &name, const QString &kind);

// Whether fileName is exactly a work file's name, and what it is for.
bool ParseWorkFileName(const QString &fileName, TWorkFileName *parsed);

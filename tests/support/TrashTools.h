#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The standard command-line tools of the desktop trash (trash-cli), run with this
// process's environment, so they see the same HOME and XDG_DATA_HOME as the code
// under test. They tell independently of GIO where a trashed file is recorded.

// Whether trash-list and trash-restore can be run.
bool HasTrashTools();

// The original full paths of everything in the trash, as trash-list shows them;
// only those inside folder when it is given. error is set when the tool fails.
QStringList TrashListedPaths(const QString &folder = QString(), QString *error = nullptr);

// Brings the trashed file that came from originalPath back with trash-restore,
// answering its question with the first candidate. False, with the tool's words in
// error, when it did not run cleanly or offered anything but that one file.
bool TrashRestore(const QString &originalPath, QString *error = nullptr);

// The contents of every file in the home trash that came from originalPath, read
// from the trash folder itself (XDG_DATA_HOME/Trash), in no particular order.
QList<QByteArray> TrashedContents(const QString &originalPath);

// While it lives, the home trash cannot be made: a plain file stands where its
// folder goes, and the folder that was there waits aside. Undone on destruction.
class TBlockedTrash
{
public:
    explicit TBlockedTrash(const QString &trashDir);
    ~TBlockedTrash();
    TBlockedTrash(const TBlockedTrash &) = delete;
    TBlockedTrash &operator=(const TBlockedTrash &) = delete;

    bool Active() const { return fActive; }

private:
    QString fTrashDir;
    bool fActive = false;
};

// Why this system's trash takes no file at all; empty when it does. Wine implements no
// Recycle Bin operation for programs (IFileOperation), so there every file stays.
QString TrashUnusable();

// Skips the test where the trash takes no file, saying why.
#define SKIP_IF_TRASH_UNUSABLE()                                                                                       \
    do {                                                                                                               \
        if (const QString why = TrashUnusable(); !why.isEmpty())                                                       \
            QSKIP(qPrintable("The trash takes no file here: " + why));                                                 \
    } while (false)

#pragma once

#include <QString>
#include <QStringList>

#include <memory>

// What may have changed in a watched folder since it was last asked.
struct TFolderChanges
{
    bool Everything = false; // anything may have changed; Names says nothing more
    QStringList Names;       // the entries named in the notices, each once or more
};

// Watches the entries of one folder (not what lies deeper) and says, without waiting,
// which may have changed since it was last asked: created, removed, renamed, written,
// truncated. Linux: inotify, read without blocking. Windows: a change notification
// handle polled with a zero wait, which names nothing, so any change there is
// "everything". Where changes cannot be trusted to be noticed at once (a network or
// user-space file system, another system, a watch that could not be set up), every
// answer is "everything".
class TFolderWatch
{
public:
    TFolderWatch();
    ~TFolderWatch();
    TFolderWatch(const TFolderWatch &) = delete;
    TFolderWatch &operator=(const TFolderWatch &) = delete;

    // Watches this folder from now on instead of any other: a change made after this
    // call is in the next answer. False when every answer will be "everything".
    bool Watch(const QString &folder);
    // The changes since the previous call, or since Watch. Also "everything" when the
    // folder's path no longer reaches the folder being watched; the watch then moves to
    // what the path reaches now.
    TFolderChanges TakeChanges();

private:
    struct TPrivate;
    std::unique_ptr<TPrivate> d;
};

#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// What is on disk, read so that a test can compare it before and after an action.

// Everything in the folder, hidden entries too, in name order.
QStringList FolderEntries(const QString &folder);

// The file's bytes; empty when it cannot be read or is no regular file.
QByteArray FileContents(const QString &path);

// The names in sorted order, for listings whose order does not matter.
QStringList Sorted(QStringList names);

// Whether the tests run with root's rights, which write into any folder and read any file.
bool IsRoot();

// Linux and Windows tell a folder's watches of a change as it is made. Under Wine the server
// reads Linux's notice a moment later and only then tells them, all at once. Made before a
// change, Wait() returns once the folder's watches have been told of it: at once outside
// Wine; under Wine when a watch of its own has been (at most 3 s, for a change that the
// folder sees no notice of). Then it watches for the next change.
class TFolderWatchesTold
{
public:
    explicit TFolderWatchesTold(const QString &folder);
    ~TFolderWatchesTold();
    TFolderWatchesTold(const TFolderWatchesTold &) = delete;
    TFolderWatchesTold &operator=(const TFolderWatchesTold &) = delete;

    void Wait();

private:
    void *fNotice = nullptr;
};

// While it lives, no one else can open the file: on Windows it is held open without
// sharing, as a program that locks its file does; that is what an unreadable file is
// there. Elsewhere it never becomes active (permissions serve there).
class TExclusiveFile
{
public:
    explicit TExclusiveFile(const QString &path);
    ~TExclusiveFile();
    TExclusiveFile(const TExclusiveFile &) = delete;
    TExclusiveFile &operator=(const TExclusiveFile &) = delete;

    bool Active() const { return fHandle != nullptr; }

private:
    void *fHandle = nullptr;
};

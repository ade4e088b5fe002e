#include "core/platform/FolderWatch.h"
#include "core/platform/LongPath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#if defined(Q_OS_LINUX)
#include <cerrno>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>
#elif defined(Q_OS_WIN)
#include <windows.h>
#endif

namespace {
#if defined(Q_OS_LINUX)
// File systems whose every change passes through this machine's kernel, where inotify
// sees it. On a network or user-space file system a file can change unseen.
bool NoticesEveryChange(const QByteArray &path)
{
    struct statfs info;
    if (::statfs(path.constData(), &info) != 0)
        return false;
    switch (quint32(info.f_type)) {
    case 0xEF53:     // ext2, ext3, ext4
    case 0x58465342: // xfs
    case 0x9123683E: // btrfs
    case 0x01021994: // tmpfs
    case 0xF2F52010: // f2fs
    case 0x2FC12FC1: // zfs
    case 0xCA451A4E: // bcachefs
    case 0x52654973: // reiserfs
    case 0x3153464A: // jfs
    case 0x00004D44: // vfat
    case 0x2011BAB0: // exfat
    case 0x7366746E: // ntfs3
        return true;
    default:
        return false;
    }
}

const uint32_t WatchedEvents = IN_CREATE | IN_DELETE | IN_MODIFY | IN_ATTRIB | IN_CLOSE_WRITE | IN_MOVED_FROM |
                               IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;
#elif defined(Q_OS_WIN)
// The volume and file number of the folder the path reaches now, empty for none.
QByteArray FolderIdentity(const std::wstring &path)
{
    const HANDLE folder =
        CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (folder == INVALID_HANDLE_VALUE)
        return QByteArray();
    BY_HANDLE_FILE_INFORMATION info;
    QByteArray identity;
    if (GetFileInformationByHandle(folder, &info) && (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
        const DWORD parts[] = {info.dwVolumeSerialNumber, info.nFileIndexHigh, info.nFileIndexLow};
        identity = QByteArray(reinterpret_cast<const char *>(parts), sizeof(parts));
    }
    CloseHandle(folder);
    return identity;
}

// A share reports only what its own clients change, and maybe late.
bool NoticesEveryChange(const QString &folder)
{
    const QString absolute = QDir::toNativeSeparators(QFileInfo(folder).absoluteFilePath());
    if (absolute.startsWith(QLatin1String("\\\\")) || absolute.size() < 2 || absolute.at(1) != u':')
        return false;
    const std::wstring root = absolute.left(2).toStdWString() + L"\\";
    return GetDriveTypeW(root.c_str()) != DRIVE_REMOTE;
}
#endif
} // namespace

#if defined(Q_OS_LINUX)
struct TFolderWatch::TPrivate
{
    QByteArray Path;
    bool Trusted = false;
    int Notices = -1; // the inotify descriptor
    int Watched = -1; // the watch on the folder, -1 while there is none
    dev_t Device = 0; // what the path reached when the watch was set
    ino_t Inode = 0;

    TPrivate()
        : Notices(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
    }
    ~TPrivate()
    {
        if (Notices >= 0)
            ::close(Notices);
    }

    void Unwatch()
    {
        if (Watched >= 0)
            ::inotify_rm_watch(Notices, Watched);
        Watched = -1;
    }

    // Watches what the path reaches now. The path is looked at before and after, so
    // the watch and the identity noted are one folder even if the path moves meanwhile.
    bool Arm()
    {
        Unwatch();
        if (Notices < 0 || !Trusted)
            return false;
        for (int attempt = 0; attempt < 3; ++attempt) {
            struct stat before;
            if (::stat(Path.constData(), &before) != 0 || !S_ISDIR(before.st_mode))
                return false;
            const int watch = ::inotify_add_watch(Notices, Path.constData(), WatchedEvents);
            if (watch < 0)
                return false;
            struct stat after;
            if (::stat(Path.constData(), &after) == 0 && after.st_dev == before.st_dev &&
                after.st_ino == before.st_ino) {
                Watched = watch;
                Device = after.st_dev;
                Inode = after.st_ino;
                return true;
            }
            ::inotify_rm_watch(Notices, watch);
        }
        return false;
    }

    // The notices waiting, read without blocking. Those of the watch being lost (the
    // folder removed or moved) and an overflow of the queue say "everything".
    TFolderChanges Drain()
    {
        TFolderChanges changes;
        alignas(struct inotify_event) char buffer[16 * 1024];
        for (;;) {
            const ssize_t length = ::read(Notices, buffer, sizeof(buffer));
            if (length < 0 && errno == EINTR)
                continue;
            if (length <= 0) {
                if (length < 0 && errno != EAGAIN)
                    changes.Everything = true;
                break;
            }
            for (const char *at = buffer; at < buffer + length;) {
                const auto *event = reinterpret_cast<const struct inotify_event *>(at);
                at += sizeof(struct inotify_event) + event->len;
                if (event->mask & IN_Q_OVERFLOW)
                    changes.Everything = true;
                else if (event->wd != Watched)
                    continue; // a watch given up before, whose changes were "everything" then
                else if (event->mask & (IN_IGNORED | IN_DELETE_SELF | IN_MOVE_SELF | IN_UNMOUNT))
                    changes.Everything = true;
                else if (event->len == 0)
                    changes.Everything = true; // the folder itself, its rights for instance
                else
                    changes.Names << QFile::decodeName(event->name);
            }
        }
        return changes;
    }

    bool StillReached() const
    {
        struct stat now;
        return ::stat(Path.constData(), &now) == 0 && now.st_dev == Device && now.st_ino == Inode;
    }
};

TFolderWatch::TFolderWatch()
    : d(std::make_unique<TPrivate>())
{
}

bool TFolderWatch::Watch(const QString &folder)
{
    d->Unwatch();
    d->Drain(); // the notices of a watch given up
    d->Path = QFile::encodeName(folder);
    d->Trusted = !folder.isEmpty() && NoticesEveryChange(d->Path);
    return d->Arm();
}

TFolderChanges TFolderWatch::TakeChanges()
{
    TFolderChanges changes;
    if (d->Watched < 0) {
        // Perhaps the folder is back; either way nothing was watched until now.
        changes.Everything = true;
        d->Arm();
        return changes;
    }
    changes = d->Drain();
    if (changes.Everything || !d->StillReached()) {
        changes.Everything = true;
        changes.Names.clear();
        d->Arm();
    }
    return changes;
}

#elif defined(Q_OS_WIN)
struct TFolderWatch::TPrivate
{
    std::wstring Path;
    bool Trusted = false;
    HANDLE Notice = INVALID_HANDLE_VALUE;
    QByteArray Identity; // of the folder watched

    ~TPrivate() { Unwatch(); }

    void Unwatch()
    {
        if (Notice != INVALID_HANDLE_VALUE)
            FindCloseChangeNotification(Notice);
        Notice = INVALID_HANDLE_VALUE;
    }

    bool Arm()
    {
        Unwatch();
        if (!Trusted)
            return false;
        const QByteArray before = FolderIdentity(Path);
        if (before.isEmpty())
            return false;
        Notice = FindFirstChangeNotificationW(Path.c_str(), FALSE,
                                              FILE_NOTIFY_CHANGE_FILE_NAME | FILE_NOTIFY_CHANGE_DIR_NAME |
                                                  FILE_NOTIFY_CHANGE_ATTRIBUTES | FILE_NOTIFY_CHANGE_SIZE |
                                                  FILE_NOTIFY_CHANGE_LAST_WRITE);
        if (Notice == INVALID_HANDLE_VALUE)
            return false;
        if (FolderIdentity(Path) != before) {
            Unwatch();
            return false;
        }
        Identity = before;
        return true;
    }
};

TFolderWatch::TFolderWatch()
    : d(std::make_unique<TPrivate>())
{
}

bool TFolderWatch::Watch(const QString &folder)
{
    d->Path = Win32LongPath(folder).toStdWString();
    d->Trusted = !folder.isEmpty() && NoticesEveryChange(folder);
    return d->Arm();
}

TFolderChanges TFolderWatch::TakeChanges()
{
    // The handle says that something changed, not what: any change is "everything".
    TFolderChanges changes;
    const DWORD state = d->Notice == INVALID_HANDLE_VALUE ? WAIT_FAILED : WaitForSingleObject(d->Notice, 0);
    if (state == WAIT_TIMEOUT && FolderIdentity(d->Path) == d->Identity)
        return changes;
    changes.Everything = true;
    // Set again before anything is read, so that a change made meanwhile signals anew.
    if (state == WAIT_OBJECT_0 && FindNextChangeNotification(d->Notice) && FolderIdentity(d->Path) == d->Identity)
        return changes;
    d->Arm();
    return changes;
}

#else
// No watch here: every answer is "everything".
struct TFolderWatch::TPrivate
{
};

TFolderWatch::TFolderWatch()
    : d(std::make_unique<TPrivate>())
{
}

bool TFolderWatch::Watch(const QString &)
{
    return false;
}

TFolderChanges TFolderWatch::TakeChanges()
{
    TFolderChanges changes;
    changes.Everything = true;
    return changes;
}
#endif

TFolderWatch::~TFolderWatch() = default;

#include "core/platform/FileRemoval.h"

#include <QCoreApplication>
#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_WIN
#include <windows.h>
#include <shellapi.h>
#include <shobjidl.h>
#else
// GLib's headers use the "signals" name that Qt defines as a macro.
#undef signals
#include <gio/gio.h>
#include <gio/gunixmounts.h>
#define signals Q_SIGNALS

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#ifdef Q_OS_WIN
namespace {
// Follows the shell's delete of one item. The shell deletes for good, without asking,
// what the Recycle Bin cannot take (a drive without one, a file too big for it), and
// says so before it does by leaving out TSF_DELETE_RECYCLE_IF_POSSIBLE: that delete
// is stopped there, so the file stays.
class TRecycleOnlySink final : public IFileOperationProgressSink
{
public:
    bool Refused = false;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void **object) override
    {
        if (riid == IID_IUnknown || riid == IID_IFileOperationProgressSink) {
            *object = static_cast<IFileOperationProgressSink *>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    // It lives on its caller's stack, which outlasts the operation.
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }

    HRESULT STDMETHODCALLTYPE PreDeleteItem(DWORD flags, IShellItem *) override
    {
        if (flags & TSF_DELETE_RECYCLE_IF_POSSIBLE)
            return S_OK;
        Refused = true;
        return E_ABORT;
    }
    HRESULT STDMETHODCALLTYPE PostDeleteItem(DWORD, IShellItem *, HRESULT, IShellItem *) override { return S_OK; }

    HRESULT STDMETHODCALLTYPE StartOperations() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE FinishOperations(HRESULT) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE PreRenameItem(DWORD, IShellItem *, LPCWSTR) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE PostRenameItem(DWORD, IShellItem *, LPCWSTR, HRESULT, IShellItem *) override
    {
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE PreMoveItem(DWORD, IShellItem *, IShellItem *, LPCWSTR) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE PostMoveItem(DWORD, IShellItem *, IShellItem *, LPCWSTR, HRESULT, IShellItem *) override
    {
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE PreCopyItem(DWORD, IShellItem *, IShellItem *, LPCWSTR) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE PostCopyItem(DWORD, IShellItem *, IShellItem *, LPCWSTR, HRESULT, IShellItem *) override
    {
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE PreNewItem(DWORD, IShellItem *, LPCWSTR) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE PostNewItem(DWORD, IShellItem *, LPCWSTR, LPCWSTR, DWORD, HRESULT, IShellItem *) override
    {
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE UpdateProgress(UINT, UINT) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE ResetTimer() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE PauseTimer() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE ResumeTimer() override { return S_OK; }
};

QString ShellError(HRESULT result)
{
    return QCoreApplication::translate("Core", "The Recycle Bin did not take the file (error 0x%1).")
        .arg(quint32(result), 8, 16, QLatin1Char('0'));
}

// The shell's delete with the Recycle Bin, stopped for any item it would delete for good.
bool RecycleOnly(const QString &path, QString *error)
{
    if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink()) {
        if (error)
            *error = QCoreApplication::translate("Core", "File not found.");
        return false;
    }
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    IFileOperation *operation = nullptr;
    IShellItem *item = nullptr;
    TRecycleOnlySink sink;
    HRESULT result = CoCreateInstance(CLSID_FileOperation, nullptr, CLSCTX_ALL, IID_PPV_ARGS(&operation));
    if (SUCCEEDED(result))
        result = operation->SetOperationFlags(FOF_ALLOWUNDO | FOFX_RECYCLEONDELETE | FOF_NOCONFIRMATION | FOF_SILENT |
                                              FOF_NOERRORUI | FOFX_EARLYFAILURE);
    if (SUCCEEDED(result))
        result = SHCreateItemFromParsingName(reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(path).utf16()),
                                             nullptr, IID_PPV_ARGS(&item));
    if (SUCCEEDED(result))
        result = operation->DeleteItem(item, &sink);
    if (SUCCEEDED(result))
        result = operation->PerformOperations();
    if (item)
        item->Release();
    if (operation)
        operation->Release();
    if (SUCCEEDED(com))
        CoUninitialize();
    if (sink.Refused) {
        if (error)
            *error =
                QCoreApplication::translate("Core", "The Recycle Bin cannot take the file; it was left in its place.");
        return false;
    }
    if (FAILED(result)) {
        if (error)
            *error = ShellError(result);
        return false;
    }
    // A shell that reports success and leaves the file (as Wine's can) has not trashed it.
    if (QFileInfo::exists(path) || QFileInfo(path).isSymLink()) {
        if (error)
            *error =
                QCoreApplication::translate("Core", "The Recycle Bin did not take the file; it was left in its place.");
        return false;
    }
    return true;
}
} // namespace
#endif

bool MoveToRecycleBin(const QString &path, QString *error)
{
#ifdef Q_OS_WIN
    // Not QFile::moveToTrash: it asks the shell with FOF_NOCONFIRMATION, and then the
    // shell deletes for good, silently, what the Recycle Bin cannot take.
    return RecycleOnly(path, error);
#else
    // GIO rather than QFile::moveToTrash: Qt 6.4 writes the original path unescaped
    // (a name with "%" comes back as another name) and, without a trash folder,
    // moves the file into the current folder while reporting success.
    GFile *file = g_file_new_for_path(QFile::encodeName(path).constData());
    GError *failure = nullptr;
    const bool trashed = g_file_trash(file, nullptr, &failure);
    if (!trashed && error)
        *error = failure ? QString::fromUtf8(failure->message)
                         : QCoreApplication::translate("Core", "The file could not be moved to the trash.");
    if (failure)
        g_error_free(failure);
    g_object_unref(file);
    return trashed;
#endif
}

#ifdef Q_OS_WIN
bool CanTrashUnderAnotherName()
{
    return false;
}

bool MoveToTrashAs(const QString &path, const QString &recordedPath, QString *error)
{
    Q_UNUSED(path);
    Q_UNUSED(recordedPath);
    if (error)
        *error = QCoreApplication::translate("Core", "The Recycle Bin records a file only where it is.");
    return false;
}
#else
namespace {
// The trash folder for a file on the given device, as GIO chooses it: the home trash
// when the file shares its device, else the trash at the top of the file's mount.
// topDir is empty for the home trash, whose entries record absolute paths.
bool FindTrashDir(const QByteArray &file, dev_t device, QByteArray *trashDir, QByteArray *topDir, QString *error)
{
    const QByteArray home = QFile::encodeName(QDir::homePath());
    struct stat homeStat = {};
    if (::stat(home.constData(), &homeStat) == 0 && homeStat.st_dev == device) {
        *trashDir = QByteArray(g_get_user_data_dir()) + "/Trash";
        topDir->clear();
        if (!QDir().mkpath(QFile::decodeName(*trashDir))) {
            *error = QCoreApplication::translate("Core", "Cannot make the trash folder \"%1\"")
                         .arg(QFile::decodeName(*trashDir));
            return false;
        }
        return true;
    }
    GUnixMountEntry *mount = g_unix_mount_for(file.constData(), nullptr);
    if (!mount) {
        *error = QCoreApplication::translate("Core", "The file system holding the file has no trash");
        return false;
    }
    *topDir = QByteArray(g_unix_mount_get_mount_path(mount));
    g_unix_mount_free(mount);
    const QByteArray uid = QByteArray::number(qulonglong(::getuid()));
    // An administrator's shared ".Trash" with the sticky bit, else one of our own.
    struct stat shared = {};
    const QByteArray sharedDir = *topDir + "/.Trash";
    if (::lstat(sharedDir.constData(), &shared) == 0 && S_ISDIR(shared.st_mode) && (shared.st_mode & S_ISVTX)) {
        *trashDir = sharedDir + '/' + uid;
        if (::mkdir(trashDir->constData(), 0700) == 0 || errno == EEXIST) {
            struct stat own = {};
            if (::lstat(trashDir->constData(), &own) == 0 && S_ISDIR(own.st_mode) && own.st_uid == ::getuid())
                return true;
        }
    }
    *trashDir = *topDir + "/.Trash-" + uid;
    if (::mkdir(trashDir->constData(), 0700) != 0 && errno != EEXIST) {
        *error = QCoreApplication::translate("Core", "Cannot make the trash folder \"%1\": %2")
                     .arg(QFile::decodeName(*trashDir), qt_error_string(errno));
        return false;
    }
    struct stat own = {};
    if (::lstat(trashDir->constData(), &own) != 0 || !S_ISDIR(own.st_mode) || own.st_uid != ::getuid()) {
        *error = QCoreApplication::translate("Core", "The trash folder \"%1\" is not ours")
                     .arg(QFile::decodeName(*trashDir));
        return false;
    }
    return true;
}
} // namespace

bool CanTrashUnderAnotherName()
{
    return true;
}

bool MoveToTrashAs(const QString &path, const QString &recordedPath, QString *error)
{
    QString reason;
    const auto fail = [&](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    const QByteArray file = QFile::encodeName(path);
    struct stat fileStat = {};
    if (::lstat(file.constData(), &fileStat) != 0)
        return fail(qt_error_string(errno));
    QByteArray trashDir;
    QByteArray topDir;
    if (!FindTrashDir(file, fileStat.st_dev, &trashDir, &topDir, &reason))
        return fail(reason);
    const QByteArray filesDir = trashDir + "/files";
    const QByteArray infoDir = trashDir + "/info";
    for (const QByteArray &dir : {filesDir, infoDir})
        if (::mkdir(dir.constData(), 0700) != 0 && errno != EEXIST)
            return fail(QCoreApplication::translate("Core", "Cannot make the trash folder \"%1\": %2")
                            .arg(QFile::decodeName(dir), qt_error_string(errno)));

    // The entry's Path: absolute in the home trash, else below the top of the mount.
    QByteArray recorded = QFile::encodeName(QDir::cleanPath(QFileInfo(recordedPath).absoluteFilePath()));
    if (!topDir.isEmpty()) {
        const QByteArray prefix = topDir.endsWith('/') ? topDir : topDir + '/';
        if (!recorded.startsWith(prefix))
            return fail(QCoreApplication::translate("Core", "The file is not on the trash's file system"));
        recorded = recorded.mid(prefix.size());
    }
    const QByteArray info = "[Trash Info]\nPath=" + recorded.toPercentEncoding("/") + "\nDeletionDate=" +
                            QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")).toLatin1() +
                            '\n';

    // The info file claims the name: made exclusively, before the file moves in.
    const QByteArray baseName = QFile::encodeName(QFileInfo(recordedPath).fileName());
    for (int attempt = 1; attempt < 1000; ++attempt) {
        const QByteArray name = attempt == 1 ? baseName : baseName + '.' + QByteArray::number(attempt);
        const QByteArray infoPath = infoDir + '/' + name + ".trashinfo";
        const int fd = ::open(infoPath.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return fail(
                QCoreApplication::translate("Core", "Cannot write into the trash: %1").arg(qt_error_string(errno)));
        }
        const bool written = ::write(fd, info.constData(), size_t(info.size())) == ssize_t(info.size());
        const int writeError = errno;
        ::close(fd);
        if (!written) {
            ::unlink(infoPath.constData());
            return fail(QCoreApplication::translate("Core", "Cannot write into the trash: %1")
                            .arg(qt_error_string(writeError)));
        }
        const QByteArray trashed = filesDir + '/' + name;
        struct stat taken = {};
        if (::lstat(trashed.constData(), &taken) == 0) {
            ::unlink(infoPath.constData()); // a file without its info file has that name: try the next
            continue;
        }
        if (::rename(file.constData(), trashed.constData()) == 0)
            return true;
        const int moveError = errno;
        ::unlink(infoPath.constData());
        return fail(QCoreApplication::translate("Core", "Cannot move the file into the trash: %1")
                        .arg(qt_error_string(moveError)));
    }
    return fail(QCoreApplication::translate("Core", "The trash has no free name for the file"));
}
#endif

bool DeleteFilePermanently(const QString &path, QString *error)
{
    // QFile::remove unlinks: a symbolic link to a folder goes as a link, never followed.
    QFile file(path);
    if (file.remove())
        return true;
    // Windows keeps directory links and junctions as folders, which only folder removal takes.
    const QFileInfo info(path);
    if ((info.isSymLink() || info.isJunction()) && info.isDir() && QDir().rmdir(path))
        return true;
    if (error)
        *error = file.errorString();
    return false;
}

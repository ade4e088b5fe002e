/*
 * Moves the process's environment, and on Windows the user's shell folders, into a temporary
 * folder and puts them back afterwards. SetEnv, UnsetEnv and RedirectShellFolder note the old
 * state before they change anything, and the destructor replays those notes. These settings belong
 * to the whole process or user, so two such homes must not overlap unless they are undone in
 * reverse order.
 */
#include "tests/support/TempHome.h"

#include "core/platform/AppContext.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QtGlobal>

#ifdef Q_OS_WIN
#include <windows.h>

namespace {
// The current user's shell folders; SHGetKnownFolderPath reads them at each call.
const wchar_t *const ShellFoldersKey = L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders";
} // namespace
#endif

TTempHome::TTempHome()
{
    Q_ASSERT(fDir.isValid());
    QDir(fDir.path()).mkpath("bin");
    QDir(fDir.path()).mkpath(".config");
    SetEnv("HOME", Path());
    SetEnv("XDG_CONFIG_HOME", ConfigDir());
    SetEnv("XDG_DATA_HOME", Path() + "/.local/share");
    SetEnv("XDG_CACHE_HOME", Path() + "/.cache");
    // No user manager or session bus of the real user is reached: systemctl and GIO find
    // none in this runtime folder, which is private as its kind must be.
    QDir(fDir.path()).mkpath("run");
    QFile::setPermissions(Path() + "/run", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    SetEnv("XDG_RUNTIME_DIR", Path() + "/run");
    UnsetEnv("DBUS_SESSION_BUS_ADDRESS");
    // A developer's own Wine prefix must not reach the save-folder detection.
    UnsetEnv("WINEPREFIX");
    SetProgramDirForTesting(ProgramDir());
#ifdef Q_OS_WIN
    QDir(fDir.path()).mkpath(".local/share");
    RedirectShellFolder(L"Personal", DocumentsDir());
    RedirectShellFolder(L"AppData", ConfigDir());
    RedirectShellFolder(L"Local AppData", Path() + "/.local/share");
#endif
}

// The body runs before the members are destroyed, so the rights are back in place when fDir
// removes the folder.
TTempHome::~TTempHome()
{
    SetProgramDirForTesting(QString());
#ifdef Q_OS_WIN
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, ShellFoldersKey, 0, KEY_SET_VALUE, &key) == ERROR_SUCCESS) {
        for (const TShellFolder &folder : std::as_const(fShellFolders)) {
            if (folder.Existed)
                RegSetValueExW(key, folder.Name.c_str(), 0, folder.Type,
                               reinterpret_cast<const BYTE *>(folder.Data.constData()), DWORD(folder.Data.size()));
            else
                RegDeleteValueW(key, folder.Name.c_str());
        }
        RegCloseKey(key);
    }
#endif
    for (const auto &[name, value] : fSavedEnv)
        qputenv(name.constData(), value);
    // These names had no value before, so they are removed even if the test has set them since, as
    // it may with WINEPREFIX.
    for (const auto &name : fUnsetEnv)
        qunsetenv(name.constData());
    // A test may have taken write rights away; give them back so the folder can go.
    const auto rwx = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    // The top folder comes first, since the iterator could not list it without read rights. Hidden
    // is needed to reach .config and .local. Folders are enough on Unix, where deleting an entry
    // depends on the rights of the folder that holds it.
    QFile::setPermissions(fDir.path(), rwx);
    QDirIterator it(fDir.path(), QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        QFile::setPermissions(it.next(), rwx);
}

QString TTempHome::Path() const
{
    return fDir.path();
}

QString TTempHome::ProgramDir() const
{
    return Path() + "/bin";
}

QString TTempHome::DocumentsDir() const
{
    return Path() + "/Documents";
}

QString TTempHome::ConfigDir() const
{
    return Path() + "/.config";
}

QString TTempHome::TrashDir() const
{
    return Path() + "/.local/share/Trash";
}

QString TTempHome::DetectedSaveDir(int edition) const
{
    return DocumentsDir() + (edition == 2 ? "/Corvane 2/gamesaves" : "/The Corvane/saves");
}

bool TTempHome::WriteOptionsIni(const QByteArray &contents) const
{
    QFile ini(ProgramDir() + "/options.ini");
    return ini.open(QIODevice::WriteOnly | QIODevice::Truncate) && ini.write(contents) == contents.size();
}

// QFile::copy does not overwrite, so a picture already in the program folder stays.
void TTempHome::InstallNoPreview() const
{
    QFile::copy(QStringLiteral(CORVANE_SOURCE_DIR "/resources/nopreview.bmp"), ProgramDir() + "/nopreview.bmp");
}

// UnsetEnv is called for its note of the old value.
void TTempHome::SetEnv(const char *name, const QString &value)
{
    UnsetEnv(name);
    qputenv(name, value.toUtf8());
}

// Use each name once per home: a second call would note the test's own value as the old one, and
// the destructor would restore that.
void TTempHome::UnsetEnv(const char *name)
{
    if (qEnvironmentVariableIsSet(name))
        fSavedEnv.append({name, qgetenv(name)});
    else
        fUnsetEnv.append(name);
    qunsetenv(name);
}

#ifdef Q_OS_WIN
void TTempHome::RedirectShellFolder(const wchar_t *name, const QString &folder)
{
    HKEY key = nullptr;
    // Opens the key, or creates it if it is absent.
    if (RegCreateKeyExW(HKEY_CURRENT_USER, ShellFoldersKey, 0, nullptr, 0, KEY_QUERY_VALUE | KEY_SET_VALUE, nullptr,
                        &key, nullptr) != ERROR_SUCCESS)
        qFatal("TTempHome: cannot open the user's shell folders in the registry");
    TShellFolder old;
    old.Name = name;
    DWORD type = 0;
    DWORD size = 0;
    // The first query asks only for the size, the second fetches the bytes. Type and raw data are
    // kept as they are, so a value with unexpanded variables goes back unexpanded. If the value is
    // absent, Existed stays false and the destructor deletes ours.
    if (RegQueryValueExW(key, name, nullptr, &type, nullptr, &size) == ERROR_SUCCESS) {
        old.Data.resize(qsizetype(size));
        if (RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<BYTE *>(old.Data.data()), &size) ==
            ERROR_SUCCESS) {
            old.Existed = true;
            old.Type = type;
            old.Data.resize(qsizetype(size));
        }
    }
    fShellFolders.append(old);
    const std::wstring path = QDir::toNativeSeparators(folder).toStdWString();
    // The registry wants the size in bytes with the terminating zero: a path of 20 characters
    // takes (20 + 1) * 2 = 42.
    const bool set = RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE *>(path.c_str()),
                                    DWORD((path.size() + 1) * sizeof(wchar_t))) == ERROR_SUCCESS;
    RegCloseKey(key);
    if (!set)
        qFatal("TTempHome: cannot point the user's shell folders into the test's home");
}
#endif

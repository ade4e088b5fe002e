// A prefix's user.reg: whatever the bytes, the Documents folder it names is looked for
// inside the prefix's own drive C: and nowhere else.
#include "fuzz/FuzzCheck.h"
#include "core/platform/WinePrefix.h"
#include "core/platform/WineRegistry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {
const QString ShellFolders = QStringLiteral(R"(Software\Microsoft\Windows\CurrentVersion\Explorer\Shell Folders)");
const QString UserShellFolders =
    QStringLiteral(R"(Software\Microsoft\Windows\CurrentVersion\Explorer\User Shell Folders)");

// A small prefix: drive_c with one user's folders, and the link "c:" that Wine makes.
// Its parent holds a folder named like a Documents folder, which no path may reach.
const QString &Prefix()
{
    static QTemporaryDir root;
    static const QString prefix = [] {
        const QString p = root.filePath(QStringLiteral("pfx"));
        QDir().mkpath(p + "/drive_c/users/steamuser/Documents/Corvane 2/gamesaves");
        QDir().mkpath(p + "/drive_c/users/steamuser/My Documents");
        QDir().mkpath(p + "/dosdevices");
        QDir().mkpath(root.filePath(QStringLiteral("Documents")));
        QFile::link(QStringLiteral("../drive_c"), p + "/dosdevices/c:");
        return QFileInfo(p).canonicalFilePath();
    }();
    return prefix;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray registry(reinterpret_cast<const char *>(data), qsizetype(size));
    for (const QString &key : {ShellFolders, UserShellFolders}) {
        const QString personal = WineRegistryString(registry, key, QStringLiteral("Personal"));
        FUZZ_CHECK(personal.size() <= registry.size());
        const QString folder = UnixPathOfWinePath(Prefix(), personal);
        if (folder.isEmpty())
            continue;
        const QString real = QFileInfo(folder).canonicalFilePath();
        FUZZ_CHECK(real == Prefix() + "/drive_c" || real.startsWith(Prefix() + "/drive_c/"));
    }
    return 0;
}

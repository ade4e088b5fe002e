/*
 * Finds the folder that holds a game's savegames, trying the user's own Documents first and the
 * Wine prefixes only when that fails. The prefix search is a funnel: known launcher places give
 * candidate paths, those with a drive_c become prefixes, each prefix gives its Documents folders,
 * and the save folder with the newest savegame wins. TFolderSet drops repeats at several of these
 * stages and keeps the order in which folders were found, which later settles ties.
 * TSaveFolderDetection keeps the listed Documents folders, so asking for a second game costs no
 * new prefix search.
 */
#include "core/UnitSaveDetect.h"

#include "core/platform/FileIdentity.h"
#include "core/platform/HeroicGamesConfig.h"
#include "core/platform/OutsideInput.h"
#include "core/platform/SteamLibraryFolders.h"
#include "core/platform/WinePrefix.h"
#include "core/platform/WineRegistry.h"
#include "core/platform/UserFolders.h"
#include "core/UnitPaths.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QSet>

namespace {
// Bounds on what one search may look at, far above any real machine's numbers.
const int MaxEntriesPerFolder = 10000;
const int MaxLibraries = 256;
// One budget for both Heroic folders together: HeroicPrefixes carries its count over from the
// first into the second.
const int MaxSettingsFiles = 1000;

const QString ShellFoldersKey = QStringLiteral(R"(Software\Microsoft\Windows\CurrentVersion\Explorer\Shell Folders)");
const QString UserShellFoldersKey =
    QStringLiteral(R"(Software\Microsoft\Windows\CurrentVersion\Explorer\User Shell Folders)");
const QString UserProfileVariable = QStringLiteral("%USERPROFILE%");

QString EnvFolder(const char *name, const QString &fallback)
{
    // An unset, empty or relative value is not an absolute path and gives the fallback; an
    // accepted one loses its "." and ".." parts.
    const QString value = qEnvironmentVariable(name);
    return QDir::isAbsolutePath(value) ? QDir::cleanPath(value) : fallback;
}

// The sub-folders of folder, in name order, at most MaxEntriesPerFolder of them.
QStringList SubFolders(const QString &folder)
{
    QStringList folders;
    QDirIterator it(folder, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    // The limit applies before the sort, so in a larger folder the file system's own order decides
    // which names are kept. A missing folder gives an empty list.
    while (it.hasNext() && folders.size() < MaxEntriesPerFolder)
        folders.append(it.next());
    folders.sort();
    return folders;
}

// Collects folders, each once: the same folder reached through a link counts once,
// under the path by which it was first reached.
class TFolderSet
{
public:
    bool Add(const QString &folder)
    {
        // Comparing identities instead of paths makes two links to one folder equal. A folder
        // without an identity is refused just like a repeat, so false means that nothing was
        // added, not that the folder is already there.
        const QString identity = FileIdentity(folder);
        if (identity.isEmpty() || fSeen.contains(identity))
            return false;
        fSeen.insert(identity);
        fFolders.append(folder);
        return true;
    }
    const QStringList &Folders() const { return fFolders; }

private:
    QSet<QString> fSeen;
    QStringList fFolders;
};

QStringList SteamInstallations(const TDetectPlaces &p)
{
    const QString flatpak = p.Home + "/.var/app/com.valvesoftware.Steam";
    return {p.Home + "/.local/share/Steam",
            p.DataHome + "/Steam",
            p.Home + "/.steam/steam",
            p.Home + "/.steam/root",
            p.Home + "/.steam/debian-installation",
            flatpak + "/.local/share/Steam",
            flatpak + "/data/Steam",
            flatpak + "/.steam/steam",
            p.Home + "/snap/steam/common/.local/share/Steam"};
}

QStringList SteamLibraries(const TDetectPlaces &places)
{
    // The usual places are often links to one installation: its list is read once.
    TFolderSet installations;
    // A second set is needed because one installation's list may name another installation. That
    // one is then already in libraries, but the set of installations still lets its own list be
    // read when its turn comes.
    TFolderSet libraries;
    for (const QString &installation : SteamInstallations(places)) {
        if (!QFileInfo(installation).isDir() || !installations.Add(installation))
            continue;
        libraries.Add(installation);
        for (const QString &library : ReadSteamLibraryFolders(installation + "/steamapps/libraryfolders.vdf")) {
            if (libraries.Folders().size() >= MaxLibraries)
                break;
            libraries.Add(library);
        }
    }
    return libraries.Folders();
}

QStringList HeroicPrefixes(const TDetectPlaces &p)
{
    QStringList prefixes;
    int files = 0;
    for (const QString &config : {p.ConfigHome + "/heroic/GamesConfig",
                                  p.Home + "/.var/app/com.heroicgameslauncher.hgl/config/heroic/GamesConfig"}) {
        QDirIterator it(config, {QStringLiteral("*.json")}, QDir::Files);
        while (it.hasNext() && files++ < MaxSettingsFiles) {
            // Heroic's Proton games keep their prefix in "pfx" below the one it names.
            for (const QString &prefix : ReadHeroicWinePrefixes(it.next()))
                prefixes << prefix << prefix + "/pfx";
        }
    }
    return prefixes;
}

// Unused on Windows, where the games run without a prefix and none is looked for.
[[maybe_unused]] QStringList CandidatePrefixes(const TDetectPlaces &p)
{
    // These paths are guesses in search order and need not exist; FindWinePrefixes drops those
    // without a drive_c. The order matters further on, as the earlier of two equally good folders
    // wins in FindInPrefixes.
    QStringList candidates;
    for (const QString &library : SteamLibraries(p)) {
        for (const QString &game : SubFolders(library + "/steamapps/compatdata"))
            candidates.append(game + "/pfx");
    }
    if (IsPlainAbsolutePath(p.WinePrefix))
        candidates.append(p.WinePrefix);
    candidates.append(p.Home + "/.wine");
    candidates += SubFolders(p.Home + "/Games");
    candidates += HeroicPrefixes(p);
    for (const QString &bottles : {p.Home + "/.local/share/bottles/bottles", p.DataHome + "/bottles/bottles",
                                   p.Home + "/.var/app/com.usebottles.bottles/data/bottles/bottles"})
        candidates += SubFolders(bottles);
    return candidates;
}

// The users' own folders in drive_c/users; "Public" holds the shared folders, not a user's.
QStringList UserFolders(const QString &prefix)
{
    QStringList folders = SubFolders(prefix + "/drive_c/users");
    folders.removeIf(
        [](const QString &folder) { return QFileInfo(folder).fileName().compare("Public", Qt::CaseInsensitive) == 0; });
    return folders;
}

// Personal as user.reg names it, which also covers "My Documents" and translated
// names. "Shell Folders" holds it expanded; "User Shell Folders" may hold it as
// %USERPROFILE%\..., which is the user's folder under drive_c/users.
QStringList RegistryDocuments(const QString &prefix)
{
    const QByteArray registry = ReadWineRegistryFile(prefix + "/user.reg");
    if (registry.isEmpty())
        return {};
    const QString personal = WineRegistryString(registry, ShellFoldersKey, "Personal");
    if (const QString folder = UnixPathOfWinePath(prefix, personal); !folder.isEmpty())
        return {folder};
    const QString user = WineRegistryString(registry, UserShellFoldersKey, "Personal");
    // A value that does not start with the variable is taken as a complete Wine path. When it
    // leads nowhere, the empty list sends PrefixDocumentsFolders on to the usual folder names.
    if (!user.startsWith(UserProfileVariable, Qt::CaseInsensitive)) {
        const QString folder = UnixPathOfWinePath(prefix, user);
        return folder.isEmpty() ? QStringList() : QStringList{folder};
    }
    QStringList folders;
    // "%USERPROFILE%\Documents" leaves "\Documents", which is looked up below each user's folder
    // because the value does not say which user it means.
    const QString rest = user.mid(UserProfileVariable.size());
    for (const QString &home : UserFolders(prefix)) {
        const QString folder = ResolvePathNoCase(home, rest);
        if (!folder.isEmpty() && QFileInfo(folder).isDir())
            folders.append(folder);
    }
    return folders;
}

// The time of the newest savegame in the folder, or -1 when it holds none.
qint64 NewestSaveTime(const QString &folder, const QString &mask)
{
    qint64 newest = -1;
    QDirIterator it(folder, {mask}, QDir::Files | QDir::Hidden | QDir::System);
    while (it.hasNext()) {
        it.next();
        newest = std::max(newest, it.fileInfo().lastModified().toMSecsSinceEpoch());
    }
    return newest;
}
} // namespace

const TSaveGameKind &Edition2SaveKind()
{
    // Built at the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const TSaveGameKind kind{QStringLiteral("Corvane 2/gamesaves"), QStringLiteral("*.sav")};
    return kind;
}

const TSaveGameKind &Edition1SaveKind()
{
    static const TSaveGameKind kind{QStringLiteral("The Corvane/saves"), QStringLiteral("*.TheCorvaneSave")};
    return kind;
}

TDetectPlaces CurrentDetectPlaces()
{
    TDetectPlaces places;
    places.Documents = GetDocumentsDir();
    // Home has to be filled in before the next lines, whose fallbacks are built from it.
    places.Home = QDir::homePath();
    places.DataHome = EnvFolder("XDG_DATA_HOME", places.Home + "/.local/share");
    places.ConfigHome = EnvFolder("XDG_CONFIG_HOME", places.Home + "/.config");
    places.WinePrefix = EnvFolder("WINEPREFIX", QString());
    return places;
}

QStringList FindWinePrefixes(const TDetectPlaces &places)
{
#ifdef Q_OS_WIN
    Q_UNUSED(places);
    return {};
#else
    TFolderSet prefixes;
    for (const QString &candidate : CandidatePrefixes(places)) {
        // When a Heroic game names /g/x, both /g/x and /g/x/pfx arrive here, and the one without a
        // drive_c drops out.
        if (QFileInfo(candidate + "/drive_c").isDir())
            prefixes.Add(candidate);
    }
    return prefixes.Folders();
#endif
}

QStringList PrefixDocumentsFolders(const QString &prefix)
{
    if (QStringList folders = RegistryDocuments(prefix); !folders.isEmpty())
        return folders;
    QStringList folders;
    for (const QString &home : UserFolders(prefix)) {
        // Both names are taken when both exist; where one is a link to the other, PrefixDocuments
        // keeps only the first.
        for (const QString &name : {QStringLiteral("Documents"), QStringLiteral("My Documents")}) {
            const QString folder = FindChildNoCase(home, name);
            if (!folder.isEmpty() && QFileInfo(folder).isDir())
                folders.append(folder);
        }
    }
    return folders;
}

TSaveFolderDetection::TSaveFolderDetection(TDetectPlaces places)
    : fPlaces(std::move(places))
{
}

QString TSaveFolderDetection::SaveFolder(const TSaveGameKind &kind)
{
    const QString documentsFolder = IncludeTrailingPathDelimiter(fPlaces.Documents) + kind.Folder + "/";
    // An existing folder ends the search even when it holds no savegames, so newer ones in a
    // prefix do not count then.
    if (QFileInfo(documentsFolder).isDir())
        return documentsFolder;
    const QString found = FindInPrefixes(kind);
    return found.isEmpty() ? documentsFolder : found + "/";
}

QString TSaveFolderDetection::FindInPrefixes(const TSaveGameKind &kind)
{
    // "Corvane 2/gamesaves" splits into "Corvane 2" and "gamesaves". The first part is matched
    // against the stored listing, so the path is resolved on the disk only for Documents folders
    // that have it.
    const QString top = kind.Folder.section(u'/', 0, 0);
    const QString rest = kind.Folder.section(u'/', 1);
    TFolderSet candidates;
    for (const TDocuments &documents : PrefixDocuments()) {
        const QString match = MatchNoCase(documents.Entries, top);
        if (match.isEmpty())
            continue;
        const QString folder = ResolvePathNoCase(documents.Path + u'/' + match, rest);
        if (!folder.isEmpty() && QFileInfo(folder).isDir())
            candidates.Add(folder);
    }
    QString best;
    // Starting below the -1 of NewestSaveTime lets a folder without savegames win when there is
    // nothing better. With times -1, 500 and 500 the second folder is chosen: the strict
    // comparison keeps the earlier of equals.
    qint64 bestTime = -2;
    for (const QString &folder : candidates.Folders()) {
        const qint64 time = NewestSaveTime(folder, kind.Mask);
        if (time > bestTime) {
            best = folder;
            bestTime = time;
        }
    }
    return best;
}

const QList<TSaveFolderDetection::TDocuments> &TSaveFolderDetection::PrefixDocuments()
{
    if (!fPrefixDocuments) {
        TFolderSet documents;
        for (const QString &prefix : FindWinePrefixes(fPlaces)) {
            for (const QString &folder : PrefixDocumentsFolders(prefix))
                documents.Add(folder);
        }
        // Set even when no folder was found: the empty list then counts as the result, and the
        // next call does not search again. The returned reference points into this object.
        fPrefixDocuments.emplace();
        for (const QString &folder : documents.Folders())
            fPrefixDocuments->append({folder, FolderEntryNames(folder)});
    }
    return *fPrefixDocuments;
}

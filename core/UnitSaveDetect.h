#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// Where each game keeps its savegames on this machine. The games are Windows
// programs: under Linux they run in a Wine prefix (Steam's Proton, Wine, Lutris,
// Heroic, Bottles), so the save folder may sit in the prefix's Documents folder
// rather than in the user's own.

// A game's save folder below Documents and the files that are its savegames.
struct TSaveGameKind
{
    QString Folder; // "Corvane 2/gamesaves", matched without regard to case inside a prefix
    QString Mask;   // "*.sav"
};
const TSaveGameKind &Edition2SaveKind();
const TSaveGameKind &Edition1SaveKind();

// The folders detection starts from; tests make their own.
struct TDetectPlaces
{
    QString Documents;  // the user's Documents folder, without a trailing separator
    QString Home;       // the home folder
    QString DataHome;   // XDG_DATA_HOME, else ~/.local/share
    QString ConfigHome; // XDG_CONFIG_HOME, else ~/.config
    QString WinePrefix; // WINEPREFIX, empty when unset
};
// The running program's: its environment is read here and nowhere else.
TDetectPlaces CurrentDetectPlaces();

// The Wine prefixes found by their known places, each once, in search order:
// every Steam installation and the libraries its libraryfolders.vdf lists
// (steamapps/compatdata/*/pfx), WINEPREFIX, ~/.wine, ~/Games/*, the prefixes of
// Heroic's GamesConfig/*.json and Bottles' bottles/*. Empty on Windows, where the
// games run without one.
QStringList FindWinePrefixes(const TDetectPlaces &places);

// The Documents folders of one prefix: the one that user.reg names "Personal",
// else every drive_c/users/*/Documents or "My Documents".
QStringList PrefixDocumentsFolders(const QString &prefix);

// Detection of the save folder, for one or both games; the prefixes are searched
// once, at the first call that needs them.
class TSaveFolderDetection
{
public:
    explicit TSaveFolderDetection(TDetectPlaces places = CurrentDetectPlaces());

    // The user's Documents/<Folder>/ when it exists; else the folder in a prefix
    // that holds the most recently written savegame; else Documents/<Folder>/ all
    // the same, so the player hears that it is missing. Ends with a separator.
    QString SaveFolder(const TSaveGameKind &kind);

private:
    // The prefixes' part alone: the winning folder without a trailing separator,
    // empty when no prefix holds one.
    QString FindInPrefixes(const TSaveGameKind &kind);

    // A prefix's Documents folder and what it holds, listed once for both games.
    struct TDocuments
    {
        QString Path;
        QStringList Entries;
    };
    const QList<TDocuments> &PrefixDocuments();

    TDetectPlaces fPlaces;
    std::optional<QList<TDocuments>> fPrefixDocuments; // each folder once
};

#pragma once

#include <QList>
#include <QPair>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

// Which screenshot belongs to a savegame of the second game. A screenshot is a
// ".bmp" in the save folder whose name is the savegame's name less its extension,
// then any text, then ".bmp", the two parts not overlapping (so "X.b.sav" has no
// claim on "X.bmp"); it belongs to the savegame with the longest such name: so
// AutoSave_0012.sav never takes AutoSave_00123_640x360.bmp while AutoSave_00123.sav
// is there. An exact "<name>.bmp" is preferred; the file name is returned, or
// empty text when there is none.
QString FindScreenshotIn(const QString &folder, const QString &saveName, const QString &saveMask);
// The picture shown for a savegame without a screenshot.
QString NoPreviewFile();

// One savegame's files in the order they are handled: its screenshot first, then itself.
struct TSaveGameFiles
{
    QString SaveName;
    QStringList Files; // full paths
};

// The files of each named savegame of the folder, with their screenshots when
// withScreenshots. Pairs are taken from the folder as it is now, read once.
QList<TSaveGameFiles> SaveGameFilesOf(const QString &folder, const QStringList &saveNames, bool withScreenshots,
                                      const QString &saveMask);

// The same for many savegames of one folder, which is read once.
class TScreenshotFinder
{
public:
    // With namesBeginning, only the names that begin so (in any case) are taken: enough
    // for the savegames whose name without extension that is.
    TScreenshotFinder(const QString &folder, const QString &saveMask, const QString &namesBeginning = QString());
    // The same over a listing of file names, such as the entries of an archive.
    TScreenshotFinder(const QStringList &fileNames, const QString &saveMask);
    QString Find(const QString &saveName) const;

private:
    // A name after its case-folded form, by which the lists are sorted: the names
    // that begin with a savegame's base name then stand together, found in one search.
    using TName = QPair<QString, QString>;

    void Add(const QString &fileName, const QRegularExpression &saveMask);
    void Sort();
    static QStringList Beginning(const QList<TName> &names, const QString &base);

    QList<TName> fPictures;
    QList<TName> fSaves;
};

// A pattern that matches the file names the mask ("*.sav") matches, case aside, as the folder search does.
QRegularExpression SaveMaskPattern(const QString &saveMask);

// The choice itself: pictures are the candidate ".bmp" names, saveNames every
// savegame of the folder.
QString PickScreenshot(const QString &saveName, const QStringList &pictures, const QStringList &saveNames);

#pragma once

#include <QColor>
#include <QDateTime>
#include <QSize>
#include <QString>
#include <QStringList>

// What the bytes of the savegames that a builder writes look like.
enum class TSaveContent {
    // Text records mixed with random bytes, so ZIP keeps about half.
    Records,
    // The game's state as text (nested records of names, places and numbers), with
    // incompressible blocks (pictures, sounds) mixed in.
    TextState,
    // The game's state as binary records of small integers, floats and names.
    BinaryState,
};

// Builds a save folder for a test or a benchmark: savegame files of a given
// size and date, screenshots, folders named like savegames and read-only files.
// Everything it writes is deterministic, so a failing test can be re-run as is.
class TSaveFolderBuilder
{
public:
    explicit TSaveFolderBuilder(const QString &folder); // creates the folder and its parents

    QString Folder() const;
    QString Path(const QString &name) const; // the folder joined with a name

    // A file of exactly size bytes whose content, like a real savegame, is partly
    // compressible (by default text records mixed with random bytes, so ZIP keeps
    // about half; see SetContent). The content depends only on the name, the size
    // and the kind of content. Sets the last-write time
    // when modified is valid. Returns the full path.
    QString AddFile(const QString &name, qint64 size, const QDateTime &modified = QDateTime());

    // A real BMP of the given size filled with one colour, so that a test can tell
    // by a pixel which picture is shown. Returns the full path.
    QString AddScreenshot(const QString &name, QColor colour = Qt::darkCyan, QSize size = QSize(640, 360));

    QString AddFolder(const QString &name); // returns the full path
    // Whether the entry now reads as read-only: Wine keeps no such flag on a folder.
    bool MakeReadOnly(const QString &name);

    // A realistic set of count savegames, each of sizeBytes bytes, as the game of
    // that edition writes them, numbered oldest first, their last-write times
    // spread over five months of 2024 and at least a minute apart:
    //   edition 2: Save_0001.sav, AutoSave_0002.sav, QuickSave_0004.sav ... each with
    //              its screenshot in a colour of its own, most named
    //              "<name less .sav>.bmp", every fifth "<name less .sav>_640x360.bmp";
    //   edition 1: "0001 - Before the bridge.TheCorvaneSave" ..., and from five
    //              savegames on the two newest are "autosave" and "quicksave".
    // Returns the savegame file names in creation order. No odd cases: add those
    // with the calls above.
    QStringList FillEdition(int edition, int count, qint64 sizeBytes);

    // Size of the screenshots that FillEdition writes (640 x 360 by default). A
    // 640 x 360 BMP takes 675 KB, so sets of thousands want a small one.
    void SetScreenshotSize(QSize size);

    // The kind of content of the savegames written from now on (Records by default).
    void SetContent(TSaveContent content);

private:
    QString fFolder;
    QSize fScreenshotSize = QSize(640, 360);
    TSaveContent fContent = TSaveContent::Records;
};

#pragma once

#include "core/UnitOptions.h"
#include "core/UnitSaveDetect.h"
#include "core/UnitSortKeys.h"

#include <QSize>
#include <QString>
#include <QStringList>

// Everything in which the two programs differ. Each program's main hands its
// profile to the main window; no other code asks which edition it is.
struct TEditionProfile
{
    int Edition = 2;
    QString ApplicationTitle; // empty: keep the platform's default from the executable's name
    QString GameName;         // "Corvane 2"
    QString FileMask;         // savegame files in the save folder
    QStringList Columns;      // list columns, left to right, in English (ColumnTitles() as shown)
    int NameColumn = -1;      // column with the player-given name, -1 for none
    int SizeColumn = 1;
    int DateColumn = 2;
    bool HasScreenshots = true;                 // preview, and screenshots deleted and archived with the savegame
    QSize ClientSize;                           // window client area at start, also its minimum
    QString TypicalSaveName;                    // the file name of a typical savegame, for the window's width
    QString ArchivePrefix;                      // backup archive names begin with this
    QString DesktopId;                          // the desktop entry's name less ".desktop"
    const TSaveGameKind *SaveKind = nullptr;    // where detection looks for the save folder
    QString TOptions::*SaveGameDir = nullptr;   // this edition's save folder setting
    bool TOptions::*isSaveGameDetect = nullptr; // and its detect flag

    // The texts, in the player's language: they are looked up when asked for, after the
    // translators are installed.
    QString Caption() const;              // main window caption
    QString FolderLabel() const;          // caption left of the folder box
    QString MissingFolderMessage() const; // shown at start when the save folder is missing
    QString PickerTitle() const;          // title of the save-folder picker
    QStringList ColumnTitles() const;     // the list's column headers

    // How a click on the column's header sorts its rows.
    TSortKind SortKindOf(int column) const
    {
        return column == DateColumn ? skDate : (column == SizeColumn ? skSize : skText);
    }
};

const TEditionProfile &Edition1Profile();
const TEditionProfile &Edition2Profile();

// The application title in the player's language, for titles that name the program;
// a title of neither edition (edition 1 keeps the executable's name) stays as it is.
QString ShownApplicationTitle(const QString &title);

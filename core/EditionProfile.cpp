/*
 * Builds the two editions' profiles and gives their texts in the player's language. Shared fields
 * are derived from the edition's number, and each edition then sets its own or leaves the header's
 * defaults. Column names and the title are stored in English and translated when asked for, since
 * a profile may be built before the translators are installed.
 */
#include "core/EditionProfile.h"

#include <QCoreApplication>

namespace {
// Must equal the context written out in the QT_TRANSLATE_NOOP marks; lookups under another context
// would find no translation and show English.
const char *const Context = "EditionProfile";
// The column names as the profiles list them; shown through their translations.
const char *const ColumnNames[] = {
    QT_TRANSLATE_NOOP("EditionProfile", "File"), QT_TRANSLATE_NOOP("EditionProfile", "Name"),
    QT_TRANSLATE_NOOP("EditionProfile", "Size"), QT_TRANSLATE_NOOP("EditionProfile", "Date")};
const char *const Edition2Title = QT_TRANSLATE_NOOP("EditionProfile", "Corvane 2 savegame cleaner");

// Edition 2 gives "Corvane 2", "Corvane2Save_" and "org.corvane.Corvane2_Save_Cleanup".
TEditionProfile MakeProfile(int edition)
{
    const QString game = QStringLiteral("Corvane %1").arg(edition);
    TEditionProfile p;
    p.Edition = edition;
    p.GameName = game;
    p.ArchivePrefix = QStringLiteral("Corvane%1Save_").arg(edition);
    p.DesktopId = QStringLiteral("org.corvane.Corvane%1_Save_Cleanup").arg(edition);
    return p;
}
} // namespace

const TEditionProfile &Edition1Profile()
{
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const TEditionProfile profile = [] {
        TEditionProfile p = MakeProfile(1);
        p.FileMask = "*.TheCorvaneSave";
        // The column numbers below are positions in this list, so a column added or moved here
        // changes them too.
        p.Columns = {ColumnNames[0], ColumnNames[1], ColumnNames[2], ColumnNames[3]};
        p.NameColumn = 1;
        p.SizeColumn = 2;
        p.DateColumn = 3;
        p.HasScreenshots = false;
        p.ClientSize = QSize(784, 477);
        p.TypicalSaveName = "0123 - Before the bridge.TheCorvaneSave";
        p.SaveKind = &Edition1SaveKind();
        // Points to the member, not to a value: whoever applies it to a TOptions object reads or
        // writes that object's current setting.
        p.SaveGameDir = &TOptions::Save1GameDir;
        p.isSaveGameDetect = &TOptions::isSave1GameDetect;
        return p;
    }();
    return profile;
}

const TEditionProfile &Edition2Profile()
{
    static const TEditionProfile profile = [] {
        TEditionProfile p = MakeProfile(2);
        p.ApplicationTitle = Edition2Title;
        p.FileMask = "*.sav";
        // With no name column, the header's defaults already fit: NameColumn -1, SizeColumn 1 and
        // DateColumn 2.
        p.Columns = {ColumnNames[0], ColumnNames[2], ColumnNames[3]};
        p.HasScreenshots = true;
        p.ClientSize = QSize(964, 477);
        p.TypicalSaveName = "QuickSave_00123.sav";
        p.SaveKind = &Edition2SaveKind();
        p.SaveGameDir = &TOptions::Save2GameDir;
        p.isSaveGameDetect = &TOptions::isSave2GameDetect;
        return p;
    }();
    return profile;
}

QString TEditionProfile::Caption() const
{
    //: The main window's caption: %1 is the game ("Corvane 2"), %2 the program's version ("0.8").
    return QCoreApplication::translate("EditionProfile", "%1 savegame manager v%2")
        .arg(GameName, QStringLiteral(CORVANE_VERSION));
}

QString TEditionProfile::FolderLabel() const
{
    //: Left of the save folder's box; %1 is the game ("Corvane 2").
    return QCoreApplication::translate("EditionProfile", "%1 savegame directory").arg(GameName);
}

QString TEditionProfile::MissingFolderMessage() const
{
    //: %1 is the game ("Corvane 2").
    return QCoreApplication::translate("EditionProfile",
                                       "Unable to detect your %1 save directory, please manually select it")
        .arg(GameName);
}

QString TEditionProfile::PickerTitle() const
{
    //: The folder picker's title; %1 is the game ("Corvane 2").
    return QCoreApplication::translate("EditionProfile", "Please select the %1 savegame directory").arg(GameName);
}

// The English name is itself the lookup key, so a column without a translation shows in English.
QStringList TEditionProfile::ColumnTitles() const
{
    QStringList titles;
    for (const QString &column : Columns)
        titles << QCoreApplication::translate(Context, column.toUtf8().constData());
    return titles;
}

// Compares with the English text, so it expects the title as the profile stores it. Edition 1's
// empty title comes back empty.
QString ShownApplicationTitle(const QString &title)
{
    return title == QLatin1String(Edition2Title) ? QCoreApplication::translate(Context, Edition2Title) : title;
}

#include "core/EditionProfile.h"

namespace {
TEditionProfile MakeProfile(int edition)
{
    const QString game = QStringLiteral("Corvane %1").arg(edition);
    TEditionProfile p;
    p.Edition = edition;
    p.Caption = game + QStringLiteral(" savegame manager v" CORVANE_VERSION);
    p.GameName = game;
    p.FolderLabel = game + " savegame directory";
    p.MissingFolderMessage = "Unable to detect your " + game + " save directory, please manually select it";
    p.PickerTitle = "Please select the " + game + " savegame directory";
    p.ArchivePrefix = QStringLiteral("Corvane%1Save_").arg(edition);
    p.DesktopId = QStringLiteral("org.corvane.Corvane%1_Save_Cleanup").arg(edition);
    return p;
}
} // namespace

const TEditionProfile &Edition1Profile()
{
    static const TEditionProfile profile = [] {
        TEditionProfile p = MakeProfile(1);
        p.FileMask = "*.TheCorvaneSave";
        p.Columns = {"File", "Name", "Size", "Date"};
        p.NameColumn = 1;
        p.SizeColumn = 2;
        p.DateColumn = 3;
        p.HasScreenshots = false;
        p.ClientSize = QSize(784, 477);
        p.TypicalSaveName = "0123 - Before the bridge.TheCorvaneSave";
        p.SaveKind = &Edition1SaveKind();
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
        p.ApplicationTitle = "Corvane 2 savegame cleaner";
        p.FileMask = "*.sav";
        p.Columns = {"File", "Size", "Date"};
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

#include "core/UnitOptions.h"

#include "core/platform/AppContext.h"
#include "core/platform/IniFile.h"
#include "core/platform/UserFolders.h"
#include "core/UnitPaths.h"
#include "core/UnitSaveDetect.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryFile>

#include <algorithm>

TOptions AppOptions;

namespace {
const QString Section = QStringLiteral("Options");
const QString UserFolderName = QStringLiteral("Corvane2_Save_Cleanup/");

QString DocumentsPrefix()
{
    return IncludeTrailingPathDelimiter(GetDocumentsDir());
}

// Folders are kept in Qt's spelling while the program runs and written in the system's,
// as Windows players and other programs reading the file expect; a file written with
// forward slashes on Windows reads all the same.
QString ReadFolder(const TIniFile &ini, const QString &key, const QString &fallback)
{
    return QDir::fromNativeSeparators(ini.ReadString(Section, key, fallback));
}

void WriteFolder(TIniFile &ini, const QString &key, const QString &folder)
{
    ini.WriteString(Section, key, QDir::toNativeSeparators(folder));
}

// A detected folder replaces the stored one; a folder set by hand stays, and only a
// missing key costs a detection.
void LoadSaveFolder(const TIniFile &ini, TSaveFolderDetection &detection, const TSaveGameKind &kind,
                    const QString &detectKey, const QString &folderKey, bool &isDetect, QString &folder)
{
    isDetect = ini.ReadBool(Section, detectKey, true);
    if (isDetect || !ini.ValueExists(Section, folderKey))
        folder = detection.SaveFolder(kind);
    else
        folder = ReadFolder(ini, folderKey, QString());
}

// A temporary file of its own name, so a "test.tmp" that is already there stays untouched.
bool IsFolderWritable(const QString &folder)
{
    QTemporaryFile probe(JoinPath(folder, "options-probe-XXXXXX.tmp"));
    return probe.open();
}

// A count edited by hand beyond the largest keeps the largest, never fewer archives than
// asked; one below the smallest, or no number at all, is no count: the default.
int ReadArchivesCount(const TIniFile &ini)
{
    const int count = ini.ReadInteger(Section, "KeepArchivesCount", KeepArchivesDefault);
    if (count < KeepArchivesMin)
        return KeepArchivesDefault;
    return std::min(count, KeepArchivesMax);
}

bool CreateUserFolder(const QString &folder)
{
#ifndef Q_OS_WIN
    // A fresh account may lack the configuration folder itself; it is made private, as is usual there.
    const QString parent = QFileInfo(QDir::cleanPath(folder)).path();
    if (!QFileInfo(parent).isDir() && !QDir().mkdir(parent, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        return false;
#endif
    return QDir().mkdir(folder);
}
} // namespace

QString GetUserShellFolder(QStringList *problems)
{
    const QString folder = GetUserConfigDir();
    if (!folder.isEmpty())
        return folder;
    if (problems)
        problems->append(QCoreApplication::translate("Core", "Unable to get the user home directory !"));
    return QString();
}

QString GetOptionsFileName(QStringList *problems, TOptionsAccess access)
{
    const QString programDir = IncludeTrailingPathDelimiter(ProgramDir());
    if (IsFolderWritable(programDir))
        return programDir + "options.ini";

    const QString folder = IncludeTrailingPathDelimiter(GetUserShellFolder(problems)) + UserFolderName;
    if (access == TOptionsAccess::ReadWrite && !QFileInfo(folder).isDir() && !CreateUserFolder(folder) && problems)
        problems->append(QCoreApplication::translate("Core", "Unable to create directory to store options %1")
                             .arg(QDir::toNativeSeparators(folder)));
    return folder + "options.ini";
}

QStringList LoadOptions(TOptionsAccess access)
{
    QStringList problems;
    const QString fileName = GetOptionsFileName(&problems, access);
    if (access == TOptionsAccess::ReadWrite)
        TIniFile::CleanUnfinishedUpdates(fileName);
    const TIniFile ini(fileName);
    TOptions &o = AppOptions;
    TSaveFolderDetection detection;
    LoadSaveFolder(ini, detection, Edition2SaveKind(), "isSaveGameDetect", "SaveGameDir", o.isSave2GameDetect,
                   o.Save2GameDir);
    LoadSaveFolder(ini, detection, Edition1SaveKind(), "isSave1GameDetect", "Save1GameDir", o.isSave1GameDetect,
                   o.Save1GameDir);
    o.isBackupAsk = ini.ReadBool(Section, "isBackupAsk", true);
    o.BackupDir = ReadFolder(ini, "BackupDir", DocumentsPrefix());
    o.isNoConfirm = ini.ReadBool(Section, "isNoConfirm", false);
    o.isBackupNonDelete = ini.ReadBool(Section, "isBackupNonDelete", false);
    o.isUsingTrash = ini.ReadBool(Section, "isUsingTrash", true);
    o.isCheckOnSelect = ini.ReadBool(Section, "isCheckOnSelect", true);
    o.isKeepNewestArchives = ini.ReadBool(Section, "isKeepNewestArchives", false);
    o.KeepArchivesCount = ReadArchivesCount(ini);
    return problems;
}

bool SaveOptions(QString *error, QStringList *problems)
{
    TIniFile ini(GetOptionsFileName(problems));
    const TOptions &o = AppOptions;
    ini.WriteBool(Section, "isSaveGameDetect", o.isSave2GameDetect);
    WriteFolder(ini, "SaveGameDir", o.Save2GameDir);
    ini.WriteBool(Section, "isSave1GameDetect", o.isSave1GameDetect);
    WriteFolder(ini, "Save1GameDir", o.Save1GameDir);
    ini.WriteBool(Section, "isBackupAsk", o.isBackupAsk);
    WriteFolder(ini, "BackupDir", o.BackupDir);
    ini.WriteBool(Section, "isNoConfirm", o.isNoConfirm);
    ini.WriteBool(Section, "isBackupNonDelete", o.isBackupNonDelete);
    ini.WriteBool(Section, "isUsingTrash", o.isUsingTrash);
    ini.WriteBool(Section, "isCheckOnSelect", o.isCheckOnSelect);
    ini.WriteBool(Section, "isKeepNewestArchives", o.isKeepNewestArchives);
    ini.WriteInteger(Section, "KeepArchivesCount", o.KeepArchivesCount);
    return ini.UpdateFile(error);
}

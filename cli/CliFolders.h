#pragma once

#include <QString>

struct TEditionProfile;

// The places the commands work on, from their arguments or from options.ini, which
// is read (as the window reads it, detection and all) and never written. Each returns
// false with a one-line reason naming the folder or the argument.

// Loads the settings, read only.
bool LoadCliSettings(QString *error);

// The save folder: --folder when given, else the edition's setting. It must be a folder.
bool FindSaveFolder(const TEditionProfile &profile, const QString &folderArgument, QString *folder, QString *error);

// The folder a backup goes into: --to when given, else the setting's backup folder, else
// Documents. It must be a folder that this user may write into.
bool FindBackupFolder(const QString &toArgument, QString *folder, QString *error);

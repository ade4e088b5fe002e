#pragma once

#include <QString>

// The folder that the next folder picker opens at; kept after the call.
extern QString BrowseStartDir;

// Only file-system folders can be chosen: the one flag every caller passes.
constexpr unsigned BIF_RETURNONLYFSDIRS = 1;

// Lets the player pick a folder, starting at startFolder (the picker's default
// when empty). The chosen folder without a trailing separator (but for a root),
// or empty text when the player cancelled.
QString ChooseFolder(const QString &title, const QString &startFolder, unsigned flags);

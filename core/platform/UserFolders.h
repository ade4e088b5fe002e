#pragma once

#include <QString>

// The user's Documents folder, without a trailing separator; empty when unknown. The
// shell's own (redirected, translated) Documents folder on Windows, the XDG one elsewhere.
QString GetDocumentsDir();

// Where the user's settings go: the roaming application data (%APPDATA%) on Windows,
// the XDG configuration folder (~/.config) elsewhere; without a trailing separator,
// empty when unknown.
QString GetUserConfigDir();

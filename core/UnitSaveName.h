#pragma once

#include <QString>

// The player-given name in a first-game file name: the text after the first "-",
// trimmed, less its last extension; without "-" the file name less its extension.
QString SaveNameOf(const QString &fileName);

#pragma once

#include <QByteArray>
#include <QString>

// Wine's registry files in a prefix (user.reg, system.reg): "WINE REGISTRY Version 2"
// text of sections "[Key\\Path] <time>" holding lines "name"="text" or str(2):"text",
// with backslash escapes (\\, \", \n, \x00e9, octal). Outside input: read within
// bounds, over-long lines skipped, anything else ignored.

// The head of the file that is read; a real user.reg is far smaller.
QByteArray ReadWineRegistryFile(const QString &path);

// The text of value name under key (a key path with single backslashes, matched
// without regard to case, as Windows does); a REG_EXPAND_SZ comes unexpanded.
// Empty when the key or value is missing or is not text.
QString WineRegistryString(const QByteArray &registry, const QString &key, const QString &name);

#pragma once

#include <QByteArray>
#include <QStringList>

// A game's settings file of the Heroic launcher, GamesConfig/<game>.json: an
// object per game whose "winePrefix" names the game's Wine prefix. Outside input:
// read within bounds; a path that is not plainly absolute is left out.

// The prefixes the file names, in file order, each once.
QStringList ReadHeroicWinePrefixes(const QString &jsonPath);
QStringList ParseHeroicWinePrefixes(const QByteArray &json);

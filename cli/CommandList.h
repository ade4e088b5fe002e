#pragma once

#include <QByteArray>
#include <QString>

struct TEditionProfile;
struct TCliRequest;

// The savegames of the folder as the window lists them, sorted by file name: per
// savegame the file name, for the first game the player-given name, the size in bytes,
// the modification time in ISO 8601 with its offset and, for the second game, the
// screenshot's file name (the preview's pairing) or nothing. One tab-separated line
// each (see TextField), or one JSON document.
QByteArray SaveListText(const TEditionProfile &profile, const QString &folder, bool json);

// --list [--json]: prints the list; returns the exit code.
int RunListCommand(const TEditionProfile &profile, const TCliRequest &request);

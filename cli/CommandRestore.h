#pragma once

struct TEditionProfile;
struct TCliRequest;

// --restore ARCHIVE [--replace-newer] [--dry-run]: restores what the restore window
// marks when it opens, the savegames that the folder is missing or holds older, and
// the newer ones only with --replace-newer. Prints one line per archived savegame:
// what was (or, with --dry-run, would be) done, its file name and how the folder's
// file compares. Returns the exit code.
int RunRestoreCommand(const TEditionProfile &profile, const TCliRequest &request);

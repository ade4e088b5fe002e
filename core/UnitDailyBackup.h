#pragma once

#include "core/platform/DailySchedule.h"

struct TEditionProfile;

// The daily backup of the edition as the system is to run it: this program, with
// "--backup --if-changed", which shows no window and makes an archive only when a
// savegame changed. On Linux the systemd user units are those the package installs
// (corvane2-save-backup.timer and .service).
TDailyTask DailyBackupTask(const TEditionProfile &profile);

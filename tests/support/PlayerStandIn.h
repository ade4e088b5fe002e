#pragma once

#include <QProcessEnvironment>
#include <QString>

// The environment in which a test starts one of the built window programs with the
// player's stand-in inside (the plugin that answers dialogs and notes windows, writing to
// log): offscreen on Linux; on Windows with the system's own platform, the program's DLLs
// and plugins found where the build put them.
QProcessEnvironment WithPlayerStandIn(QProcessEnvironment environment, const QString &builtProgram, const QString &log);

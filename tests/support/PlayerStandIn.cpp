/*
 * Extends a copy of the given environment so that Qt, starting up in the launched program, finds
 * the test plugin and loads it as a generic plugin.
 */
#include "tests/support/PlayerStandIn.h"

#include <QDir>
#include <QFileInfo>

QProcessEnvironment WithPlayerStandIn(QProcessEnvironment environment, const QString &builtProgram, const QString &log)
{
    const QString plugins = QStringLiteral(CORVANE_BINARY_DIR "/testplugins");
#ifdef Q_OS_WIN
    const QString bin = QDir::toNativeSeparators(QFileInfo(builtProgram).absolutePath());
    environment.insert("PATH", bin + u';' + environment.value("PATH"));
    // Setting the variable replaces any inherited plugin path.
    environment.insert("QT_PLUGIN_PATH", QDir::toNativeSeparators(plugins) + u';' + bin);
    // A platform inherited from the test run would otherwise override the system's own.
    environment.remove("QT_QPA_PLATFORM");
#else
    Q_UNUSED(builtProgram);
    environment.insert("QT_PLUGIN_PATH", plugins);
    environment.insert("QT_QPA_PLATFORM", "offscreen");
#endif
    environment.insert("QT_QPA_GENERIC_PLUGINS", "corvaneanswerdialogs");
    environment.insert("CORVANE_DIALOG_LOG", log);
    return environment;
}

#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

// The build machine's own tools (python3, zip, unzip, 7z), which read and write archives
// independently of the program. On Linux they run as usual. Under Wine they run on the
// Unix side: Wine starts a Unix program but gives no handle to wait on or pipes to read,
// so the tool runs through sh with its input, output and exit code in files, and paths
// it is given go through HostPath(). On Windows without Wine there are no such tools.

struct THostRun
{
    bool Finished = false; // started, and ended within the time allowed
    int ExitCode = -1;
    QByteArray Out;
    QByteArray Err;
    QString Failure; // why it could not be run, when it could not

    bool Succeeded() const { return Finished && ExitCode == 0; }
    // For a failure message: what went wrong and what the tool said.
    QString Said() const;
};

// Runs program (a name looked up on the build machine's PATH) with the arguments in
// folder (empty: the current one), input on its standard input.
THostRun RunHostTool(const QString &program, const QStringList &arguments, const QString &folder = QString(),
                     const QByteArray &input = QByteArray(), const QMap<QString, QString> &environment = {},
                     int timeoutMs = 120000);

// The path as the build machine's tools name it: itself on Linux, the Unix path under Wine.
QString HostPath(const QString &path);

// Whether the build machine has that program.
bool HostToolExists(const QString &program);

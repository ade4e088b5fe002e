/*
 * Runs a command-line tool and gathers its exit code and output into a THostRun, in one of two
 * ways chosen at compile time. The Windows build looks for Wine's path-mapping export, writes the
 * input and a shell script into a temporary folder, starts sh and polls for the file that holds
 * the exit code. The other build hands the same work to QProcess. Both put the reason into Failure
 * when the tool could not be run to its end, and Finished is then false.
 */
#include "tests/support/HostTools.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#ifdef Q_OS_WIN
#include <QDeadlineTimer>
#include <QTemporaryDir>
#include <QThread>

#include <windows.h>
#else
#include <QProcess>
#endif

QString THostRun::Said() const
{
    // Failure takes the place of the exit code, which means nothing when the tool did not end
    // properly. A tool that ends with 2 after writing "bad" to its error output gives "exit code 2
    // bad".
    QString said = Failure.isEmpty() ? QStringLiteral("exit code %1").arg(ExitCode) : Failure;
    return said + u' ' + QString::fromLocal8Bit(Out) + QString::fromLocal8Bit(Err);
}

#ifdef Q_OS_WIN
namespace {
using TUnixFileName = char *(CDECL *)(LPCWSTR);

// Wine's own export that maps a Windows path to the Unix one; null on Windows itself.
TUnixFileName UnixFileNameFunction()
{
    // Looked up once and kept for later calls; the other functions here take null as the sign that
    // Wine is absent.
    static const auto function = reinterpret_cast<TUnixFileName>(
        reinterpret_cast<void *>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
    return function;
}

QString ShellQuoted(const QString &text)
{
    QString quoted = text;
    // Within single quotes the shell takes every character literally except the quote itself. Each
    // one therefore closes the string, adds an escaped quote and opens the string again: it's
    // becomes 'it'\''s'.
    quoted.replace(u'\'', QLatin1String("'\\''"));
    return u'\'' + quoted + u'\'';
}

bool WriteAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

QString HostPath(const QString &path)
{
    const TUnixFileName unixFileName = UnixFileNameFunction();
    if (!unixFileName || path.isEmpty())
        return path;
    const QString native = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    char *name = unixFileName(reinterpret_cast<LPCWSTR>(native.utf16()));
    if (!name)
        return path;
    const QString unixPath = QString::fromUtf8(name);
    // Wine allocates the name on the process heap and leaves it to the caller, so it is freed once
    // the QString holds a copy.
    HeapFree(GetProcessHeap(), 0, name);
    return unixPath;
}

bool HostToolExists(const QString &program)
{
    if (!UnixFileNameFunction())
        return false;
    // Wine's Z: drive is the Unix root by default. These are the folders that the script in
    // RunHostTool() puts on PATH, so a tool found here is also found there.
    for (const char *folder : {"Z:/usr/bin/", "Z:/bin/", "Z:/usr/local/bin/"})
        if (QFileInfo(QString::fromLatin1(folder) + program).isFile())
            return true;
    return false;
}

THostRun RunHostTool(const QString &program, const QStringList &arguments, const QString &folder,
                     const QByteArray &input, const QMap<QString, QString> &environment, int timeoutMs)
{
    THostRun run;
    if (!UnixFileNameFunction()) {
        run.Failure = program + " is a tool of the build machine, reached only from under Wine";
        return run;
    }
    // Removed with all its files on return, so the results are read into run before that.
    QTemporaryDir work;
    if (!work.isValid() || !WriteAll(work.filePath("in"), input)) {
        run.Failure = QStringLiteral("cannot write the tool's input");
        return run;
    }
    const QString hostWork = HostPath(work.path());
    QString script = QStringLiteral("export PATH=/usr/local/bin:/usr/bin:/bin LANG=C.UTF-8\n");
    // Exported after the defaults, so an entry for PATH or LANG replaces the one set above.
    for (auto it = environment.begin(); it != environment.end(); ++it)
        script += QStringLiteral("export %1=%2\n").arg(it.key(), ShellQuoted(it.value()));
    if (!folder.isEmpty())
        script += QStringLiteral("cd %1 || exit 127\n").arg(ShellQuoted(HostPath(folder)));
    // The program and each argument are quoted separately, so spaces and wildcards reach the tool
    // unchanged: the argument a b stays one word.
    QString command = ShellQuoted(program);
    for (const QString &argument : arguments)
        command += u' ' + ShellQuoted(argument);
    // The input comes through a pipe, as from QProcess on Linux: zip records what it
    // reads from a pipe with a pipe's mode, from a file with a file's.
    script += QStringLiteral("cat %1/in | (%2) >%1/out 2>%1/err\necho $? >%1/code.new && mv %1/code.new %1/code\n")
                  .arg(ShellQuoted(hostWork), command);
    if (!WriteAll(work.filePath("run.sh"), script.toUtf8())) {
        run.Failure = QStringLiteral("cannot write the tool's script");
        return run;
    }

    // Wine runs a Unix program itself, detached: the exit code comes back through the file.
    std::wstring commandLine = (QStringLiteral("sh ") + hostWork + QStringLiteral("/run.sh")).toStdWString();
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    // CreateProcessW may write into its command line, so it gets the buffer of a wstring rather
    // than a constant.
    if (!CreateProcessW(L"Z:\\bin\\sh", commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process)) {
        run.Failure = QStringLiteral("cannot start sh: error %1").arg(GetLastError());
        return run;
    }
    // For a Unix program Wine gives no process handle, and the thread handle it reports
    // then is no handle of ours: closing it closed another one (the registry's HKCU).
    if (process.hProcess) {
        CloseHandle(process.hProcess);
        CloseHandle(process.hThread);
    }
    const QDeadlineTimer deadline(timeoutMs);
    // The script writes the exit code to code.new and renames it only then. Once code exists it is
    // therefore complete, and the tool has already ended, so out and err are complete too.
    while (!QFileInfo::exists(work.filePath("code")) && !deadline.hasExpired())
        QThread::msleep(20);
    if (!QFileInfo::exists(work.filePath("code"))) {
        run.Failure = program + QStringLiteral(" did not end within %1 ms").arg(timeoutMs);
        return run;
    }
    run.Finished = true;
    run.ExitCode = ReadAll(work.filePath("code")).trimmed().toInt();
    run.Out = ReadAll(work.filePath("out"));
    run.Err = ReadAll(work.filePath("err"));
    return run;
}
#else
QString HostPath(const QString &path)
{
    return path;
}

bool HostToolExists(const QString &program)
{
    return !QStandardPaths::findExecutable(program).isEmpty();
}

THostRun RunHostTool(const QString &program, const QStringList &arguments, const QString &folder,
                     const QByteArray &input, const QMap<QString, QString> &environment, int timeoutMs)
{
    THostRun run;
    QProcess tool;
    if (!environment.isEmpty()) {
        // setProcessEnvironment() replaces the whole environment of the child. Starting from the
        // system's keeps variables such as HOME, and the caller's entries override those of the
        // same name.
        QProcessEnvironment all = QProcessEnvironment::systemEnvironment();
        for (auto it = environment.begin(); it != environment.end(); ++it)
            all.insert(it.key(), it.value());
        tool.setProcessEnvironment(all);
    }
    if (!folder.isEmpty())
        tool.setWorkingDirectory(folder);
    tool.start(program, arguments);
    if (!input.isEmpty())
        tool.write(input);
    // The channel closes after the pending input is written. The tool then sees the end of its
    // input; otherwise one that reads to the end would wait until the timeout.
    tool.closeWriteChannel();
    run.Finished = tool.waitForFinished(timeoutMs);
    if (!run.Finished) {
        // A program that never started also ends up here. The error text is taken before kill(),
        // which could replace it with an error of its own.
        run.Failure = program + ": " + tool.errorString();
        tool.kill();
        // Waits for the killed process to go before its output is read and the QProcess is
        // destroyed.
        tool.waitForFinished();
    } else if (tool.exitStatus() != QProcess::NormalExit) {
        // A crashed process has ended, but its exit code is not valid, so Succeeded() must not
        // depend on it.
        run.Finished = false;
        run.Failure = program + QStringLiteral(" crashed");
    }
    run.ExitCode = tool.exitCode();
    // Read after a failure as well, so that Said() can show what the tool wrote before it stopped.
    run.Out = tool.readAllStandardOutput();
    run.Err = tool.readAllStandardError();
    return run;
}
#endif

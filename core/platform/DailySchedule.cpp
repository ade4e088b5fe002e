#include "core/platform/DailySchedule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <utility>

#ifdef Q_OS_WIN
#include "core/platform/TaskSchedulerWin.h"
#else
#include "core/platform/SafeReplace.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#endif

TDailySchedule::TDailySchedule(TDailyTask task)
    : fTask(std::move(task))
{
}

#ifdef Q_OS_WIN

namespace {
// One line of arguments as the C runtime splits it back (CommandLineToArgvW's rules):
// quoted where needed, backslashes doubled only before a quote.
QString WindowsCommandLine(const QStringList &arguments)
{
    QStringList quoted;
    for (const QString &argument : arguments) {
        const bool plain = !argument.isEmpty() && std::none_of(argument.cbegin(), argument.cend(), [](QChar c) {
            return c == u' ' || c == u'\t' || c == u'\n' || c == u'\v' || c == u'"';
        });
        if (plain) {
            quoted << argument;
            continue;
        }
        QString text = QStringLiteral("\"");
        int backslashes = 0;
        for (const QChar c : argument) {
            if (c == u'\\') {
                ++backslashes;
                continue;
            }
            text += QString(c == u'"' ? 2 * backslashes + 1 : backslashes, u'\\');
            backslashes = 0;
            text += c;
        }
        text += QString(2 * backslashes, u'\\') + u'"';
        quoted << text;
    }
    return quoted.join(u' ');
}

// The failed step in the player's language, with the system's own words and the code.
QString Text(const TSchedulerFailure &failure)
{
    //: Where Windows has no words for a failure; its code follows in brackets.
    const QString words = failure.SystemText.empty() ? QCoreApplication::translate("Core", "error")
                                                     : QString::fromStdWString(failure.SystemText);
    const QString said =
        QStringLiteral("%1 (0x%2)")
            .arg(words)
            .arg(QString::number(quint32(failure.Result), 16).toUpper().rightJustified(8, QLatin1Char('0')));
    switch (failure.Step) {
    case TSchedulerStep::UseCom:
        return QCoreApplication::translate("Core", "Cannot use COM: %1").arg(said);
    case TSchedulerStep::Start:
        return QCoreApplication::translate("Core", "Cannot start the Task Scheduler: %1").arg(said);
    case TSchedulerStep::Connect:
        return QCoreApplication::translate("Core", "Cannot connect to the Task Scheduler: %1").arg(said);
    case TSchedulerStep::OpenRootFolder:
        return QCoreApplication::translate("Core", "Cannot open the Task Scheduler's root folder: %1").arg(said);
    case TSchedulerStep::NewTask:
        return QCoreApplication::translate("Core", "Cannot make a new task: %1").arg(said);
    case TSchedulerStep::StartAfterMissed:
        return QCoreApplication::translate("Core", "Cannot have the task start after a missed start: %1").arg(said);
    case TSchedulerStep::DailyStart:
        return QCoreApplication::translate("Core", "Cannot give the task its daily start: %1").arg(said);
    case TSchedulerStep::Program:
        return QCoreApplication::translate("Core", "Cannot give the task its program: %1").arg(said);
    case TSchedulerStep::ReadTask:
        return QCoreApplication::translate("Core", "Cannot read the task: %1").arg(said);
    case TSchedulerStep::Register:
        return QCoreApplication::translate("Core", "Cannot register the task: %1").arg(said);
    case TSchedulerStep::Delete:
        return QCoreApplication::translate("Core", "Cannot delete the task: %1").arg(said);
    }
    return said;
}
} // namespace

bool TDailySchedule::IsAvailable(QString *reason) const
{
    TSchedulerFailure why;
    if (TaskSchedulerAvailable(&why))
        return true;
    if (reason)
        *reason = QCoreApplication::translate("Core", "The Task Scheduler cannot be reached: %1").arg(Text(why));
    return false;
}

bool TDailySchedule::IsOn() const
{
    return TaskSchedulerHasTask(fTask.Name.toStdWString());
}

bool TDailySchedule::TurnOn(QString *error) const
{
    TSchedulerFailure why;
    const TSchedulerTask task{fTask.Name.toStdWString(), fTask.Description.toStdWString(),
                              QDir::toNativeSeparators(fTask.Program).toStdWString(),
                              WindowsCommandLine(fTask.Arguments).toStdWString(),
                              QDir::toNativeSeparators(QFileInfo(fTask.Program).absolutePath()).toStdWString()};
    if (TaskSchedulerRegister(task, &why))
        return true;
    if (error)
        *error = Text(why);
    return false;
}

bool TDailySchedule::TurnOff(QString *error) const
{
    TSchedulerFailure why;
    if (TaskSchedulerDelete(fTask.Name.toStdWString(), &why))
        return true;
    if (error)
        *error = Text(why);
    return false;
}

#else

namespace {
// Long enough for a user manager that is busy starting up.
const int SystemctlTimeoutMs = 30000;
// The first line of each unit we write: such a unit is ours to rewrite.
const QByteArray WrittenMark("# Written for its daily run by ");

struct TSystemctlRun
{
    int ExitCode = -1;
    QString Out;
    QString Err;
};

QString SystemctlProgram()
{
    return QStandardPaths::findExecutable(QStringLiteral("systemctl"));
}

// Runs systemctl for the user's units, as a process with arguments, never through a
// shell. clientSide: systemctl changes the unit links itself instead of asking the user
// manager, which is how it works where no user manager runs (a session without one, a
// container, a test); the timer then starts with the next user manager.
TSystemctlRun RunSystemctl(const QStringList &arguments, bool clientSide)
{
    TSystemctlRun run;
    const QString program = SystemctlProgram();
    if (program.isEmpty()) {
        run.Err = QCoreApplication::translate("Core", "systemctl was not found");
        return run;
    }
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (clientSide)
        environment.insert(QStringLiteral("SYSTEMCTL_INSTALL_CLIENT_SIDE"), QStringLiteral("1"));
    process.setProcessEnvironment(environment);
    process.start(program, QStringList{QStringLiteral("--user"), QStringLiteral("--no-ask-password")} + arguments);
    if (!process.waitForStarted(SystemctlTimeoutMs)) {
        run.Err = process.errorString();
        return run;
    }
    process.closeWriteChannel();
    if (!process.waitForFinished(SystemctlTimeoutMs)) {
        process.kill();
        process.waitForFinished();
        run.Err = QCoreApplication::translate("Core", "systemctl did not answer");
        return run;
    }
    run.ExitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.Out = QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
    run.Err = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
    return run;
}

// Asks the user manager first and, where none answers, systemctl itself.
TSystemctlRun RunEitherWay(const QStringList &arguments, const QStringList &clientSideArguments)
{
    const TSystemctlRun managed = RunSystemctl(arguments, false);
    if (managed.ExitCode == 0)
        return managed;
    return RunSystemctl(clientSideArguments, true);
}

// The unit file state as systemctl says it ("enabled", "disabled", ...); empty where no
// such unit is installed.
QString UnitFileState(const QString &unit)
{
    for (const bool clientSide : {false, true}) {
        const QString state = RunSystemctl({QStringLiteral("is-enabled"), unit}, clientSide).Out;
        // A missing unit says so on standard error, or as "not-found" in newer versions.
        if (!state.isEmpty() && !state.contains(u'\n'))
            return state == QLatin1String("not-found") ? QString() : state;
    }
    return QString();
}

// What systemd refuses in the path of the program it starts, whatever the quoting.
bool IsSafeForSystemd(const QString &path)
{
    for (const QChar c : path)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || c == u'"' || c == u'\'' || c == u'\\')
            return false;
    return true;
}

// A word of a unit's command line that systemd reads back as exactly this text: "%"
// doubled (it begins a specifier), "$" doubled where the word is substituted (every
// word but the program's path), and quoted, with C escapes for quotes and backslashes,
// where it holds a blank, a quote, a backslash, a control character or a lone ";".
QString CommandWord(const QString &text, bool substituted)
{
    const bool quoted =
        text.isEmpty() || text == QLatin1String(";") || std::any_of(text.cbegin(), text.cend(), [](QChar c) {
            return c.isSpace() || c == u'"' || c == u'\'' || c == u'\\' || c.unicode() < 0x20 || c.unicode() == 0x7f;
        });
    QString word = quoted ? QStringLiteral("\"") : QString();
    for (const QChar c : text) {
        if (c == u'%')
            word += QStringLiteral("%%");
        else if (c == u'$' && substituted)
            word += QStringLiteral("$$");
        else if (c == u'\\' || c == u'"')
            word += u'\\' + QString(c);
        else if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            word += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            word += c;
    }
    return quoted ? word + u'"' : word;
}

// A one-line value that systemd takes as it is: specifiers doubled, no line breaks.
QString PlainValue(const QString &text)
{
    QString value;
    for (const QChar c : text)
        value += c == u'%' ? QStringLiteral("%%") : (c.unicode() < 0x20 || c.unicode() == 0x7f) ? QString(u' ') : c;
    return value;
}

QByteArray WrittenBy(const TDailyTask &task)
{
    return WrittenMark + PlainValue(QFileInfo(task.Program).fileName()).toUtf8() +
           "; turning it on again rewrites this file.\n";
}

QString UnitPath(const TDailyTask &task, const char *suffix)
{
    return UserUnitFolder() + u'/' + task.Name + QLatin1String(suffix);
}

bool IsOurs(const QString &unitPath)
{
    QFile file(unitPath);
    return file.open(QIODevice::ReadOnly) && file.readLine().startsWith(WrittenMark);
}

// Writes the unit unless the user has one of their own there.
bool WriteUnit(const QString &path, const QByteArray &contents, QString *error)
{
    const QFileInfo existing(path);
    if ((existing.exists() || existing.isSymLink()) && !IsOurs(path))
        return true;
    if (!QDir().mkpath(existing.absolutePath())) {
        *error = QCoreApplication::translate("Core", "Cannot create the folder \"%1\"").arg(existing.absolutePath());
        return false;
    }
    return ReplaceFileWith(path, contents, error);
}

// systemctl's last line of complaint, or what ended it.
QString Complaint(const TSystemctlRun &run)
{
    const QString last = run.Err.section(u'\n', -1).trimmed();
    if (!last.isEmpty())
        return last;
    return QCoreApplication::translate("Core", "systemctl ended with code %1").arg(run.ExitCode);
}
} // namespace

QString UserUnitFolder()
{
    // As systemd finds it: XDG_CONFIG_HOME when it is an absolute path.
    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    const QString base = QDir::isAbsolutePath(config) ? config : QDir::homePath() + QStringLiteral("/.config");
    return QDir::cleanPath(base + QStringLiteral("/systemd/user"));
}

QByteArray DailyServiceUnit(const TDailyTask &task)
{
    // A "$" in the program's path would be substituted in the first word, which is also
    // the program's own argv[0]: the path then goes apart from an argv[0] written for it.
    const QString path = QDir::cleanPath(task.Program);
    QString command = path.contains(u'$') ? u'@' + CommandWord(path, false) + u' ' + CommandWord(path, true)
                                          : CommandWord(path, false);
    for (const QString &argument : task.Arguments)
        command += u' ' + CommandWord(argument, true);
    return WrittenBy(task) + "[Unit]\nDescription=" + PlainValue(task.Description).toUtf8() +
           "\n\n[Service]\nType=oneshot\nExecStart=" + command.toUtf8() +
           "\n# A run in the background gives way to whatever the user is doing.\nNice=10\nIOSchedulingClass=idle\n";
}

QByteArray DailyTimerUnit(const TDailyTask &task)
{
    return WrittenBy(task) + "[Unit]\nDescription=" + PlainValue(task.Description).toUtf8() +
           ", daily\n\n[Timer]\nOnCalendar=daily\n# A day the computer was off is made up for at the next "
           "start.\nPersistent=true\nRandomizedDelaySec=15min\n\n[Install]\nWantedBy=timers.target\n";
}

bool TDailySchedule::IsAvailable(QString *reason) const
{
    QString why;
    if (SystemctlProgram().isEmpty())
        why = QCoreApplication::translate(
            "Core", "systemd's systemctl was not found, so there is no user manager to run it daily");
    else if (!QDir::isAbsolutePath(fTask.Program) || !IsSafeForSystemd(fTask.Program))
        why = QCoreApplication::translate("Core", "systemd cannot start a program whose path holds quotes, "
                                                  "backslashes or control characters: %1")
                  .arg(fTask.Program);
    if (reason)
        *reason = why;
    return why.isEmpty();
}

bool TDailySchedule::IsOn() const
{
    const QString state = UnitFileState(fTask.Name + QStringLiteral(".timer"));
    return state == QLatin1String("enabled") || state == QLatin1String("enabled-runtime");
}

bool TDailySchedule::TurnOn(QString *error) const
{
    QString why;
    if (!IsAvailable(&why)) {
        if (error)
            *error = why;
        return false;
    }
    const QString timer = fTask.Name + QStringLiteral(".timer");
    // Units of our own are rewritten, so that they name this program where it is now;
    // installed ones (a package's) are used as they are.
    const QString timerPath = UnitPath(fTask, ".timer");
    const bool ours = QFileInfo::exists(timerPath) && IsOurs(timerPath);
    if (ours || UnitFileState(timer).isEmpty()) {
        if (!WriteUnit(UnitPath(fTask, ".service"), DailyServiceUnit(fTask), &why) ||
            !WriteUnit(timerPath, DailyTimerUnit(fTask), &why)) {
            if (error)
                *error = why;
            return false;
        }
        // A running user manager learns of them now; without one there is nothing to tell.
        RunSystemctl({QStringLiteral("daemon-reload")}, false);
    }
    const TSystemctlRun run =
        RunEitherWay({QStringLiteral("enable"), QStringLiteral("--now"), timer}, {QStringLiteral("enable"), timer});
    if (run.ExitCode == 0)
        return true;
    if (error)
        *error = Complaint(run);
    return false;
}

bool TDailySchedule::TurnOff(QString *error) const
{
    const QString timer = fTask.Name + QStringLiteral(".timer");
    const TSystemctlRun run =
        RunEitherWay({QStringLiteral("disable"), QStringLiteral("--now"), timer}, {QStringLiteral("disable"), timer});
    // A timer that is nowhere cannot run either.
    if (run.ExitCode == 0 || UnitFileState(timer).isEmpty())
        return true;
    if (error)
        *error = Complaint(run);
    return false;
}

#endif

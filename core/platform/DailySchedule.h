#pragma once

#include <QString>
#include <QStringList>

// A program that the system is to run once a day for the current user.
struct TDailyTask
{
    // The system's name for it: the systemd user units NAME.service and NAME.timer on
    // Linux, the task in the Task Scheduler's root folder on Windows.
    QString Name;
    QString Description; // a few words, which the system's own tools show
    QString Program;     // an absolute path
    QStringList Arguments;
};

// The daily run of a task, kept by the system itself: a systemd user timer on Linux
// (a missed day at the next start), a Task Scheduler task on Windows (started as soon
// as possible after a missed start). Whether it is on is only ever the system's answer;
// nothing of it is kept elsewhere.
class TDailySchedule
{
public:
    explicit TDailySchedule(TDailyTask task);

    // Whether the system can run the task daily here; when not, why, in a sentence.
    bool IsAvailable(QString *reason = nullptr) const;
    // Whether the system runs it daily now.
    bool IsOn() const;
    // On Linux: the installed units are enabled (and the timer started where the user
    // manager runs); where none are installed, or ours are, units are written into the
    // user's own unit folder first. On Windows: the task is created or replaced.
    bool TurnOn(QString *error = nullptr) const;
    // Disabled, or the task deleted; already off is no failure.
    bool TurnOff(QString *error = nullptr) const;

    const TDailyTask &Task() const { return fTask; }

private:
    TDailyTask fTask;
};

#ifndef Q_OS_WIN
// The systemd user units written for the task where none are installed: NAME.service
// runs the program once, NAME.timer starts it daily. Exposed for tests.
QByteArray DailyServiceUnit(const TDailyTask &task);
QByteArray DailyTimerUnit(const TDailyTask &task);
// The user's own systemd unit folder: $XDG_CONFIG_HOME/systemd/user, else ~/.config/systemd/user.
QString UserUnitFolder();
#endif

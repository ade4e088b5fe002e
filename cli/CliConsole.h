#pragma once

#include "core/jobs/JobProgress.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

// The command line's texts for the player, in the player's language: TCli::tr("...").
// What scripts read (results, the status words of --restore) is never translated.
struct TCli
{
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

// Results go to standard output, one line each; messages to standard error, each a
// line that begins with the program's name, as command-line tools say them.
void PrintResult(const QString &line);
void PrintResultBytes(const QByteArray &bytes);
void PrintMessage(const QString &line);

// A field of a tab-separated line: backslash, tab, carriage return and line feed
// (which a file name may hold) written as \\, \t, \r and \n, so a line stays one record.
QString TextField(const QString &text);

// Progress of a long step, shown on standard error only when that is a terminal, in
// one line that is rewritten in place and ended by the destructor.
class TProgressLine final : public TJobProgress
{
public:
    TProgressLine(const QString &what, int total);
    ~TProgressLine();
    TProgressLine(const TProgressLine &) = delete;
    TProgressLine &operator=(const TProgressLine &) = delete;

    // Called from any thread, one call at a time.
    void Show(int done);
    void Step(int current, int, const QString &) override { Show(current); }

private:
    QByteArray fWhat;
    int fTotal;
    bool fShown = false;
    bool fTerminal;
};

#include "core/platform/WindowsCommandLine.h"

#include <algorithm>

QString QuoteWindowsArgument(const QString &argument)
{
    const auto needsQuotes = [](QChar c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\v' || c == u'"'; };
    if (!argument.isEmpty() && std::none_of(argument.cbegin(), argument.cend(), needsQuotes))
        return argument;
    QString quoted;
    quoted.reserve(argument.size() + 2);
    quoted += u'"';
    qsizetype backslashes = 0;
    for (const QChar c : argument) {
        if (c == u'\\') {
            ++backslashes;
            continue;
        }
        // Backslashes before a quote are read as escapes, so each is doubled and the
        // quote escaped; anywhere else they are read as they are.
        if (c == u'"')
            quoted += QString(2 * backslashes + 1, u'\\');
        else
            quoted += QString(backslashes, u'\\');
        quoted += c;
        backslashes = 0;
    }
    // The closing quote follows: the backslashes before it are doubled.
    quoted += QString(2 * backslashes, u'\\');
    quoted += u'"';
    return quoted;
}

QString QuoteWindowsProgram(const QString &program)
{
    if (!program.isEmpty() && !program.contains(u' ') && !program.contains(u'\t'))
        return program;
    return u'"' + program + u'"';
}

QString WindowsCommandLine(const QStringList &command)
{
    if (command.isEmpty())
        return QString();
    QString line = QuoteWindowsProgram(command.constFirst());
    for (qsizetype i = 1; i < command.size(); ++i)
        line += u' ' + QuoteWindowsArgument(command.at(i));
    return line;
}

#pragma once

#include <QString>
#include <QStringList>

// Windows hands a program one line of text, which the program splits into its
// arguments (CommandLineToArgvW and the C runtime's argv agree on the rules: blanks
// and tabs separate, double quotes group, backslashes count only before a quote).
// These make that line from arguments so that the program gets each back unchanged.
// Pure text functions, the same on every system.

// One argument (not the program's name) as it goes into a command line: unchanged
// when it needs no quoting, else in double quotes, with each quote and the
// backslashes before a quote or before the closing quote escaped.
QString QuoteWindowsArgument(const QString &argument);

// The program's name as the first word of a command line: that word ends at the next
// quote when it begins with one, with no escapes, so the name is only put in quotes
// (a Windows file name holds no quote).
QString QuoteWindowsProgram(const QString &program);

// The whole command line: the program's name, then each argument.
QString WindowsCommandLine(const QStringList &command);

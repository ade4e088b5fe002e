#include "cli/CliConsole.h"

#include <QCoreApplication>

#include <cstdio>
#include <string>
#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace {
bool StandardErrorIsTerminal()
{
#ifdef Q_OS_WIN
    return _isatty(_fileno(stderr)) != 0;
#else
    return isatty(STDERR_FILENO) == 1;
#endif
}

void Write(FILE *stream, const QByteArray &bytes)
{
#ifdef Q_OS_WIN
    // A console shows text in its own code page, which has no Cyrillic on a Western
    // system: it gets UTF-16. Files and pipes, which scripts read, get UTF-8.
    const HANDLE handle = HANDLE(_get_osfhandle(_fileno(stream)));
    DWORD mode = 0;
    if (handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode)) {
        std::fflush(stream);
        const std::wstring text = QString::fromUtf8(bytes).toStdWString();
        DWORD written = 0;
        WriteConsoleW(handle, text.data(), DWORD(text.size()), &written, nullptr);
        return;
    }
#endif
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
}
} // namespace

void PrintResult(const QString &line)
{
    Write(stdout, line.toUtf8() + '\n');
}

void PrintResultBytes(const QByteArray &bytes)
{
    Write(stdout, bytes);
}

void PrintMessage(const QString &line)
{
    // Whatever was printed as a result so far comes first where both go to one place.
    std::fflush(stdout);
    Write(stderr, (QCoreApplication::applicationName() + QStringLiteral(": ") + line).toUtf8() + '\n');
    std::fflush(stderr);
}

QString TextField(const QString &text)
{
    QString field;
    field.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'\\':
            field += QLatin1String("\\\\");
            break;
        case u'\t':
            field += QLatin1String("\\t");
            break;
        case u'\r':
            field += QLatin1String("\\r");
            break;
        case u'\n':
            field += QLatin1String("\\n");
            break;
        default:
            field += c;
        }
    }
    return field;
}

TProgressLine::TProgressLine(const QString &what, int total)
    : fWhat(what.toUtf8())
    , fTotal(total)
    , fTerminal(StandardErrorIsTerminal())
{
}

TProgressLine::~TProgressLine()
{
    if (fShown)
        Write(stderr, "\n");
}

void TProgressLine::Show(int done)
{
    if (!fTerminal)
        return;
    Write(stderr, "\r" + fWhat + ' ' + QByteArray::number(done) + '/' + QByteArray::number(fTotal));
    std::fflush(stderr);
    fShown = true;
}

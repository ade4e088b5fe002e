/*
 * Turns the KeyValues text of a library list into folder paths. The lexer hands out one token at a
 * time, and the parser takes a key and then its value or opening brace. The names of the objects
 * still open are kept on a stack, which decides whether a string is a library path. Whatever stops
 * the parser early, the paths collected until then are returned.
 */
#include "core/platform/SteamLibraryFolders.h"

#include "core/platform/OutsideInput.h"

namespace {
const qint64 MaxFileBytes = 4 * 1024 * 1024;
const qsizetype MaxStringBytes = 4096;
const int MaxDepth = 32;
const int MaxTokens = 200000;
const int MaxLibraries = 256;

struct TToken
{
    // End is the default, so a token handed back untouched marks the end of the text.
    enum TKind { End, Open, Close, String } Kind = End;
    QByteArray Text;
    bool Broken = false; // cut off at our length limit, or never closed: no value of ours
};

// Valve's KeyValues text: quoted or bare strings, braces, "//" comments. A bare
// token in square brackets is a platform condition and is skipped.
class TKeyValuesLexer
{
public:
    // Only a reference is kept: the bytes must outlive the lexer.
    explicit TKeyValuesLexer(const QByteArray &text)
        : fText(text)
    {
    }

    TToken Next()
    {
        for (;;) {
            SkipBlanksAndComments();
            TToken token;
            if (fPos >= fText.size())
                return token;
            const char c = fText[fPos];
            if (c == '{' || c == '}') {
                ++fPos;
                token.Kind = c == '{' ? TToken::Open : TToken::Close;
                return token;
            }
            token.Kind = TToken::String;
            if (c == '"')
                ReadQuoted(token);
            else
                ReadBare(token);
            // c is the token's first byte, so a quoted "[x]" begins with the quote and is kept,
            // while a bare [x] is read past and dropped.
            if (c == '[')
                continue;
            return token;
        }
    }

private:
    void SkipBlanksAndComments()
    {
        while (fPos < fText.size()) {
            const char c = fText[fPos];
            if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
                ++fPos;
            } else if (c == '/' && fPos + 1 < fText.size() && fText[fPos + 1] == '/') {
                const qsizetype end = fText.indexOf('\n', fPos);
                fPos = end < 0 ? fText.size() : end + 1;
            } else {
                return;
            }
        }
    }

    void Append(TToken &token, char c)
    {
        // Past the limit the bytes are dropped but still consumed, so the lexer stays in step: a
        // 5000-byte string keeps 4096 bytes and is marked Broken.
        if (token.Text.size() < MaxStringBytes)
            token.Text.append(c);
        else
            token.Broken = true;
    }

    void ReadQuoted(TToken &token)
    {
        ++fPos;
        while (fPos < fText.size()) {
            char c = fText[fPos++];
            if (c == '"')
                return;
            // An escaped quote does not end the string, and a doubled backslash gives one. Other
            // escaped characters stand for themselves, without the backslash.
            if (c == '\\' && fPos < fText.size()) {
                c = fText[fPos++];
                if (c == 'n')
                    c = '\n';
                else if (c == 't')
                    c = '\t';
            }
            Append(token, c);
        }
        token.Broken = true;
    }

    void ReadBare(TToken &token)
    {
        // Next calls this on a byte that is none of the stops, so at least one byte is consumed
        // and its loop moves on.
        while (fPos < fText.size()) {
            const char c = fText[fPos];
            if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '"' || c == '{' || c == '}')
                return;
            Append(token, c);
            ++fPos;
        }
    }

    const QByteArray &fText;
    qsizetype fPos = 0;
};

bool IsNumber(const QByteArray &text)
{
    if (text.isEmpty())
        return false;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

void AddLibrary(QStringList &libraries, const TToken &value)
{
    // A string cut at the limit could name a different folder, so it is dropped, not shortened.
    if (value.Broken || value.Text.contains('\0') || libraries.size() >= MaxLibraries)
        return;
    const QString path = QString::fromUtf8(value.Text);
    if (IsPlainAbsolutePath(path) && !libraries.contains(path))
        libraries.append(path);
}
} // namespace

QStringList ParseSteamLibraryFolders(const QByteArray &text)
{
    QStringList libraries;
    QList<QByteArray> keys; // the objects we are inside, outermost first
    TKeyValuesLexer lexer(text);
    for (int tokens = 0; tokens < MaxTokens; ++tokens) {
        const TToken key = lexer.Next();
        if (key.Kind == TToken::End)
            break;
        if (key.Kind == TToken::Close) {
            if (keys.isEmpty())
                break; // more closing braces than opening ones: the rest means nothing
            keys.removeLast();
            continue;
        }
        // An object without a name counts as an unnamed one, so the braces still balance.
        TToken value = key;
        // A nameless opening brace is its own value, so no second token is read for it.
        if (key.Kind == TToken::String) {
            value = lexer.Next();
            ++tokens;
        }
        if (value.Kind == TToken::End)
            break;
        // A key directly before a closing brace has no value: the key is dropped and the brace
        // still closes its object.
        if (value.Kind == TToken::Close) {
            if (keys.isEmpty())
                break;
            keys.removeLast();
            continue;
        }
        if (value.Kind == TToken::Open) {
            if (keys.size() >= MaxDepth)
                break;
            keys.append(key.Kind == TToken::String ? key.Text : QByteArray());
            continue;
        }
        // Depth tells the layouts apart: "1" "/a" directly in the root has one name on the stack,
        // "path" "/a" inside "0" has two.
        const bool inRoot = !keys.isEmpty() && keys.first().compare("libraryfolders", Qt::CaseInsensitive) == 0;
        if (inRoot && keys.size() == 1 && IsNumber(key.Text))
            AddLibrary(libraries, value); // the old layout: "1" "/path"
        else if (inRoot && keys.size() == 2 && key.Text.compare("path", Qt::CaseInsensitive) == 0)
            AddLibrary(libraries, value);
    }
    return libraries;
}

QStringList ReadSteamLibraryFolders(const QString &vdfPath)
{
    return ParseSteamLibraryFolders(ReadFileHead(vdfPath, MaxFileBytes));
}

#include "core/platform/WineRegistry.h"

#include "core/platform/OutsideInput.h"

#include <cstring>

namespace {
const qint64 MaxFileBytes = 16 * 1024 * 1024;
const qsizetype MaxLineBytes = 64 * 1024;
const qsizetype MaxValueLength = 4096;

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Reads a quoted string at line[pos] (pos on the opening quote) the way Wine writes
// it; pos ends after the closing quote. False when it does not close on this line.
bool ReadQuoted(const QByteArray &line, qsizetype &pos, QString &out)
{
    out.clear();
    QByteArray run; // plain bytes, decoded as UTF-8 when an escape or the end comes
    auto flush = [&] {
        out += QString::fromUtf8(run);
        run.clear();
    };
    ++pos;
    while (pos < line.size()) {
        const char c = line[pos++];
        if (c == '"') {
            flush();
            return out.size() <= MaxValueLength;
        }
        if (c != '\\' || pos >= line.size()) {
            run.append(c);
            continue;
        }
        flush();
        const char e = line[pos++];
        static constexpr char Letters[] = "abefnrtv";
        static constexpr char16_t Controls[] = {0x07, 0x08, 0x1b, 0x0c, 0x0a, 0x0d, 0x09, 0x0b};
        char16_t unit = 0;
        if (const char *letter = e ? std::strchr(Letters, e) : nullptr) {
            unit = Controls[letter - Letters];
        } else if (e == 'x') {
            for (int i = 0; i < 4 && pos < line.size() && HexDigit(line[pos]) >= 0; ++i)
                unit = char16_t(unit * 16 + HexDigit(line[pos++]));
        } else if (e >= '0' && e <= '7') {
            unit = char16_t(e - '0');
            for (int i = 1; i < 3 && pos < line.size() && line[pos] >= '0' && line[pos] <= '7'; ++i)
                unit = char16_t(unit * 8 + (line[pos++] - '0'));
        } else {
            unit = char16_t(uchar(e));
        }
        out += QChar(unit);
    }
    return false;
}

// Where the first line at or after from that starts a key begins; -1 when none does.
// memchr skips the value lines fast: "[" is rare outside key headers.
qsizetype NextHeader(const QByteArray &registry, qsizetype from)
{
    const char *data = registry.constData();
    while (from < registry.size()) {
        const auto *hit = static_cast<const char *>(std::memchr(data + from, '[', size_t(registry.size() - from)));
        if (!hit)
            return -1;
        const qsizetype at = hit - data;
        if (at == 0 || data[at - 1] == '\n')
            return at;
        from = at + 1;
    }
    return -1;
}

// The text of value name among the lines of one key, which begin after the line
// break at pos and end at the next key.
QString ValueInKey(const QByteArray &registry, qsizetype pos, const QString &name)
{
    while (pos >= 0 && pos < registry.size()) {
        const qsizetype start = pos + 1;
        qsizetype end = registry.indexOf('\n', start);
        if (end < 0)
            end = registry.size();
        pos = end;
        if (end - start > MaxLineBytes)
            continue;
        const QByteArray line = QByteArray::fromRawData(registry.constData() + start, end - start);
        if (line.startsWith('['))
            return QString(); // the key ended without the value
        if (!line.startsWith('"'))
            continue;
        qsizetype p = 0;
        QString valueName;
        if (!ReadQuoted(line, p, valueName) || valueName.compare(name, Qt::CaseInsensitive) != 0)
            continue;
        if (p >= line.size() || line[p] != '=')
            continue;
        ++p;
        if (line.mid(p, 7) == "str(2):")
            p += 7;
        QString value;
        if (p < line.size() && line[p] == '"' && ReadQuoted(line, p, value))
            return value;
        return QString(); // present but not text
    }
    return QString();
}

// The section header as Wine writes it: the key with each backslash doubled.
QByteArray EscapedKey(const QString &key)
{
    QByteArray escaped = key.toUtf8();
    escaped.replace("\\", "\\\\");
    return escaped;
}
} // namespace

QByteArray ReadWineRegistryFile(const QString &path)
{
    return ReadFileHead(path, MaxFileBytes);
}

QString WineRegistryString(const QByteArray &registry, const QString &key, const QString &name)
{
    const QByteArray header = EscapedKey(key);
    // From one key's header to the next; only the wanted key's lines are read.
    for (qsizetype pos = NextHeader(registry, 0); pos >= 0; pos = NextHeader(registry, pos + 1)) {
        const bool wanted = registry.size() > pos + header.size() + 1 && registry[pos + header.size() + 1] == ']' &&
                            qstrnicmp(registry.constData() + pos + 1, header.constData(), header.size()) == 0;
        if (wanted)
            return ValueInKey(registry, registry.indexOf('\n', pos), name);
    }
    return QString();
}

#include "core/platform/IniFile.h"

#include "core/platform/SafeReplace.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>

#include <limits>

namespace {

// Windows-1252 differs from Latin-1 only in 0x80-0x9F. The five bytes it leaves
// undefined map to the C1 controls of the same value, as Windows itself does.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

QString DecodeWindows1252(const QByteArray &bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        text[i] = (byte >= 0x80 && byte < 0xA0) ? QChar(kCp1252High[byte - 0x80]) : QChar(byte);
    }
    return text;
}

QString DecodeIniBytes(const QByteArray &bytes)
{
    // The mark in the first bytes names the encoding; the decoder then keeps any further
    // mark as a character, and those are dropped below.
    const auto flags = QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom;
    QString text;
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        text = QStringDecoder(QStringDecoder::Utf8, flags)(QByteArrayView(bytes).sliced(3));
    } else if (bytes.startsWith("\xFF\xFE")) {
        text = QStringDecoder(QStringDecoder::Utf16LE, flags)(QByteArrayView(bytes).sliced(2));
    } else if (bytes.startsWith("\xFE\xFF")) {
        text = QStringDecoder(QStringDecoder::Utf16BE, flags)(QByteArrayView(bytes).sliced(2));
    } else {
        QStringDecoder decoder(QStringDecoder::Utf8, flags);
        text = decoder(bytes);
        if (decoder.hasError())
            return DecodeWindows1252(bytes);
    }
    // Editors that add their own mark leave several: every one of them is read as none,
    // as the text is written back without them, so what was read is what is read again.
    qsizetype marks = 0;
    while (marks < text.size() && text[marks] == QChar::ByteOrderMark)
        ++marks;
    return text.sliced(marks);
}

// UTF-8, unless the text holds what UTF-8 cannot: a lone surrogate, which Windows allows
// in a file name. Then UTF-16 with its mark, which keeps every unit as it was read.
QByteArray EncodeIniText(const QString &text)
{
    if (text.isValidUtf16())
        return text.toUtf8();
    QStringEncoder toUtf16(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
    return toUtf16(text);
}

// Only ASCII blanks count: a no-break space may well belong to a folder name.
bool IsBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\v' || c == u'\f';
}

QStringView TrimBlanks(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && IsBlank(text[begin]))
        ++begin;
    while (end > begin && IsBlank(text[end - 1]))
        --end;
    return text.sliced(begin, end - begin);
}

bool IsComment(QStringView trimmed)
{
    return trimmed.startsWith(u';') || trimmed.startsWith(u'#');
}

// "[name]" with blanks allowed around the line and the name; a missing "]" ends the name at the line's end.
bool ParseHeader(const QString &line, QStringView *name)
{
    const QStringView trimmed = TrimBlanks(line);
    if (!trimmed.startsWith(u'['))
        return false;
    QStringView inner = trimmed.sliced(1);
    const qsizetype close = inner.indexOf(u']');
    if (close >= 0)
        inner = inner.first(close);
    *name = TrimBlanks(inner);
    return true;
}

// "key=value"; comments and headers are never keys. Gives the position of the '='.
bool ParseKeyLine(const QString &line, QStringView *key, qsizetype *equals)
{
    const QStringView trimmed = TrimBlanks(line);
    if (trimmed.isEmpty() || IsComment(trimmed) || trimmed.startsWith(u'['))
        return false;
    const qsizetype pos = line.indexOf(u'=');
    if (pos < 0)
        return false;
    *key = TrimBlanks(QStringView(line).first(pos));
    *equals = pos;
    return true;
}

QString DefaultLineBreak()
{
#ifdef Q_OS_WIN
    return QStringLiteral("\r\n");
#else
    return QStringLiteral("\n");
#endif
}

// A value must stay on its own line, or it could add keys and sections of its own.
QString OneLine(const QString &value)
{
    QString line = value;
    line.replace(u'\r', u' ');
    line.replace(u'\n', u' ');
    return line;
}

// A value in one pair of matching quotes, as the Windows profile functions read it.
bool IsQuoted(QStringView value)
{
    return value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') && value.back() == value.front();
}

// Outer blanks are trimmed and outer quotes taken off when a value is read, so a
// value that has either keeps them inside a pair of double quotes.
QString Stored(const QString &value)
{
    if (!value.isEmpty() && (IsBlank(value.front()) || IsBlank(value.back()) || IsQuoted(value)))
        return u'"' + value + u'"';
    return value;
}

int HexDigit(QChar c)
{
    if (c >= u'0' && c <= u'9')
        return c.unicode() - u'0';
    if (c >= u'a' && c <= u'f')
        return c.unicode() - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c.unicode() - u'A' + 10;
    return -1;
}

} // namespace

TIniFile::TIniFile(const QString &fileName)
    : fFileName(fileName)
{
    QByteArray bytes;
    QFile file(fileName);
    if (file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    else
        fUnreadable = QFileInfo::exists(fileName);

    const QString text = DecodeIniBytes(bytes);
    qsizetype start = 0;
    while (start < text.size()) {
        const qsizetype newline = text.indexOf(u'\n', start);
        if (newline < 0) {
            fLines.append({text.sliced(start), QString()});
            break;
        }
        const bool crlf = newline > start && text[newline - 1] == u'\r';
        const qsizetype end = crlf ? newline - 1 : newline;
        const QString lineBreak = crlf ? QStringLiteral("\r\n") : QStringLiteral("\n");
        if (fLineBreak.isEmpty())
            fLineBreak = lineBreak;
        fLines.append({text.sliced(start, end - start), lineBreak});
        start = newline + 1;
    }
    if (fLineBreak.isEmpty())
        fLineBreak = DefaultLineBreak();
}

qsizetype TIniFile::FindSection(const QString &section) const
{
    for (qsizetype i = 0; i < fLines.size(); ++i) {
        QStringView name;
        if (ParseHeader(fLines[i].text, &name) && name.compare(section, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

qsizetype TIniFile::SectionEnd(qsizetype sectionLine) const
{
    QStringView name;
    qsizetype i = sectionLine + 1;
    while (i < fLines.size() && !ParseHeader(fLines[i].text, &name))
        ++i;
    return i;
}

qsizetype TIniFile::FindKey(qsizetype sectionLine, const QString &key) const
{
    const qsizetype end = SectionEnd(sectionLine);
    for (qsizetype i = sectionLine + 1; i < end; ++i) {
        QStringView name;
        qsizetype equals = 0;
        if (ParseKeyLine(fLines[i].text, &name, &equals) && name.compare(key, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

bool TIniFile::ValueExists(const QString &section, const QString &key) const
{
    const qsizetype sectionLine = FindSection(section);
    return sectionLine >= 0 && FindKey(sectionLine, key) >= 0;
}

QString TIniFile::ReadString(const QString &section, const QString &key, const QString &defaultValue) const
{
    const qsizetype sectionLine = FindSection(section);
    if (sectionLine < 0)
        return defaultValue;
    const qsizetype keyLine = FindKey(sectionLine, key);
    if (keyLine < 0)
        return defaultValue;
    const QString &line = fLines[keyLine].text;
    QStringView name;
    qsizetype equals = 0;
    ParseKeyLine(line, &name, &equals);
    const QStringView value = TrimBlanks(QStringView(line).sliced(equals + 1));
    return (IsQuoted(value) ? value.sliced(1, value.size() - 2) : value).toString();
}

int TIniFile::ReadInteger(const QString &section, const QString &key, int defaultValue) const
{
    int value = 0;
    if (TryParseInteger(ReadString(section, key, QString()), &value))
        return value;
    return defaultValue;
}

bool TIniFile::ReadBool(const QString &section, const QString &key, bool defaultValue) const
{
    int value = 0;
    if (TryParseInteger(ReadString(section, key, QString()), &value))
        return value != 0;
    return defaultValue;
}

void TIniFile::InsertLine(qsizetype index, const QString &text)
{
    // Only the last line can lack a break; it needs one once a line follows it.
    if (index > 0 && fLines[index - 1].lineBreak.isEmpty())
        fLines[index - 1].lineBreak = fLineBreak;
    fLines.insert(index, {text, fLineBreak});
}

void TIniFile::WriteString(const QString &section, const QString &key, const QString &value)
{
    const QString newValue = Stored(OneLine(value));
    qsizetype sectionLine = FindSection(section);
    if (sectionLine < 0) {
        if (!fLines.isEmpty() && !TrimBlanks(fLines.last().text).isEmpty())
            InsertLine(fLines.size(), QString());
        sectionLine = fLines.size();
        InsertLine(sectionLine, u'[' + section + u']');
    }

    const qsizetype keyLine = FindKey(sectionLine, key);
    if (keyLine >= 0) {
        // Keep the key's own spelling and the blanks around "=", so a hand-edited file keeps its look.
        QString &line = fLines[keyLine].text;
        QStringView name;
        qsizetype valueStart = 0;
        ParseKeyLine(line, &name, &valueStart);
        ++valueStart;
        while (!newValue.isEmpty() && valueStart < line.size() && IsBlank(line[valueStart]))
            ++valueStart;
        line = line.first(valueStart) + newValue;
        return;
    }

    // After the section's last key, so blank lines and comments that lead into the next section
    // stay there; in a section without keys, after the comments right under its header.
    qsizetype insertAt = sectionLine + 1;
    const qsizetype end = SectionEnd(sectionLine);
    bool hasKey = false;
    for (qsizetype i = sectionLine + 1; i < end; ++i) {
        QStringView name;
        qsizetype equals = 0;
        if (ParseKeyLine(fLines[i].text, &name, &equals)) {
            insertAt = i + 1;
            hasKey = true;
        }
    }
    if (!hasKey) {
        while (insertAt < end && IsComment(TrimBlanks(fLines[insertAt].text)))
            ++insertAt;
    }
    InsertLine(insertAt, key + u'=' + newValue);
}

void TIniFile::WriteInteger(const QString &section, const QString &key, int value)
{
    WriteString(section, key, QString::number(value));
}

void TIniFile::WriteBool(const QString &section, const QString &key, bool value)
{
    WriteString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void TIniFile::CleanUnfinishedUpdates(const QString &fileName)
{
    const QFileInfo target(fileName);
    CleanWorkFiles(target.absolutePath(), [&target](const QString &name) { return name == target.fileName(); });
}

bool TIniFile::UpdateFile(QString *error)
{
    bool written = false;
    if (!fUnreadable) {
        QString text;
        for (const TLine &line : std::as_const(fLines))
            text += line.text + line.lineBreak;
        const QByteArray bytes = EncodeIniText(text);

        // Never written in place: neither a crash nor a power cut leaves half a file, and
        // a clean exit's settings survive one.
        QString reason;
        written = ReplaceFileWith(fFileName, bytes, &reason);
    }
    if (!written && error)
        *error = QCoreApplication::translate("Core", "Unable to write to %1").arg(QDir::toNativeSeparators(fFileName));
    return written;
}

bool TIniFile::TryParseInteger(const QString &text, int *value)
{
    qsizetype i = 0;
    const qsizetype size = text.size();
    while (i < size && (text[i] == u' ' || text[i] == u'\t'))
        ++i;

    bool negative = false;
    if (i < size && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }

    int base = 10;
    if (i < size && text[i] == u'$') {
        base = 16;
        ++i;
    } else if (i < size && (text[i] == u'x' || text[i] == u'X')) {
        base = 16;
        ++i;
    } else if (i + 1 < size && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X')) {
        base = 16;
        i += 2;
    }

    if (i == size)
        return false;
    // The magnitude may reach 2^31 only for a negative number.
    const qint64 limit = negative ? qint64(std::numeric_limits<int>::max()) + 1 : std::numeric_limits<int>::max();
    qint64 magnitude = 0;
    for (; i < size; ++i) {
        const int digit = HexDigit(text[i]);
        if (digit < 0 || digit >= base)
            return false;
        magnitude = magnitude * base + digit;
        if (magnitude > limit)
            return false;
    }
    *value = static_cast<int>(negative ? -magnitude : magnitude);
    return true;
}

#pragma once

#include <QString>
#include <QStringList>

// An INI file in the manner of the Windows private-profile functions: sections
// and keys match without regard to case, a written value replaces the old one
// where it stands, and every other line (keys, sections, comments) is kept.
//
// The file is read once when the object is made and written only by
// UpdateFile(), which replaces it atomically. It reads UTF-8 (with or without
// BOM), UTF-16 with BOM, and anything else as Windows-1252, as older Windows
// programs wrote it; it always writes UTF-8.
class TIniFile
{
public:
    explicit TIniFile(const QString &fileName);

    const QString &FileName() const { return fFileName; }

    // Absent key: the default. Present key: its value with blanks trimmed at both ends,
    // an empty value included.
    QString ReadString(const QString &section, const QString &key, const QString &defaultValue) const;
    // The value as a signed 32-bit integer (decimal, or hexadecimal after "$", "x" or "0x");
    // the default when the key is absent or its value is not wholly such an integer.
    int ReadInteger(const QString &section, const QString &key, int defaultValue) const;
    // Non-zero integer is true, zero false, anything else the default.
    bool ReadBool(const QString &section, const QString &key, bool defaultValue) const;

    void WriteString(const QString &section, const QString &key, const QString &value);
    void WriteInteger(const QString &section, const QString &key, int value);
    void WriteBool(const QString &section, const QString &key, bool value); // "1" or "0"

    // Writes the file beside the old one and renames it over it. On failure the
    // old file stays as it was and error holds "Unable to write to <path>".
    bool UpdateFile(QString *error = nullptr);

    // Parses an INI integer as ReadInteger does; exposed for its rule's own tests.
    static bool TryParseInteger(const QString &text, int *value);

private:
    int FindSection(const QString &section) const;            // line index of the header, -1 if none
    int FindKey(int sectionLine, const QString &key) const;   // line index of the key, -1 if none
    const QString *FindValue(const QString &section, const QString &key) const;

    QString fFileName;
    QStringList fLines;
    QString fLineBreak;
    QStringList fValues; // the value part of each line (empty for non-key lines), kept in step with fLines
};

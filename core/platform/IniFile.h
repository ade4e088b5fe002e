#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// An INI file in the manner of the Windows private-profile functions: sections
// and keys match without regard to case, a written value replaces the old one
// where it stands, and every other line (keys, sections, comments) is kept.
//
// The file is read once when the object is made and written only by
// UpdateFile(), which replaces it atomically. It reads UTF-8 (with or without
// BOM), UTF-16 with BOM, and anything else as Windows-1252, as older Windows
// programs wrote it; byte-order marks at the start are all read as none. It
// writes UTF-8 without a mark, or UTF-16 with one for a text that UTF-8 cannot
// hold (a lone surrogate), so that every value reads back as it was.
class TIniFile
{
public:
    explicit TIniFile(const QString &fileName);

    const QString &FileName() const { return fFileName; }

    bool ValueExists(const QString &section, const QString &key) const;
    // Absent key: the default. Present key: its value with blanks trimmed at both ends,
    // an empty value included, and then without the quotes when it is enclosed in one
    // pair of matching quotes ("..." or '...').
    QString ReadString(const QString &section, const QString &key, const QString &defaultValue) const;
    // The value as a signed 32-bit integer (decimal, or hexadecimal after "$", "x" or "0x");
    // the default when the key is absent or its value is not wholly such an integer.
    int ReadInteger(const QString &section, const QString &key, int defaultValue) const;
    // Non-zero integer is true, zero false, anything else the default.
    bool ReadBool(const QString &section, const QString &key, bool defaultValue) const;

    // A value that begins or ends with a blank, or that begins and ends with the same
    // quote, is written inside double quotes so that it reads back as it was; any
    // other value is written as it stands.
    void WriteString(const QString &section, const QString &key, const QString &value);
    void WriteInteger(const QString &section, const QString &key, int value);
    void WriteBool(const QString &section, const QString &key, bool value); // "1" or "0"

    // Writes the file beside the old one, flushed to the disk, renames it over it and
    // flushes the folder. On failure the old file stays as it was and error holds
    // "Unable to write to <path>".
    bool UpdateFile(QString *error = nullptr);
    // Removes what an UpdateFile() of this file that a kill or a power cut stopped left beside it.
    static void CleanUnfinishedUpdates(const QString &fileName);

    // Parses an INI integer as ReadInteger does; exposed for its rule's own tests.
    static bool TryParseInteger(const QString &text, int *value);

private:
    // One line of the file as read, with the break that ended it ("" for a last line
    // without one), so that lines the program does not touch are written back as they were.
    struct TLine
    {
        QString text;
        QString lineBreak;
    };

    qsizetype FindSection(const QString &section) const;                // line index of the header, -1 if none
    qsizetype FindKey(qsizetype sectionLine, const QString &key) const; // line index of the key, -1 if none
    qsizetype SectionEnd(qsizetype sectionLine) const;                  // index of the next header, or the line count
    void InsertLine(qsizetype index, const QString &text);

    QString fFileName;
    QList<TLine> fLines;
    QString fLineBreak;
    bool fUnreadable = false; // the file exists but could not be read: writing it would lose its content
};

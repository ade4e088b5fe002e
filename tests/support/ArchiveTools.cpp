/*
 * Makes test archives with outside programs, reads them back and damages them in place.
 * MakePythonZip sends a JSON description to a Python script, and ReadPythonZip parses the JSON
 * that another script prints. MakeToolZip runs zip, bsdtar or 7z through RunTool, which turns a
 * failed run into an error text. PatchFile and SetDeclaredSize change bytes of a finished archive
 * without changing its length, so the offsets stored in it still hold.
 */
#include "tests/support/ArchiveTools.h"

#include "tests/support/HostTools.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

bool MakePythonZip(const QString &archive, const QList<TPythonZipEntry> &entries, QString *error)
{
    QJsonArray list;
    for (const TPythonZipEntry &entry : entries) {
        const QDate d = entry.Modified.date();
        const QTime t = entry.Modified.time();
        // The data goes as Base64 because a JSON string holds text and cannot carry arbitrary
        // bytes. The DOS time goes as six separate numbers, read off the clock of Modified itself,
        // so no time zone conversion takes place on the way.
        QJsonObject item{{"name", entry.Name},
                         {"data", QString::fromLatin1(entry.Data.toBase64())},
                         {"dos", QJsonArray{d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second()}},
                         {"stored", entry.Stored},
                         {"zip64", entry.Zip64}};
        // The keys "ut" and "attr" are left out, not sent as a special value, when the entry does
        // not ask for them. Zero is a real attribute value and is sent; a negative one is not.
        if (entry.ExtendedTime)
            item.insert("ut", entry.Modified.toSecsSinceEpoch());
        if (entry.Attributes >= 0)
            item.insert("attr", entry.Attributes);
        list.append(item);
    }
    const THostRun python = RunHostTool(
        "python3", {HostPath(QStringLiteral(CORVANE_SOURCE_DIR "/tests/support/make_test_zip.py"))}, QString(),
        QJsonDocument(QJsonObject{{"archive", HostPath(archive)}, {"entries", list}}).toJson(), {}, 60000);
    if (!python.Succeeded()) {
        *error = "python3 failed: " + python.Said();
        return false;
    }
    return true;
}

bool ReadPythonZip(const QString &archive, QList<TPythonZipInfo> *entries, QString *error)
{
    const THostRun python = RunHostTool(
        "python3", {HostPath(QStringLiteral(CORVANE_SOURCE_DIR "/tests/support/read_test_zip.py")), HostPath(archive)});
    if (!python.Succeeded()) {
        *error = "python3 failed: " + python.Said();
        return false;
    }
    // Cleared only once the script has succeeded, so a failed run leaves the caller's list as it
    // was.
    entries->clear();
    for (const QJsonValue &value : QJsonDocument::fromJson(python.Out).array()) {
        const QJsonObject item = value.toObject();
        const QJsonArray dos = item["dos"].toArray();
        TPythonZipInfo entry;
        entry.Name = item["name"].toString();
        entry.Sha256 = item["sha256"].toString().toLatin1();
        entry.DosTime = QDateTime(QDate(dos[0].toInt(), dos[1].toInt(), dos[2].toInt()),
                                  QTime(dos[3].toInt(), dos[4].toInt(), dos[5].toInt()));
        // A JSON null stands for an entry without the field and becomes -1. A key that is absent
        // is not null to Qt and would be read as 0.
        entry.ExtendedTime = item["ut"].isNull() ? -1 : qint64(item["ut"].toDouble());
        entry.Method = item["method"].toInt();
        entry.Flags = item["flags"].toInt();
        entry.System = item["system"].toInt();
        // Read as a double because external attributes fill 32 unsigned bits: those of a symbolic
        // link, 0xA1FF0000, are beyond the range of int, and toInt() would give 0 for them.
        entry.Attributes = qint64(item["attr"].toDouble());
        entry.MadeBy = item["versions"].toArray()[0].toInt();
        entry.Needed = item["versions"].toArray()[1].toInt();
        entry.Extra = item["extra"].toArray()[0].toString().toLatin1();
        entry.LocalExtra = item["extra"].toArray()[1].toString().toLatin1();
        entry.RawSha256 = item["raw"].toString().toLatin1();
        entries->append(entry);
    }
    return true;
}

bool PatchFile(const QString &path, const QByteArray &from, const QByteArray &to)
{
    QFile file(path);
    // Unequal lengths are refused before the file is touched, since the write overwrites in place
    // and cannot shift what follows. ReadWrite opens without truncating.
    if (from.size() != to.size() || !file.open(QIODevice::ReadWrite))
        return false;
    const QByteArray bytes = file.readAll();
    const qsizetype at = bytes.indexOf(from);
    // Reading left the position at the end, so it must go back to the match before writing. When
    // nothing matches, at is -1 and the file is not written.
    return at >= 0 && file.seek(at) && file.write(to) == to.size();
}

namespace {
quint32 Read32(const QByteArray &bytes, qsizetype at)
{
    // Each byte goes through quint8 first, because a signed char of 0x80 or more would spread its
    // sign over the higher bits. The bytes 78 56 34 12 give 0x12345678.
    return quint32(quint8(bytes[at])) | quint32(quint8(bytes[at + 1])) << 8 | quint32(quint8(bytes[at + 2])) << 16 |
           quint32(quint8(bytes[at + 3])) << 24;
}

quint16 Read16(const QByteArray &bytes, qsizetype at)
{
    return quint16(quint8(bytes[at]) | quint8(bytes[at + 1]) << 8);
}

void Write32(QByteArray &bytes, qsizetype at, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = char(value >> (8 * i));
}
} // namespace

bool SetDeclaredSize(const QString &archive, const QString &entryName, quint32 size)
{
    QFile file(archive);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    QByteArray bytes = file.readAll();
    const QByteArray name = entryName.toUtf8();
    // Each central directory record: signature, ..., uncompressed size at 24, name
    // length at 28, local header offset at 42, the name at 46.
    for (qsizetype at = bytes.indexOf("PK\x01\x02"); at >= 0; at = bytes.indexOf("PK\x01\x02", at + 4)) {
        // The 46 fixed bytes must be there before the name length is read. The search also runs
        // over the entries' data, so a chance signature there is passed over unless the wanted
        // name stands at the same distance from it.
        if (at + 46 > bytes.size() || bytes.mid(at + 46, Read16(bytes, at + 28)) != name)
            continue;
        // The record gives the local header's offset from the start of the file, so it serves
        // directly as an index into bytes.
        const qsizetype local = qsizetype(Read32(bytes, at + 42));
        Write32(bytes, at + 24, size);
        Write32(bytes, local + 22, size); // the local header's uncompressed size
        // The buffer has kept its length, so writing it from the start replaces the file exactly
        // and leaves no old tail.
        return file.seek(0) && file.write(bytes) == bytes.size();
    }
    return false;
}

namespace {
// Runs the program in the folder with input on its standard input; output, where
// asked for, gets its standard output.
bool RunTool(const QString &program, const QStringList &arguments, const QString &folder, const QByteArray &input,
             QByteArray *output, QString *error)
{
    const THostRun tool = RunHostTool(program, arguments, folder, input);
    if (!tool.Succeeded()) {
        *error = program + " failed: " + tool.Said();
        return false;
    }
    if (output)
        *output = tool.Out;
    return true;
}
} // namespace

QString ArchiverProgram(TArchiver archiver)
{
    switch (archiver) {
    case TArchiver::InfoZip:
    case TArchiver::InfoZipToPipe:
    case TArchiver::InfoZipFromPipe:
        return QStringLiteral("zip");
    case TArchiver::Bsdtar:
        return QStringLiteral("bsdtar");
    case TArchiver::SevenZip:
    case TArchiver::SevenZipUltra:
    case TArchiver::SevenZipAes:
        // The three 7-Zip kinds share the return below. Without a default case, a compiler can
        // warn when a new enumerator is not handled here.
        break;
    }
    return QStringLiteral("7z");
}

bool MakeToolZip(TArchiver archiver, const QString &archive, const QStringList &files, QString *error,
                 const QString &password)
{
    // The tools run in the folder of the first file and get bare names, so a file from another
    // folder would not be found. An empty list gives an empty folder.
    const QString folder = files.isEmpty() ? QString() : QFileInfo(files.first()).path();
    QStringList names;
    for (const QString &file : files)
        names << QFileInfo(file).fileName();
    const QStringList encrypt = password.isEmpty() ? QStringList() : QStringList({"-P", password});
    switch (archiver) {
    case TArchiver::InfoZip:
        return RunTool("zip", QStringList({"-q", "-j"}) + encrypt + QStringList({HostPath(archive)}) + names, folder,
                       {}, nullptr, error);
    case TArchiver::InfoZipToPipe: {
        QByteArray bytes;
        // The name "-" makes zip write the archive to its standard output, where it cannot go back
        // to fill in a header. The bytes are collected and written to the archive file afterwards,
        // replacing one that is there.
        if (!RunTool("zip", QStringList({"-q", "-j"}) + encrypt + QStringList({"-"}) + names, folder, {}, &bytes,
                     error))
            return false;
        QFile out(archive);
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size()) {
            *error = "cannot write " + archive;
            return false;
        }
        return true;
    }
    case TArchiver::InfoZipFromPipe:
        // One run of zip and one of zipnote for each file. The rename must come before the next
        // file, because zip names each piped entry "-" and would replace the previous one. For
        // a.txt, zipnote reads "@ -" and then "@=a.txt".
        for (const QString &file : files) {
            QFile in(file);
            if (!in.open(QIODevice::ReadOnly)) {
                *error = "cannot read " + file;
                return false;
            }
            const QByteArray rename = "@ -\n@=" + QFileInfo(file).fileName().toUtf8() + "\n";
            if (!RunTool("zip", QStringList({"-q"}) + encrypt + QStringList({HostPath(archive), "-"}), folder,
                         in.readAll(), nullptr, error) ||
                !RunTool("zipnote", {"-w", HostPath(archive)}, folder, rename, nullptr, error))
                return false;
        }
        return true;
    case TArchiver::Bsdtar:
        // Refused before the tool runs, as a terminal prompt would leave an unattended test
        // waiting.
        if (!password.isEmpty()) {
            *error = "bsdtar asks for its password on a terminal";
            return false;
        }
        return RunTool("bsdtar", QStringList({"--format", "zip", "-cf", HostPath(archive)}) + names, folder, {},
                       nullptr, error);
    case TArchiver::SevenZip:
    case TArchiver::SevenZipUltra:
    case TArchiver::SevenZipAes:
        break;
    }
    // -y answers 7-Zip's questions with yes, so it does not stop for input, and -bd turns off the
    // progress display.
    QStringList arguments = {"a", "-tzip", "-bd", "-y"};
    if (archiver == TArchiver::SevenZipUltra)
        arguments << "-mx=9";
    if (archiver == TArchiver::SevenZipAes)
        arguments << "-mem=AES256";
    // 7-Zip takes the password joined to the switch, as one argument; given separately, it would
    // be read as a file name.
    if (!password.isEmpty())
        arguments << "-p" + password;
    return RunTool("7z", arguments + QStringList({HostPath(archive)}) + names, folder, {}, nullptr, error);
}

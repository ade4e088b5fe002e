// The settings file: whatever the program reads from a file, it writes back so that the
// next start reads the very same values (the settings of one session are never lost).
#include "fuzz/FuzzCheck.h"
#include "core/platform/IniFile.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

namespace {
const QString Section = QStringLiteral("Options");
const QStringList TextKeys{"SaveGameDir", "Save1GameDir", "BackupDir"};
const QStringList BoolKeys{"isSaveGameDetect",  "isSave1GameDetect", "isBackupAsk",    "isNoConfirm",
                           "isBackupNonDelete", "isUsingTrash",      "isCheckOnSelect"};

// A value must stay on its own line: the writer turns line breaks into blanks.
QString OneLine(QString value)
{
    return value.replace(u'\r', u' ').replace(u'\n', u' ');
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("options.ini"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    }

    // As a session does: read every setting, then save them all.
    QStringList texts;
    QList<bool> flags;
    {
        TIniFile ini(path);
        for (const QString &key : TextKeys)
            texts << OneLine(ini.ReadString(Section, key, QStringLiteral("default ") + key));
        for (const QString &key : BoolKeys)
            flags << ini.ReadBool(Section, key, key.size() % 2 == 0);
        for (qsizetype i = 0; i < TextKeys.size(); ++i)
            ini.WriteString(Section, TextKeys[i], texts[i]);
        for (qsizetype i = 0; i < BoolKeys.size(); ++i)
            ini.WriteBool(Section, BoolKeys[i], flags[i]);
        if (!ini.UpdateFile())
            return 0;
    }

    // The next start reads what this one wrote.
    const TIniFile again(path);
    for (qsizetype i = 0; i < TextKeys.size(); ++i)
        FUZZ_CHECK(again.ReadString(Section, TextKeys[i], QString()) == texts[i]);
    for (qsizetype i = 0; i < BoolKeys.size(); ++i)
        FUZZ_CHECK(again.ReadBool(Section, BoolKeys[i], !flags[i]) == flags[i]);
    return 0;
}

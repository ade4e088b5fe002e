/*
 * Turns a save folder into a listing for scripts: the folder is scanned, sorted by name, then
 * written as an indented JSON document or as tab-separated UTF-8 lines. The edition's profile
 * decides which fields appear, so the same code serves both games. RunListCommand settles the
 * settings and the folder first and prints the finished bytes in one go, so a failure there leaves
 * no partial list.
 */
#include "cli/CommandList.h"

#include "core/EditionProfile.h"
#include "cli/CliArguments.h"
#include "cli/CliConsole.h"
#include "cli/CliExitCode.h"
#include "cli/CliFolders.h"
#include "cli/IsoTime.h"
#include "core/UnitSaveName.h"
#include "core/UnitSaveScan.h"
#include "core/UnitScreenshots.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <optional>

// Names are compared by UTF-16 code unit, not by the locale's rules, so "B.sav" comes before
// "a.sav" on every system.
QByteArray SaveListText(const TEditionProfile &profile, const QString &folder, bool json)
{
    QList<TSaveEntry> entries = ScanSaveFolder(folder, profile.FileMask);
    // Folder order differs between file systems and runs; a script wants the same order every time.
    std::sort(entries.begin(), entries.end(),
              [](const TSaveEntry &a, const TSaveEntry &b) { return a.FileName < b.FileName; });
    std::optional<TScreenshotFinder> screenshots;
    if (profile.HasScreenshots)
        screenshots.emplace(folder, profile.FileMask);
    const bool named = profile.NameColumn >= 0;

    if (json) {
        QJsonArray saves;
        for (const TSaveEntry &entry : std::as_const(entries)) {
            QJsonObject save{{QStringLiteral("file"), entry.FileName}};
            if (named)
                save.insert(QStringLiteral("name"), SaveNameOf(entry.FileName));
            save.insert(QStringLiteral("size"), qint64(entry.Size));
            save.insert(QStringLiteral("modified"), IsoTime(entry.Modified));
            if (screenshots) {
                const QString screenshot = screenshots->Find(entry.FileName);
                // Without a screenshot the key stays, with null as its value, so a reader can tell
                // "none found" from a game that has no screenshots.
                save.insert(QStringLiteral("screenshot"), screenshot.isEmpty() ? QJsonValue() : screenshot);
            }
            saves.append(save);
        }
        const QJsonObject list{{QStringLiteral("folder"), QDir::toNativeSeparators(folder)},
                               {QStringLiteral("savegames"), saves}};
        return QJsonDocument(list).toJson(QJsonDocument::Indented);
    }

    QByteArray text;
    for (const TSaveEntry &entry : std::as_const(entries)) {
        QString line = TextField(entry.FileName);
        if (named)
            line += u'\t' + TextField(SaveNameOf(entry.FileName));
        line += u'\t' + QString::number(entry.Size) + u'\t' + IsoTime(entry.Modified);
        // The tab is written even when no screenshot is found, so the line keeps its four fields,
        // the last one empty.
        if (screenshots)
            line += u'\t' + TextField(screenshots->Find(entry.FileName));
        text += line.toUtf8() + '\n';
    }
    return text;
}

int RunListCommand(const TEditionProfile &profile, const TCliRequest &request)
{
    QString error;
    QString folder;
    if (!LoadCliSettings(&error) || !FindSaveFolder(profile, request.Folder, &folder, &error)) {
        PrintMessage(error);
        return ecBadInput;
    }
    PrintResultBytes(SaveListText(profile, folder, request.Json));
    return ecDone;
}

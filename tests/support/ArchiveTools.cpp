#include "tests/support/ArchiveTools.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

bool MakePythonZip(const QString &archive, const QList<TPythonZipEntry> &entries, QString *error)
{
    QJsonArray list;
    for (const TPythonZipEntry &entry : entries) {
        const QDate d = entry.Modified.date();
        const QTime t = entry.Modified.time();
        QJsonObject item{{"name", entry.Name},
                         {"data", QString::fromLatin1(entry.Data.toBase64())},
                         {"dos", QJsonArray{d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second()}},
                         {"stored", entry.Stored}};
        if (entry.ExtendedTime)
            item.insert("ut", entry.Modified.toSecsSinceEpoch());
        if (entry.Attributes >= 0)
            item.insert("attr", entry.Attributes);
        list.append(item);
    }
    QProcess python;
    python.start("python3", {QStringLiteral(CORVANE_SOURCE_DIR "/tests/support/make_test_zip.py")});
    python.write(QJsonDocument(QJsonObject{{"archive", archive}, {"entries", list}}).toJson());
    python.closeWriteChannel();
    if (!python.waitForFinished(60000) || python.exitStatus() != QProcess::NormalExit || python.exitCode() != 0) {
        *error = "python3 failed: " + python.errorString() + ' ' + QString::fromUtf8(python.readAllStandardError());
        return false;
    }
    return true;
}

bool PatchFile(const QString &path, const QByteArray &from, const QByteArray &to)
{
    QFile file(path);
    if (from.size() != to.size() || !file.open(QIODevice::ReadWrite))
        return false;
    const QByteArray bytes = file.readAll();
    const qsizetype at = bytes.indexOf(from);
    return at >= 0 && file.seek(at) && file.write(to) == to.size();
}

#include "tests/support/SaveFolderBuilder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QtDebug>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {
// splitmix64: small, fast, and the same sequence on every platform.
class TRandom
{
public:
    explicit TRandom(std::uint64_t seed)
        : fState(seed)
    {
    }

    std::uint64_t Next()
    {
        std::uint64_t z = (fState += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }

    int Below(int bound) { return int(Next() % std::uint64_t(bound)); }

private:
    std::uint64_t fState;
};

std::uint64_t SeedOf(const QString &name, qint64 size)
{
    std::uint64_t hash = 0xcbf29ce484222325ULL; // FNV-1a
    for (const char c : name.toUtf8()) {
        hash ^= std::uint8_t(c);
        hash *= 0x100000001b3ULL;
    }
    return hash ^ std::uint64_t(size);
}

// Savegame bytes: pieces of a few KB, each two thirds text records (which
// compress to about a third) and one third random bytes (which do not).
QByteArray SaveContent(const QString &name, qint64 size)
{
    static const char *const kinds[] = {"npc", "chest", "door", "quest", "horse", "trap", "merchant", "wolf"};
    TRandom random(SeedOf(name, size));
    QByteArray data;
    data.reserve(size);
    data.append("CORVSAVE", 8);
    int entity = 0;
    while (data.size() < size) {
        const qsizetype piece = 2048 + random.Below(4096);
        const qsizetype recordsEnd = data.size() + piece * 2 / 3;
        char line[96];
        while (data.size() < recordsEnd) {
            const std::uint64_t bits = random.Next();
            const int length =
                std::snprintf(line, sizeof line, "ENT %06d %-8s pos=%+06d,%+06d hp=%3d flags=%04x\n", ++entity,
                              kinds[bits % 8], int((bits >> 3) % 8000) - 4000, int((bits >> 16) % 8000) - 4000,
                              int((bits >> 29) % 251), unsigned((bits >> 40) & 0xffff));
            data.append(line, length);
        }
        const qsizetype randomEnd = data.size() + piece - piece * 2 / 3;
        while (data.size() < randomEnd) {
            const std::uint64_t bits = random.Next();
            data.append(reinterpret_cast<const char *>(&bits), sizeof bits);
        }
    }
    data.truncate(size);
    return data;
}

// Oldest first, spread over five months, at least a minute apart, with uneven gaps.
QDateTime FillTime(int index, int count)
{
    static const QDateTime start(QDate(2024, 1, 8), QTime(18, 30), Qt::UTC);
    const qint64 step = std::max<qint64>(60, 150LL * 24 * 3600 / std::max(count, 1));
    const qint64 jitter = (qint64(index) * 7919 % 600) * step / 1000;
    return start.addSecs(qint64(index) * step + jitter);
}

void SetModified(const QString &path, const QDateTime &time)
{
    QFile file(path);
    // Append: setting the time needs the file open with write access on Windows.
    if (!file.open(QIODevice::Append) || !file.setFileTime(time, QFileDevice::FileModificationTime))
        qWarning("TSaveFolderBuilder: cannot date %s: %s", qUtf8Printable(path), qUtf8Printable(file.errorString()));
}

QString Numbered(int number, int count)
{
    const int width = std::max(4, int(QString::number(count).size()));
    return QStringLiteral("%1").arg(number, width, 10, QLatin1Char('0'));
}
} // namespace

TSaveFolderBuilder::TSaveFolderBuilder(const QString &folder)
    : fFolder(QDir::cleanPath(folder))
{
    if (!QDir().mkpath(fFolder))
        qWarning("TSaveFolderBuilder: cannot create %s", qUtf8Printable(fFolder));
}

QString TSaveFolderBuilder::Folder() const
{
    return fFolder;
}

QString TSaveFolderBuilder::Path(const QString &name) const
{
    return fFolder + QLatin1Char('/') + name;
}

QString TSaveFolderBuilder::AddFile(const QString &name, qint64 size, const QDateTime &modified)
{
    const QString path = Path(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(SaveContent(name, size)) != size ||
        !file.flush()) {
        qWarning("TSaveFolderBuilder: cannot write %s: %s", qUtf8Printable(path), qUtf8Printable(file.errorString()));
        return path;
    }
    // After the flush, so that no later write moves the time again.
    if (modified.isValid() && !file.setFileTime(modified, QFileDevice::FileModificationTime))
        qWarning("TSaveFolderBuilder: cannot date %s: %s", qUtf8Printable(path), qUtf8Printable(file.errorString()));
    return path;
}

QString TSaveFolderBuilder::AddScreenshot(const QString &name, QColor colour, QSize size)
{
    const QString path = Path(name);
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    if (!picture.save(path, "BMP"))
        qWarning("TSaveFolderBuilder: cannot write %s", qUtf8Printable(path));
    return path;
}

QString TSaveFolderBuilder::AddFolder(const QString &name)
{
    const QString path = Path(name);
    if (!QDir().mkpath(path))
        qWarning("TSaveFolderBuilder: cannot create %s", qUtf8Printable(path));
    return path;
}

void TSaveFolderBuilder::MakeReadOnly(const QString &name)
{
    const QString path = Path(name);
    QFileDevice::Permissions permissions =
        QFileDevice::ReadOwner | QFileDevice::ReadUser | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    if (QFileInfo(path).isDir())
        permissions |= QFileDevice::ExeOwner | QFileDevice::ExeUser | QFileDevice::ExeGroup | QFileDevice::ExeOther;
    if (!QFile::setPermissions(path, permissions))
        qWarning("TSaveFolderBuilder: cannot make %s read-only", qUtf8Printable(path));
}

QStringList TSaveFolderBuilder::FillEdition(int edition, int count, qint64 sizeBytes)
{
    static const char *const kinds[] = {"Save", "AutoSave", "Save", "QuickSave", "AutoSave"};
    static const char *const titles[] = {
        "Before the bridge",  "Camp at Elder Ford", "After the siege",   "Ravenholt gate", "Boss fight",
        "Mid-river crossing", "Market square",      "Found the old map", "Lighthouse",     "Ready for the finale",
    };
    QStringList names;
    for (int index = 0; index < count; ++index) {
        const int number = index + 1;
        QString name;
        if (edition == 2) {
            const QString stem = QStringLiteral("%1_%2").arg(QLatin1String(kinds[index % 5]), Numbered(number, count));
            name = stem + QStringLiteral(".sav");
            const QString suffix =
                index % 5 == 4 ? QStringLiteral("_%1x%2").arg(fScreenshotSize.width()).arg(fScreenshotSize.height())
                               : QString();
            const QString shot = AddScreenshot(stem + suffix + QStringLiteral(".bmp"),
                                               QColor::fromHsv(index * 47 % 360, 140, 210), fScreenshotSize);
            SetModified(shot, FillTime(index, count));
        } else if (count >= 5 && index >= count - 2) {
            name = index == count - 1 ? QStringLiteral("quicksave.TheCorvaneSave")
                                      : QStringLiteral("autosave.TheCorvaneSave");
        } else {
            name = QStringLiteral("%1 - %2.TheCorvaneSave")
                       .arg(Numbered(number, count), QString::fromLatin1(titles[index % 10]));
        }
        AddFile(name, sizeBytes, FillTime(index, count));
        names.append(name);
    }
    return names;
}

void TSaveFolderBuilder::SetScreenshotSize(QSize size)
{
    fScreenshotSize = size;
}

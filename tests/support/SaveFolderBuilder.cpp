/*
 * Fills one folder with made-up savegames, pictures and subfolders, drawing savegame contents from
 * a generator seeded by the file's name and size. AddFile picks a content maker by fContent,
 * writes the bytes and dates the file through the same handle; FillEdition works out names, times
 * and pictures and hands each savegame to AddFile. The content makers share one shape: a header,
 * whole pieces until the size is reached, then a cut at the exact size. SetContent and
 * SetScreenshotSize affect later calls only, so they come first. When a write fails, qWarning
 * reports it and the path is returned all the same.
 */
#include "tests/support/SaveFolderBuilder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QtDebug>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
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

    // Steps the state by a fixed amount and scrambles only a copy of it, so a seed of zero works
    // as well as another. The arithmetic relies on unsigned overflow wrapping round.
    std::uint64_t Next()
    {
        std::uint64_t z = (fState += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }

    // The bound must be at least 1, as zero would divide by zero. A bound of 1 gives 0 but still
    // uses up a step, so adding or removing a call changes the values drawn after it. Skewed
    // chains three of these: with a bound of 2 it gives 1 only one time in eight.
    int Below(int bound) { return int(Next() % std::uint64_t(bound)); }
    // Below bound, small numbers far more often than large ones: a few names and
    // values are common, most are rare, as in a game's world.
    int Skewed(int bound) { return Below(1 + Below(1 + Below(bound))); }

private:
    std::uint64_t fState;
};

// The size is mixed in last, so one name in two sizes gets two different seeds, and the shorter
// file is not simply the longer one cut off.
std::uint64_t SeedOf(const QString &name, qint64 size)
{
    std::uint64_t hash = 0xcbf29ce484222325ULL; // FNV-1a
    for (const char c : name.toUtf8()) {
        // Where char is signed, a byte such as 0xC3 would be sign-extended without this cast and
        // change the upper bits too, giving a seed that differs between platforms.
        hash ^= std::uint8_t(c);
        hash *= 0x100000001b3ULL;
    }
    return hash ^ std::uint64_t(size);
}

// Savegame bytes: pieces of a few KB, each two thirds text records (which
// compress to about a third) and one third random bytes (which do not).
QByteArray SaveContent(const QString &name, qint64 size)
{
    // The index is bits % 8, so this list has to keep eight entries.
    static const char *const kinds[] = {"npc", "chest", "door", "quest", "horse", "trap", "merchant", "wolf"};
    TRandom random(SeedOf(name, size));
    QByteArray data;
    data.reserve(size);
    // A size below 8 leaves only the start of this header after the final cut: size 5 gives
    // "CORVS", size 0 an empty array.
    data.append("CORVSAVE", 8);
    int entity = 0;
    while (data.size() < size) {
        // A piece of 3000 bytes means 2000 of records and 1000 of random bytes. Records stop at
        // the first whole line at or past their mark; randomEnd then counts from where they really
        // ended, so their overshoot takes nothing from the random part.
        const qsizetype piece = 2048 + random.Below(4096);
        const qsizetype recordsEnd = data.size() + piece * 2 / 3;
        char line[96];
        while (data.size() < recordsEnd) {
            // One draw feeds a whole record, each field taking its value from a different shift. A
            // record is 56 bytes long while the entity number has six digits, well within the
            // buffer.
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

// Skewed favours low indexes, so the entries at the front of these four lists are the common ones.
// Reordering or extending a list changes the generated contents.
const char *const Kinds[] = {"npc",    "chest", "door",   "quest",  "horse", "trap",   "merchant",
                             "wolf",   "guard", "bandit", "priest", "smith", "farmer", "knight",
                             "archer", "mage",  "troll",  "spider", "bear",  "deer"};
const char *const Items[] = {"iron sword", "steel axe",     "healing potion", "mana potion", "bread",
                             "apple",      "arrow",         "torch",          "lockpick",    "gold ring",
                             "amulet",     "leather boots", "wool cloak",     "map",         "key",
                             "letter",     "gem",           "herb",           "fish",        "cheese"};
const char *const Names[] = {"Aldric", "Brenna", "Cedric", "Dagny", "Eamon",  "Fiora", "Gorm",  "Hilde",
                             "Ivar",   "Jorun",  "Kael",   "Liv",   "Magnus", "Nessa", "Orrin", "Petra",
                             "Quill",  "Runa",   "Sten",   "Tova",  "Ulf",    "Vera",  "Wulf",  "Ysolde"};
const char *const Places[] = {"Corvane",   "Blackmoor",  "Eastwatch", "the Drowned Bell", "Harrowfield", "Kettle Ford",
                              "Mirelight", "Old Quarry", "Saltmarsh", "Thornwood",        "Vale of Ash", "Wyrmrest"};

// Takes the array by reference, so passing a plain pointer does not compile instead of giving a
// wrong count.
template <typename T, std::size_t N>
int Count(const T (&)[N])
{
    return int(N);
}

// Appends in whole steps of eight bytes, so it may run up to seven over: 4097 bytes asked for
// become 4104. The callers cut the end of the data anyway.
void AppendRandom(QByteArray &data, TRandom &random, qsizetype bytes)
{
    for (const qsizetype end = data.size() + bytes; data.size() < end;) {
        const std::uint64_t bits = random.Next();
        data.append(reinterpret_cast<const char *>(&bits), sizeof bits);
    }
}

// The game's state as text: a record per thing in the world, names and places from
// short lists, coordinates and counters; now and then a block of random bytes (a
// picture or a sound kept in the savegame), about a tenth of the whole.
QByteArray TextStateContent(const QString &name, qint64 size)
{
    TRandom random(SeedOf(name, size));
    QByteArray data;
    // The margin covers the last round's overshoot, whose largest case is a blob of 32,768 bytes
    // with its 12 bytes of framing, so the array need not grow.
    data.reserve(size + 40'000);
    data.append("-- Corvane savegame\nversion = 3\n");
    int entity = 0;
    while (data.size() < size) {
        // About one round in ten writes a blob of 4096 to 32,767 bytes, rounded up to a multiple
        // of eight; the others write 5 to 24 records.
        if (random.Below(100) < 10) {
            data.append("blob = <<");
            AppendRandom(data, random, 4096 + random.Below(28'672));
            data.append(">>\n");
            continue;
        }
        char line[160];
        for (int records = 5 + random.Below(20); records > 0; --records) {
            entity += 1 + random.Below(3);
            // snprintf returns the length the full text needs, even if it had to cut it, and
            // append trusts that number. The longest line must therefore stay below 160 bytes,
            // which matters when a longer name or place joins the lists.
            int length =
                std::snprintf(line, sizeof line, "entity[%d] = { kind = \"%s\", name = \"%s %s\", place = \"%s\",\n",
                              entity, Kinds[random.Skewed(Count(Kinds))], Names[random.Skewed(Count(Names))],
                              Names[random.Skewed(Count(Names))], Places[random.Skewed(Count(Places))]);
            data.append(line, length);
            // Coordinates are drawn as whole thousandths, from -4000.000 to 3999.999, so printing
            // them needs no floating point.
            const int x = random.Below(8'000'000) - 4'000'000;
            const int y = random.Below(8'000'000) - 4'000'000;
            const int z = random.Below(200'000);
            // The sign is printed apart from the digits because the whole part alone can lose it:
            // x = -500 has a whole part of 0, yet must read "-0.500". The height z is in
            // hundredths, so 12345 reads "123.45".
            length = std::snprintf(
                line, sizeof line, "  pos = { %s%d.%03d, %s%d.%03d, %d.%02d }, hp = %d, level = %d, seen = %u,\n",
                x < 0 ? "-" : "", std::abs(x) / 1000, std::abs(x) % 1000, y < 0 ? "-" : "", std::abs(y) / 1000,
                std::abs(y) % 1000, z / 100, z % 100, random.Below(100) < 60 ? 100 : random.Below(100),
                1 + random.Skewed(40), unsigned(random.Next() % 4'000'000'000u));
            data.append(line, length);
            data.append("  inventory = {");
            // Zero to four items; with none the line reads "  inventory = { } }".
            for (int items = random.Below(5); items > 0; --items) {
                length = std::snprintf(line, sizeof line, " { \"%s\", %d },", Items[random.Skewed(Count(Items))],
                                       1 + random.Skewed(99));
                data.append(line, length);
            }
            data.append(" } }\n");
        }
    }
    data.truncate(size);
    return data;
}

// Copies the value's bytes as they lie in memory, in the machine's byte order. The argument's type
// sets the field's width, so the casts at the calls are part of the record layout. T must be a
// plain value without pointers or padding.
template <typename T>
void AppendValue(QByteArray &data, T value)
{
    data.append(reinterpret_cast<const char *>(&value), sizeof value);
}

// Takes up exactly width bytes: "Aldric" in 16 becomes six letters and ten zeros. A name as long
// as the field or longer is cut to fit and has no zero after it.
void AppendName(QByteArray &data, const char *name, qsizetype width)
{
    const qsizetype length = std::min<qsizetype>(qsizetype(std::strlen(name)), width);
    data.append(name, length);
    data.append(width - length, '\0');
}

// The game's state as binary records, as a game writes its structures: people and
// creatures (kind, level, health, position and heading as floats, flags, a name
// padded with zeros), inventories (item numbers and counts) and quest stages.
QByteArray BinaryStateContent(const QString &name, qint64 size)
{
    TRandom random(SeedOf(name, size));
    QByteArray data;
    data.reserve(size + 256);
    // Seven letters and the literal's own terminating zero make the eight bytes.
    data.append("CORVBIN", 8);
    quint32 id = 0;
    while (data.size() < size) {
        ++id;
        // Of ten values, six give a creature (49 bytes), three an inventory (at most 46) and one a
        // quest (40). So the last record overshoots by far less than the 256 bytes reserved above.
        // The three kinds share one run of ids.
        const int kind = random.Below(10);
        if (kind < 6) {
            AppendValue(data, quint8(1));
            AppendValue(data, id);
            AppendValue(data, quint16(random.Skewed(40)));
            AppendValue(data, quint8(1 + random.Skewed(50)));
            AppendValue(data, quint8(random.Below(6)));
            // Full health runs from 50 to 540 in tens, so the bound passed to Below two lines
            // further on is never zero.
            const auto health = qint16(50 + 10 * random.Skewed(50));
            AppendValue(data, health);
            // Both branches must be qint16. With a bare int in the second one the whole expression
            // would be an int, and the field would take four bytes instead of two.
            AppendValue(data, random.Below(100) < 70 ? health : qint16(random.Below(health)));
            // 24 bits fit a float exactly, so positions run from -4096 to just under 4096 in even
            // steps of 1/2048.
            AppendValue(data, float(random.Below(1 << 24)) / 2048.0f - 4096.0f);
            AppendValue(data, float(random.Below(1 << 24)) / 2048.0f - 4096.0f);
            AppendValue(data, float(random.Below(1 << 20)) / 4096.0f);
            // Tenths of a degree turned into radians: 1800 becomes about 3.14159.
            AppendValue(data, float(random.Below(3600)) * 0.00174532925f);
            // One of the low eight bits is set, and bit 8 joins it one time in ten: a draw of 3
            // gives 0x008 or 0x108.
            AppendValue(data, quint32((1u << random.Below(8)) | (random.Below(10) == 0 ? 0x100u : 0u)));
            AppendName(data, Names[random.Skewed(Count(Names))], 16);
        } else if (kind < 9) {
            AppendValue(data, quint8(2));
            AppendValue(data, id);
            // The count goes ahead of the entries, five bytes each, so a reader knows where the
            // record ends.
            const auto count = quint8(1 + random.Below(8));
            AppendValue(data, count);
            for (int i = 0; i < count; ++i) {
                AppendValue(data, quint16(1 + random.Skewed(300)));
                AppendValue(data, quint16(1 + random.Skewed(20)));
                AppendValue(data, quint8(random.Below(101)));
            }
        } else {
            AppendValue(data, quint8(3));
            AppendValue(data, id);
            AppendValue(data, quint16(random.Skewed(120)));
            AppendValue(data, quint8(random.Below(12)));
            // The shift leaves 44 bits, which a double holds exactly before the division.
            AppendValue(data, double(random.Next() >> 20) / 1e6);
            AppendName(data, Places[random.Skewed(Count(Places))], 24);
        }
    }
    data.truncate(size);
    return data;
}

// Oldest first, spread over five months, at least a minute apart, with uneven gaps.
QDateTime FillTime(int index, int count)
{
    static const QDateTime start(QDate(2024, 1, 8), QTime(18, 30), Qt::UTC);
    // For 100 files the step is 12,960,000 / 100 = 129,600 seconds. The inner max keeps a count of
    // zero from dividing by zero.
    const qint64 step = std::max<qint64>(60, 150LL * 24 * 3600 / std::max(count, 1));
    // The jitter stays below 0.6 of a step, so a later index never gets an earlier time. With 100
    // files, index 1 has 7919 % 600 = 119, so its jitter is 15,422 seconds and its time 145,022
    // seconds after the start.
    const qint64 jitter = (qint64(index) * 7919 % 600) * step / 1000;
    return start.addSecs(qint64(index) * step + jitter);
}

void SetModified(const QString &path, const QDateTime &time)
{
    // Opening for append also keeps the existing bytes, where a plain WriteOnly would empty the
    // picture just saved.
    QFile file(path);
    // Append: setting the time needs the file open with write access on Windows.
    if (!file.open(QIODevice::Append) || !file.setFileTime(time, QFileDevice::FileModificationTime))
        qWarning("TSaveFolderBuilder: cannot date %s: %s", qUtf8Printable(path), qUtf8Printable(file.errorString()));
}

QString Numbered(int number, int count)
{
    // The width grows with the count so that names sort as text in number order: 7 of 300 is
    // "0007", 7 of 12,000 is "00007".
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

// Only joins the strings. A name inside a subfolder needs AddFolder first, because opening a file
// for writing does not create its folder.
QString TSaveFolderBuilder::Path(const QString &name) const
{
    return fFolder + QLatin1Char('/') + name;
}

QString TSaveFolderBuilder::AddFile(const QString &name, qint64 size, const QDateTime &modified)
{
    const QString path = Path(name);
    const QByteArray content = fContent == TSaveContent::TextState     ? TextStateContent(name, size)
                               : fContent == TSaveContent::BinaryState ? BinaryStateContent(name, size)
                                                                       : SaveContent(name, size);
    QFile file(path);
    // Comparing with size catches a short write, and the flush brings out errors that buffering
    // would hide until the file closes.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != size || !file.flush()) {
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
    // The format is named outright, so the extension in the name does not decide it. An empty size
    // makes a null image, which cannot be saved and ends in the warning.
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

bool TSaveFolderBuilder::MakeReadOnly(const QString &name)
{
    const QString path = Path(name);
    QFileDevice::Permissions permissions =
        QFileDevice::ReadOwner | QFileDevice::ReadUser | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    // On Unix a folder without execute rights cannot be entered, so its files would become
    // unreachable rather than read-only.
    if (QFileInfo(path).isDir())
        permissions |= QFileDevice::ExeOwner | QFileDevice::ExeUser | QFileDevice::ExeGroup | QFileDevice::ExeOther;
    if (!QFile::setPermissions(path, permissions))
        qWarning("TSaveFolderBuilder: cannot make %s read-only", qUtf8Printable(path));
    // Reads the rights back from disk, since setPermissions may report success where the file
    // system keeps no such right.
    return !(QFileInfo(path).permissions() & QFileDevice::WriteOwner);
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
        // Edition 2 takes this branch; other values get the names of edition 1.
        if (edition == 2) {
            // The number runs on across the kinds, so index 3 is QuickSave_0004 and index 4
            // AutoSave_0005.
            const QString stem = QStringLiteral("%1_%2").arg(QLatin1String(kinds[index % 5]), Numbered(number, count));
            name = stem + QStringLiteral(".sav");
            const QString suffix =
                index % 5 == 4 ? QStringLiteral("_%1x%2").arg(fScreenshotSize.width()).arg(fScreenshotSize.height())
                               : QString();
            // 47 and 360 share no factor, so the hue repeats only after 360 pictures; index 8
            // gives 376 % 360 = 16.
            const QString shot = AddScreenshot(stem + suffix + QStringLiteral(".bmp"),
                                               QColor::fromHsv(index * 47 % 360, 140, 210), fScreenshotSize);
            // The picture gets the same time as its savegame.
            SetModified(shot, FillTime(index, count));
        } else if (count >= 5 && index >= count - 2) {
            name = index == count - 1 ? QStringLiteral("quicksave.TheCorvaneSave")
                                      : QStringLiteral("autosave.TheCorvaneSave");
        } else {
            // Titles repeat after ten, and the number in front keeps the names apart.
            name = QStringLiteral("%1 - %2.TheCorvaneSave")
                       .arg(Numbered(number, count), QString::fromLatin1(titles[index % 10]));
        }
        AddFile(name, sizeBytes, FillTime(index, count));
        names.append(name);
    }
    return names;
}

// The size also appears in the name of every fifth picture of FillEdition. AddScreenshot called
// directly keeps its own default.
void TSaveFolderBuilder::SetScreenshotSize(QSize size)
{
    fScreenshotSize = size;
}

void TSaveFolderBuilder::SetContent(TSaveContent content)
{
    fContent = content;
}

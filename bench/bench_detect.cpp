// Detecting the save folders on a Linux gamer's home: three Steam libraries holding
// 500 Proton prefixes between them, each with a user.reg of a real one's size, and
// the game's save folder in one of them. Run warm: the file system's caches are full
// after the first iteration, as they are when the player starts the program again.
#include "bench/BenchMain.h"
#include "core/UnitSaveDetect.h"

#include <QFile>

namespace {
const int PrefixCount = 500;
const int LibraryCount = 3;

void WriteFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

// About 70 KB in 1,400 lines, the shell folders in the middle, as Proton writes it.
QByteArray UserReg()
{
    QByteArray reg =
        "WINE REGISTRY Version 2\n;; All keys relative to \\\\User\\\\S-1-5-21-0-0-0-1000\n\n#arch=win64\n";
    for (int key = 0; key < 200; ++key) {
        if (key == 120)
            reg += "\n[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Explorer\\\\Shell Folders] 1700000000\n"
                   "#time=1d9f0f0f0f0f0f0\n\"Personal\"=\"C:\\\\users\\\\steamuser\\\\Documents\"\n";
        reg += "\n[Software\\\\Wine\\\\Fonts\\\\Replacements\\\\Key" + QByteArray::number(key) +
               "] 1700000000\n#time=1d9f0f0f0f0f0f0\n";
        for (int value = 0; value < 5; ++value)
            reg += "\"Value" + QByteArray::number(value) + "\"=\"Some font name, Regular " +
                   QByteArray::number(key * value) + "\"\n";
    }
    return reg;
}

QString BenchHome()
{
    static QString home;
    if (!home.isEmpty())
        return home;
    home = gBenchHome->Path() + "/gamer";
    const QByteArray reg = UserReg();
    QByteArray vdf = "\"libraryfolders\"\n{\n";
    for (int library = 0; library < LibraryCount; ++library) {
        const QString root =
            library == 0 ? home + "/.local/share/Steam" : home + QStringLiteral("/Library%1").arg(library);
        vdf += "\t\"" + QByteArray::number(library) + "\"\n\t{\n\t\t\"path\"\t\t\"" + root.toUtf8() + "\"\n\t}\n";
        for (int i = library; i < PrefixCount; i += LibraryCount) {
            const QString prefix = root + QStringLiteral("/steamapps/compatdata/%1/pfx").arg(1000000 + i);
            for (const char *folder : {"Documents", "AppData/Roaming", "Desktop", "Music", "Pictures", "Videos"})
                QDir().mkpath(prefix + "/drive_c/users/steamuser/" + folder);
            QDir().mkpath(prefix + "/drive_c/users/Public/Documents");
            QDir().mkpath(prefix + "/drive_c/windows/system32");
            QDir().mkpath(prefix + "/dosdevices");
            QFile::link("../drive_c", prefix + "/dosdevices/c:");
            WriteFile(prefix + "/user.reg", reg);
            if (i == PrefixCount / 2) {
                TSaveFolderBuilder saves(prefix + "/drive_c/users/steamuser/Documents/Corvane 2/gamesaves");
                for (int s = 0; s < 50; ++s)
                    saves.AddFile(QStringLiteral("Save_%1.sav").arg(s), 1000);
            }
        }
    }
    WriteFile(home + "/.local/share/Steam/steamapps/libraryfolders.vdf", vdf + "}\n");
    QDir().mkpath(home + "/.steam"); // Steam's own link to its installation, the same library
    QFile::link(home + "/.local/share/Steam", home + "/.steam/steam");
    return home;
}

TDetectPlaces Places()
{
    TDetectPlaces places;
    places.Home = BenchHome();
    places.Documents = places.Home + "/Documents"; // no save folder there: the prefixes are searched
    places.DataHome = places.Home + "/.local/share";
    places.ConfigHome = places.Home + "/.config";
    return places;
}

// What the program does at start: both games' folders, the prefixes searched once.
void DetectBothGames(benchmark::State &state)
{
    const TDetectPlaces places = Places();
    QString second;
    for (auto _ : state) {
        TSaveFolderDetection detection(places);
        second = detection.SaveFolder(Edition2SaveKind());
        benchmark::DoNotOptimize(detection.SaveFolder(Edition1SaveKind()));
    }
    if (!second.contains("/1000250/pfx/"))
        state.SkipWithError("the save folder was not found");
}

// The search for the prefixes alone, without looking into them.
void FindPrefixes(benchmark::State &state)
{
    const TDetectPlaces places = Places();
    qsizetype found = 0;
    for (auto _ : state)
        found = FindWinePrefixes(places).size();
    if (found != PrefixCount)
        state.SkipWithError("not every prefix was found");
}
} // namespace

BENCHMARK(DetectBothGames)->Unit(benchmark::kMillisecond);
BENCHMARK(FindPrefixes)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return RunBenchmarks(argc, argv);
}

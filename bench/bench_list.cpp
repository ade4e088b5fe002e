// The command line's --list against a bare scan of the same folder that reads only
// names, sizes and dates: the list's own cost (sorting, pairing screenshots, dates in
// ISO 8601, the text or JSON) is the ratio of the two. The whole program started as a
// process adds what a script pays on top: starting it and reading the settings.
#include "core/EditionProfile.h"
#include "bench/BenchMain.h"
#include "cli/CommandList.h"

#include <QProcess>

namespace {
// n savegames, every second one with its screenshot.
QString ListFolder(int count)
{
    static std::map<int, QString> folders;
    QString &folder = folders[count];
    if (folder.isEmpty()) {
        folder = gBenchHome->Path() + QStringLiteral("/list-%1").arg(count);
        TSaveFolderBuilder builder(folder);
        const QDateTime newest = QDateTime::currentDateTime();
        for (int i = 0; i < count; ++i) {
            const QString name = QStringLiteral("AutoSave_%1").arg(i, 5, 10, QLatin1Char('0'));
            const QDateTime modified = newest.addSecs(-60 * ((i * 104729) % count));
            builder.AddFile(name + ".sav", 1000 + (i * 7919) % 50000, modified);
            if (i % 2 == 0)
                builder.AddFile(name + "_640x360.bmp", 100, modified);
        }
    }
    return folder;
}

void BareScan(benchmark::State &state)
{
    BareFolderScan(state, ListFolder(int(state.range(0))));
}

void ListText(benchmark::State &state, bool json)
{
    const QString folder = ListFolder(int(state.range(0)));
    qsizetype bytes = 0;
    for (auto _ : state) {
        const QByteArray text = SaveListText(Edition2Profile(), folder, json);
        bytes = text.size();
        benchmark::DoNotOptimize(text.constData());
    }
    if (bytes == 0)
        state.SkipWithError("the list is empty");
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void ListCommandText(benchmark::State &state)
{
    ListText(state, false);
}

void ListCommandJson(benchmark::State &state)
{
    ListText(state, true);
}

void ListProgram(benchmark::State &state)
{
    const QString folder = ListFolder(int(state.range(0)));
    for (auto _ : state) {
        QProcess program;
        program.start(QStringLiteral(CORVANE_PROGRAM2), {"--list", "--folder", folder});
        program.waitForFinished(-1);
        if (program.exitCode() != 0 || program.readAllStandardOutput().count('\n') != state.range(0))
            state.SkipWithError("the program did not list every savegame");
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
} // namespace

BENCHMARK(BareScan)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(ListCommandText)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(ListCommandJson)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(ListProgram)->Arg(10000)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return RunBenchmarks(argc, argv);
}

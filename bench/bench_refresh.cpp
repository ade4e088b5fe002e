// Listing the save folder against a bare scan of the same folder that reads
// only names, sizes and dates: the list's own cost is the ratio of the two.
#include "app/EditionProfile.h"
#include "forms/FormMain.h"
#include "platform/AppContext.h"
#include "tests/support/SaveFolderBuilder.h"
#include "tests/support/TempHome.h"
#include "units/UnitOptions.h"

#include <QApplication>
#include <QDirIterator>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace {
TTempHome *gHome = nullptr;

// One folder per size, made once and shared by both benchmarks.
QString SaveFolder(int count)
{
    static std::map<int, QString> folders;
    auto &folder = folders[count];
    if (folder.isEmpty()) {
        folder = gHome->Path() + QStringLiteral("/saves-%1").arg(count);
        TSaveFolderBuilder builder(folder);
        for (int i = 0; i < count; ++i)
            builder.AddFile(QStringLiteral("AutoSave_%1.sav").arg(i, 5, 10, QLatin1Char('0')), 1000 + i,
                            QDateTime::currentDateTime().addSecs(-60 * i));
    }
    return folder;
}

void BareScan(benchmark::State &state)
{
    const QString folder = SaveFolder(int(state.range(0)));
    for (auto _ : state) {
        quint64 total = 0;
        qint64 newest = 0;
        QDirIterator it(folder, {"*.sav"}, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        while (it.hasNext()) {
            it.next();
            const QFileInfo info = it.fileInfo();
            total += quint64(info.size());
            newest = std::max(newest, info.lastModified().toSecsSinceEpoch());
        }
        benchmark::DoNotOptimize(total);
        benchmark::DoNotOptimize(newest);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void RefreshSaveList(benchmark::State &state)
{
    const QString folder = SaveFolder(int(state.range(0)));
    TEcranMain window(Edition2Profile());
    AppOptions.Save2GameDir = folder;
    window.show();
    for (auto _ : state)
        window.RefreshSaveList();
    if (window.findChild<QTreeWidget *>("ListViewSave")->topLevelItemCount() != state.range(0))
        state.SkipWithError("the list does not hold every savegame");
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
} // namespace

BENCHMARK(BareScan)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(RefreshSaveList)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TTempHome home;
    home.InstallNoPreview();
    QDir().mkpath(home.DocumentsDir() + "/Corvane 2/gamesaves"); // so the window opens without a message
    gHome = &home;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

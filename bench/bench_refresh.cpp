// Listing the save folder against a bare scan of the same folder that reads
// only names, sizes and dates: the list's own cost is the ratio of the two.
#include "core/EditionProfile.h"
#include "bench/BenchMain.h"
#include "gui/FormMain.h"
#include "core/UnitOptions.h"

#include <QTreeView>

namespace {
void BareScan(benchmark::State &state)
{
    BareFolderScan(state, BenchSaveFolder(int(state.range(0))));
}

void RefreshSaveList(benchmark::State &state)
{
    const QString folder = BenchSaveFolder(int(state.range(0)));
    TEcranMain window(Edition2Profile());
    AppOptions.Save2GameDir = folder;
    window.show();
    for (auto _ : state)
        window.RefreshSaveList();
    if (window.findChild<QTreeView *>("ListViewSave")->model()->rowCount() != state.range(0))
        state.SkipWithError("the list does not hold every savegame");
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
} // namespace

BENCHMARK(BareScan)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(RefreshSaveList)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return RunBenchmarks(argc, argv);
}

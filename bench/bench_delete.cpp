// Deleting many checked savegames with their screenshots, into the trash and for
// good: the trash's own cost is the ratio of the two.
#include "core/EditionProfile.h"
#include "bench/BenchMain.h"
#include "gui/FormMain.h"
#include "core/UnitOptions.h"

#include <QPushButton>
#include <QTreeView>

namespace {
// Each round builds its own folder of savegames, lists it in a window, checks every row and clicks
// the delete button. range(0) is the number of savegames, and range(1) chooses the trash (1) or
// deletion for good (0).
void DeleteChecked(benchmark::State &state)
{
    const int count = int(state.range(0));
    const bool trash = state.range(1) != 0;
    const QString folder = gBenchHome->Path() + "/delete";
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        TSaveFolderBuilder builder(QStringLiteral("%1-%2").arg(folder).arg(++round));
        builder.SetScreenshotSize(QSize(64, 36));
        builder.FillEdition(2, count, 20'000);
        AppOptions.Save2GameDir = builder.Folder();
        TEcranMain window(Edition2Profile());
        // Set on both sides of the constructor, so the listing below reads this round's folder
        // whatever the construction leaves in the global option.
        AppOptions.Save2GameDir = builder.Folder();
        AppOptions.isNoConfirm = true;
        AppOptions.isUsingTrash = trash;
        window.RefreshSaveList();
        window.findChild<QPushButton *>("ButtonSelectAll")->click();
        state.ResumeTiming();

        window.findChild<QPushButton *>("ButtonDelete")->click();

        state.PauseTiming();
        // Read straight after the click, so the rows must be gone by the time the click returns.
        if (window.findChild<QTreeView *>("ListViewSave")->model()->rowCount() != 0)
            state.SkipWithError("savegames were left");
        // Emptied with the clock stopped, so one round's trash does not pile up for the next.
        QDir(gBenchHome->Path() + "/.local/share/Trash").removeRecursively();
        QDir(builder.Folder()).removeRecursively();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * count);
}
} // namespace

BENCHMARK(DeleteChecked)
    ->ArgNames({"saves", "trash"})
    ->Args({1000, 0})
    ->Args({1000, 1})
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return RunBenchmarks(argc, argv);
}

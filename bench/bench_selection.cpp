// What a player does to a long list: check everything (also as the first click after
// a listing), invert, one more click with every row checked, and sort by each column.
#include "core/EditionProfile.h"
#include "bench/BenchMain.h"
#include "gui/FormMain.h"
#include "core/UnitOptions.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTreeView>

#include <memory>

namespace {
// The main window over a folder of count savegames, already listed and shown. The window owns the
// tree view, so List is valid only as long as Window lives.
struct TWindow
{
    explicit TWindow(int count)
    {
        AppOptions.Save2GameDir = BenchSaveFolder(count);
        Window = std::make_unique<TEcranMain>(Edition2Profile());
        AppOptions.Save2GameDir = BenchSaveFolder(count);
        Window->RefreshSaveList();
        Window->show();
        List = Window->findChild<QTreeView *>("ListViewSave");
    }
    // The name must be the button's object name: findChild gives null when no child matches.
    QPushButton *Button(const char *name) const { return Window->findChild<QPushButton *>(name); }
    QModelIndex Box(int row) const { return List->model()->index(row, 0); }

    std::unique_ptr<TEcranMain> Window;
    QTreeView *List = nullptr;
};

void SelectAll(benchmark::State &state)
{
    TWindow w(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        // When everything is checked, one invert clears the list. In a first round that starts
        // with nothing checked, it checks every row instead; row 0 shows this, and the second
        // invert clears them.
        w.Button("ButtonSelectInvert")->click(); // back to nothing checked
        if (w.Box(0).data(Qt::CheckStateRole).toInt() == Qt::Checked)
            w.Button("ButtonSelectInvert")->click();
        state.ResumeTiming();
        w.Button("ButtonSelectAll")->click();
    }
}

// The first total after a listing: no size has been asked for yet.
void SelectAllAfterRefresh(benchmark::State &state)
{
    TWindow w(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        w.Window->RefreshSaveList();
        state.ResumeTiming();
        w.Button("ButtonSelectAll")->click();
    }
}

// The selection carries over between rounds, so they alternate between two opposite states and the
// time is a mean of both directions.
void Invert(benchmark::State &state)
{
    TWindow w(int(state.range(0)));
    for (auto _ : state)
        w.Button("ButtonSelectInvert")->click();
}

void CheckClickWithAllChecked(benchmark::State &state)
{
    TWindow w(int(state.range(0)));
    w.Button("ButtonSelectAll")->click();
    // With 10,000 rows this is row 5,000. Each round leaves it checked again, so the next one
    // starts from the full selection.
    const QModelIndex box = w.Box(w.List->model()->rowCount() / 2);
    for (auto _ : state) {
        w.List->model()->setData(box, Qt::Unchecked, Qt::CheckStateRole); // two clicks: off and on again
        w.List->model()->setData(box, Qt::Checked, Qt::CheckStateRole);
    }
    state.counters["clicks"] = benchmark::Counter(double(state.iterations() * 2));
}

void SortByColumn(benchmark::State &state)
{
    TWindow w(int(state.range(0)));
    QHeaderView *header = w.List->header();
    const int column = int(state.range(1));
    // Emitting the signal reaches the slots connected to it without a simulated mouse click.
    for (auto _ : state)
        emit header->sectionClicked(column);
}
} // namespace

BENCHMARK(SelectAll)->Arg(10000)->Unit(benchmark::kMillisecond);
// A fixed count bounds the untimed work: the library would otherwise choose it from the timed
// clicks alone, while each round also lists 10,000 savegames.
BENCHMARK(SelectAllAfterRefresh)->Arg(10000)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(Invert)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(CheckClickWithAllChecked)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(SortByColumn)
    ->ArgNames({"rows", "column"})
    ->Args({10000, 0})
    ->Args({10000, 1})
    ->Args({10000, 2})
    ->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return RunBenchmarks(argc, argv);
}

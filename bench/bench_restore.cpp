// A restore of 300 savegames with their screenshots into an empty save folder, against
// `unzip` of the same archive followed by `sync`: both end with the files on the disk.
// The archive is one of our backups: savegames of 700 KB (half of it compressible) with
// 640 x 360 screenshots, about 120 MB.
#include "bench/BenchMain.h"
#include "core/UnitArchivedSaves.h"
#include "core/jobs/BackupJob.h"
#include "core/jobs/RestoreJob.h"
#include "core/platform/ZipReader.h"

#include <QFileInfo>
#include <QProcess>

namespace {
const int SaveCount = 300;

// Makes the backup on the first call and keeps its path for later ones. The path is stored only
// after the job succeeded, so an empty string tells both benchmarks that there is nothing to
// restore.
const QString &Archive()
{
    static QString archive;
    if (archive.isEmpty()) {
        TSaveFolderBuilder builder(gBenchHome->Path() + "/restore-source");
        builder.FillEdition(2, SaveCount, 700'000);
        const QString path = gBenchHome->Path() + "/Corvane2Save_2024-05-20_14-03-09.zip";
        TBackupJob job({{builder.Folder(), ScanSaveFolder(builder.Folder(), "*.sav"), true, "*.sav"}, path});
        if (job.Run())
            archive = path;
    }
    return archive;
}

// Gives each round a folder of its own, such as restored-job-1, and clears whatever was left under
// that name before.
QString EmptyFolder(int round, const char *kind)
{
    const QString folder = gBenchHome->Path() + QStringLiteral("/restored-%1-%2").arg(kind).arg(round);
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    return folder;
}

void Restore(benchmark::State &state)
{
    // A call that has to build the archive does so here, before the timed loop.
    if (Archive().isEmpty())
        return state.SkipWithError("no archive");
    TZipReader zip;
    if (!zip.Open(Archive()))
        return state.SkipWithError(qPrintable(zip.ErrorText()));
    // The contents are read once, outside the loop; each round only makes a fresh item list from
    // them.
    const TArchivedSaves contents = ArchivedSavesOf(zip.Entries(), "*.sav", true);
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QString folder = EmptyFolder(++round, "job");
        QList<TRestoreItem> items;
        for (const TArchivedSave &save : contents.Saves)
            items.append({save, {}});
        state.ResumeTiming();

        TRestoreJob job(Archive(), folder, items, true, "*.sav");
        if (!job.Run())
            state.SkipWithError("the restore failed");
    }
    state.counters["archive_MB"] = double(QFileInfo(Archive()).size()) / 1e6;
    state.SetItemsProcessed(state.iterations() * contents.Saves.size());
}

void UnzipAndSync(benchmark::State &state)
{
    if (Archive().isEmpty())
        return state.SkipWithError("no archive");
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QString folder = EmptyFolder(++round, "unzip");
        state.ResumeTiming();

        // execute() waits for the process and returns a negative value when it cannot start or
        // crashes, so the test for 0 catches that too. sync runs only after unzip succeeded, and
        // -o keeps unzip from stopping to ask about existing files.
        if (QProcess::execute("unzip", {"-q", "-o", Archive(), "-d", folder}) != 0 ||
            QProcess::execute("sync", {}) != 0)
            state.SkipWithError("unzip or sync failed");
    }
    state.SetItemsProcessed(state.iterations() * SaveCount);
}
} // namespace

// Wall-clock time, because unzip and sync work in other processes, which this one's CPU time would
// not show.
BENCHMARK(UnzipAndSync)->Iterations(5)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Restore)->Iterations(5)->UseRealTime()->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return RunBenchmarks(argc, argv);
}

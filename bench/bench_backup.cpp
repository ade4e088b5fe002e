// The backup against `zip -9 -j` on the same 200 MB of savegames and screenshots:
// time of the archive step alone, of the read-back, and of the whole backup, on all
// cores and on one, and the size of each archive. The counters give each time and
// size as a ratio to zip's (x_zip_time, x_zip_size) when zip ran in the same run.
#include "bench/BenchMain.h"
#include "platform/ZipArchive.h"
#include "units/UnitBackup.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

namespace {
struct TSample
{
    QStringList Files; // screenshot first, then its savegame
    QList<TBackupItem> Items;
};

const TSample &Sample()
{
    static TSample sample = [] {
        TSample s;
        TSaveFolderBuilder builder(gBenchHome->Path() + "/backup-sample");
        for (const QString &name : builder.FillEdition(2, 55, 3'000'000)) {
            TBackupItem item{name, {}};
            const QString base = name.left(name.lastIndexOf(u'.'));
            for (const QString &shot : {base + ".bmp", base + "_640x360.bmp"})
                if (QFileInfo::exists(builder.Path(shot)))
                    item.Files << builder.Path(shot);
            item.Files << builder.Path(name);
            s.Files << item.Files;
            s.Items << item;
        }
        return s;
    }();
    return sample;
}

QString ArchivePath(const char *name)
{
    const QString path = gBenchHome->Path() + "/" + name;
    QFile::remove(path);
    return path;
}

// zip's time for one archive and its size, for the ratios.
double gZipSeconds = 0;
double gZipBytes = 0;

void ReportSize(benchmark::State &state, const QString &path)
{
    const auto bytes = double(QFileInfo(path).size());
    state.counters["MB"] = bytes / 1e6;
    qint64 input = 0;
    for (const QString &file : Sample().Files)
        input += QFileInfo(file).size();
    state.counters["input_MB"] = double(input) / 1e6;
    if (gZipBytes > 0)
        state.counters["x_zip_size"] = bytes / gZipBytes;
}

void ReportTime(benchmark::State &state, double seconds)
{
    if (gZipSeconds > 0 && state.iterations() > 0)
        state.counters["x_zip_time"] = seconds / double(state.iterations()) / gZipSeconds;
}

TZipWriteOptions Workers(const benchmark::State &state)
{
    TZipWriteOptions options;
    options.Workers = int(state.range(0));
    return options;
}

void ZipMinus9(benchmark::State &state)
{
    QString path;
    QElapsedTimer timer;
    double seconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        path = ArchivePath("zip9.zip");
        state.ResumeTiming();
        timer.start();
        QProcess zip;
        zip.start("zip", QStringList{"-q", "-9", "-j", path} + Sample().Files);
        if (!zip.waitForFinished(-1) || zip.exitCode() != 0)
            state.SkipWithError("zip failed");
        seconds += double(timer.nsecsElapsed()) / 1e9;
    }
    gZipSeconds = seconds / double(state.iterations());
    gZipBytes = double(QFileInfo(path).size());
    ReportSize(state, path);
}

void ArchiveStep(benchmark::State &state)
{
    QString path;
    QElapsedTimer timer;
    double seconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        path = ArchivePath("archive.zip");
        state.ResumeTiming();
        timer.start();
        TZipArchive zip(Workers(state));
        bool ok = zip.Open(path);
        for (const TBackupItem &item : Sample().Items)
            ok = ok && zip.Add(item.Files);
        if (!(ok && zip.Close()))
            state.SkipWithError(qPrintable(zip.ErrorText()));
        seconds += double(timer.nsecsElapsed()) / 1e9;
    }
    ReportSize(state, path);
    ReportTime(state, seconds);
}

void ReadBack(benchmark::State &state)
{
    const QString path = ArchivePath("readback.zip");
    TZipArchive zip;
    bool ok = zip.Open(path);
    QList<QPair<QString, QString>> entries;
    for (const TBackupItem &item : Sample().Items) {
        ok = ok && zip.Add(item.Files);
        for (const QString &file : item.Files)
            entries.append({QFileInfo(file).fileName(), file});
    }
    ok = ok && zip.Close();
    QElapsedTimer timer;
    double seconds = 0;
    for (auto _ : state) {
        timer.start();
        QString error;
        if (!ok || !TZipArchive::Verify(path, entries, &error))
            state.SkipWithError(qPrintable(error));
        seconds += double(timer.nsecsElapsed()) / 1e9;
    }
    ReportTime(state, seconds);
}

void WholeBackup(benchmark::State &state)
{
    QString path;
    QElapsedTimer timer;
    double seconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        path = ArchivePath("backup.zip");
        state.ResumeTiming();
        timer.start();
        TBackupJob job(path, Sample().Items, Workers(state));
        if (!job.Run())
            state.SkipWithError(qPrintable(job.Error()));
        seconds += double(timer.nsecsElapsed()) / 1e9;
    }
    ReportSize(state, path);
    ReportTime(state, seconds);
}
} // namespace

// The backup runs on as many workers as the machine has cores, and on one for comparison.
BENCHMARK(ZipMinus9)->Iterations(2)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ArchiveStep)
    ->ArgName("workers")
    ->Arg(QThread::idealThreadCount())
    ->Arg(1)
    ->Iterations(2)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(ReadBack)->Iterations(2)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(WholeBackup)
    ->ArgName("workers")
    ->Arg(QThread::idealThreadCount())
    ->Arg(1)
    ->Iterations(2)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return RunBenchmarks(argc, argv);
}

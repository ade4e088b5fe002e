// The backup against `zip -9 -j` on the same savegames, for three kinds of them:
//   records  55 savegames of 3 MB (text records and random bytes) with their screenshots, 200 MB;
//   text     25 savegames of 6 MB: the game's state as text, incompressible blocks mixed in, 150 MB;
//   binary   25 savegames of 2 MB: the game's state as binary records, 50 MB.
// For each kind: time of the archive step alone, of the read-back, and of the whole
// backup, on all cores and on one, and the size of each archive. The counters give
// each time and size as a ratio to zip's on the same kind (x_zip_time, x_zip_size),
// zip having run just before in the same run.
#include "bench/BenchMain.h"
#include "core/platform/ZipArchive.h"
#include "core/jobs/BackupJob.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

#include <map>
#include <string>

namespace {
struct TKind
{
    const char *Name;
    TSaveContent Content;
    int Edition; // edition 2 puts a screenshot beside each savegame
    int Count;
    qint64 Size;
};

const TKind Kinds[] = {{"records", TSaveContent::Records, 2, 55, 3'000'000},
                       {"text", TSaveContent::TextState, 1, 25, 6'000'000},
                       {"binary", TSaveContent::BinaryState, 1, 25, 2'000'000}};

struct TSample
{
    QStringList Files; // screenshot first, then its savegame
    QList<TBackupItem> Items;
    qint64 Bytes = 0;
    // zip's time for one archive and its size, for the ratios.
    double ZipSeconds = 0;
    double ZipBytes = 0;
};

TSample &Sample(const TKind &kind)
{
    // By name: each benchmark holds a copy of its kind.
    static std::map<std::string, TSample> samples;
    TSample &s = samples[kind.Name];
    if (s.Items.isEmpty()) {
        TSaveFolderBuilder builder(gBenchHome->Path() + "/backup-" + kind.Name);
        builder.SetContent(kind.Content);
        for (const QString &name : builder.FillEdition(kind.Edition, kind.Count, kind.Size)) {
            TBackupItem item{name, {}};
            const QString base = name.left(name.lastIndexOf(u'.'));
            for (const QString &shot : {base + ".bmp", base + "_640x360.bmp"})
                if (QFileInfo::exists(builder.Path(shot)))
                    item.Files << builder.Path(shot);
            item.Files << builder.Path(name);
            s.Files << item.Files;
            s.Items << item;
        }
        for (const QString &file : std::as_const(s.Files))
            s.Bytes += QFileInfo(file).size();
    }
    return s;
}

QString ArchivePath(const TKind &kind, const char *name)
{
    const QString path = gBenchHome->Path() + "/" + kind.Name + "-" + name;
    QFile::remove(path);
    return path;
}

void ReportSize(benchmark::State &state, const TSample &sample, const QString &path)
{
    const auto bytes = double(QFileInfo(path).size());
    state.counters["MB"] = bytes / 1e6;
    state.counters["input_MB"] = double(sample.Bytes) / 1e6;
    if (sample.ZipBytes > 0)
        state.counters["x_zip_size"] = bytes / sample.ZipBytes;
}

void ReportTime(benchmark::State &state, const TSample &sample, double seconds)
{
    if (sample.ZipSeconds > 0 && state.iterations() > 0)
        state.counters["x_zip_time"] = seconds / double(state.iterations()) / sample.ZipSeconds;
}

TZipWriteOptions Workers(int workers)
{
    TZipWriteOptions options;
    options.Workers = workers;
    return options;
}

void ZipMinus9(benchmark::State &state, const TKind &kind)
{
    TSample &sample = Sample(kind);
    QString path;
    QElapsedTimer timer;
    double seconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        path = ArchivePath(kind, "zip9.zip");
        state.ResumeTiming();
        timer.start();
        QProcess zip;
        zip.start("zip", QStringList{"-q", "-9", "-j", path} + sample.Files);
        if (!zip.waitForFinished(-1) || zip.exitCode() != 0)
            state.SkipWithError("zip failed");
        seconds += double(timer.nsecsElapsed()) / 1e9;
    }
    sample.ZipSeconds = seconds / double(state.iterations());
    sample.ZipBytes = double(QFileInfo(path).size());
    ReportSize(state, sample, path);
}

void ArchiveStep(benchmark::State &state, const TKind &kind, int workers)
{
    const TSample &sample = Sample(kind);
    QString path;
    QElapsedTimer timer;
    double seconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        path = ArchivePath(kind, "archive.zip");
        state.ResumeTiming();
        timer.start();
        TZipArchive zip(Workers(workers));
        bool ok = zip.Open(path);
        for (const TBackupItem &item : sample.Items)
            ok = ok && zip.Add(item.Files);
        if (!(ok && zip.Close()))
            state.SkipWithError(qPrintable(zip.ErrorText()));
        seconds += double(timer.nsecsElapsed()) / 1e9;
    }
    ReportSize(state, sample, path);
    ReportTime(state, sample, seconds);
}

void ReadBack(benchmark::State &state, const TKind &kind)
{
    const TSample &sample = Sample(kind);
    const QString path = ArchivePath(kind, "readback.zip");
    TZipArchive zip;
    bool ok = zip.Open(path);
    QList<QPair<QString, QString>> entries;
    for (const TBackupItem &item : sample.Items) {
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
    ReportTime(state, sample, seconds);
}

void WholeBackup(benchmark::State &state, const TKind &kind, int workers)
{
    const TSample &sample = Sample(kind);
    QString path;
    QElapsedTimer timer;
    double seconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        path = ArchivePath(kind, "backup.zip");
        state.ResumeTiming();
        timer.start();
        TBackupJob job(path, sample.Items, Workers(workers));
        if (!job.Run())
            state.SkipWithError(qPrintable(job.Error()));
        seconds += double(timer.nsecsElapsed()) / 1e9;
    }
    ReportSize(state, sample, path);
    ReportTime(state, sample, seconds);
}

// zip first for each kind, so that the ratios have it; then the backup on as many
// workers as the machine has cores, and on one for comparison.
void RegisterAll()
{
    const auto done = [](benchmark::internal::Benchmark *b) {
        b->Iterations(2)->UseRealTime()->Unit(benchmark::kMillisecond);
    };
    for (const TKind &kind : Kinds) {
        const std::string name = kind.Name;
        done(benchmark::RegisterBenchmark(("ZipMinus9/" + name).c_str(), ZipMinus9, kind));
        for (const int workers : {QThread::idealThreadCount(), 1})
            done(benchmark::RegisterBenchmark(("ArchiveStep/" + name + "/workers:" + std::to_string(workers)).c_str(),
                                              ArchiveStep, kind, workers));
        done(benchmark::RegisterBenchmark(("ReadBack/" + name).c_str(), ReadBack, kind));
        for (const int workers : {QThread::idealThreadCount(), 1})
            done(benchmark::RegisterBenchmark(("WholeBackup/" + name + "/workers:" + std::to_string(workers)).c_str(),
                                              WholeBackup, kind, workers));
    }
}
} // namespace

int main(int argc, char **argv)
{
    RegisterAll();
    return RunBenchmarks(argc, argv);
}

// The backup against `zip -9 -j` on the same 200 MB of savegames and screenshots:
// time of the archive step alone, of the read-back, and of the whole backup, and
// the size of each archive (in the counters).
#include "bench/BenchMain.h"
#include "platform/ZipArchive.h"
#include "units/UnitBackup.h"

#include <QFileInfo>
#include <QProcess>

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

void ReportSize(benchmark::State &state, const QString &path)
{
    state.counters["MB"] = double(QFileInfo(path).size()) / 1e6;
    qint64 input = 0;
    for (const QString &file : Sample().Files)
        input += QFileInfo(file).size();
    state.counters["input_MB"] = double(input) / 1e6;
}

void ZipMinus9(benchmark::State &state)
{
    QString path;
    for (auto _ : state) {
        state.PauseTiming();
        path = ArchivePath("zip9.zip");
        state.ResumeTiming();
        QProcess zip;
        zip.start("zip", QStringList{"-q", "-9", "-j", path} + Sample().Files);
        if (!zip.waitForFinished(-1) || zip.exitCode() != 0)
            state.SkipWithError("zip failed");
    }
    ReportSize(state, path);
}

void ArchiveStep(benchmark::State &state)
{
    QString path;
    for (auto _ : state) {
        state.PauseTiming();
        path = ArchivePath("archive.zip");
        state.ResumeTiming();
        TZipArchive zip;
        bool ok = zip.Open(path);
        for (const TBackupItem &item : Sample().Items)
            ok = ok && zip.Add(item.Files);
        if (!(ok && zip.Close()))
            state.SkipWithError(qPrintable(zip.ErrorText()));
    }
    ReportSize(state, path);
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
    for (auto _ : state) {
        QString error;
        if (!ok || !TZipArchive::Verify(path, entries, &error))
            state.SkipWithError(qPrintable(error));
    }
}

void WholeBackup(benchmark::State &state)
{
    QString path;
    for (auto _ : state) {
        state.PauseTiming();
        path = ArchivePath("backup.zip");
        state.ResumeTiming();
        TBackupJob job(path, Sample().Items);
        if (!job.Run())
            state.SkipWithError(qPrintable(job.Error()));
    }
    ReportSize(state, path);
}
} // namespace

BENCHMARK(ZipMinus9)->Iterations(2)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ArchiveStep)->Iterations(2)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ReadBack)->Iterations(2)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(WholeBackup)->Iterations(2)->UseRealTime()->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return RunBenchmarks(argc, argv);
}

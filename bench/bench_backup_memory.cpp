// The backup's memory on a folder of any size, for /usr/bin/time -v (maximum resident
// set size) or the peak that the program prints itself:
//   bench_backup_memory make FOLDER MEGABYTES [LARGE_MEGABYTES]
//       writes savegames of 3 MB with their screenshots until the folder holds about
//       MEGABYTES, and one savegame of LARGE_MEGABYTES when given;
//   bench_backup_memory backup FOLDER ARCHIVE [WORKERS]
//       backs up every savegame of the folder into the archive, as the program does
//       (on one worker per core unless WORKERS is given), and prints time and peak memory.
#include "tests/support/SaveFolderBuilder.h"
#include "core/jobs/BackupJob.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>

#include <sys/resource.h>

#include <cstdio>

namespace {
int Make(const QString &folder, qint64 megabytes, qint64 largeMegabytes)
{
    TSaveFolderBuilder builder(folder);
    // A savegame of 3 MB and its screenshot of 675 KB.
    const int count = int(std::max<qint64>(1, megabytes * 1'000'000 / 3'675'000));
    builder.FillEdition(2, count, 3'000'000);
    if (largeMegabytes > 0)
        builder.AddFile(QStringLiteral("Large.sav"), largeMegabytes * 1'000'000);
    std::printf("%d savegames%s in %s\n", count, largeMegabytes > 0 ? " and a large one" : "", qPrintable(folder));
    return 0;
}

int Backup(const QString &folder, const QString &archive, int workers)
{
    const QStringList names = QDir(folder).entryList({QStringLiteral("*.sav")}, QDir::Files, QDir::Name);
    const QList<TBackupItem> items = SaveGameFilesOf(folder, names, true, QStringLiteral("*.sav"));
    qint64 input = 0;
    for (const TBackupItem &item : items)
        for (const QString &file : item.Files)
            input += QFileInfo(file).size();
    QFile::remove(archive);
    TZipWriteOptions options;
    options.Workers = workers;
    TBackupJob job(archive, items, options);
    QElapsedTimer timer;
    timer.start();
    const bool written = job.Run();
    const double seconds = double(timer.elapsed()) / 1e3;
    rusage usage = {};
    getrusage(RUSAGE_SELF, &usage);
    if (!written) {
        std::fprintf(stderr, "%s\n", qPrintable(job.Error()));
        return 1;
    }
    std::printf("%lld savegames, %.1f MB into %.1f MB in %.1f s; peak resident memory %.1f MB\n",
                static_cast<long long>(items.size()), double(input) / 1e6, double(QFileInfo(archive).size()) / 1e6,
                seconds, double(usage.ru_maxrss) / 1024);
    return 0;
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() >= 4 && args[1] == QLatin1String("make"))
        return Make(args[2], args[3].toLongLong(), args.size() > 4 ? args[4].toLongLong() : 0);
    if (args.size() >= 4 && args[1] == QLatin1String("backup"))
        return Backup(args[2], args[3], args.size() > 4 ? args[4].toInt() : 0);
    std::fprintf(stderr, "usage: %s make FOLDER MEGABYTES [LARGE_MEGABYTES] | backup FOLDER ARCHIVE [WORKERS]\n",
                 argv[0]);
    return 2;
}

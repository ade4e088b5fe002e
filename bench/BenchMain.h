#pragma once

// What every benchmark program needs: a headless application, a throwaway home
// whose detected save folder exists (so the main window opens without a message),
// and save folders of n small savegames made once per run.

#include "tests/support/SaveFolderBuilder.h"
#include "tests/support/TempHome.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <algorithm>

#include <benchmark/benchmark.h>

#include <map>

inline TTempHome *gBenchHome = nullptr;

inline QString BenchSaveFolder(int count)
{
    static std::map<int, QString> folders;
    QString &folder = folders[count];
    if (folder.isEmpty()) {
        folder = gBenchHome->Path() + QStringLiteral("/saves-%1").arg(count);
        TSaveFolderBuilder builder(folder);
        const QDateTime newest = QDateTime::currentDateTime();
        // Sizes and dates in another order than the names, so every column really sorts.
        for (int i = 0; i < count; ++i)
            builder.AddFile(QStringLiteral("AutoSave_%1.sav").arg(i, 5, 10, QLatin1Char('0')),
                            1000 + (i * 7919) % 50000, newest.addSecs(-60 * ((i * 104729) % count)));
    }
    return folder;
}

inline int RunBenchmarks(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TTempHome home;
    home.InstallNoPreview();
    QDir().mkpath(home.DocumentsDir() + "/Corvane 2/gamesaves");
    gBenchHome = &home;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// The floor any listing is measured against: one pass over the folder's savegames that
// reads each size and date and nothing more.
inline void BareFolderScan(benchmark::State &state, const QString &folder)
{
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

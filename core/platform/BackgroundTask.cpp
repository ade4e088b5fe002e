#include "core/platform/BackgroundTask.h"

#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <atomic>

bool RunInBackground(const std::function<bool(const TStepReport &)> &work, const TStepReport &progress)
{
    std::atomic<int> done{0};
    bool result = false;
    QEventLoop loop;
    QThread *worker = QThread::create([&] { result = work([&done](int n) { done = n; }); });
    QObject::connect(worker, &QThread::finished, &loop, &QEventLoop::quit);
    // The window follows the work ten times a second and more, however long one step takes.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (progress)
            progress(done);
    });
    poll.start(50);
    worker->start();
    loop.exec();
    worker->wait();
    delete worker;
    if (progress)
        progress(done);
    return result;
}

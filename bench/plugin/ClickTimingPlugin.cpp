// Loaded into the real program (through QT_PLUGIN_PATH and
// QT_QPA_GENERIC_PLUGINS=corvaneclicktiming), it times what a player does to the
// list once the main window shows its rows: "Select all", "Invert selection", a click
// on a check box and on each column's header, each followed by the window's repaint,
// every step once the program's loop has been idle for a while, in CORVANE_TIMING_ROUNDS
// rounds (5 unless set). One line per step goes
// to the file named by CORVANE_TIMING_LOG ("<step> <milliseconds> <CPU milliseconds>":
// the time that passed, and the time that the program's thread ran, which a busy
// machine does not stretch); then the window closes.

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGenericPlugin>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QTreeView>

#include <functional>

#ifdef Q_OS_UNIX
#include <ctime>
#endif

namespace {

// The time this thread has run, in milliseconds; 0 where it is not known.
double ThreadMilliseconds()
{
#ifdef Q_OS_UNIX
    timespec now;
    if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now) == 0)
        return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
#endif
    return 0;
}
const int PauseMs = 150;

class TClickTimer : public QObject
{
public:
    TClickTimer()
        : fLog(qEnvironmentVariable("CORVANE_TIMING_LOG"))
        , fRounds(qEnvironmentVariableIntValue("CORVANE_TIMING_ROUNDS"))
    {
        if (fRounds <= 0)
            fRounds = 5;
        fLog.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text);
        connect(&fTimer, &QTimer::timeout, this, &TClickTimer::Step);
        fTimer.start(PauseMs);
    }

private:
    QAbstractButton *Button(const char *name) const { return fWindow->findChild<QAbstractButton *>(name); }

    void ClickHeader(int column)
    {
        QHeaderView *header = fList->header();
        const QPointF centre(header->sectionViewportPosition(column) + header->sectionSize(column) / 2.0,
                             header->height() / 2.0);
        const QPointF global = header->viewport()->mapToGlobal(centre);
        QMouseEvent press(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(header->viewport(), &press);
        QApplication::sendEvent(header->viewport(), &release);
    }

    void Time(const QString &name, const std::function<void()> &action)
    {
        QElapsedTimer clock;
        clock.start();
        const double ran = ThreadMilliseconds();
        action();
        fWindow->repaint();
        fLog.write(QStringLiteral("%1 %2 %3\n")
                       .arg(name)
                       .arg(double(clock.nsecsElapsed()) / 1e6, 0, 'f', 2)
                       .arg(ThreadMilliseconds() - ran, 0, 'f', 2)
                       .toUtf8());
        fLog.flush();
    }

    void Step()
    {
        if (!fWindow) {
            for (QWidget *window : QApplication::topLevelWidgets()) {
                auto *list = window->findChild<QTreeView *>(QStringLiteral("ListViewSave"));
                if (window->isVisible() && list && list->model()->rowCount() > 0) {
                    fWindow = window;
                    fList = list;
                }
            }
            return;
        }
        const int rows = fList->model()->rowCount();
        const QModelIndex box = fList->model()->index(rows / 2, 0);
        const QList<QPair<QString, std::function<void()>>> steps = {
            {"select-all-first-after-listing", [this] { Button("ButtonSelectAll")->click(); }},
            {"invert", [this] { Button("ButtonSelectInvert")->click(); }},
            {"select-all", [this] { Button("ButtonSelectAll")->click(); }},
            {"box-click-all-checked", [this, box] { fList->model()->setData(box, Qt::Unchecked, Qt::CheckStateRole); }},
            {"invert", [this] { Button("ButtonSelectInvert")->click(); }},
            {"sort-file", [this] { ClickHeader(0); }},
            {"sort-size", [this] { ClickHeader(1); }},
            {"sort-date", [this] { ClickHeader(2); }},
            {"refresh", [this] { Button("ButtonRefresh")->click(); }},
        };
        if (fRound == fRounds) {
            fTimer.stop();
            fWindow->close();
            return;
        }
        const auto &[name, action] = steps.at(fStep);
        Time(name, action);
        if (++fStep == steps.size()) {
            fStep = 0;
            ++fRound;
        }
    }

    QFile fLog;
    int fRounds;
    QTimer fTimer;
    QPointer<QWidget> fWindow;
    QPointer<QTreeView> fList;
    int fStep = 0;
    int fRound = 0;
};
} // namespace

class TClickTimingPlugin : public QGenericPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "ClickTimingPlugin.json")

public:
    QObject *create(const QString &key, const QString &) override
    {
        return key.compare(QLatin1String("corvaneclicktiming"), Qt::CaseInsensitive) == 0 ? new TClickTimer : nullptr;
    }
};

#include "ClickTimingPlugin.moc"

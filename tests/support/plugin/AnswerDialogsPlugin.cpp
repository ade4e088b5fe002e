// Loaded into a program that a test starts as a process of its own (through
// QT_PLUGIN_PATH and QT_QPA_GENERIC_PLUGINS=corvaneanswerdialogs), it plays the
// player there: it notes every window that shows, and answers each modal dialog
// with its "Ok" button once the dialog has stayed up a while, as a player takes
// the time to read it. A dialog that goes away before that closed by itself.
// The caption it presses is CORVANE_DIALOG_ANSWER ("Ok" when unset), so a program in
// another language is answered too. With CORVANE_DIALOG_CLICK set to a push button's
// object name, it clicks that button of the first window that shows it, once.
// CORVANE_PLAYER_STEPS lists steps in the main window, taken one after another while no
// dialog is up: a button's object name to click, or "close" to close the window.
// Everything is written, one line each, to the file named by CORVANE_DIALOG_LOG:
//   shown <class> "<title>": <label texts joined by " | ">
//   buttons "<title>": <push button captions joined by " | ">   (with CORVANE_DIALOG_BUTTONS set)
//   pressed "<caption>" on "<title>"
//   closed by itself "<title>"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGenericPlugin>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

namespace {
const int ReadingTimeMs = 500;

class TAnswerer : public QObject
{
public:
    TAnswerer()
        : fLog(qEnvironmentVariable("CORVANE_DIALOG_LOG"))
        , fSteps(qEnvironmentVariable("CORVANE_PLAYER_STEPS").split(u',', Qt::SkipEmptyParts))
        , fAnswer(qEnvironmentVariable("CORVANE_DIALOG_ANSWER", QStringLiteral("Ok")))
        , fClick(qEnvironmentVariable("CORVANE_DIALOG_CLICK"))
        , fButtons(qEnvironmentVariableIsSet("CORVANE_DIALOG_BUTTONS"))
    {
        fLog.open(QIODevice::WriteOnly | QIODevice::Append); // "\n" on every system, as the suites read it
        connect(&fTimer, &QTimer::timeout, this, &TAnswerer::Poll);
        fTimer.start(25);
    }

private:
    void Write(const QString &line)
    {
        fLog.write(line.toUtf8() + '\n');
        fLog.flush();
    }

    void Poll()
    {
        // Windows that are up, held so that a new window at a freed address counts as new.
        fUp.removeIf([](const QPointer<QWidget> &window) { return !window || !window->isVisible(); });
        const QWidgetList windows = QApplication::topLevelWidgets();
        for (QWidget *window : windows) {
            if (!window->isVisible() || fUp.contains(window))
                continue;
            fUp.append(window);
            QStringList texts;
            for (const QLabel *label : window->findChildren<QLabel *>())
                if (label->isVisible() && !label->text().isEmpty())
                    texts << label->text();
            Write(QStringLiteral("shown %1 \"%2\": %3")
                      .arg(QString::fromLatin1(window->metaObject()->className()), window->windowTitle(),
                           texts.join(QLatin1String(" | "))));
            if (fButtons) {
                QStringList captions;
                for (const QPushButton *button : window->findChildren<QPushButton *>())
                    if (button->isVisible() && !button->text().isEmpty())
                        captions << button->text().remove(QLatin1Char('&'));
                Write(QStringLiteral("buttons \"%1\": %2")
                          .arg(window->windowTitle(), captions.join(QLatin1String(" | "))));
            }
            if (!fClick.isEmpty()) {
                if (auto *button = window->findChild<QPushButton *>(fClick)) {
                    fClick.clear();
                    QTimer::singleShot(0, button, &QPushButton::click);
                }
            }
        }
        // A dialog seen before that is no longer up, though it was never answered.
        for (auto it = fUnanswered.begin(); it != fUnanswered.end();) {
            if (!it->first || !it->first->isVisible()) {
                Write(QStringLiteral("closed by itself \"%1\"").arg(it->second));
                it = fUnanswered.erase(it);
            } else {
                ++it;
            }
        }

        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible()) {
            TakeNextStep();
            return;
        }
        if (modal != fCurrent) {
            fCurrent = modal;
            fShownFor.start();
            fUnanswered.append({modal, modal->windowTitle()});
            return;
        }
        if (fShownFor.elapsed() < ReadingTimeMs)
            return;
        for (QPushButton *button : modal->findChildren<QPushButton *>()) {
            const QString caption = button->text().remove(QLatin1Char('&'));
            if (!button->isVisible() || caption.compare(fAnswer, Qt::CaseInsensitive) != 0)
                continue;
            fUnanswered.removeIf([modal](const auto &entry) { return entry.first == modal; });
            Write(QStringLiteral("pressed \"%1\" on \"%2\"").arg(caption, modal->windowTitle()));
            fCurrent = nullptr;
            button->click();
            return;
        }
    }

    // The player's next step in the main window, once it is up, while no step runs.
    void TakeNextStep()
    {
        if (fSteps.isEmpty() || fInStep)
            return;
        QWidget *main = nullptr;
        for (QWidget *window : QApplication::topLevelWidgets())
            if (window->isVisible() && window->objectName() == QLatin1String("TEcranMain"))
                main = window;
        if (!main)
            return;
        const QString step = fSteps.takeFirst();
        fInStep = true;
        // From the event loop rather than from this timer, which Qt does not fire again
        // while it runs: a click runs what it starts, dialogs and all, before it returns,
        // and the timer answers those dialogs meanwhile.
        QTimer::singleShot(0, this, [this, main = QPointer<QWidget>(main), step] {
            if (!main) {
                Write(QStringLiteral("cannot %1: no main window").arg(step));
            } else if (step == QLatin1String("close")) {
                Write(QStringLiteral("closed the main window"));
                main->close();
            } else if (auto *button = main->findChild<QAbstractButton *>(step); button && button->isEnabled()) {
                Write(QStringLiteral("clicked %1").arg(step));
                button->click();
            } else {
                Write(QStringLiteral("cannot click %1").arg(step));
            }
            fInStep = false;
        });
    }

    QFile fLog;
    QStringList fSteps;
    bool fInStep = false;
    QString fAnswer;
    QString fClick;
    bool fButtons = false;
    QTimer fTimer;
    QList<QPointer<QWidget>> fUp;
    QPointer<QWidget> fCurrent;
    QElapsedTimer fShownFor;
    QList<QPair<QPointer<QWidget>, QString>> fUnanswered;
};
} // namespace

class TAnswerDialogsPlugin : public QGenericPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "AnswerDialogsPlugin.json")

public:
    QObject *create(const QString &key, const QString &) override
    {
        return key.compare(QLatin1String("corvaneanswerdialogs"), Qt::CaseInsensitive) == 0 ? new TAnswerer : nullptr;
    }
};

#include "AnswerDialogsPlugin.moc"

#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class TFormEcrMesProgress;

// Notes every progress window as it shows, and follows its bar. An action set in
// WhileShown runs once from the event loop that the window's user runs next.
class TProgressWatcher : public QObject
{
public:
    struct TShown
    {
        QString Title;
        QString Info;
        int Minimum = 0;
        int Maximum = 0;
        int Highest = 0;
        bool CancelEnabled = true;
        bool Modal = true;
    };

    TProgressWatcher();
    ~TProgressWatcher() override;

    QList<TShown> Shown;
    std::function<void(TFormEcrMesProgress *)> WhileShown;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

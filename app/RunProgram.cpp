#include "app/RunProgram.h"

#include "app/EditionProfile.h"
#include "forms/FormMain.h"
#include "platform/AppContext.h"

#include <QApplication>
#include <QIcon>

int RunProgram(int argc, char **argv, const TEditionProfile &profile)
{
    QApplication app(argc, argv);
    SetAppLocale(QLocale::system());
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/corvane.png")));
    // The application's name is what untitled message boxes show; edition 1 keeps
    // the default, the executable's name.
    if (!profile.ApplicationTitle.isEmpty())
        QApplication::setApplicationName(profile.ApplicationTitle);

    TEcranMain EcranMain(profile);
    return RunMessageLoop(&EcranMain);
}

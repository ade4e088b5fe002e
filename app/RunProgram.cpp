#include "app/RunProgram.h"

#include "core/EditionProfile.h"
#include "gui/FormMain.h"
#include "core/platform/AppContext.h"
#include "core/platform/AppTranslations.h"

#include <QApplication>
#include <QIcon>

void SetUpApplication(const TEditionProfile &profile)
{
    SetAppLocale(QLocale::system());
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/corvane.png")));
    // Docks and Wayland compositors find our entry, and with it the icon, by this name.
    QGuiApplication::setDesktopFileName(profile.DesktopId);
    // The application's name is what untitled message boxes show; edition 1 keeps
    // the default, the executable's name.
    if (!profile.ApplicationTitle.isEmpty())
        QApplication::setApplicationName(profile.ApplicationTitle);
}

int RunProgram(int argc, char **argv, const TEditionProfile &profile)
{
    int code = 0;
    {
        QApplication app(argc, argv);
        InstallTranslations();
        SetUpApplication(profile);
        TEcranMain EcranMain(profile);
        code = RunMessageLoop([&EcranMain] { EcranMain.show(); });
    }
    return EndWindowProgram(code);
}

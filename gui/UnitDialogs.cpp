#include "gui/UnitDialogs.h"

#include "core/platform/AppContext.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFont>
#include <QFontInfo>
#include <QOperatingSystemVersion>
#include <QPointer>
#include <QWidget>

int ShowTaskDialog(const QString &title, const QString &instruction, const QString &content, TTaskDialogIcon icon,
                   const TTaskButtonList &buttons, const QString &footer, int defaultValue)
{
    const int count = static_cast<int>(buttons.size());

    // Parented to the active window, the dialog blocks it and sits over it; without
    // one it stands alone in the centre of the screen. The pointer clears itself
    // should the owner go away, and the dialog with it, while the dialog is up.
    const QPointer<TTaskDialog> dialog = new TTaskDialog(QApplication::activeWindow());
    dialog->Title = title;
    dialog->Icon = icon;

    // Presented in reverse list order: the entry at position i is button 100 + (N-1-i).
    // The walk ends at position 0, so the earliest matching entry is the default.
    dialog->CustomButtons.clear();
    dialog->DefaultButton = TTaskDialog::FirstButtonId + count - 1;
    for (int i = count - 1; i >= 0; --i) {
        dialog->CustomButtons.append(buttons.at(i).first);
        if (buttons.at(i).second == defaultValue)
            dialog->DefaultButton = TTaskDialog::FirstButtonId + (count - 1 - i);
    }

    dialog->Instruction = instruction;
    dialog->Content = content;
    if (!footer.isEmpty())
        dialog->Footer = footer;

    const int pressed = dialog->Execute();
    delete dialog.data();

    const int position = count - 1 - (pressed - TTaskDialog::FirstButtonId);
    if (pressed < TTaskDialog::FirstButtonId || position < 0)
        return 4;
    return buttons.at(position).second;
}

namespace {

void ShowOk(const QString &title, TTaskDialogIcon icon, const QString &content, const QString &instruction)
{
    const TTaskButtonList buttons{{QCoreApplication::translate("UnitDialogs", "Ok"), 1}};
    ShowTaskDialog(title, instruction, content, icon, buttons, QString(), 101);
}

} // namespace

void ShowInformation(const QString &content, const QString &instruction)
{
    ShowOk(QCoreApplication::translate("UnitDialogs", "Corvane 2 savegame cleanup - Information"),
           TTaskDialogIcon::tiInformation, content, instruction);
}

void ShowWarning(const QString &content, const QString &instruction)
{
    ShowOk(QCoreApplication::translate("UnitDialogs", "Corvane 2 savegame cleanup - Warning"),
           TTaskDialogIcon::tiWarning, content, instruction);
}

void ShowError(const QString &content, const QString &instruction)
{
    ShowOk(QCoreApplication::translate("UnitDialogs", "Corvane 2 savegame cleanup - Error"), TTaskDialogIcon::tiError,
           content, instruction);
}

bool IsVistaOrLater()
{
    // Qt 6 runs on Windows 10 and later only, and every other platform counts as modern.
    return true;
}

void ApplyVistaFont(QWidget *form)
{
    if (!IsVistaOrLater())
        return;
    QFont font = form->font();
    if (font.family().compare(QLatin1String("Segoe UI"), Qt::CaseInsensitive) == 0)
        return;
    const qreal size = font.pointSizeF();
    font.setFamily(QStringLiteral("Segoe UI"));
    if (QFontInfo(font).family().compare(QLatin1String("Segoe UI"), Qt::CaseInsensitive) != 0) {
        const bool windows = QOperatingSystemVersion::currentType() == QOperatingSystemVersion::Windows;
        font.setFamily(windows ? QStringLiteral("Tahoma") : QApplication::font().family());
    }
    font.setPointSizeF(size);
    form->setFont(font);
}

void ReportSettingsProblems(const QStringList &problems)
{
    for (const QString &problem : problems)
        ShowError(problem);
    if (!problems.isEmpty())
        RequestTerminate();
}

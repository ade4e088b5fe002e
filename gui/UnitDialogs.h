#pragma once

#include "gui/TaskDialog.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// A caller's button: caption and the value that ShowTaskDialog returns when it is pressed.
using TTaskButton = QPair<QString, int>;
using TTaskButtonList = QList<TTaskButton>;

// Shows a task dialog with the caller's buttons presented in reverse list order and
// returns the pressed button's value, or 4 when the dialog could not be shown.
int ShowTaskDialog(const QString &title, const QString &instruction, const QString &content, TTaskDialogIcon icon,
                   const TTaskButtonList &buttons, const QString &footer, int defaultValue);

void ShowInformation(const QString &content, const QString &instruction = QString());
void ShowWarning(const QString &content, const QString &instruction = QString());
void ShowError(const QString &content, const QString &instruction = QString());

// Shows each settings problem (see UnitOptions.h) as an error and, when there was
// one, asks the program to end.
void ReportSettingsProblems(const QStringList &problems);

class QWidget;

// Whether the system counts as modern (Windows 6.0 and later; every other platform).
bool IsVistaOrLater();
// On a modern system, gives the window the modern UI face at its designed size:
// "Segoe UI" where installed, else "Tahoma" on Windows and the system's own UI
// face elsewhere. A window already in "Segoe UI" is left as it is.
void ApplyVistaFont(QWidget *form);

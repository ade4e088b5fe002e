/*
 * Shows the text in a modal error box and returns only once it is dismissed.
 */
#include "gui/ErrorReport.h"

#include "core/EditionProfile.h"

#include <QApplication>
#include <QMessageBox>

void ReportPlatformError(QWidget *parent, const QString &text)
{
    QMessageBox::critical(parent, ShownApplicationTitle(QApplication::applicationDisplayName()), text);
}

#include "gui/ErrorReport.h"

#include <QApplication>
#include <QMessageBox>

void ReportPlatformError(QWidget *parent, const QString &text)
{
    QMessageBox::critical(parent, QApplication::applicationDisplayName(), text);
}

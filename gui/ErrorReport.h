#pragma once

#include <QString>

class QWidget;

// The platform's own error box: what the program shows for a failure that it does
// not report itself, such as a picture that cannot be loaded.
void ReportPlatformError(QWidget *parent, const QString &text);

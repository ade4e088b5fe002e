#pragma once

#include <QString>

// Shows a notification on the desktop where one can be shown: notify-send is on the
// PATH and a session bus is there. Nothing is said when it cannot, and it never waits
// long for the desktop; the caller has said the same on standard error already.
void NotifyDesktop(const QString &title, const QString &body);

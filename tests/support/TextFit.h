#pragma once

#include <QStringList>

class QWidget;

// The texts that a shown window cuts: each visible label, push button, check box, radio
// button, group box title and list header section narrower than its text (a label that
// wraps: lower than its lines), unless elided on purpose, with "…" and the whole text in
// its tooltip. One line each, naming the control and its text; empty when all fit.
QStringList CutTexts(const QWidget *window);

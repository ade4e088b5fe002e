#pragma once

class QFont;

// The windows were drawn for 8-point Tahoma at 96 dots per inch. How much wider the
// given font draws text than that one: the factor by which a window's designed
// lengths grow. Never below 1, so a narrower font keeps the designed sizes.
double FontWidthScale(const QFont &font);

// A designed length grown by the factor, rounded up so that nothing it must hold is cut.
int ScaledLength(int length, double scale);

class QSize;
class QWidget;

// The room a window has on its screen: the available area less a frame and a title bar,
// which are not known before the window shows. The screen's whole area without one.
QSize ScreenRoom(const QWidget *window);

// A picture shown at its own size (fullWidth wide) gives way on a screen too narrow for
// its window: it narrows, clipped on the right, until the window's layout fits width,
// but never below half its width.
void NarrowPictureToFit(QWidget *window, QWidget *picture, int fullWidth, int width);

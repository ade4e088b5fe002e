#pragma once

class QFont;

// The windows were drawn for 8-point Tahoma at 96 dots per inch. How much wider the
// given font draws text than that one: the factor by which a window's designed
// lengths grow. Never below 1, so a narrower font keeps the designed sizes.
double FontWidthScale(const QFont &font);

// A designed length grown by the factor, rounded up so that nothing it must hold is cut.
int ScaledLength(int length, double scale);

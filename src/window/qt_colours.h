// Colour values of the core (&HBBGGRR, &H80000008 for the window-text colour) as Qt colours,
// and twips as pixels.
#pragma once

#include <QColor>
#include <QRect>

#include "cards/notation.h"

namespace dv {

QColor ToQColor(ColourValue value);
// The colour value (&HBBGGRR) of a Qt colour; its alpha is dropped.
ColourValue FromQColor(const QColor& colour);

// 15 twips make one pixel at 96 dots per inch.
constexpr int TwipsToPixels(int twips) { return twips / 15; }
inline QRect TwipsRect(int left, int top, int width, int height) {
  return {TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height)};
}

}  // namespace dv

/*
 * Turns colours into luminances, compares two of them as a contrast ratio, and uses that ratio to
 * choose readable caption and symbol colours.
 */
#include "cards/contrast.h"

#include <algorithm>
#include <cmath>

namespace dv {
namespace {

// sRGB byte to linear light, as the guidelines define it.
double Linear(unsigned byte) {
  const double c = byte / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

}  // namespace

double RelativeLuminance(ColourValue colour) {
  // Otherwise the low byte 8 of the system colour's number would be read as a trace of red.
  if (colour == SystemWindowTextColour) colour = BlackColour;
  const unsigned r = colour & 0xFF, g = (colour >> 8) & 0xFF, b = (colour >> 16) & 0xFF;
  return 0.2126 * Linear(r) + 0.7152 * Linear(g) + 0.0722 * Linear(b);
}

double ContrastRatio(ColourValue a, ColourValue b) {
  const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

ColourValue CaptionColourOn(ColourValue fill) {
  return ContrastRatio(BlackColour, fill) >= ContrastRatio(WhiteColour, fill) ? BlackColour
                                                                              : WhiteColour;
}

ColourValue SymbolColourOn(ColourValue symbol, ColourValue fill) {
  // Blue on the same blue has ratio 1, below 3, so the caption colour, here white, replaces it.
  return ContrastRatio(symbol, fill) >= SymbolContrast ? symbol : CaptionColourOn(fill);
}

}  // namespace dv

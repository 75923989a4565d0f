// Legible text and symbols on the program's fill colours: the relative luminance and contrast
// ratio of the usual accessibility guidelines (WCAG 2), and the caption colour a fill needs.
#pragma once

#include "cards/notation.h"

namespace dv {

// Contrast a caption needs on its fill (normal-size text), and a symbol (the suit pictures).
inline constexpr double CaptionContrast = 4.5;
inline constexpr double SymbolContrast = 3.0;

inline constexpr ColourValue WhiteColour = 0xFFFFFFu;

// Relative luminance of a colour value, 0 (black) to 1 (white), from its sRGB bytes. The
// window-text colour counts as black, which is what the program's palettes give it.
[[nodiscard]] double RelativeLuminance(ColourValue colour);
// (lighter + 0.05) / (darker + 0.05): 1 for equal colours, 21 for black on white.
[[nodiscard]] double ContrastRatio(ColourValue a, ColourValue b);

// Black or white, whichever stands out more on fill. One of the two always reaches 4.5:1.
[[nodiscard]] ColourValue CaptionColourOn(ColourValue fill);
// A suit symbol keeps its own colour on fill while that stands out enough (3:1); otherwise it is
// drawn in the caption colour of fill (a blue diamond on a blue picture turns white).
[[nodiscard]] ColourValue SymbolColourOn(ColourValue symbol, ColourValue fill);

}  // namespace dv

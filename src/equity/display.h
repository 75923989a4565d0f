// How an equity is shown: the "0.0%" text and the background colour of the user's value.
#pragma once

#include <string>

#include "cards/notation.h"

namespace dv {

// The colour band of a whole-number equity (above 70 green ... 10 and below, also -1, red),
// as a Windows colour value &HBBGGRR.
[[nodiscard]] ColourValue EquityColour(int wholeEquity);
// The colour of an equity in percent: rounded to a whole number, a half to the even one
// (70.5 -> 70, 10.5 -> 10).
[[nodiscard]] ColourValue EquityColourOf(double equity);
// One decimal and a per-cent sign, a half rounded away from zero: "81.3%", "-1.0%".
[[nodiscard]] std::string EquityText(double equity);

}  // namespace dv

// How an equity is shown: the "0.0%" text and the background colour of the user's value.
#pragma once

#include <optional>
#include <string>
#include <string_view>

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

// Why the equity labels stay empty after Calc Equity when nothing could be counted.
inline constexpr std::string_view NothingToCompareText =
    "No equity: the opponent's range holds no hand that is possible beside your cards and the "
    "board.";

// What the two equity labels show for a calculated pair of equities in percent. A negative value
// means nothing was counted (an empty range, or every hand in it dead beside the known cards):
// then there is no figure to show, both texts are empty, MyColour is unset and Reason says why.
struct EquityLabels {
  std::string Mine;
  std::string Theirs;
  std::optional<ColourValue> MyColour;  // the user's label's background; unset: transparent
  std::string Reason;                   // empty when there are figures
};
[[nodiscard]] EquityLabels EquityLabelsOf(double mine, double theirs);

}  // namespace dv

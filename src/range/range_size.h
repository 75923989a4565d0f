// The size of an opponent range (the union of a profile's On and Seen ranges) in hands, and the
// counted "~" percentage the range percentage box shows for it.
#pragma once

#include <string>

#include "range/blocks.h"

namespace dv {

// Number of two-card starting hands: 13 x 6 + 78 x 4 + 78 x 12.
inline constexpr int TotalStartingHands = 1326;

// Hands in the union of the two ranges, 0..1326: every On combination, plus every Seen
// combination that is not the same combination as an On one of its block (for a pair, either
// suit order), so a hand in both ranges counts once.
[[nodiscard]] int CountRangeHands(const RangeBlocks& onBlocks, const RangeBlocks& seenBlocks);
[[nodiscard]] int CountRangeHands(const PlayerProfile& profile);

// hands / 1326 x 100 in tenths of a per cent, rounded to the nearest tenth (0..1000). Kept as an
// integer so the text below never shows binary rounding noise.
[[nodiscard]] int RangeTenthsOfPercent(int hands);

// A percentage written the way the range box shows it: at most one decimal, no trailing zeros,
// no per cent sign ("0.5", "3", "12.4", "100"). The value is rounded to one decimal first. The
// window passes its locale's decimal separator.
[[nodiscard]] std::string PercentText(double percent, char decimalSeparator = '.');
[[nodiscard]] std::string TenthsText(int tenths, char decimalSeparator = '.');

// The counted figure of the range box: "~" then the percentage of the range's hands, as in
// "~12.7", "~3", "~0.1", "~100", "~0".
[[nodiscard]] std::string RangePercentageText(const PlayerProfile& profile,
                                              char decimalSeparator = '.');
[[nodiscard]] std::string RangePercentageText(int hands, char decimalSeparator = '.');

}  // namespace dv

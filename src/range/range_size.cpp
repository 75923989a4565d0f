/*
 * Counts the distinct hands of two ranges and turns the count into text. The count becomes whole
 * tenths of a per cent, and TenthsText alone places the decimal separator, for counted and given
 * percentages alike.
 */
#include "range/range_size.h"

#include <cmath>
#include <cstdlib>

namespace dv {

int CountRangeHands(const RangeBlocks& onBlocks, const RangeBlocks& seenBlocks) {
  int total = 0;
  for (int i = 0; i < BlockCount; ++i) {
    const RangeBlock& on = onBlocks[i];
    const RangeBlock& seen = seenBlocks[i];
    // With 4 On and 3 Seen combinations, 2 of them shared, the block adds 4 + 1 = 5.
    total += on.ComboCount;
    for (int j = 0; j < seen.ComboCount; ++j)
      if (!BlockHasCombo(on, seen.Combos[j].Suit1, seen.Combos[j].Suit2)) ++total;
  }
  return total;
}

int CountRangeHands(const PlayerProfile& profile) {
  return CountRangeHands(profile.OnBlocks, profile.SeenBlocks);
}

int RangeTenthsOfPercent(int hands) {
  // round(hands * 1000 / 1326) in integers. 1000 / 1326 never lands exactly on a half tenth
  // (that would need 1000 * hands to be an odd multiple of 663), so the rule for ties never
  // matters.
  if (hands <= 0) return 0;
  // Adding half the divisor rounds to nearest: 6 hands give (12000 + 1326) / 2652 = 5, shown as
  // 0.5.
  return static_cast<int>((2000LL * hands + TotalStartingHands) / (2LL * TotalStartingHands));
}

std::string TenthsText(int tenths, char decimalSeparator) {
  // The sign is written separately because -5 / 10 is 0 and would lose it.
  std::string text = tenths < 0 ? "-" : "";
  const int magnitude = std::abs(tenths);
  text += std::to_string(magnitude / 10);
  if (magnitude % 10 != 0) {
    text += decimalSeparator;
    text += static_cast<char>('0' + magnitude % 10);
  }
  return text;
}

std::string PercentText(double percent, char decimalSeparator) {
  return TenthsText(static_cast<int>(std::llround(percent * 10.0)), decimalSeparator);
}

std::string RangePercentageText(int hands, char decimalSeparator) {
  std::string text(1, '~');
  text += TenthsText(RangeTenthsOfPercent(hands), decimalSeparator);
  return text;
}

std::string RangePercentageText(const PlayerProfile& profile, char decimalSeparator) {
  return RangePercentageText(CountRangeHands(profile), decimalSeparator);
}

}  // namespace dv

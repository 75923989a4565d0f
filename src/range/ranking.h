// The fixed ranking of the 169 starting-hand classes, strongest first, in 147 steps, and the
// operations of the range slider and of a percentage typed into the range box.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "range/blocks.h"

namespace dv {

struct RankingRow {
  // Cumulative share of all starting hands once this row's classes join the earlier rows',
  // in per cent with one decimal (0.5 to 100).
  double Percent = 0;
  // The classes this row adds, named as in HandNames ("AA", "AKs", "AK"); two classes that
  // enter together are joined by a comma ("KK,QQ").
  std::string_view Hands;
};

inline constexpr int RankingCount = 147;
using RankingRows = std::array<RankingRow, RankingCount>;

// Rows 0..146. Percent strictly increases and ends at 100; every class appears exactly once.
extern const RankingRows RankingTable;

// The table above; built at compile time, so this only hands it out.
[[nodiscard]] const RankingRows& BuildRankingTable();

// Block index of a class name as written in the ranking ("AA", "AKs", "AK"), or -1.
[[nodiscard]] int BlockIndexOfClassName(std::string_view name);

// One flag per grid block: the window's OnSelected and SeenSelected.
using BlockSelection = std::array<bool, BlockCount>;

// Makes the profile's On range exactly the complete classes of rows 0..position and marks them
// as the On selection; nothing is Seen-selected afterwards and the Seen range is untouched.
// A position outside 0..146 is taken as the nearest end.
void ApplySliderRange(PlayerProfile& profile, int position, BlockSelection& onSelected,
                      BlockSelection& seenSelected);

// The row whose Percent is nearest to value, the earlier one on a tie; values past either end
// give the first or the last row.
[[nodiscard]] int NearestRankingRow(double value);

// What Enter in the range box selects: the nearest row to the typed number, or nothing when the
// text is not a number the box accepts (then the range stays as it is and the text turns red).
[[nodiscard]] std::optional<int> RankingRowForTypedText(std::string_view text);

}  // namespace dv

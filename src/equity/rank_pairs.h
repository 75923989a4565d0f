// Unordered pairs of ranks 2..14, numbered for flat tables: a holding's two ranks, or the ranks
// of the two cards that complete a flop. Both enumerations index their per-pair rows by it.
#pragma once

namespace dv {

// Slot 0..90 of an unordered pair of ranks 2..14 in the triangle of a 13 x 13 table (diagonal
// included): with hi >= lo, (hi - 2) * (hi - 1) / 2 + lo - 2, the rows above hi's row plus lo's
// place in it.
inline constexpr int RankPairCount = 91;
[[nodiscard]] constexpr int RankPairSlot(int rank1, int rank2) {
  const int hi = rank1 > rank2 ? rank1 : rank2, lo = rank1 > rank2 ? rank2 : rank1;
  return (hi - 2) * (hi - 1) / 2 + lo - 2;
}
static_assert(RankPairSlot(2, 2) == 0 && RankPairSlot(14, 13) == 89 && RankPairSlot(14, 14) == 90);

}  // namespace dv

#pragma once

#include "range/holdings.h"

namespace dv::test {

// Every two-card holding (higher rank first; of equal ranks the higher suit first), the ones
// sharing a card with the hand or the board marked dead.
inline HoldingList FullRange(const Holding& hand, const Board& board) {
  HoldingList l;
  for (int a = 0; a < 52; ++a)
    for (int b = 0; b < 52; ++b) {
      if (a == b || a % 13 < b % 13 || (a % 13 == b % 13 && a < b)) continue;
      l.Holdings.push_back({true, a % 13 + 2, a / 13, b % 13 + 2, b / 13});
    }
  RemoveDeadHoldings(l, hand, board);
  return l;
}

}  // namespace dv::test

#pragma once

// The spots the benchmarks share: a hand and a board against the full range of 1326
// combinations, the holdings that share a card with them marked dead.
#include <string>

#include "cards/card_input.h"
#include "full_range.h"
#include "range/blocks.h"
#include "range/holdings.h"

namespace dv::bench {

// Every two-card combination, higher card first, as a list (no profile): the tests' own.
using test::FullRange;

// A profile whose On range is every block, whole, with the hand, the board and its expansion.
struct FullRangeSpot {
  FullRangeSpot(const char* hand, const char* boardText) {
    InitProfileBlocks(profile);
    for (int i = 0; i < BlockCount; ++i)
      FillBlock(profile.OnBlocks[i], BlockClass(i) == ClassSuited);
    std::string text = hand;
    (void)ParseHolding(text, myHand);
    (void)ParseBoard(boardText, board);
    list = ExpandRange(profile);
    RemoveDeadHoldings(list, myHand, board);
  }
  PlayerProfile profile;
  Holding myHand;
  Board board;
  HoldingList list;
};

}  // namespace dv::bench

// The flat holding list the analysis works on: a range expanded into concrete two-card
// holdings. Dead holdings (sharing a card with the hand or the board) keep their place with
// Live = false; every consumer skips them.
#pragma once

#include <vector>

#include "cards/notation.h"
#include "range/blocks.h"

namespace dv {

struct HoldingList {
  std::vector<Holding> Holdings;
  // The number of entries, live and dead: always the vector's own size, so it cannot fall out
  // of step with the entries.
  [[nodiscard]] int Count() const { return static_cast<int>(Holdings.size()); }
};

// The union of the profile's On and Seen ranges, by block index; within a block the On
// combinations in list order, then the Seen-only ones. Never holds the same two cards twice.
[[nodiscard]] HoldingList ExpandRange(const PlayerProfile& profile);
void ExpandRange(const PlayerProfile& profile, HoldingList& list);

// Clears Live on every entry that shares a card with the hand or the given board cards
// (flop always, turn from stage 2, river at stage 3). Returns the number of live entries.
int RemoveDeadHoldings(HoldingList& list, const Holding& myHand, const Board& board);

// Adds one holding (higher rank first) to the profile's On range; a holding that matches no
// block (lower rank first, say KdAh) changes nothing.
void AddHoldingToRange(const Holding& holding, PlayerProfile& profile);

}  // namespace dv

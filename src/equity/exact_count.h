// The exact enumeration by rank class: every completion of a flop or turn (or the river itself)
// with the user's hand against every live holding, counted per holding, without playing each
// showdown on its own.
//
// Away from flushes a holding's value depends on its two ranks only, so on each completed
// board one value per rank class (at most 91) is compared with the user's; a class's counts
// over all boards, less the boards that hold one of the holding's own cards (summed per card
// as the boards are dealt), are the holding's. The few holdings that can make a flush on a
// board are played in full there and corrected. Every count is exactly that of playing each
// showdown one by one.
#pragma once

#include <cstdint>
#include <span>

#include "cards/notation.h"
#include "range/holdings.h"

namespace dv {

struct ShowdownTally {
  std::int64_t Wins = 0;  // the user's hand better
  std::int64_t Ties = 0;
  std::int64_t Losses = 0;  // the holding better
};

// Exact counts of myHand against every live holding of list on every completion of board
// (Stage 1..3; the stage's cards are read), each holding on the boards that leave its two
// cards free. A live holding sharing a card with the stage's board cards counts nothing.
// perHolding, when not empty, has list.Count() entries and gets each holding's counts (zero for
// dead ones). byNextCard, when not empty, has 52 entries and gets by CardIndex the showdowns of
// the completions holding that card (on a flop the turn equity of the board with it, on a turn
// the river equity; all zero on the river). Returns the totals, the sum over the holdings.
ShowdownTally CountExactShowdowns(const Holding& myHand, const Board& board,
                                  const HoldingList& list, std::span<ShowdownTally> perHolding,
                                  std::span<ShowdownTally> byNextCard = {});

}  // namespace dv

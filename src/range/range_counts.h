// What the counts line and the grid's block tooltips say about the range: how many
// combinations it holds and how many of them are still possible beside the known cards.
#pragma once

#include <string>
#include <string_view>

#include "cards/notation.h"
#include "range/blocks.h"

namespace dv {

// The cards the user has entered, for counting dead combinations. Each box is read on its
// own: a box that does not hold a valid hand or board (half typed, say) knows no card, so the
// counts follow what is typed as soon as it reads.
struct KnownCards {
  Holding Hand;     // -1 in all card fields when none
  dv::Board Board;  // Stage 0 when none
};
[[nodiscard]] KnownCards ReadKnownCards(std::string_view handText, std::string_view boardText);

struct RangeCounts {
  int InRange = 0;  // combinations in the union of On and Seen, 0..1326
  int Live = 0;     // of those, sharing no card with the hand or the board
};
[[nodiscard]] RangeCounts CountRange(const PlayerProfile& profile, const KnownCards& known);

// "N combinations in range (x.x % of 1326), L live", the percentage always with one decimal
// and the given separator ("1 combination" for one).
[[nodiscard]] std::string CountsLineText(const RangeCounts& counts, char decimalSeparator = '.');

// The tooltip of block index: "AKs: 3 of 4 in range, 1 dead: Ac on the board". In range
// counts the union of both ranges; "(2 On, 1 Seen)" follows it when the Seen range holds any
// of the block's combinations. Dead counts the combinations in range that share a card with
// the hand or the board, naming each such card once ("Kd in My Hand"); it is left out at 0.
[[nodiscard]] std::string BlockTooltipText(const PlayerProfile& profile, int index,
                                           const KnownCards& known);

}  // namespace dv

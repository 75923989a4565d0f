// The next-card table: on the flop or the turn, for every card that can come next, the user's
// exact equity against the range once that card is on the board, the change from now, and how
// the range's categories move with it.
#pragma once

#include <string>
#include <vector>

#include "cards/notation.h"
#include "equity/engine.h"
#include "range/holdings.h"

namespace dv {

inline constexpr std::string_view NextCardCaption = "Next Card";

// Whether Calc Equity counted anything: its MyEquity is -1 when no holding of the range was
// possible to count.
[[nodiscard]] constexpr bool HasFigure(const EquityResult& e) { return e.MyEquity >= 0; }

struct NextCard {
  CardValue Card;
  EquityResult Equity;  // Calc Equity on the board with this card added
  // Equity.MyEquity minus the equity now, in points (ChangeOf); only with a figure on both
  // sides (HasChange), 0 otherwise.
  double Change = 0;
  bool HasChange = false;
};

struct NextCardTable {
  EquityResult Now;             // Calc Equity on the board as it is
  std::vector<NextCard> Cards;  // every card not in the hand or on the board, in deck order
};

// next - now in percentage points, to two decimals as both figures are.
[[nodiscard]] double ChangeOf(double next, double now);

// The board with one more card (stage 1 -> 2, 2 -> 3).
[[nodiscard]] Board WithNextCard(const Board& board, CardValue card);

// The table for a flop (stage 1) or a turn (stage 2); empty (Cards empty, Now from nothing) on
// other stages. The dead holdings of the list must be marked for the hand and the board.
[[nodiscard]] NextCardTable BuildNextCardTable(const Holding& myHand, const Board& board,
                                               const HoldingList& list, ShowdownMode mode);

// The cards sorted best first: by the user's equity, then by rank and suit from the top; the
// cards without a figure last.
[[nodiscard]] std::vector<NextCard> SortedByEquity(const NextCardTable& table);

// A category whose number of holdings the card changes. Rows are catalogue rows that hold
// holdings themselves (not the headings).
struct CategoryMove {
  int Row = 0;
  int Before = 0;  // holdings filed in the row on the board now
  int After = 0;   // on the board with the card (holdings with the card are gone)
};
[[nodiscard]] std::vector<CategoryMove> CategoryMoves(const HoldingList& list, const Board& board,
                                                      CardValue card);
// "Flush 0 -> 24, T pair 30 -> 21"; "no category changes" when the card changes none.
[[nodiscard]] std::string CategoryMovesText(const std::vector<CategoryMove>& moves);

}  // namespace dv

// Filing the opponent's live holdings into the catalogue rows for the entered board.
//
// A holding always lands in one made-hand row; on the flop and the turn it may also land in one
// straight-draw row and one flush-draw row. A copy whose holding also has a one-card draw filed
// elsewhere carries Live = false (the results tree marks it " *").
#pragma once

#include "cards/notation.h"
#include "cook/catalogue.h"
#include "range/blocks.h"
#include "range/holdings.h"

namespace dv {

// The rows one holding goes to, with the marks of its copies. -1 = no such row.
struct CategoryChoice {
  int MadeRow = -1;
  int StraightDrawRow = -1;
  int FlushDrawRow = -1;
  bool StraightDraw = false;  // a one-card straight draw (open-ended or gutshot)
  bool FlushDraw = false;     // four to a flush
};

// The row choice on a flop, turn or river board (stage 1..3).
[[nodiscard]] CategoryChoice ChooseCategories(const Holding& holding, const Board& board);
// The row choice without a board: pocket pairs under "One pair", the rest by their high card.
[[nodiscard]] CategoryChoice ChoosePreflopCategory(const Holding& holding);

// Files one holding (board stage 1..3) and counts it once.
void CategoriseHolding(Catalogue& catalogue, const Holding& holding, const Board& board);
// Files one holding when there is no board and counts it.
void CategorisePreflop(Catalogue& catalogue, const Holding& holding);
// Empties the rows and files every live holding of the list; dead ones are skipped uncounted.
void CategoriseRange(Catalogue& catalogue, const HoldingList& list, const Board& board);

// The three figures of the totals label.
struct CookCounts {
  int InRange = 0;      // holdings in the opponent's range
  int Possible = 0;     // of those, the ones sharing no card with the hand or the board
  int Categorised = 0;  // holdings filed by this Cook
};

// Expands the profile's range, drops the dead holdings and categorises the rest. The caller has
// checked the cards (ReadCardTexts, CheckCardsUnique) before.
CookCounts CookRange(const PlayerProfile& profile, const Holding& myHand, const Board& board,
                     Catalogue& catalogue, HoldingList& scratch);

}  // namespace dv

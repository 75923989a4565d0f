/*
 * Works out what each possible next card does to the user's equity and to the range's categories.
 * The equity table comes from a single enumeration on the current board, split by dealt card. The
 * category moves take another path: the range is filed twice, on the board now and on the longer
 * one, and the row counts are compared. Both work from a flop or a turn.
 */
#include "reading/next_card.h"

#include <algorithm>
#include <cmath>

#include "cook/catalogue.h"
#include "cook/categorise.h"

namespace dv {
namespace {

// The count of every row after filing the list's live holdings on the board.
std::array<int, CategoryCount> RowCounts(const HoldingList& list, const Board& board) {
  Catalogue catalogue;
  CategoriseRange(catalogue, list, board);
  std::array<int, CategoryCount> counts{};
  for (int n = 0; n < CategoryCount; ++n) counts[n] = catalogue.Categories[n].HandCount;
  return counts;
}

}  // namespace

double ChangeOf(double next, double now) {
  // Both figures have two decimals; so has their difference, without the binary remainder.
  return std::nearbyint((next - now) * 100.0) / 100.0;
}

Board WithNextCard(const Board& board, CardValue card) {
  Board next = board;
  if (board.Stage == 1 || board.Stage == 2) {
    // Stage 1 fills slots 0 to 2, so the turn goes to slot 3, and from stage 2 the river goes to
    // slot 4. On other stages the copy is returned unchanged.
    next.Cards[board.Stage + 2] = card;
    next.Stage = board.Stage + 1;
  }
  return next;
}

NextCardTable BuildNextCardTable(const Holding& myHand, const Board& board, const HoldingList& list,
                                 ShowdownMode mode) {
  NextCardTable table;
  if (board.Stage != 1 && board.Stage != 2) return table;
  // One enumeration of the board: every completion counts under each card it deals, so a card's
  // counts are those of Calc Equity on the board with that card.
  const EquityDetail detail = CalcEquityDetail(myHand, board, list, mode, DetailParts::NextCards);
  table.Now = detail.Total;
  const RemainingCards rest = GetRemainingCards(myHand, board);
  for (int i = 0; i < rest.Count; ++i) {
    const CardValue card = rest.Cards[i];
    // ByNextCard is indexed by suit, then by rank from 2 up: suit 2 with rank 14 is 2 * 13 + 14 -
    // 2 = 38.
    const HoldingCounts& c =
        detail.ByNextCard[static_cast<std::size_t>(card.Suit * 13 + card.Rank - 2)];
    NextCard row;
    row.Card = card;
    row.Equity = EquityFromCounts(c.Wins, c.Ties, c.Losses, mode);
    // Without this check the -1 of a missing figure would enter the subtraction and show up as a
    // real change.
    row.HasChange = HasFigure(row.Equity) && HasFigure(table.Now);
    if (row.HasChange) row.Change = ChangeOf(row.Equity.MyEquity, table.Now.MyEquity);
    table.Cards.push_back(row);
  }
  return table;
}

std::vector<NextCard> SortedByEquity(const NextCardTable& table) {
  std::vector<NextCard> cards = table.Cards;
  std::stable_sort(cards.begin(), cards.end(), [](const NextCard& a, const NextCard& b) {
    // Higher equity comes first, so the -1 of a card without a figure falls to the end with no
    // special case.
    if (a.Equity.MyEquity != b.Equity.MyEquity) return a.Equity.MyEquity > b.Equity.MyEquity;
    if (a.Card.Rank != b.Card.Rank) return a.Card.Rank > b.Card.Rank;
    return a.Card.Suit > b.Card.Suit;
  });
  return cards;
}

std::vector<CategoryMove> CategoryMoves(const HoldingList& list, const Board& board,
                                        CardValue card) {
  const Board longer = WithNextCard(board, card);
  HoldingList after = list;
  // Works on a copy, leaving the caller's list alone. It has to happen before the second filing,
  // or holdings that contain the new card would still be counted in After.
  RemoveDeadHoldings(after, Holding{}, longer);
  const std::array<int, CategoryCount> before = RowCounts(list, board);
  const std::array<int, CategoryCount> now = RowCounts(after, longer);
  std::vector<CategoryMove> moves;
  for (int n = 0; n < CategoryCount; ++n)
    if (before[n] != now[n]) moves.push_back({n, before[n], now[n]});
  return moves;
}

std::string CategoryMovesText(const std::vector<CategoryMove>& moves) {
  if (moves.empty()) return "no category changes";
  // Only the captions are needed, so one default catalogue is built on first use and kept for
  // later calls.
  static const Catalogue catalogue;
  std::string text;
  for (const CategoryMove& m : moves) {
    if (!text.empty()) text += ", ";
    text += CaptionText(catalogue.Categories[m.Row].Caption);
    text += ' ';
    text += std::to_string(m.Before);
    text += " -> ";
    text += std::to_string(m.After);
  }
  return text;
}

}  // namespace dv

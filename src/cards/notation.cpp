/*
 * Converts between card characters and rank and suit numbers, and checks holdings and boards built
 * from them. Both directions read the same two character strings, where a rank's index is one less
 * than the rank and a suit's index is the suit itself.
 */
#include "cards/notation.h"

#include <cstdio>
#include <cstdlib>

namespace dv {

const CardTables& BuildCardTables() {
  static const CardTables tables = [] {
    CardTables t;
    t.RankChars = RankChars;
    // Rank 10 reads index 9, "T".
    for (int r = 2; r <= 14; ++r) t.RankNames[r] = std::string(1, RankChars[r - 1]);
    t.SuitChars = SuitChars;
    for (int s = 0; s < 4; ++s) t.SuitNames[s] = std::string(1, SuitChars[s]);
    return t;
  }();
  return tables;
}

int RankOf(char ch) {
  // Search from position 2 (1-based), so the filler "_" is never found.
  const auto pos = RankChars.find(ch, 1);
  // The position is 0-based, hence the + 1: "A" is found at 13 and becomes 14.
  return pos == std::string_view::npos ? NoCard : static_cast<int>(pos) + 1;
}

int SuitOf(char ch) {
  const auto pos = SuitChars.find(ch);
  return pos == std::string_view::npos ? NoCard : static_cast<int>(pos);
}

bool ParseHolding(std::string& text, Holding& holding) {
  // Only spaces go; a tab stays and counts towards the length of 4.
  std::erase(text, ' ');
  if (text.size() != 4) return false;
  holding.Rank1 = RankOf(text[0]);
  if (holding.Rank1 == NoCard) return false;
  holding.Suit1 = SuitOf(text[1]);
  if (holding.Suit1 == NoCard) return false;
  holding.Rank2 = RankOf(text[2]);
  if (holding.Rank2 == NoCard) return false;
  holding.Suit2 = SuitOf(text[3]);
  return holding.Suit2 != NoCard;
}

int HoldingClass(const Holding& holding) {
  // Ranks are compared first, so the suits never matter for a pair.
  if (holding.Rank1 == holding.Rank2) return ClassPair;
  return holding.Suit1 == holding.Suit2 ? ClassSuited : ClassOffsuit;
}

ColourValue SuitColour(int suit) {
  switch (suit) {
    case 0:
      return 0x00C000u;  // green
    case 1:
      return 0xFF0000u;  // blue
    case 2:
      return 0x0000FFu;  // red
    case 3:
      return SystemWindowTextColour;
    default:
      return BlackColour;
  }
}

std::string CardText(int rank, int suit) {
  if (rank < 2 || rank > 14 || suit < 0 || suit > 3) return {};
  return {RankChars[rank - 1], SuitChars[suit]};
}

std::string HoldingText(const Holding& holding) {
  const std::string a = CardText(holding.Rank1, holding.Suit1);
  const std::string b = CardText(holding.Rank2, holding.Suit2);
  if (a.empty() || b.empty()) return {};
  return a + b;
}

bool IsValidBoard(const Board& board) {
  // Must come before StageCards, which treats a stage above 3 as five cards and one below 0 as
  // none; either could then pass the loop.
  if (board.Stage < 0 || board.Stage > 3) return false;
  for (const CardValue& c : StageCards(board))
    if (c.Rank < 2 || c.Rank > 14 || c.Suit < 0 || c.Suit > 3) return false;
  return true;
}

void RequireValidBoard(const Board& board) {
  if (IsValidBoard(board)) return;
  std::fprintf(stderr, "internal error: a board of stage %d reached an engine\n", board.Stage);
  // Unlike an assert, this also stops builds that define NDEBUG.
  std::abort();
}

}  // namespace dv

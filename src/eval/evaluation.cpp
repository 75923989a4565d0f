#include "eval/evaluation.h"

#include <algorithm>

namespace dv {
namespace {

bool IsRank(int rank) { return rank >= 2 && rank <= 14; }

// Rank 2..14 of a real card, 0 for an absent one.
int RankOrZero(int rank) { return IsRank(rank) ? rank : 0; }

// The pair classification shared by ClassifyPairs and EvalBoardPairs. ranks lists the cards in
// visiting order, 0 for an absent card (which takes no part); WithOwnCards selects the own-card
// rule for a second set of trips. Fixed sizes and a template flag, because the enumeration
// engine classifies thousands of hands per calculation.
template <bool WithOwnCards, std::size_t N>
PairsEval PairsOfRanks(const std::array<int, N>& ranks) {
  int count[15] = {};
  for (const int r : ranks) ++count[r];
  count[0] = 0;
  int topPair = 0, secondPair = 0, trips = 0, quads = 0;
  bool fullHouse = false;
  for (const int r : ranks) {
    switch (count[r]) {
      case 2:
        if (r > topPair) {
          secondPair = topPair;
          topPair = r;
        } else if (r > secondPair && r < topPair) {
          secondPair = r;
        }
        if (trips != 0) fullHouse = true;
        break;
      case 3:
        if constexpr (WithOwnCards) {
          if (r > trips) {
            // A lower set of trips serves as the pair of the full house.
            if (trips > topPair) topPair = trips;
            trips = r;
          } else if (r < trips && r > topPair) {
            topPair = r;
          }
        } else if (r > trips) {
          trips = r;
        }
        if (topPair != 0) fullHouse = true;
        break;
      case 4:
        if (r > quads) quads = r;
        break;
      default:
        break;
    }
  }
  if (quads != 0) return {7, quads, 0};
  if (fullHouse) return {6, trips, topPair};
  if (trips != 0) return {3, trips, 0};
  if (secondPair != 0) return {2, topPair, secondPair};
  if (topPair != 0) return {1, topPair, 0};
  return {};
}

// The ranks of the first five cards, 0 for absent cards and for slots beyond the span.
std::array<int, 5> RanksOf(std::span<const CardValue> cards) {
  std::array<int, 5> out{};
  const std::size_t k = std::min<std::size_t>(cards.size(), 5);
  for (std::size_t i = 0; i < k; ++i) out[i] = RankOrZero(cards[i].Rank);
  return out;
}

}  // namespace

PairsEval ClassifyPairs(const Holding& holding, std::span<const CardValue> cards) {
  const std::array<int, 5> board = RanksOf(cards);
  return PairsOfRanks<true>(std::array<int, 7>{RankOrZero(holding.Rank1), RankOrZero(holding.Rank2),
                                               board[0], board[1], board[2], board[3], board[4]});
}

FlushEval EvalFlush(const Holding& holding, const Board& board) {
  // Index 0 collects absent cards (suit -1), which never count towards a flush.
  int count[5] = {};
  auto add = [&](int suit) { ++count[(suit >= 0 && suit <= 3) ? suit + 1 : 0]; };
  for (const CardValue& c : board.Cards) add(c.Suit);
  add(holding.Suit1);
  add(holding.Suit2);
  int best = 0, chosen = NoCard;
  for (int s = 0; s < 4; ++s) {
    if (count[s + 1] > best) {
      best = count[s + 1];
      chosen = s;
      // Once a suit holds three cards no other suit can reach five; a later suit could only
      // hold more on the river, where nobody asks for a draw.
      if (best >= 3) break;
    }
  }
  return FlushInSuit(holding, board.Cards, chosen);
}

PairsEval EvalPairs(const Holding& holding, const Board& board) {
  return ClassifyPairs(holding, StageCards(board));
}

PairsEval EvalBoardPairs(const Board& board) {
  return PairsOfRanks<false>(RanksOf(StageCards(board)));
}

StraightEval EvalStraight(bool flush, int suit, const Holding& holding, const Board& board) {
  return FindStraight(holding, StageCards(board), flush, suit);
}

StraightDrawEval EvalStraightDraw(const Holding& holding, const Board& board) {
  StraightDrawEval out;
  const StraightTables& t = StraightTable;
  const std::uint32_t mask = RankMaskOf(holding, board.Cards);
  int bestCount = 0;
  bool bestGutshot = true;
  for (int w = 0; w < StraightWindowCount; ++w) {
    const StraightWindow win = t.StraightWindows[w];
    const std::uint32_t held = mask & t.StraightMasks[w];
    int count = 0;
    for (int r = win.Low; r <= win.High; ++r)
      if (held & (1u << r)) ++count;
    bool gutshot = true;
    if (count == 5) {
      gutshot = false;
    } else if (count == 4) {
      // Open-ended: the missing rank is at an end that can still be extended.
      const bool lowMissing = !(held & (1u << win.Low));
      const bool highMissing = !(held & (1u << win.High));
      gutshot = !((lowMissing && win.High != 14) || (highMissing && win.Low != 1));
    }
    if (count > bestCount || (count == bestCount && !(!bestGutshot && gutshot))) {
      bestCount = count;
      bestGutshot = gutshot;
      out.High = win.High;
    }
  }
  out.MissingCards = 5 - bestCount;
  out.IsGutshot = bestGutshot;
  return out;
}

BoardRanks GetBoardRanks(const Board& board) {
  int ranks[5];
  int n = 0;
  for (const CardValue& c : StageCards(board))
    if (IsRank(c.Rank)) ranks[n++] = c.Rank;
  BoardRanks out;
  if (n == 0) return out;
  out.Top = out.Bottom = ranks[0];
  for (int i = 1; i < n; ++i) {
    if (ranks[i] > out.Top) out.Top = ranks[i];
    if (ranks[i] < out.Bottom) out.Bottom = ranks[i];
  }
  out.Middle = out.Bottom;
  for (int i = 0; i < n; ++i)
    if (ranks[i] > out.Bottom && ranks[i] < out.Top && ranks[i] > out.Middle) out.Middle = ranks[i];
  return out;
}

bool CheckCardsUnique(const Holding& myHand, const Board& board) {
  CardValue cards[7];
  int n = 0;
  if (!(myHand.Rank1 == NoCard && myHand.Rank2 == NoCard)) {
    cards[n++] = {myHand.Rank1, myHand.Suit1};
    cards[n++] = {myHand.Rank2, myHand.Suit2};
  }
  for (const CardValue& c : StageCards(board)) cards[n++] = c;
  for (int i = 0; i < n; ++i)
    for (int j = i + 1; j < n; ++j)
      if (cards[i] == cards[j]) return false;
  return true;
}

}  // namespace dv

/*
 * Reduces a holding and the board to counts per rank, counts per suit and a bit mask of ranks, and
 * reads pairs, flushes, straights and draws from these. EvalPairs and EvalBoardPairs share one
 * classification, so their records can be compared field by field. Nothing is kept between calls;
 * the one order to observe is that EvalStraight takes the flush result and suit found by
 * EvalFlush.
 */
#include "cook/evaluation.h"

namespace dv {
namespace {

bool IsRank(int rank) { return rank >= 2 && rank <= 14; }

// Rank mask of the given cards, with the low-ace bit.
std::uint32_t MaskOf(const Holding& holding, const Board& board, int boardCards) {
  std::uint32_t mask = 0;
  // An absent card has rank -1, and shifting by a negative amount is undefined, so each rank is
  // checked before it becomes a bit.
  if (IsRank(holding.Rank1)) mask |= RankBit(holding.Rank1);
  if (IsRank(holding.Rank2)) mask |= RankBit(holding.Rank2);
  for (int k = 0; k < boardCards; ++k)
    if (IsRank(board.Cards[k].Rank)) mask |= RankBit(board.Cards[k].Rank);
  return WithLowAce(mask);
}

// The pair classification shared by EvalPairs and EvalBoardPairs. ranks lists the cards in
// visiting order; withOwnCards selects the own-card rule for a second set of trips.
PairsEval ClassifyPairs(const int* ranks, int n, bool withOwnCards) {
  // Indexed directly by rank, so callers pass only ranks 2..14; both collect them through IsRank.
  int count[15] = {};
  for (int i = 0; i < n; ++i) ++count[ranks[i]];
  int topPair = 0, secondPair = 0, trips = 0, quads = 0;
  bool fullHouse = false;
  for (int i = 0; i < n; ++i) {
    const int r = ranks[i];
    switch (count[r]) {
      case 2:
        // Each rank of a pair is visited twice. The second visit equals topPair or secondPair and
        // changes nothing. With three pairs, such as K K 9 9 5 5, the two highest remain.
        if (r > topPair) {
          secondPair = topPair;
          topPair = r;
        } else if (r > secondPair && r < topPair) {
          secondPair = r;
        }
        if (trips != 0) fullHouse = true;
        break;
      case 3:
        if (withOwnCards) {
          // Seven cards can hold two sets of trips. For 9 9 9 K K K the nines come first as trips,
          // then the kings take over and the nines become topPair, giving {6, 13, 9}.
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
  // Strongest first, because the weaker variables may be set too: a full house also has trips and
  // topPair.
  if (quads != 0) return {7, quads, 0};
  if (fullHouse) return {6, trips, topPair};
  if (trips != 0) return {3, trips, 0};
  if (secondPair != 0) return {2, topPair, secondPair};
  if (topPair != 0) return {1, topPair, 0};
  return {};
}

int BoardRanksOf(const Board& board, int* ranks) {
  int n = 0;
  const int cards = BoardCardCount(board.Stage);
  for (int k = 0; k < cards; ++k)
    if (IsRank(board.Cards[k].Rank)) ranks[n++] = board.Cards[k].Rank;
  return n;
}

}  // namespace

FlushEval EvalFlush(const Holding& holding, const Board& board) {
  FlushEval out;
  // Index 0 collects absent cards (suit -1), which never count towards a flush.
  int count[5] = {};
  auto add = [&](int suit) { ++count[(suit >= 0 && suit <= 3) ? suit + 1 : 0]; };
  for (const CardValue& c : board.Cards) add(c.Suit);
  add(holding.Suit1);
  add(holding.Suit2);
  int best = 0;
  for (int s = 0; s < 4; ++s) {
    int own = 0;
    if (holding.Suit1 == s && holding.Rank1 > own) own = holding.Rank1;
    if (holding.Suit2 == s && holding.Rank2 > own) own = holding.Rank2;
    // The strict comparison leaves the lower suit in place on equal counts.
    if (count[s + 1] > best) {
      best = count[s + 1];
      out.Suit = s;
      out.FlushRank = own;
      // Once a suit holds three cards no other suit can reach five; a later suit could only
      // hold more on the river, where nobody asks for a draw.
      if (best >= 3) break;
    }
  }
  out.Flush = best >= 5;
  out.MissingCards = 5 - best;
  return out;
}

PairsEval EvalPairs(const Holding& holding, const Board& board) {
  int ranks[7];
  int n = 0;
  if (IsRank(holding.Rank1)) ranks[n++] = holding.Rank1;
  if (IsRank(holding.Rank2)) ranks[n++] = holding.Rank2;
  n += BoardRanksOf(board, ranks + n);
  return ClassifyPairs(ranks, n, true);
}

PairsEval EvalBoardPairs(const Board& board) {
  int ranks[5];
  const int n = BoardRanksOf(board, ranks);
  return ClassifyPairs(ranks, n, false);
}

bool TestStraightFlush(int high, int suit, const Holding& holding, const Board& board) {
  const int cards = BoardCardCount(board.Stage);
  for (int r = high - 4; r <= high; ++r) {
    // The wheel has high 5, so its lowest rank is 1, which the cards hold as an ace of rank 14.
    const int rank = r == 1 ? 14 : r;
    bool present = (holding.Rank1 == rank && holding.Suit1 == suit) ||
                   (holding.Rank2 == rank && holding.Suit2 == suit);
    for (int k = 0; k < cards && !present; ++k)
      present = board.Cards[k].Rank == rank && board.Cards[k].Suit == suit;
    if (!present) return false;
  }
  return true;
}

StraightEval EvalStraight(bool flush, int suit, const Holding& holding, const Board& board) {
  StraightEval out;
  const StraightTables& t = StraightTable;
  const std::uint32_t mask = MaskOf(holding, board, BoardCardCount(board.Stage));
  // Windows run upwards, so the last match is the highest straight. With 5 to 9 of one suit and a
  // ten of another, window 5..9 sets High to 9 as a straight flush, and window 6..10 then leaves
  // it at 9.
  for (int w = 0; w < StraightWindowCount; ++w) {
    if ((mask & t.StraightMasks[w]) != t.StraightMasks[w]) continue;
    out.Straight = true;
    const int high = t.StraightWindows[w].High;
    if (flush) {
      // A plain straight above a straight flush must not displace it.
      if (TestStraightFlush(high, suit, holding, board)) {
        out.StraightFlush = true;
        out.High = high;
      } else if (!out.StraightFlush) {
        out.High = high;
      }
    } else {
      out.High = high;
    }
  }
  return out;
}

StraightDrawEval EvalStraightDraw(const Holding& holding, const Board& board) {
  StraightDrawEval out;
  const StraightTables& t = StraightTable;
  // All five slots can be read at any stage: an unused slot repeats the rank of slot 0 and adds no
  // new bit.
  const std::uint32_t mask = MaskOf(holding, board, 5);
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
      // J Q K A lacks only the ten and A 2 3 4 only the five; no rank exists beyond the ace at the
      // other end, so both count as gutshots.
      gutshot = !((lowMissing && win.High != 14) || (highMissing && win.Low != 1));
    }
    // More ranks win. On a tie the later window wins, unless that would replace an open-ended draw
    // by a gutshot: with 5 6 7 8 10, window 5..9 is open-ended and window 6..10, which lacks the
    // nine, does not displace it.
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
  const int n = BoardRanksOf(board, ranks);
  BoardRanks out;
  if (n == 0) return out;
  out.Top = out.Bottom = ranks[0];
  for (int i = 1; i < n; ++i) {
    if (ranks[i] > out.Top) out.Top = ranks[i];
    if (ranks[i] < out.Bottom) out.Bottom = ranks[i];
  }
  // Needs the final Bottom and Top from the loop above. K 9 5 2 gives middle 9; K 9 9 has nothing
  // strictly between and keeps the bottom rank 9.
  out.Middle = out.Bottom;
  for (int i = 0; i < n; ++i)
    if (ranks[i] > out.Bottom && ranks[i] < out.Top && ranks[i] > out.Middle) out.Middle = ranks[i];
  return out;
}

bool CheckCardsUnique(const Holding& myHand, const Board& board) {
  CardValue cards[7];
  int n = 0;
  // Two absent cards would compare equal and be reported as a duplicate.
  if (!(myHand.Rank1 == NoCard && myHand.Rank2 == NoCard)) {
    cards[n++] = {myHand.Rank1, myHand.Suit1};
    cards[n++] = {myHand.Rank2, myHand.Suit2};
  }
  const int boardCards = BoardCardCount(board.Stage);
  for (int k = 0; k < boardCards; ++k) cards[n++] = board.Cards[k];
  for (int i = 0; i < n; ++i)
    for (int j = i + 1; j < n; ++j)
      if (cards[i] == cards[j]) return false;
  return true;
}

}  // namespace dv

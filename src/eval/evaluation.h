// Small evaluations of one two-card holding together with board cards: flush, pairs,
// straights, straight draws, the board's own ranks, and the duplicate-card check.
//
// Each rule has one body, which takes the holding and a span of board cards: the results tree
// hands it the entered board's cards of the stage, the enumeration engine a completed board
// (with the straight windows its board record has already narrowed down). The Eval... functions
// below the bodies are the entered board's view of them.
//
// Each evaluation returns a small record whose default (zero) values mean "nothing found", so a
// caller never has to clear outputs itself. The board comes with its stage (0 none, 1 flop,
// 2 turn, 3 river); slots beyond the stage have suit -1 and repeat slot 0's rank, which the
// flush and draw evaluations rely on when they read all five slots.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <span>

#include "cards/notation.h"

namespace dv {

// Straight windows over rank bits. Bit r stands for rank r (2..14); bit 1 stands for the ace
// played low, so a rank mask holding the ace bit also gets bit 1 (see RankMask).
struct StraightWindow {
  int Low = 0;   // 1..10 (1 = the ace played low)
  int High = 0;  // 5..14
};

inline constexpr int StraightWindowCount = 10;

struct StraightTables {
  std::array<std::uint32_t, 15> RankBits{};  // entry r = 2^r for r = 1..14; entry 0 unused
  std::array<std::uint32_t, StraightWindowCount> StraightMasks{};  // window w covers ranks w+1..w+5
  std::array<StraightWindow, StraightWindowCount> StraightWindows{};
  int StraightCount = StraightWindowCount;
};

namespace evaluation_detail {
constexpr StraightTables MakeStraightTables() {
  StraightTables t;
  for (int r = 1; r <= 14; ++r) t.RankBits[r] = 1u << r;
  t.StraightMasks[0] = 62;  // ranks 1..5: the wheel
  for (int w = 1; w < StraightWindowCount; ++w) t.StraightMasks[w] = t.StraightMasks[w - 1] * 2;
  for (int w = 0; w < StraightWindowCount; ++w) t.StraightWindows[w] = {w + 1, w + 5};
  return t;
}
}  // namespace evaluation_detail

// The fixed straight tables, built at compile time (so there is nothing to build at start-up).
inline constexpr StraightTables StraightTable = evaluation_detail::MakeStraightTables();
static_assert(StraightTable.StraightMasks[9] == 31744, "ten to ace");

// A run of straight windows, First..Last (0..9); First > Last is no window at all.
struct WindowRange {
  int First = 0;
  int Last = StraightWindowCount - 1;
};
inline constexpr WindowRange AllWindows{};

// Bit of rank 2..14 in a rank mask.
[[nodiscard]] constexpr std::uint32_t RankBit(int rank) { return 1u << rank; }
// Adds the low-ace bit when the ace bit is set, so the wheel window sees the ace.
[[nodiscard]] constexpr std::uint32_t WithLowAce(std::uint32_t mask) {
  return (mask & RankBit(14)) ? mask | 2u : mask;
}

struct FlushEval {
  bool Flush = false;  // five or more cards of the chosen suit
  int FlushRank = 0;   // higher own rank in the chosen suit, 0 when the holding has none
  // The first suit, in suit order, to hold three or more cards; failing that the suit with
  // most cards (lowest suit on equal counts). So a river with three clubs and four spades
  // gives clubs; only a flush or a draw before the river is ever read from it.
  int Suit = NoCard;
  int MissingCards = 5;  // 5 - cards of the chosen suit: <= 0 made, 1 a flush draw, 2 backdoor
};

struct PairsEval {
  int Kind = 0;       // 0, 1, 2, 3, 6 or 7
  int Primary = 0;    // pair, upper pair, three, four
  int Secondary = 0;  // lower pair of two pair, pair of a full house; else 0
};

struct StraightEval {
  bool Straight = false;
  int High = 0;  // high rank of the highest straight flush if any, else of the highest straight
  bool StraightFlush = false;
};

struct StraightDrawEval {
  int MissingCards = 0;  // 5 - ranks held of the best window: 1 a draw, 2 backdoor
  int High = 0;          // high rank of the best window
  bool IsGutshot = false;
};

struct BoardRanks {
  int Top = 0;
  int Middle = 0;  // highest rank strictly between bottom and top, else the bottom rank
  int Bottom = 0;
};

// The rule bodies. `cards` are the board cards to read (absent slots, suit -1 and a repeated
// rank, change nothing); the holding's ranks and suits may be -1, which count for nothing. The
// flush and straight bodies are defined here, inline, because the enumeration engine runs them
// for every flushing holding on every board.

// The pair classification of the holding's two ranks and the cards' ranks.
[[nodiscard]] PairsEval ClassifyPairs(const Holding& holding, std::span<const CardValue> cards);

// The same classification kept as rank counts in four rank masks (bit = rank 2..14): the ranks
// held at least once, twice, three and four times. An enumeration makes the board's counts
// once and adds each holding's two ranks with a few bit operations, where ClassifyPairs counts
// all seven cards again.
struct RankCounts {
  std::uint32_t AtLeast[4] = {};  // [k]: ranks held more than k times
  constexpr void Add(int rank) {
    const std::uint32_t bit = 1u << rank;
    AtLeast[3] |= AtLeast[2] & bit;
    AtLeast[2] |= AtLeast[1] & bit;
    AtLeast[1] |= AtLeast[0] & bit;
    AtLeast[0] |= bit;
  }
};
// ClassifyPairs of the counted ranks (at most four of a rank): quads; else a full house of the
// highest three with the highest other three or pair; three of a kind; the two highest pairs;
// one pair.
[[nodiscard]] constexpr PairsEval ClassifyRankCounts(const RankCounts& c) {
  auto top = [](std::uint32_t m) { return 31 - std::countl_zero(m); };
  if (c.AtLeast[3]) return {7, top(c.AtLeast[3]), 0};
  const std::uint32_t pairs = c.AtLeast[1] & ~c.AtLeast[2];
  if (const std::uint32_t trips = c.AtLeast[2]) {
    const int high = top(trips);
    const std::uint32_t rest = (trips & ~(1u << high)) | pairs;
    return rest ? PairsEval{6, high, top(rest)} : PairsEval{3, high, 0};
  }
  if (!pairs) return {};
  const int high = top(pairs);
  const std::uint32_t second = pairs & ~(1u << high);
  return second ? PairsEval{2, high, top(second)} : PairsEval{1, high, 0};
}

// Flush in one given suit: five or more of the holding's and the cards' cards of that suit,
// FlushRank the higher own rank of the suit, MissingCards 5 - the cards of the suit. A suit
// outside 0..3 finds nothing.
[[nodiscard]] constexpr FlushEval FlushInSuit(const Holding& holding,
                                              std::span<const CardValue> cards, int suit) {
  FlushEval out;
  out.Suit = suit;
  if (suit < 0 || suit > 3) return out;
  int count = 0;
  for (const CardValue& c : cards) count += c.Suit == suit;
  if (holding.Suit1 == suit) ++count, out.FlushRank = holding.Rank1;
  if (holding.Suit2 == suit) {
    ++count;
    if (holding.Rank2 > out.FlushRank) out.FlushRank = holding.Rank2;
  }
  out.Flush = count >= 5;
  out.MissingCards = 5 - count;
  return out;
}

// Whether the five cards high-4 .. high of the suit are among the holding and the cards (rank 1
// is read as the ace).
[[nodiscard]] constexpr bool TestStraightFlush(int high, int suit, const Holding& holding,
                                               std::span<const CardValue> cards) {
  for (int r = high - 4; r <= high; ++r) {
    const int rank = r == 1 ? 14 : r;
    bool present = (holding.Rank1 == rank && holding.Suit1 == suit) ||
                   (holding.Rank2 == rank && holding.Suit2 == suit);
    for (std::size_t k = 0; k < cards.size() && !present; ++k)
      present = cards[k].Rank == rank && cards[k].Suit == suit;
    if (!present) return false;
  }
  return true;
}

namespace evaluation_detail {
// RankBit of a card's rank by its low four bits: 2..14 give their bit, -1 (15: no card) gives
// nothing, so a mask is made without a test per card.
inline constexpr std::array<std::uint32_t, 16> RankBitOrNone = [] {
  std::array<std::uint32_t, 16> t{};
  for (int r = 2; r <= 14; ++r) t[static_cast<std::size_t>(r)] = RankBit(r);
  return t;
}();
constexpr std::uint32_t RankBitOf(int rank) {
  return RankBitOrNone[static_cast<std::size_t>(rank) & 15u];
}
}  // namespace evaluation_detail

// Rank mask (RankBit) of the holding's and the cards' ranks, with the low-ace bit. Ranks are
// 2..14 or -1 (no card), as everywhere in the program; -1 adds nothing.
[[nodiscard]] constexpr std::uint32_t RankMaskOf(const Holding& holding,
                                                 std::span<const CardValue> cards) {
  using evaluation_detail::RankBitOf;
  std::uint32_t mask = RankBitOf(holding.Rank1) | RankBitOf(holding.Rank2);
  for (const CardValue& c : cards) mask |= RankBitOf(c.Rank);
  return WithLowAce(mask);
}

// Straights among the windows: a window whose five ranks are all held is a straight, its High
// the straight's high rank. With flush set each straight is also tested for a straight flush in
// the suit, and a plain straight above a straight flush does not displace it. mask is
// RankMaskOf(holding, cards), which a caller with many holdings on one board builds from the
// board's part once. Callers that know a window cannot be filled may leave it out (the engine's
// board records do).
[[nodiscard]] constexpr StraightEval StraightsInMask(std::uint32_t mask, const Holding& holding,
                                                     std::span<const CardValue> cards, bool flush,
                                                     int suit, WindowRange windows = AllWindows) {
  StraightEval out;
  for (int w = windows.First; w <= windows.Last; ++w) {
    const std::uint32_t window = StraightTable.StraightMasks[static_cast<std::size_t>(w)];
    if ((mask & window) != window) continue;
    out.Straight = true;
    const int high = StraightTable.StraightWindows[static_cast<std::size_t>(w)].High;
    if (flush) {
      // A plain straight above a straight flush must not displace it.
      if (TestStraightFlush(high, suit, holding, cards)) {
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

// The same, making the mask.
[[nodiscard]] constexpr StraightEval FindStraight(const Holding& holding,
                                                  std::span<const CardValue> cards, bool flush,
                                                  int suit, WindowRange windows = AllWindows) {
  if (windows.First > windows.Last) return {};
  return StraightsInMask(RankMaskOf(holding, cards), holding, cards, flush, suit, windows);
}

// The suit to look at is the first, in suit order, to hold three or more of the holding's
// cards and all five slots; failing that the suit with most cards (see FlushEval::Suit).
[[nodiscard]] FlushEval EvalFlush(const Holding& holding, const Board& board);
// The holding's two ranks and the board cards of the stage.
[[nodiscard]] PairsEval EvalPairs(const Holding& holding, const Board& board);
// The board cards of the stage alone.
[[nodiscard]] PairsEval EvalBoardPairs(const Board& board);
// flush and suit come from EvalFlush; the straight flush is only looked for when flush is set.
[[nodiscard]] StraightEval EvalStraight(bool flush, int suit, const Holding& holding,
                                        const Board& board);
// Meaningful when no straight is made. Reads the holding's two cards and all five slots.
[[nodiscard]] StraightDrawEval EvalStraightDraw(const Holding& holding, const Board& board);
// Top, middle and bottom rank of the board cards of the stage (all 0 without a board).
[[nodiscard]] BoardRanks GetBoardRanks(const Board& board);
// False when a card occurs twice among the hand and the board cards of the stage. An empty
// hand (both ranks -1) is left out.
[[nodiscard]] bool CheckCardsUnique(const Holding& myHand, const Board& board);

}  // namespace dv

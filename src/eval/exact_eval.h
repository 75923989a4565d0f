// The exact showdown: a best-five-of-n evaluator (n = 5, 6 or 7) that ranks a hand the way a
// dealer would, with every kicker of the best five cards counted.
//
// A hand is summed, not sorted. Every card has a 64-bit key: the low 32 bits hold its rank's
// entry of RankKeys, bits 32..47 hold one 4-bit suit counter per suit. Adding the keys of the
// cards gives the rank multiset (the rank entries were chosen so that every multiset of up to
// seven ranks, each at most four times, has its own sum) and the suit counts in one add per
// card. The counters start at 3 (HandKeyStart), so a counter reaches 8, its top bit, exactly when
// a suit holds five cards: one AND tells whether there is a flush. Alongside the key a hand keeps
// CardBits, the OR of the cards' bits (bit 16 * suit + rank - 2); a flush suit's 13 bits index
// the flush table. Anything else is one lookup of the rank sum in a packed table.
//
// With at most seven cards a flush excludes a full house and four of a kind (five different
// ranks of one suit leave two cards, too few for trips and a pair), so a flush hand is worth its
// flush-table entry and every other hand its rank-table entry.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <memory>

#include "cards/notation.h"

namespace dv {

// Strength of a hand, 1 (7-5-4-3-2 high) to 7462 (a royal flush): higher beats lower, equal
// splits. 0 is never a hand's value.
using HandValue = std::uint16_t;
inline constexpr int HandValueCount = 7462;

// Categories of the best five cards. A royal flush is the highest straight flush.
enum class HandCategory : int {
  HighCard = 0,
  OnePair,
  TwoPair,
  ThreeOfAKind,
  Straight,
  Flush,
  FullHouse,
  FourOfAKind,
  StraightFlush,
};
inline constexpr int HandCategoryCount = 9;

// Card index 0..51 in deck order: suit * 13 + rank - 2 (clubs 2..A, diamonds, hearts, spades).
[[nodiscard]] constexpr int CardIndex(int rank, int suit) { return suit * 13 + rank - 2; }

// Rank entries 2..A. Found by a greedy search (tools/preflop_gen --rank-keys reruns it): each
// entry is the smallest number above the previous one for which every multiset of at most
// seven ranks, with no rank more than four times, still has a sum of its own. The largest sum,
// four aces and three kings, is 4 * 3453520 + 3 * 1526359 = 18,393,157 < 2^25.
inline constexpr std::array<std::uint32_t, 13> RankKeys = {
    1, 5, 24, 112, 521, 2247, 9244, 30823, 103066, 250154, 667453, 1526359, 3453520};
inline constexpr std::uint32_t MaxRankSum = 4 * RankKeys[12] + 3 * RankKeys[11];

// Suit counters start at 3 so that the fifth card of a suit sets the counter's top bit.
inline constexpr std::uint64_t HandKeyStart = 0x3333ull << 32;
inline constexpr std::uint64_t FlushBits = 0x8888ull << 32;
// Added to a hand's key, one more card of every suit: (key + OneOfEachSuit) & FlushBits is 0
// exactly when no further card can complete a flush.
inline constexpr std::uint64_t OneOfEachSuit = 0x1111ull << 32;

[[nodiscard]] constexpr std::uint64_t CardKey(int card) {
  return RankKeys[card % 13] + (1ull << (32 + 4 * (card / 13)));
}
[[nodiscard]] constexpr std::uint64_t CardBit(int card) {
  return 1ull << (16 * (card / 13) + card % 13);
}

// The evaluator's tables. They never change; a program gets them ready-made (ExactTables()).
struct ExactEvalTables {
  // The 76,155 rank sums of 5 to 7 cards are spread over 18 million numbers; a hash-and-displace
  // table holds them in 2^17 slots. A sum's hash picks a bucket (top BucketBits) and a slot
  // guess (bits 20 and up); the bucket's displacement, found when the table was built, moves
  // every sum of that bucket onto a slot of its own.
  static constexpr int BucketBits = 14;
  static constexpr int SlotBits = 17;
  static constexpr std::uint32_t SlotMask = (1u << SlotBits) - 1;
  static constexpr std::uint64_t HashMultiplier = 0x9E3779B97F4A7C15ull;
  std::array<std::uint32_t, 1u << BucketBits> Displacements{};  // each 0..SlotMask
  std::array<HandValue, 1u << SlotBits> RankValues{};           // non-flush hands; 0: no sum
  std::array<HandValue, 8192> FlushValues{};  // by the 13 rank bits of the flush suit
  // First value of each category; the category of v is the last one whose start is <= v.
  std::array<HandValue, HandCategoryCount> CategoryStart{};
  // For enumerations that add cards one at a time: every multiset of five ranks (6,175) and of
  // six ranks (18,395), each rank at most four times, has a row of 13 entries, one per rank of
  // a further card (2 + i). A five-card row gives the six-card row of the hand with that card
  // (SixthCardRows), a six-card row the non-flush value of the seven cards (SeventhCardValues;
  // entries for a fifth card of a rank are 0 and never read by a real hand). SumRows holds the
  // row of a five- or six-card rank sum on the sum's own slot of RankValues, so one RankValue's
  // worth of work finds a row and every card added afterwards costs one load.
  static constexpr int FiveCardRankSets = 6175;
  static constexpr int SixCardRankSets = 18395;
  std::array<std::uint16_t, 1u << SlotBits> SumRows{};
  std::array<std::uint16_t, FiveCardRankSets * 13> SixthCardRows{};
  std::array<HandValue, SixCardRankSets * 13> SeventhCardValues{};

  // Value of a 5- to 7-card hand from its summed key (HandKeyStart + the CardKeys) and its
  // CardBits. Unchecked: the cards must be distinct and number 5 to 7.
  [[nodiscard]] HandValue Value(std::uint64_t key, std::uint64_t bits) const {
    const std::uint64_t flush = key & FlushBits;
    if (flush != 0) {
      // The flush counter's top bit sits at 32 + 4 * suit + 3.
      const int suit = (std::countr_zero(flush) - 35) >> 2;
      return FlushValues[(bits >> (16 * suit)) & 0x1FFF];
    }
    return RankValue(static_cast<std::uint32_t>(key));
  }
  // Value of a non-flush hand from its rank sum alone (5 to 7 ranks, each at most 4 times).
  [[nodiscard]] HandValue RankValue(std::uint32_t rankSum) const {
    return RankValues[Slot(rankSum)];
  }
  // The row of a five- or six-card hand from its rank sum (5 or 6 ranks, each at most 4 times).
  [[nodiscard]] std::uint32_t SumRow(std::uint32_t rankSum) const { return SumRows[Slot(rankSum)]; }
  // The six-card row of a five-card row with one more card of rank r + 2 (r 0..12).
  [[nodiscard]] std::uint32_t SixthCardRow(std::uint32_t fiveCardRow, int r) const {
    return SixthCardRows[fiveCardRow * 13 + static_cast<unsigned>(r)];
  }
  // The non-flush values of a six-card row's seven-card hands: entry r for a seventh card of
  // rank r + 2.
  [[nodiscard]] const HandValue* SeventhCardValuesOf(std::uint32_t sixCardRow) const {
    return &SeventhCardValues[sixCardRow * 13];
  }
  // The slot of a rank sum of 5 to 7 ranks in RankValues (and SixCardRows).
  [[nodiscard]] std::uint32_t Slot(std::uint32_t rankSum) const {
    const std::uint64_t h = rankSum * HashMultiplier;
    const auto guess = static_cast<std::uint32_t>(h >> 20);
    return (guess ^ Displacements[h >> (64 - BucketBits)]) & SlotMask;
  }
};

// The tables. Programs get a copy made when the program was built (exact_tables_gen
// writes it from BuildExactTables()), constant-initialised, so it is ready before main() and
// costs nothing to reach from any thread.
[[nodiscard]] const ExactEvalTables& ExactTables();

// Computes the tables from the hand rules: a few tens of milliseconds. nullptr only if the
// construction fails its own checks (a displacement search that finds no room), which the
// table generator turns into a failed build.
[[nodiscard]] std::unique_ptr<ExactEvalTables> BuildExactTables();

[[nodiscard]] HandCategory CategoryOf(HandValue value);

// Value of 5 to 7 distinct cards given as card indices 0..51.
[[nodiscard]] HandValue EvaluateCards(const int* cards, int count);

// The value of a hand's two cards with an entered board of 3, 4 or 5 cards (board.Stage
// 1..3; the slots of the stage are read): the higher value wins a showdown, equal ones split.
[[nodiscard]] HandValue ValueOnBoard(const Holding& hand, const Board& board);

// The showdown of the user's hand against a holding on such a board, by ValueOnBoard; both false:
// a split pot (and on any other stage).
struct ExactShowdown {
  bool UserWins = false;
  bool HoldingWins = false;
};
[[nodiscard]] ExactShowdown CompareExact(const Holding& myHand, const Holding& holding,
                                         const Board& board);

}  // namespace dv

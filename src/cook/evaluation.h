// Small evaluations of one two-card holding together with the known board: flush, pairs,
// straights, straight draws, the board's own ranks, and the duplicate-card check.
//
// Each evaluation returns a small record whose default (zero) values mean "nothing found", so a
// caller never has to clear outputs itself. The board comes with its stage (0 none, 1 flop,
// 2 turn, 3 river); slots beyond the stage have suit -1 and repeat slot 0's rank, which the
// flush and draw evaluations rely on when they read all five slots.
#pragma once

#include <array>
#include <cstdint>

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

inline constexpr StraightTables StraightTable = evaluation_detail::MakeStraightTables();
static_assert(StraightTable.StraightMasks[9] == 31744, "ten to ace");

// The fixed straight tables (built at compile time).
[[nodiscard]] constexpr const StraightTables& BuildStraightTables() { return StraightTable; }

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

// Reads the holding's two cards and all five slots.
[[nodiscard]] FlushEval EvalFlush(const Holding& holding, const Board& board);
// The holding's two ranks and the board cards of the stage.
[[nodiscard]] PairsEval EvalPairs(const Holding& holding, const Board& board);
// The board cards of the stage alone.
[[nodiscard]] PairsEval EvalBoardPairs(const Board& board);
// flush and suit come from EvalFlush; the straight flush is only looked for when flush is set.
[[nodiscard]] StraightEval EvalStraight(bool flush, int suit, const Holding& holding,
                                        const Board& board);
// Whether the five cards high-4 .. high of the suit are among the holding and the board cards
// of the stage (rank 1 is read as the ace).
[[nodiscard]] bool TestStraightFlush(int high, int suit, const Holding& holding,
                                     const Board& board);
// Meaningful when no straight is made. Reads the holding's two cards and all five slots.
[[nodiscard]] StraightDrawEval EvalStraightDraw(const Holding& holding, const Board& board);
// Top, middle and bottom rank of the board cards of the stage (all 0 without a board).
[[nodiscard]] BoardRanks GetBoardRanks(const Board& board);
// False when a card occurs twice among the hand and the board cards of the stage. An empty
// hand (both ranks -1) is left out.
[[nodiscard]] bool CheckCardsUnique(const Holding& myHand, const Board& board);

// Number of board slots in use at a stage: 0, 3, 4 or 5.
[[nodiscard]] constexpr int BoardCardCount(int stage) {
  return stage <= 0 ? 0 : stage == 1 ? 3 : stage == 2 ? 4 : 5;
}

}  // namespace dv

/*
 * Pins the results of the evaluators that describe a holding against a board: flush, straight,
 * pair kind, straight draw, board ranks and repeated cards. Card texts become a Holding through H
 * and a Board through B, and the returned fields are compared with literal values. EvalStraight
 * takes the flush flag and suit as arguments, so the combined cases run EvalFlush first and hand
 * its result on. The classifier that works on rank counts is held against the one that reads card
 * lists over an exhaustive walk of rank multisets.
 */
#include "eval/evaluation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "test_cards.h"

namespace dv {
namespace {

using test::B;
using test::H;

TEST(StraightTables, Windows) {
  const StraightTables& t = StraightTable;
  EXPECT_EQ(t.RankBits[1], 2u);
  EXPECT_EQ(t.RankBits[2], 4u);
  EXPECT_EQ(t.RankBits[14], 16384u);
  // RankBits[r] is 1 << r and a window's mask is the sum of its five bits. Window 0 covers ranks 1
  // to 5, with the ace as 1: 2 + 4 + 8 + 16 + 32 = 62. Window 9 covers 10 to 14: 1024 + 2048 +
  // 4096 + 8192 + 16384 = 31744.
  EXPECT_EQ(t.StraightMasks[0], 62u);
  EXPECT_EQ(t.StraightMasks[9], 31744u);
  EXPECT_EQ(t.StraightWindows[0].Low, 1);
  EXPECT_EQ(t.StraightWindows[9].High, 14);
  EXPECT_EQ(t.StraightCount, 10);
}

TEST(EvalFlush, SixAndSevenSuitedCardsAreAFlush) {
  const FlushEval twoOwn = EvalFlush(H("Ah3h"), B("Kh9h5h2hQc"));
  EXPECT_TRUE(twoOwn.Flush);
  EXPECT_EQ(twoOwn.Suit, 2);
  EXPECT_EQ(twoOwn.FlushRank, 14);
  // FlushRank is the holding's own highest card of the suit, not the board's: the queen gives 12
  // although the king of hearts lies on the board. Six hearts are more than a flush needs, so
  // MissingCards may be zero or below.
  const FlushEval fiveOnBoard = EvalFlush(H("Qh3c"), B("Kh9h5h2h7h"));
  EXPECT_TRUE(fiveOnBoard.Flush);
  EXPECT_EQ(fiveOnBoard.FlushRank, 12);
  EXPECT_LE(fiveOnBoard.MissingCards, 0);
}

TEST(EvalFlush, DrawsNeedNoOwnCardOfTheSuit) {
  // Four hearts on the board leave 5 - 4 = 1 missing. The holding has no heart, so FlushRank stays
  // 0.
  const FlushEval turn = EvalFlush(H("AcKd"), B("Kh9h5h2h"));
  EXPECT_FALSE(turn.Flush);
  EXPECT_EQ(turn.MissingCards, 1);
  EXPECT_EQ(turn.FlushRank, 0);
  const FlushEval backdoor = EvalFlush(H("AcQd"), B("Kh9h2h"));
  EXPECT_EQ(backdoor.Suit, 2);
  EXPECT_EQ(backdoor.MissingCards, 2);
  // Equal counts go to the lower suit.
  const FlushEval tie = EvalFlush(H("AsQd"), B("Kd9s2h"));
  EXPECT_EQ(tie.Suit, 1);
  EXPECT_EQ(tie.MissingCards, 3);
}

// Seven cards holding a flush and a straight: whether the straight is also a straight flush,
// and which high card is kept.
struct StraightCase {
  // Becomes the suffix of the generated test name, so it must be unique within the suite and hold
  // only letters, digits or underscores.
  const char* name;
  const char* holding;
  const char* board;
  bool straight;
  bool straightFlush;
  int high;
};

class EvalStraightTable : public testing::TestWithParam<StraightCase> {};

TEST_P(EvalStraightTable, WithAFlush) {
  const StraightCase& c = GetParam();
  const Holding h = H(c.holding);
  const Board b = B(c.board);
  const FlushEval f = EvalFlush(h, b);
  // Stops here on a row without a flush, because the next call relies on f.Suit naming the flush
  // suit.
  ASSERT_TRUE(f.Flush);
  const StraightEval s = EvalStraight(f.Flush, f.Suit, h, b);
  EXPECT_EQ(s.Straight, c.straight);
  EXPECT_EQ(s.StraightFlush, c.straightFlush);
  EXPECT_EQ(s.High, c.high);
}

// In the first row 6 to T is a straight as well, but the hearts 5 to 9 win and High stays 9. In
// the second the ace of spades would make a plain straight to 14, yet the hearts 9 to K keep High
// at 13. In the third the straight 8 to Q needs a club and a diamond, so it is no straight flush.
INSTANTIATE_TEST_SUITE_P(
    Flushes, EvalStraightTable,
    testing::Values(
        StraightCase{"StraightFlushIsNotDisplacedByAHigherPlainStraight", "9h2c", "5h6h7h8hTc",
                     true, true, 9},
        StraightCase{"KingHighStraightFlushBesideAnAce", "Kh2c", "9hThJhQhAs", true, true, 13},
        StraightCase{"FlushAndStraightInDifferentSuits", "Jh8c", "9hThQd2h3h", true, false, 12}),
    [](const testing::TestParamInfo<StraightCase>& info) { return std::string(info.param.name); });

TEST(EvalStraight, WheelAndStageLimit) {
  // The ace counts as rank 1 here, so High is 5 and not 14. With the flush flag false, -1 is
  // passed as the suit.
  const StraightEval wheel = EvalStraight(false, -1, H("Ac2d"), B("3h4s5c"));
  EXPECT_TRUE(wheel.Straight);
  EXPECT_EQ(wheel.High, 5);
  // On the flop the two unused slots repeat slot 0's rank and must not complete anything.
  EXPECT_FALSE(EvalStraight(false, -1, H("6c7d"), B("8h9sKc")).Straight);
}

struct PairsCase {
  const char* name;
  const char* holding;
  const char* board;
  // Listed as Kind, Primary, Secondary: {6, 9, 5} is a full house of nines over fives. A rank that
  // has no meaning for the kind is 0.
  PairsEval expected;
};

class EvalPairsTable : public testing::TestWithParam<PairsCase> {};

TEST_P(EvalPairsTable, KindAndRanks) {
  const PairsCase& c = GetParam();
  const PairsEval got = EvalPairs(H(c.holding), B(c.board));
  EXPECT_EQ(got.Kind, c.expected.Kind);
  EXPECT_EQ(got.Primary, c.expected.Primary);
  EXPECT_EQ(got.Secondary, c.expected.Secondary);
}

// With two sets the higher one is Primary whatever the card order, and the lower one serves as the
// pair. With 777, KK and QQ the higher pair is Secondary, 13. Quads report no second rank, even
// with a pair of kings beside them.
INSTANTIATE_TEST_SUITE_P(
    Ranks, EvalPairsTable,
    testing::Values(PairsCase{"NothingFlop", "AcQd", "Kh9s5c", {0, 0, 0}},
                    PairsCase{"OnePair", "Ac9d", "Kh9s5c", {1, 9, 0}},
                    PairsCase{"TwoSetsMakeAFullHouse", "9c9d", "9h5s5c5dKc", {6, 9, 5}},
                    PairsCase{"LowerSetFirstInTheList", "5c5d", "5h9s9c9dKc", {6, 9, 5}},
                    PairsCase{"ThreePairsTakeTheTopTwo", "KcKd", "9h9s5c5d2c", {2, 13, 9}},
                    PairsCase{
                        "FullHouseSparePairHighestIsSecondary", "7c7d", "7hKsKcQdQc", {6, 7, 13}},
                    PairsCase{"QuadsWithAPair", "8c8d", "8h8sKcKd", {7, 8, 0}},
                    PairsCase{"TripsOnTurn", "Ac7d", "7h7sKc2d", {3, 7, 0}}),
    [](const testing::TestParamInfo<PairsCase>& info) { return std::string(info.param.name); });

TEST(ClassifyRankCounts, AgreesWithClassifyPairsOnEverySevenRanks) {
  // Every five board ranks (each rank at most four times among the seven) and every two ranks
  // of a holding, counted in masks and through ClassifyPairs.
  std::array<int, 13> counts{};
  int hands = 0;
  // Chooses how many cards of one rank the board holds, then recurses to the next rank until none
  // are left to place. The lambda receives itself as an argument because it cannot name itself. A
  // failed ASSERT leaves only the current level, so the walk goes on.
  auto walk = [&](auto& self, int rank, int left) -> void {
    if (left == 0) {
      std::vector<CardValue> board;
      RankCounts base;
      for (int r = 0; r < 13; ++r)
        for (int k = 0; k < counts[r]; ++k) board.push_back({r + 2, k}), base.Add(r + 2);
      for (int hi = 2; hi <= 14; ++hi)
        for (int lo = 2; lo <= hi; ++lo) {
          // Skips holdings that would need a fifth card of a rank. With three aces on the board a
          // pair of aces gives 3 + 1 + 1 = 5 and is left out, while a single ace gives 4 and is
          // kept.
          if (counts[hi - 2] + 1 + (lo == hi) > 4 || counts[lo - 2] + 1 + (lo == hi) > 4) continue;
          RankCounts c = base;
          c.Add(hi);
          c.Add(lo);
          const PairsEval fast = ClassifyRankCounts(c);
          const PairsEval slow = ClassifyPairs(Holding{true, hi, 0, lo, 1}, board);
          ASSERT_EQ((std::array{fast.Kind, fast.Primary, fast.Secondary}),
                    (std::array{slow.Kind, slow.Primary, slow.Secondary}))
              << "holding ranks " << hi << " " << lo;
          ++hands;
        }
      return;
    }
    if (rank == 13) return;
    for (int c = 0; c <= std::min(4, left); ++c) {
      counts[rank] = c;
      self(self, rank + 1, left - c);
    }
    // Counts is shared by all levels, so it must be cleared before going back: otherwise a later
    // leaf would still see cards of this rank on its board.
    counts[rank] = 0;
  };
  walk(walk, 0, 5);
  // Guards against a walk that silently visits too little. There are 6,175 boards and 91 rank
  // pairs, 561,925 combinations before the impossible ones are skipped.
  EXPECT_GT(hands, 500000);
}

TEST(EvalBoardPairs, BoardAlone) {
  const PairsEval twoPair = EvalBoardPairs(B("9h9s5c5dKc"));
  EXPECT_EQ(twoPair.Kind, 2);
  EXPECT_EQ(twoPair.Primary, 9);
  EXPECT_EQ(twoPair.Secondary, 5);
  const PairsEval fullHouse = EvalBoardPairs(B("7h7s7cKdKc"));
  EXPECT_EQ(fullHouse.Kind, 6);
  EXPECT_EQ(fullHouse.Primary, 7);
  EXPECT_EQ(fullHouse.Secondary, 13);
  EXPECT_EQ(EvalBoardPairs(B("Kh9s5c")).Kind, 0);
}

struct DrawCase {
  const char* name;
  const char* holding;
  const char* board;
  int missing;
  // Top rank of the chosen window, whether or not that card is present: 5, 6, 7, 8 is reported
  // with High 9.
  int high;
  bool gutshot;
};

class EvalStraightDrawTable : public testing::TestWithParam<DrawCase> {};

TEST_P(EvalStraightDrawTable, BestWindow) {
  const DrawCase& c = GetParam();
  const StraightDrawEval got = EvalStraightDraw(H(c.holding), B(c.board));
  EXPECT_EQ(got.MissingCards, c.missing);
  EXPECT_EQ(got.High, c.high);
  EXPECT_EQ(got.IsGutshot, c.gutshot);
}

// Ace to four and jack to ace count as gutshots because only one rank completes them. With 5, 6,
// 7, 8, T the window up to T also lacks one card, but the open-ended window up to 9 stays. In the
// last row 9 to K and T to A both lack two cards, and the higher is reported.
INSTANTIATE_TEST_SUITE_P(
    Windows, EvalStraightDrawTable,
    testing::Values(
        // Two open-ended windows: the higher one is kept.
        DrawCase{"TwoOpenEndedWindows", "8hKc", "5c6d7s", 1, 9, false},
        DrawCase{"TwoToFiveIsOpenEnded", "2h3c", "4d5sKc", 1, 6, false},
        DrawCase{"AceToFourIsAGutshot", "Ah2c", "3d4sKc", 1, 5, true},
        DrawCase{"JackToAceIsAGutshot", "AhKc", "QdJs2c", 1, 14, true},
        DrawCase{"InsideDraw", "5h6c", "8d9sKc", 1, 9, true},
        // A gutshot in a higher window never replaces an open-ended one of the same count.
        DrawCase{"OpenEndedKeptOverHigherGutshot", "5h6c", "7d8sTc", 1, 9, false},
        DrawCase{"BackdoorThreeToAStraight", "AcQd", "Kh9h2h", 2, 14, true}),
    [](const testing::TestParamInfo<DrawCase>& info) { return std::string(info.param.name); });

TEST(GetBoardRanks, TopMiddleBottom) {
  for (const char* text : {"Kd9s5h", "5h9sKd", "9s5hKd"}) {
    const BoardRanks r = GetBoardRanks(B(text));
    EXPECT_EQ(r.Top, 13) << text;
    EXPECT_EQ(r.Middle, 9) << text;
    EXPECT_EQ(r.Bottom, 5) << text;
  }
  // Equal ranks count once, so K, K, 7 has only two distinct ranks and the 7 fills both Middle and
  // Bottom.
  const BoardRanks paired = GetBoardRanks(B("KhKd7c"));
  EXPECT_EQ(paired.Middle, 7);
  EXPECT_EQ(paired.Bottom, 7);
  const BoardRanks turn = GetBoardRanks(B("Kd9s7h7c"));
  EXPECT_EQ(turn.Middle, 9);
  EXPECT_EQ(turn.Bottom, 7);
}

TEST(CheckCardsUnique, HandAndBoard) {
  // A default holding stands for no hand entered, and its unset cards must not be taken for
  // duplicates.
  const Holding none;
  EXPECT_FALSE(CheckCardsUnique(none, B("KdKd5h")));
  EXPECT_TRUE(CheckCardsUnique(none, B("Kd9s5h")));
  EXPECT_TRUE(CheckCardsUnique(none, B("")));
  EXPECT_FALSE(CheckCardsUnique(H("AhKd"), B("Kd9s5h")));
  EXPECT_FALSE(CheckCardsUnique(H("AhKd"), B("2c3c4c5cAh")));  // the river counts
  EXPECT_TRUE(CheckCardsUnique(H("AhKd"), B("2c3c4c5c")));
  EXPECT_FALSE(CheckCardsUnique(H("AhAh"), B("")));
}

}  // namespace
}  // namespace dv

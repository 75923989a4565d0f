/*
 * Checks the table-driven evaluator, which turns five to seven cards into one HandValue: a higher
 * value wins and equal values split. The tables are checked first, against a fresh construction
 * and against the rank sums their rows stand for. Chosen hands then pin categories and kickers,
 * and random hands are compared with the independent slow evaluator. The last cases go through
 * CompareExact, from parsed texts to the winner flags.
 */
#include "eval/exact_eval.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "cards/card_input.h"
#include "slow_eval.h"

namespace dv {
namespace {

using test::Cards;
using test::SlowBest;
using test::SlowCards;

HandValue Fast(const std::vector<int>& cards) {
  return EvaluateCards(cards.data(), static_cast<int>(cards.size()));
}

TEST(ExactEval, TablesNumberEveryDistinctHand) {
  // A value of 0 marks an empty slot, so real hands are numbered from 1, the seven-high without a
  // straight or flush, up to HandValueCount, the royal flush.
  const ExactEvalTables& t = ExactTables();
  // Every flush mask with five or more ranks is filled, nothing else.
  for (unsigned m = 0; m < 8192; ++m) ASSERT_EQ(t.FlushValues[m] != 0, std::popcount(m) >= 5) << m;
  EXPECT_EQ(Fast(Cards("7c5d4h3s2c")), 1);
  EXPECT_EQ(Fast(Cards("AhKhQhJhTh")), HandValueCount);
  EXPECT_EQ(CategoryOf(1), HandCategory::HighCard);
  EXPECT_EQ(CategoryOf(HandValueCount), HandCategory::StraightFlush);
}

// The tables the program carries were written by the build's generator; a stale, truncated or
// misordered copy would show here as the first slot that differs from a fresh construction.
template <typename T, std::size_t N>
void ExpectSameTable(const char* name, const std::array<T, N>& carried,
                     const std::array<T, N>& built) {
  // The shared template parameter N makes both arrays equally long, which this form of mismatch
  // needs. The message is evaluated only on failure, when both iterators point at a real slot and
  // can be dereferenced.
  const auto diff = std::mismatch(carried.begin(), carried.end(), built.begin());
  EXPECT_EQ(diff.first, carried.end())
      << name << " differs at " << (diff.first - carried.begin()) << ": " << *diff.first
      << " carried, " << *diff.second << " built";
}

TEST(ExactEval, CarriedTablesEqualAFreshConstruction) {
  const ExactEvalTables& carried = ExactTables();
  const auto built = BuildExactTables();
  // Must stop the test on null, since the comparisons below dereference the pointer.
  ASSERT_NE(built, nullptr);
  ExpectSameTable("Displacements", carried.Displacements, built->Displacements);
  ExpectSameTable("RankValues", carried.RankValues, built->RankValues);
  ExpectSameTable("FlushValues", carried.FlushValues, built->FlushValues);
  ExpectSameTable("CategoryStart", carried.CategoryStart, built->CategoryStart);
  ExpectSameTable("SumRows", carried.SumRows, built->SumRows);
  ExpectSameTable("SixthCardRows", carried.SixthCardRows, built->SixthCardRows);
  ExpectSameTable("SeventhCardValues", carried.SeventhCardValues, built->SeventhCardValues);
}

TEST(ExactEval, RowsAddCardsAsTheRankSumsDo) {
  // Every multiset of five and of six ranks (each at most four times) and every further rank:
  // a five-card row leads to the row of the six-card sum, a six-card row holds the values.
  const ExactEvalTables& t = ExactTables();
  std::array<int, 13> counts{};
  int multisets[2] = {};
  // Builds each multiset rank by rank and carries the sum of its rank keys along, so a leaf can
  // look up its row directly. The cards argument stays fixed through the recursion and tells the
  // leaf which of the two checks to run.
  auto walk = [&](auto& self, int rank, int left, int cards, std::uint32_t sum) -> void {
    if (left == 0) {
      ++multisets[cards - 5];
      for (int r = 0; r < 13; ++r) {
        // A rank already held four times has no further card to add, so no table entry is expected
        // for it.
        if (counts[r] == 4) continue;
        if (cards == 5) {
          ASSERT_EQ(t.SixthCardRow(t.SumRow(sum), r), t.SumRow(sum + RankKeys[r]))
              << sum << " " << r;
        } else {
          ASSERT_EQ(t.SeventhCardValuesOf(t.SumRow(sum))[r], t.RankValue(sum + RankKeys[r]))
              << sum << " " << r;
        }
      }
      return;
    }
    if (rank == 13) return;
    for (int c = 0; c <= std::min(4, left); ++c) {
      counts[rank] = c;
      self(self, rank + 1, left - c, cards, sum + c * RankKeys[rank]);
    }
    // The leaf reads all thirteen counts, so a count left behind would make it skip a rank that
    // can still be added. It also leaves the array zeroed for the second walk.
    counts[rank] = 0;
  };
  walk(walk, 0, 5, 5, 0);
  walk(walk, 0, 6, 6, 0);
  // Shows that the walk met each multiset once. Of 6,188 multisets of five ranks 13 have five
  // alike, leaving 6,175; of 18,564 multisets of six ranks 169 have five or more alike, leaving
  // 18,395.
  EXPECT_EQ(multisets[0], ExactEvalTables::FiveCardRankSets);
  EXPECT_EQ(multisets[1], ExactEvalTables::SixCardRankSets);
}

struct CategoryCase {
  const char* name;
  const char* cards;
  HandCategory category;
};

class ExactCategory : public testing::TestWithParam<CategoryCase> {};

TEST_P(ExactCategory, BestFiveCardsDecide) {
  const auto& c = GetParam();
  EXPECT_EQ(CategoryOf(Fast(Cards(c.cards))), c.category) << c.cards;
  // The slow evaluator must number its categories as HandCategory does, since the two are compared
  // as integers. Checking both also catches a wrong expectation in the row itself.
  EXPECT_EQ(SlowBest(SlowCards(Cards(c.cards))).Category, static_cast<int>(c.category));
}

// The rows aim at hands where several patterns compete: two sets become a full house, three pairs
// count as two pair, and a flush beats a straight spread over other suits. Q, K, A, 2, 3 stays a
// high card because the ace ends a straight but never sits in the middle of one.
INSTANTIATE_TEST_SUITE_P(
    Hands, ExactCategory,
    testing::Values(
        CategoryCase{"WheelStraight", "Ah2c3d4s5h", HandCategory::Straight},
        CategoryCase{"WheelStraightFlush", "Ah2h3h4h5hKh9c", HandCategory::StraightFlush},
        CategoryCase{"SixCardFlush", "2h5h7h9hJhKc3h", HandCategory::Flush},
        CategoryCase{"FlushBeatsStraightInOtherSuits", "5h6h7c8h9d2hKh", HandCategory::Flush},
        CategoryCase{"TwoTripsAreAFullHouse", "9c9d9h5c5d5hKs", HandCategory::FullHouse},
        CategoryCase{"QuadsWithAPair", "7c7d7h7sKcKd2s", HandCategory::FourOfAKind},
        CategoryCase{"ThreePairsAreTwoPair", "KcKd9c9d5c5d2s", HandCategory::TwoPair},
        CategoryCase{"NoWrapAround", "QcKdAh2s3c", HandCategory::HighCard},
        CategoryCase{"FiveCardPair", "AcAd7h5s2c", HandCategory::OnePair},
        CategoryCase{"SixCardTrips", "AcAdAh7s5s2c", HandCategory::ThreeOfAKind}),
    [](const testing::TestParamInfo<CategoryCase>& info) { return std::string(info.param.name); });

struct OrderCase {
  const char* name;
  const char* better;
  const char* worse;  // empty: the two split
};

class ExactOrder : public testing::TestWithParam<OrderCase> {};

TEST_P(ExactOrder, KickersOfTheBestFiveCount) {
  const auto& c = GetParam();
  const HandValue a = Fast(Cards(c.better));
  const HandValue b = Fast(Cards(c.worse));
  // The row's name selects the check: names starting with Split demand equal values, and all
  // others demand that the better hand is strictly higher. Both hands are filled in either way.
  if (std::string_view(c.name).starts_with("Split")) {
    EXPECT_EQ(a, b);
  } else {
    EXPECT_GT(a, b);
  }
}

// Only five cards count. A, K, 9, 7, 4 beats A, K, 9, 7, 3 on the fifth card, but hands that
// differ only in the sixth or seventh split. With K, K, 9, 9, 5, 5, 4 the third pair is broken up
// and a five is the kicker, which loses to an ace.
INSTANTIATE_TEST_SUITE_P(
    Hands, ExactOrder,
    testing::Values(OrderCase{"FifthKickerCounts", "AcKd9h7s4c3d2h", "AcKd9h7s3c2d"},
                    OrderCase{"SplitSixthCardDoesNotCount", "AcKd9h7s5c3d2h", "AcKd9h7s5c2d3h"},
                    OrderCase{"SplitQuadsOnBoardPlayTheAce", "9c9d9h9sAcKd2h", "9c9d9h9sAc2d3h"},
                    OrderCase{"TwoPairKickerFromThirdPair", "KcKd9c9d5c5dAs", "KcKd9c9d5c5d4s"},
                    OrderCase{"FlushSecondCardCounts", "AhKh2h3h5h9c9d", "AhQhJh3h5h9c9d"},
                    OrderCase{"SplitFlushOnBoard", "AhKhQh9h7h2c3d", "AhKhQh9h7h4c5d"},
                    OrderCase{"SixHighStraightBeatsWheel", "2c3d4h5s6cKd9h", "Ac2d3h4s5cKd9h"},
                    OrderCase{"FullHouseBiggerTrips", "3c3d3hKcKd", "2c2d2hAcAd"},
                    OrderCase{"StraightFlushBeatsQuads", "5h6h7h8h9hAcAd", "AcAdAhAs9h"}),
    [](const testing::TestParamInfo<OrderCase>& info) { return std::string(info.param.name); });

// Random hands of 5, 6 and 7 cards, compared in pairs: the fast values must order them exactly
// as the slow evaluator does, and name the same category.
TEST(ExactEval, AgreesWithTheSlowEvaluatorOnRandomHands) {
  // A fixed seed repeats the same hands from run to run, so a failure can be reproduced.
  std::mt19937 rng(20240611);
  std::vector<int> deck(52);
  for (int i = 0; i < 52; ++i) deck[i] = i;
  std::vector<int> prev;
  test::SlowScore prevSlow;
  HandValue prevFast = 0;
  for (int n = 0; n < 20000; ++n) {
    std::shuffle(deck.begin(), deck.end(), rng);
    // Sizes cycle through 5, 6 and 7, so neighbouring hands differ in size and the comparison also
    // proves that values are on one scale for all three.
    const int size = 5 + n % 3;
    std::vector<int> hand(deck.begin(), deck.begin() + size);
    const test::SlowScore slow = SlowBest(SlowCards(hand));
    const HandValue fast = Fast(hand);
    ASSERT_EQ(static_cast<int>(CategoryOf(fast)), slow.Category);
    if (!prev.empty()) {
      // Less-than and equality together settle the order: if both agree, greater-than agrees too.
      ASSERT_EQ(fast < prevFast, slow < prevSlow);
      ASSERT_EQ(fast == prevFast, slow == prevSlow);
    }
    prev = hand;
    prevSlow = slow;
    prevFast = fast;
  }
}

Board MakeBoard(const char* text) {
  Board b;
  // EXPECT is used because ASSERT needs a function that returns void. After a parse failure the
  // test is marked failed but continues with whatever the board holds.
  EXPECT_TRUE(ParseBoard(text, b)) << text;
  return b;
}

Holding Hand(const char* text) {
  // ParseHolding works on a string it may rewrite, so the literal is copied into a local one
  // first.
  std::string t = text;
  Holding h;
  EXPECT_TRUE(ParseHolding(t, h)) << text;
  return h;
}

struct ShowdownCase {
  const char* name;
  const char* myHand;
  const char* holding;
  const char* board;
  int expected;  // 1 user wins, -1 holding wins, 0 split
};

class ExactShowdownOnBoard : public testing::TestWithParam<ShowdownCase> {};

TEST_P(ExactShowdownOnBoard, ComparesBestFiveOfTheEnteredCards) {
  const auto& c = GetParam();
  const ExactShowdown r = CompareExact(Hand(c.myHand), Hand(c.holding), MakeBoard(c.board));
  // A split is the case where both flags are false, so an expected 0 requires neither side to win.
  EXPECT_EQ(r.UserWins, c.expected == 1);
  EXPECT_EQ(r.HoldingWins, c.expected == -1);
}

// With four nines and an ace on the board both sides play the board and split; with a deuce
// instead, the user's own ace wins. On the flop A, K, Q the pair of aces still needs a third
// kicker, so the 3 beats the 2, while a jack on the turn pushes both out and splits.
INSTANTIATE_TEST_SUITE_P(
    Boards, ExactShowdownOnBoard,
    testing::Values(
        ShowdownCase{"QuadsOnBoardAceKickerOnBoardSplits", "AhKd", "QcJd", "9c9d9h9sAc", 0},
        ShowdownCase{"QuadsOnBoardOwnAceKickerWins", "AhKd", "QcJd", "9c9d9h9s2c", 1},
        ShowdownCase{"FiveHeartsOnBoardSmallHeartIsUseless", "2h3c", "4c5d", "AhKhQh9h7h", 0},
        ShowdownCase{"BoardKickersOutrankHoleCards", "Ac3d", "As2c", "AdKcQsJh", 0},
        ShowdownCase{"TopPairBetterKicker", "AcTd", "AsQd", "Ad7c4s", -1},
        ShowdownCase{"FlopKickerFromHoleCards", "Ac3d", "As2c", "AdKcQs", 1},
        ShowdownCase{"TurnSixCards", "7c7d", "AcKd", "7hKc2s3d", 1},
        ShowdownCase{"RiverStraightSplit", "2c3d", "2d3c", "9hTsJcQdKh", 0}),
    [](const testing::TestParamInfo<ShowdownCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace dv

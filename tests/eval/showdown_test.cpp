/*
 * Checks the classic showdown rules on two levels. The shared case list runs whole hands and
 * boards through CompareHandsOnBoard, in both orders. The remaining tests fill ShowdownHand
 * records by hand and call the promotion and decision functions directly, which also reaches flag
 * combinations that no seven cards can form.
 */
#include "eval/showdown.h"

#include <gtest/gtest.h>

#include "classic_cases.h"
#include "test_cards.h"

namespace dv {
namespace {

using test::B;
using test::ClassicCase;
using test::H;
constexpr ShowdownWinner Tie = ShowdownWinner::None;
constexpr ShowdownWinner Me = ShowdownWinner::First;
constexpr ShowdownWinner Opp = ShowdownWinner::Second;

class ClassicRulesOnBoard : public testing::TestWithParam<ClassicCase> {};

TEST_P(ClassicRulesOnBoard, Winner) {
  const ClassicCase& c = GetParam();
  const Board board = B(c.board);
  EXPECT_EQ(CompareHandsOnBoard(H(c.mine), H(c.theirs), board), c.expected);
  // Swapping the hands swaps the result.
  EXPECT_EQ(CompareHandsOnBoard(H(c.theirs), H(c.mine), board), test::Swapped(c.expected));
}

INSTANTIATE_TEST_SUITE_P(Rules, ClassicRulesOnBoard, testing::ValuesIn(test::ClassicCases()),
                         [](const testing::TestParamInfo<ClassicCase>& info) {
                           return test::ClassicCaseName(info.param);
                         });

// The record-level rules, including combinations the board cases above cannot reach at once.
TEST(ShowdownDecision, PromotionOrder) {
  ShowdownHand flushAndStraight{.Kind = KindOnePair, .Flush = true, .Straight = true};
  EXPECT_EQ(PromotedKind(flushAndStraight), KindFlush);
  ShowdownHand fullHouseAndFlush{.Kind = KindFullHouse, .Flush = true};
  EXPECT_EQ(PromotedKind(fullHouseAndFlush), KindFullHouse);
  // Four of a kind and a straight flush share at most one card, so together they would need eight.
  // The record still settles the order: the straight flush wins over the quads, and raising
  // StraightHigh from 9 to 14 turns it into a royal flush.
  ShowdownHand quadsAndStraightFlush{
      .Kind = KindQuads, .Flush = true, .Straight = true, .StraightHigh = 9, .StraightFlush = true};
  EXPECT_EQ(PromotedKind(quadsAndStraightFlush), KindStraightFlush);
  quadsAndStraightFlush.StraightHigh = 14;
  EXPECT_EQ(PromotedKind(quadsAndStraightFlush), KindRoyalFlush);
}

TEST(ShowdownDecision, EarlyFlushDecisionAgreesWithTheFullDecision) {
  // The enumeration engine stops after the early decision; it must never disagree with what
  // the straights would have given.
  const ShowdownHand flush{.Kind = KindTrips, .Primary = 5, .Flush = true, .FlushRank = 0};
  const ShowdownHand straight{.Kind = KindTwoPair, .Straight = true, .StraightHigh = 14};
  const ShowdownHand fullHouse{.Kind = KindFullHouse, .Primary = 2, .Secondary = 3};
  EXPECT_EQ(EarlyFlushDecision(flush, straight), Me);
  EXPECT_EQ(DecideByKind(flush, straight), Me);
  EXPECT_EQ(EarlyFlushDecision(straight, flush), Opp);
  // Here Tie means undecided, not a split: the full decision on the same pair gives the full house
  // the win, so a caller must go on after this result.
  EXPECT_EQ(EarlyFlushDecision(flush, fullHouse), Tie);  // not decided early
  EXPECT_EQ(DecideShowdown(flush, fullHouse), Opp);
  EXPECT_EQ(EarlyFlushDecision(flush, flush), Tie);
}

}  // namespace
}  // namespace dv

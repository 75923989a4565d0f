/*
 * Checks the path from a profile's ranges to a flat list of two-card hands and back. ExpandRange
 * walks the blocks and merges the On and Seen entries of each without repeats. RemoveDeadHoldings
 * then clears Live on holdings that share a card with the player's own hand or the board, and
 * returns how many are live; dead ones keep their place in the list. AddHoldingToRange goes the
 * other way and puts a single hand into the On block that matches it.
 */
#include "range/holdings.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>

#include "cards/card_input.h"

namespace dv {
namespace {

// Block indices count a 13 by 13 grid row by row: 1 is the second block of the first row, 13
// starts the second row, and 168 = 12 * 13 + 12 is the last.
constexpr int AA = 0, AKs = 1, AKo = 13, TwoTwo = 168;

// Ranks run up to 14 for the ace, and suits 0 to 3 are clubs, diamonds, hearts and spades, so
// H(14, 2, 13, 1) is AhKd. The holding starts live.
Holding H(int r1, int s1, int r2, int s2) { return {true, r1, s1, r2, s2}; }

class HoldingsTest : public ::testing::Test {
 protected:
  // Suited blocks get their 4 suited combinations, pairs 6 and the rest 12: 13 * 6 + 78 * 4 + 78 *
  // 12 = 1326 in all.
  void FillAllOn() {
    for (int i = 0; i < BlockCount; ++i)
      FillBlock(profile.OnBlocks[i], BlockClass(i) == ClassSuited);
  }
  PlayerProfile profile;
};

TEST_F(HoldingsTest, CompletePairGivesItsSixHoldingsOnceWhateverTheRanges) {
  FillBlock(profile.OnBlocks[AA], false);
  const std::vector<Holding> six = {H(14, 0, 14, 1), H(14, 0, 14, 2), H(14, 0, 14, 3),
                                    H(14, 1, 14, 2), H(14, 1, 14, 3), H(14, 2, 14, 3)};
  HoldingList list = ExpandRange(profile);
  ASSERT_EQ(list.Count(), 6);
  EXPECT_EQ(std::vector<Holding>(list.Holdings.begin(), list.Holdings.begin() + 6), six);

  // The Seen range now holds the same six, which must not be listed a second time.
  FillBlock(profile.SeenBlocks[AA], false);
  list = ExpandRange(profile);
  ASSERT_EQ(list.Count(), 6);
  EXPECT_EQ(std::vector<Holding>(list.Holdings.begin(), list.Holdings.begin() + 6), six);
}

TEST_F(HoldingsTest, PairComboInBothSuitOrdersIsOneHolding) {
  SetBlockCombo(profile.OnBlocks[AA], 0, 1, true, false);
  SetBlockCombo(profile.SeenBlocks[AA], 1, 0, true, false);
  const HoldingList list = ExpandRange(profile);
  ASSERT_EQ(list.Count(), 1);
  EXPECT_EQ(list.Holdings[0], H(14, 0, 14, 1));
}

TEST_F(HoldingsTest, ComboWithoutARealSuitNeverBecomesAHolding) {
  // A profile file may carry -1 ("no card") in a used entry; the evaluators index by card.
  SetBlockCombo(profile.OnBlocks[AA], 0, 1, true, false);
  SetBlockCombo(profile.OnBlocks[AA], -1, 2, true, false);
  SetBlockCombo(profile.SeenBlocks[AKs], 3, -1, true, false);
  const HoldingList list = ExpandRange(profile);
  ASSERT_EQ(list.Count(), 1);
  EXPECT_EQ(list.Holdings[0], H(14, 0, 14, 1));
}

TEST_F(HoldingsTest, BlockOrderThenOnThenSeenOnly) {
  SetBlockCombo(profile.SeenBlocks[TwoTwo], 2, 3, true, false);
  SetBlockCombo(profile.SeenBlocks[AKs], 1, 1, true, false);
  SetBlockCombo(profile.SeenBlocks[AKs], 0, 0, true, false);
  SetBlockCombo(profile.OnBlocks[AKs], 3, 3, true, false);
  SetBlockCombo(profile.OnBlocks[AKs], 0, 0, true, false);
  SetBlockCombo(profile.OnBlocks[AKo], 1, 0, true, false);
  SetBlockCombo(profile.SeenBlocks[AKo], 0, 1, true, false);  // another hand: AcKd
  const HoldingList list = ExpandRange(profile);
  // AKs lists its On entries (3,3) and (0,0) first, then Seen's (1,1); Seen's (0,0) is skipped as
  // already listed. The 22 holding comes last although it was set first, because blocks go by
  // index.
  const std::vector<Holding> expected = {H(14, 3, 13, 3), H(14, 0, 13, 0), H(14, 1, 13, 1),
                                         H(14, 1, 13, 0), H(14, 0, 13, 1), H(2, 2, 2, 3)};
  ASSERT_EQ(list.Count(), 6);
  EXPECT_EQ(std::vector<Holding>(list.Holdings.begin(), list.Holdings.begin() + 6), expected);
}

TEST_F(HoldingsTest, FullRangeIsEveryTwoCardHandOnce) {
  FillAllOn();
  const HoldingList list = ExpandRange(profile);
  ASSERT_EQ(list.Count(), 1326);
  std::set<std::pair<int, int>> hands;
  for (int e = 0; e < list.Count(); ++e) {
    const Holding& h = list.Holdings[e];
    EXPECT_TRUE(h.Live);
    EXPECT_GE(h.Rank1, h.Rank2);
    // rank * 4 + suit gives each card its own number, as suits stay below 4: the ace of clubs is
    // 56. Storing the smaller number first makes the same two cards collide in the set whichever
    // way round they come.
    const int a = h.Rank1 * 4 + h.Suit1, b = h.Rank2 * 4 + h.Suit2;
    ASSERT_NE(a, b);
    hands.insert({std::min(a, b), std::max(a, b)});
  }
  EXPECT_EQ(hands.size(), 1326u);
  EXPECT_EQ(ExpandRange(PlayerProfile{}).Count(), 0);
}

struct DeadCase {
  const char* name;
  const char* hand;
  const char* board;
  int live;  // of the full range of 1326
};

void PrintTo(const DeadCase& c, std::ostream* os) {
  *os << "hand \"" << c.hand << "\", board \"" << c.board << "\"";
}

class RemoveDeadHoldingsTest : public ::testing::TestWithParam<DeadCase> {};

TEST_P(RemoveDeadHoldingsTest, KillsEveryHoldingSharingAKnownCard) {
  const DeadCase& c = GetParam();
  PlayerProfile profile;
  for (int i = 0; i < BlockCount; ++i) FillBlock(profile.OnBlocks[i], BlockClass(i) == ClassSuited);
  HoldingList list = ExpandRange(profile);
  std::string handText = c.hand, boardText = c.board;
  const CardInput in = ReadCardTexts(handText, boardText);
  ASSERT_EQ(in.Status, CardInputStatus::Valid);

  // Five known cards, as in HandAndFlop, leave 47 unknown, so 47 * 46 / 2 = 1081 holdings stay
  // live.
  const int live = RemoveDeadHoldings(list, in.Hand, in.Board);
  EXPECT_EQ(live, c.live);
  EXPECT_EQ(list.Count(), 1326);  // dead entries keep their place
  int flagged = 0;
  for (int e = 0; e < list.Count(); ++e) flagged += list.Holdings[e].Live;
  EXPECT_EQ(flagged, live);
}

// Live holdings are the pairs of the unknown cards: C(52 - known, 2).
INSTANTIATE_TEST_SUITE_P(Boards, RemoveDeadHoldingsTest,
                         ::testing::Values(DeadCase{"NothingKnown", "", "", 1326},
                                           DeadCase{"HandOnly", "AhKd", "", 1225},
                                           DeadCase{"HandAndFlop", "AhKd", "Qh7c2s", 1081},
                                           DeadCase{"FlopOnly", "", "Qh7c2s", 1176},
                                           DeadCase{"Turn", "AhKd", "Qh7c2s9d", 1035},
                                           DeadCase{"River", "AhKd", "Qh7c2s9d3c", 990}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RemoveDeadHoldings, WhichHoldingsDieOnAFlop) {
  HoldingList list;
  list.Holdings = {H(14, 2, 14, 1), H(14, 3, 14, 1), H(12, 2, 11, 2), H(9, 3, 7, 0),
                   H(13, 0, 13, 1)};
  list.Holdings[4].Live = false;
  Board board;
  ASSERT_TRUE(ParseBoard("Qh7c2s", board));
  const int live = RemoveDeadHoldings(list, H(14, 2, 13, 1), board);
  EXPECT_EQ(live, 1);
  EXPECT_FALSE(list.Holdings[0].Live);  // AhAd: my ace of hearts
  EXPECT_TRUE(list.Holdings[1].Live);   // AsAd
  EXPECT_FALSE(list.Holdings[2].Live);  // QhJh: the queen of hearts
  EXPECT_FALSE(list.Holdings[3].Live);  // 9s7c: second card
  EXPECT_FALSE(list.Holdings[4].Live);  // was dead, stays dead
}

TEST(RemoveDeadHoldings, CardsPastTheBoardStageAreNotRead) {
  HoldingList list;
  list.Holdings = {H(9, 1, 8, 1), H(3, 0, 3, 1)};
  Board board;
  ASSERT_TRUE(ParseBoard("Qh7c2s9d", board));
  board.Cards[4] = {3, 0};  // a stray river card on a turn board
  // A turn board has four cards, so slot 4 does not count and 3c3d survives, while the 9d on the
  // board kills 9d8d. The hand of -1 values matches no card.
  EXPECT_EQ(RemoveDeadHoldings(list, H(-1, -1, -1, -1), board), 1);
  EXPECT_FALSE(list.Holdings[0].Live);
  EXPECT_TRUE(list.Holdings[1].Live);
}

TEST(AddHoldingToRange, AddsToTheMatchingOnBlockOnly) {
  PlayerProfile profile;
  AddHoldingToRange(H(14, 2, 13, 1), profile);  // AhKd
  EXPECT_EQ(profile.OnBlocks[AKo].ComboCount, 1);
  // The first suit belongs to the higher rank, so hearts (2) comes before diamonds (1). The stored
  // entry is not live, unlike the holding it came from.
  EXPECT_EQ(profile.OnBlocks[AKo].Combos[0], (SuitCombo{false, 2, 1}));
  EXPECT_FALSE(profile.OnBlocks[AKo].SuitedOnly || profile.OnBlocks[AKo].OffsuitOnly ||
               profile.OnBlocks[AKo].Complete);

  AddHoldingToRange(H(14, 3, 13, 3), profile);  // AsKs
  EXPECT_EQ(profile.OnBlocks[AKs].ComboCount, 1);

  SetBlockCombo(profile.OnBlocks[AA], 2, 1, true, false);
  AddHoldingToRange(H(14, 1, 14, 2), profile);  // AdAh: already there as AhAd
  EXPECT_EQ(profile.OnBlocks[AA].ComboCount, 1);

  const PlayerProfile before = profile;
  // None of these three calls may change the profile: a holding has to fit a block exactly, higher
  // rank first and with real suits.
  AddHoldingToRange(H(13, 1, 14, 2), profile);  // KdAh: lower rank first matches no block
  AddHoldingToRange(H(14, 7, 13, 1), profile);  // no such suit
  AddHoldingToRange(H(-1, -1, -1, -1), profile);
  EXPECT_EQ(profile, before);
  for (int i = 0; i < BlockCount; ++i) EXPECT_EQ(profile.SeenBlocks[i].ComboCount, 0);
}

}  // namespace
}  // namespace dv

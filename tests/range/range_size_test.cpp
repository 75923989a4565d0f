/*
 * Checks that the range size counts distinct hands over the On and Seen blocks together, and that
 * its percentage text is rounded and shortened consistently. The two ranges are treated as a
 * union, in which pairs ignore suit order and other classes keep it. Fixture tests start from
 * empty blocks and add hands before counting; the text tests need no profile and work from a hand
 * count or a stored percentage.
 */
#include "range/range_size.h"

#include <gtest/gtest.h>

#include <ostream>

#include "range/holdings.h"

namespace dv {
namespace {

// Blocks are numbered 13 to a row, so AKo starts the second row at 13 and 22 ends the grid at 168.
constexpr int AA = 0, AKs = 1, AKo = 13;

class RangeSizeTest : public ::testing::Test {
 protected:
  void SetUp() override { InitProfileBlocks(profile); }
  void Add(RangeBlocks& range, int block, int s1, int s2) {
    SetBlockCombo(range[block], s1, s2, true, false);
  }
  void FillAll(RangeBlocks& range) {
    // Suited classes need the suited fill of 4 hands; pairs and offsuit classes share the other
    // fill and get 6 or 12.
    for (int i = 0; i < BlockCount; ++i) FillBlock(range[i], BlockClass(i) == ClassSuited);
  }
  PlayerProfile profile;
};

TEST_F(RangeSizeTest, EmptyRangeIsZero) {
  EXPECT_EQ(CountRangeHands(profile), 0);
  EXPECT_EQ(RangePercentageText(profile), "~0");
}

TEST_F(RangeSizeTest, AllClassesOnIsEveryHand) {
  FillAll(profile.OnBlocks);
  EXPECT_EQ(CountRangeHands(profile), 1326);
  EXPECT_EQ(RangePercentageText(profile), "~100");
  FillAll(profile.SeenBlocks);  // the overlap adds nothing
  EXPECT_EQ(CountRangeHands(profile), 1326);
}

TEST_F(RangeSizeTest, SameBlockInBothRangesCountsOnce) {
  FillBlock(profile.OnBlocks[AA], false);
  FillBlock(profile.SeenBlocks[AA], false);
  EXPECT_EQ(CountRangeHands(profile), 6);
  EXPECT_EQ(RangePercentageText(profile), "~0.5");
}

TEST_F(RangeSizeTest, PairInEitherSuitOrderIsOneHand) {
  Add(profile.OnBlocks, AA, 0, 1);
  Add(profile.SeenBlocks, AA, 1, 0);
  EXPECT_EQ(CountRangeHands(profile), 1);
}

TEST_F(RangeSizeTest, SwappedSuitsOfAnOffsuitClassAreTwoHands) {
  // AcKd and AdKc are different cards; only pairs fold the suit order.
  Add(profile.OnBlocks, AKo, 0, 1);
  Add(profile.SeenBlocks, AKo, 1, 0);
  EXPECT_EQ(CountRangeHands(profile), 2);
}

TEST_F(RangeSizeTest, PartialOverlapAcrossBlocks) {
  FillBlock(profile.OnBlocks[AKs], true);  // 4
  Add(profile.SeenBlocks, AKs, 2, 2);      // already On
  Add(profile.SeenBlocks, AKo, 3, 0);      // new
  Add(profile.OnBlocks, 168, 2, 3);        // 22
  Add(profile.SeenBlocks, 168, 0, 1);      // new
  Add(profile.SeenBlocks, 168, 3, 2);      // same as the On one
  // AKs gives 4 and its repeat nothing, AKo gives 1, and 22 gives 2 because (3,2) is the same pair
  // as (2,3).
  EXPECT_EQ(CountRangeHands(profile), 7);
}

TEST_F(RangeSizeTest, AgreesWithTheExpandedHoldingList) {
  // The box and the analysis must describe the same range.
  for (int i = 0; i < BlockCount; i += 3) FillBlock(profile.OnBlocks[i], BlockClass(i) == 11);
  // With steps of 3 and 2, blocks numbered by a multiple of 6 are in both ranges, so overlap and
  // single membership are tested together.
  for (int i = 0; i < BlockCount; i += 2) FillBlock(profile.SeenBlocks[i], BlockClass(i) == 11);
  Add(profile.SeenBlocks, AKo, 0, 0);  // not a real offsuit combination, still one hand
  EXPECT_EQ(CountRangeHands(profile), ExpandRange(profile).Count());
}

struct TextCase {
  int hands;
  const char* text;
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.hands << " hands"; }

class RangePercentageTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(RangePercentageTextTest, RoundsToOneDecimalWithoutTrailingZeros) {
  EXPECT_EQ(RangePercentageText(GetParam().hands), GetParam().text);
}

// 663 is exactly half, while 664 is 50.08 and rounds to 50.1. 40 hands are 3.02, whose zero
// decimal is dropped.
INSTANTIATE_TEST_SUITE_P(
    Hands, RangePercentageTextTest,
    ::testing::Values(TextCase{0, "~0"}, TextCase{1, "~0.1"}, TextCase{6, "~0.5"},
                      TextCase{40, "~3"}, TextCase{168, "~12.7"}, TextCase{663, "~50"},
                      TextCase{664, "~50.1"}, TextCase{1325, "~99.9"}, TextCase{1326, "~100"}),
    [](const auto& info) { return "Hands" + std::to_string(info.param.hands); });

TEST(PercentText, ShortestFormOfStoredPercentages) {
  EXPECT_EQ(PercentText(0.5), "0.5");
  EXPECT_EQ(PercentText(3.0), "3");
  EXPECT_EQ(PercentText(12.4), "12.4");
  EXPECT_EQ(PercentText(48.1), "48.1");
  EXPECT_EQ(PercentText(100.0), "100");
  EXPECT_EQ(PercentText(12.4, ','), "12,4");
  EXPECT_EQ(RangePercentageText(168, ','), "~12,7");
}

}  // namespace
}  // namespace dv

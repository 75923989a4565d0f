/*
 * Checks the 13 x 13 grid of starting hands and the table of suit pictures. Some blocks are
 * compared with fixed names, and a walk over the whole grid then ties names, classes, rows and
 * columns to each other and to BlockIndexOf. Rows and columns both run from ace to deuce, with
 * pairs on the diagonal, suited hands above it and offsuit hands below.
 */
#include "cards/grid.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>

namespace dv {
namespace {

struct NamedBlock {
  int index;
  const char* name;
  // Differs from the name for offsuit hands only: block 13 is named "AK" but captioned "AKo".
  const char* caption;
  int handClass;
};

void PrintTo(const NamedBlock& c, std::ostream* os) { *os << c.index << " " << c.name; }

class NamedBlockTest : public ::testing::TestWithParam<NamedBlock> {
 protected:
  // Built once and shared by the cases, which only read it.
  static inline const HandGrid grid = BuildHandGrid(ColourScheme{});
};

TEST_P(NamedBlockTest, NameCaptionAndClass) {
  const NamedBlock& b = GetParam();
  EXPECT_EQ(grid.HandNames[b.index], b.name);
  EXPECT_EQ(grid.Captions[b.index], b.caption);
  EXPECT_EQ(grid.HandClass[b.index], b.handClass);
}

// An index is 13 * row + column: 48 is row 3 (jack), column 9 (five), so J5s, while 41 is row 3,
// column 2 (queen), left of the diagonal, so QJ offsuit.
INSTANTIATE_TEST_SUITE_P(
    Blocks, NamedBlockTest,
    ::testing::Values(NamedBlock{0, "AA", "AA", 22}, NamedBlock{1, "AKs", "AKs", 11},
                      NamedBlock{12, "A2s", "A2s", 11}, NamedBlock{13, "AK", "AKo", 12},
                      NamedBlock{14, "KK", "KK", 22}, NamedBlock{15, "KQs", "KQs", 11},
                      NamedBlock{40, "KJ", "KJo", 12}, NamedBlock{41, "QJ", "QJo", 12},
                      NamedBlock{48, "J5s", "J5s", 11}, NamedBlock{98, "77", "77", 22},
                      NamedBlock{156, "A2", "A2o", 12}, NamedBlock{167, "32", "32o", 12},
                      NamedBlock{168, "22", "22", 22}),
    [](const auto& info) { return "Block" + std::to_string(info.param.index); });

TEST(HandGrid, EveryBlockIsItsOwnClassWithTheHigherRankFirst) {
  const HandGrid grid = BuildHandGrid(ColourScheme{});
  EXPECT_EQ(grid.BlockCount, 169);
  std::set<std::string> names;
  // Indexed by the class number itself, whose highest value is 22, hence 23 slots.
  int perClass[23] = {};
  int hands = 0;
  for (int i = 0; i < BlockCount; ++i) {
    const std::string& n = grid.HandNames[i];
    names.insert(n);
    const int r1 = RankOf(n[0]), r2 = RankOf(n[1]);
    ASSERT_GE(r2, 2) << n;
    EXPECT_GE(r1, r2) << n;
    // Row rank and column rank give the two ranks; the class decides which side of the diagonal.
    const int rowRank = 14 - BlockRow(i), colRank = 14 - BlockColumn(i);
    EXPECT_EQ(std::max(rowRank, colRank), r1) << n;
    EXPECT_EQ(std::min(rowRank, colRank), r2) << n;
    EXPECT_EQ(BlockIndexOf(r1, r2, grid.HandClass[i]), i) << n;
    ++perClass[grid.HandClass[i]];
    // Ways to deal the block: 6 for a pair, 4 suited, 12 offsuit. 13 * 6 + 78 * 4 + 78 * 12 =
    // 1326, which is 52 * 51 / 2, all two-card hands.
    hands += grid.HandClass[i] == 22 ? 6 : grid.HandClass[i] == 11 ? 4 : 12;
  }
  EXPECT_EQ(names.size(), 169u);
  EXPECT_EQ(perClass[22], 13);
  EXPECT_EQ(perClass[11], 78);
  EXPECT_EQ(perClass[12], 78);
  EXPECT_EQ(hands, 1326);
}

TEST(HandGrid, BaseColoursFollowTheSchemeNamesDoNot) {
  ColourScheme scheme;
  const HandGrid byDefault = BuildHandGrid(scheme);
  scheme.ApplyNewScheme();
  const HandGrid byNew = BuildHandGrid(scheme);
  EXPECT_EQ(byDefault.HandNames, byNew.HandNames);
  EXPECT_EQ(byDefault.Captions, byNew.Captions);
  EXPECT_EQ(byDefault.HandClass, byNew.HandClass);
  // One block of each class: a pair, a suited and an offsuit hand.
  for (int i : {0, 1, 13}) EXPECT_NE(byDefault.BlockBaseColours[i], byNew.BlockBaseColours[i]);
  EXPECT_EQ(byDefault.BlockBaseColours[0], 0xC0FFC0u);
  EXPECT_EQ(byDefault.BlockBaseColours[1], 0x8080FFu);
  EXPECT_EQ(byDefault.BlockBaseColours[13], 0xD5DBA8u);
  EXPECT_EQ(byNew.BlockBaseColours[168], 0xC0C0C0u);
  EXPECT_EQ(byNew.BlockBaseColours[12], 0xA2A2A2u);
  EXPECT_EQ(byNew.BlockBaseColours[167], 0x808080u);
}

TEST(BlockIndexOf, RejectsRanksAndClassesThatDoNotFit) {
  EXPECT_EQ(BlockIndexOf(13, 14, ClassOffsuit), -1);  // lower rank first
  EXPECT_EQ(BlockIndexOf(14, 14, ClassSuited), -1);
  EXPECT_EQ(BlockIndexOf(14, 13, ClassPair), -1);
  EXPECT_EQ(BlockIndexOf(15, 13, ClassSuited), -1);
  EXPECT_EQ(BlockIndexOf(3, 1, ClassOffsuit), -1);
  // Equal ranks suit a pair, so the range check alone must refuse these.
  EXPECT_EQ(BlockIndexOf(-1, -1, ClassPair), -1);
  EXPECT_EQ(BlockIndexOf(14, 13, 0), -1);
}

TEST(SuitPictures, EachPictureAndTheKindsItServes) {
  const SuitPictureTable& t = BuildSuitPictureTable();
  std::set<int> pairs, suited, offsuit;
  for (int k = 0; k < SuitPictureCount; ++k) {
    EXPECT_EQ(t[k].Suit1, k / 4);
    EXPECT_EQ(t[k].Suit2, k % 4);
    if (t[k].ForPairs) pairs.insert(k);
    if (t[k].ForSuited) suited.insert(k);
    if (t[k].ForOffsuit) offsuit.insert(k);
  }
  // Pairs take only pictures whose first suit is the higher, so each of the 6 suit combinations
  // appears once. Offsuit hands need both orders, since the suits belong to different ranks, which
  // gives 12.
  EXPECT_EQ(pairs, (std::set<int>{4, 8, 9, 12, 13, 14}));  // dc hc hd sc sd sh
  EXPECT_EQ(suited, (std::set<int>{0, 5, 10, 15}));
  EXPECT_EQ(offsuit, (std::set<int>{1, 2, 3, 4, 6, 7, 8, 9, 11, 12, 13, 14}));
}

}  // namespace
}  // namespace dv

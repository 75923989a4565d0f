/*
 * Checks the ranking table, the class-name lookup and the two ways to reach a row: a slider
 * position and a typed percentage. The table tests add up class sizes row by row and compare them
 * with the stored figures. The slider tests then apply rows to a profile and count the result, so
 * table, block filling and range size have to agree. Row 75 is the one exception, since its stored
 * figure differs from its counted share.
 */
#include "range/ranking.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <set>
#include <string>

#include "range/range_size.h"

namespace dv {
namespace {

// Three characters mean a suited class with 4 combinations, two equal ranks a pair with 6, and
// anything else an offsuit class with 12. Names are not validated here.
int CombosOfClass(std::string_view name) {
  if (name.size() == 3) return 4;
  return name[0] == name[1] ? 6 : 12;
}

// The results are views into hands, so the row text must outlive them. Without a comma, substr
// receives npos and takes the rest, so the last name is stored before returning. Empty text yields
// one empty name.
std::vector<std::string_view> Split(std::string_view hands) {
  std::vector<std::string_view> names;
  for (;;) {
    const auto comma = hands.find(',');
    names.push_back(hands.substr(0, comma));
    if (comma == std::string_view::npos) return names;
    hands.remove_prefix(comma + 1);
  }
}

TEST(RankingTable, ListsEveryClassExactlyOnceUnderItsGridName) {
  const HandGrid grid = BuildHandGrid(ColourScheme{});
  std::set<int> blocks;
  int pairedRows = 0;
  for (const RankingRow& row : BuildRankingTable()) {
    const auto names = Split(row.Hands);
    ASSERT_LE(names.size(), 2u) << row.Hands;
    pairedRows += names.size() == 2;
    for (std::string_view name : names) {
      const int i = BlockIndexOfClassName(name);
      ASSERT_GE(i, 0) << name;
      EXPECT_EQ(grid.HandNames[i], name);
      EXPECT_TRUE(blocks.insert(i).second) << name << " listed twice";
    }
  }
  // 147 rows, 22 of them with two classes, make 169 names. As none repeats, they cover the whole
  // grid.
  EXPECT_EQ(blocks.size(), 169u);
  EXPECT_EQ(pairedRows, 22);
}

TEST(RankingTable, PercentagesAreTheCumulativeShareExceptRow75) {
  const RankingRows& table = BuildRankingTable();
  ASSERT_EQ(RankingCount, 147);
  int hands = 0;
  for (int r = 0; r < RankingCount; ++r) {
    // Must run for row 75 as well, because the shares of later rows build on its hands.
    for (std::string_view name : Split(table[r].Hands)) hands += CombosOfClass(name);
    if (r > 0) {
      EXPECT_GT(table[r].Percent, table[r - 1].Percent) << "row " << r;
    }
    const double stored = table[r].Percent;
    if (r == 75) {
      EXPECT_EQ(stored, 48.1);  // held as stored; the share would give 48.6
    } else {
      // Compared in whole tenths, because a figure such as 12.4 has no exact double.
      EXPECT_EQ(std::lround(stored * 10), RangeTenthsOfPercent(hands)) << "row " << r;
    }
  }
  EXPECT_EQ(hands, 1326);
  EXPECT_EQ(table[146].Percent, 100.0);
}

TEST(RankingTable, StoredClassOrderOfSharedRows) {
  // The order inside a row is data, kept as shipped.
  const RankingRows& t = BuildRankingTable();
  EXPECT_EQ(t[0].Hands, "AA");
  EXPECT_EQ(t[1].Hands, "KK,QQ");
  EXPECT_EQ(t[3].Hands, "TT,AKs");
  EXPECT_EQ(t[8].Hands, "ATs,88");
  EXPECT_EQ(t[25].Hands, "A5s,66");
  EXPECT_EQ(t[75].Hands, "33,J4s");
  EXPECT_EQ(t[92].Hands, "T3s,22");
  EXPECT_EQ(t[103].Hands, "96,53s");
  EXPECT_EQ(t[108].Hands, "92s,43s");
  EXPECT_EQ(t[146].Hands, "32");
}

TEST(BlockIndexOfClassName, RejectsNamesOutsideTheGrid) {
  EXPECT_EQ(BlockIndexOfClassName("AA"), 0);
  EXPECT_EQ(BlockIndexOfClassName("AKs"), 1);
  EXPECT_EQ(BlockIndexOfClassName("AK"), 13);
  EXPECT_EQ(BlockIndexOfClassName("32"), 167);
  // AKo fails because offsuit names have no suffix, AAs because a pair cannot be suited, and KA
  // because the higher card comes first. Lower case and trailing characters are refused too.
  for (const char* bad : {"", "A", "AAs", "KA", "KAs", "AKo", "AKx", "ak", "AKs,"})
    EXPECT_EQ(BlockIndexOfClassName(bad), -1) << bad;
}

class ApplySliderRangeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InitProfileBlocks(profile);
    onSelected.fill(false);
    // Starts with each block set, so a test can see that applying a position clears the Seen
    // selection.
    seenSelected.fill(true);
  }
  PlayerProfile profile;
  BlockSelection onSelected{};
  BlockSelection seenSelected{};
};

TEST_F(ApplySliderRangeTest, EveryPositionGivesItsRowsPercentage) {
  for (int p = 0; p < RankingCount; ++p) {
    ApplySliderRange(profile, p, onSelected, seenSelected);
    const int hands = CountRangeHands(profile);
    // The hands up to row 75 make 48.6 percent, not the stored 48.1, so that position cannot be
    // compared.
    if (p != 75) {
      EXPECT_EQ(RangeTenthsOfPercent(hands), std::lround(RankingTable[p].Percent * 10))
          << "position " << p;
    }
  }
}

TEST_F(ApplySliderRangeTest, PositionThreeHoldsTheTopSixClassesComplete) {
  ApplySliderRange(profile, 3, onSelected, seenSelected);
  // Pairs lie on the grid's diagonal, 14 apart; AKs is the block right after AA.
  const std::set<int> expected = {0, 14, 28, 42, 56, 1};  // AA KK QQ JJ TT AKs
  for (int i = 0; i < BlockCount; ++i) {
    const RangeBlock& b = profile.OnBlocks[i];
    if (expected.count(i)) {
      EXPECT_TRUE(b.Complete) << i;
      EXPECT_TRUE(onSelected[i]) << i;
    } else {
      EXPECT_EQ(b.ComboCount, 0) << i;
      EXPECT_FALSE(onSelected[i]) << i;
    }
    EXPECT_FALSE(seenSelected[i]);
  }
  EXPECT_EQ(profile.OnBlocks[1].ComboCount, 4);  // AKs filled as suited
  EXPECT_TRUE(profile.OnBlocks[1].SuitedOnly);
}

TEST_F(ApplySliderRangeTest, ReplacesHandEditsAndLeavesSeenAlone) {
  FillBlock(profile.OnBlocks[168], false);                 // 22, beyond row 0
  SetBlockCombo(profile.OnBlocks[0], 0, 1, false, false);  // AA partly removed
  SetBlockCombo(profile.SeenBlocks[13], 2, 1, true, false);
  const RangeBlocks seenBefore = profile.SeenBlocks;

  ApplySliderRange(profile, 0, onSelected, seenSelected);

  EXPECT_EQ(profile.OnBlocks[0].ComboCount, 6);
  EXPECT_TRUE(profile.OnBlocks[0].Complete);
  EXPECT_EQ(profile.OnBlocks[168].ComboCount, 0);
  EXPECT_EQ(profile.SeenBlocks, seenBefore);
  // 6 hands of AA plus the single Seen combination in block 13.
  EXPECT_EQ(CountRangeHands(profile), 7);
}

TEST_F(ApplySliderRangeTest, PositionsOutsideTheSliderAreClamped) {
  // 500 becomes the last row, 146, which holds every hand; -4 becomes row 0, which holds the six
  // of AA.
  ApplySliderRange(profile, 500, onSelected, seenSelected);
  EXPECT_EQ(CountRangeHands(profile), 1326);
  ApplySliderRange(profile, -4, onSelected, seenSelected);
  EXPECT_EQ(CountRangeHands(profile), 6);
}

struct TypedCase {
  const char* name;
  const char* text;
  int row;  // -1: rejected
};

// The quotes make blanks and the empty text visible in failure messages.
void PrintTo(const TypedCase& c, std::ostream* os) { *os << "\"" << c.text << "\""; }

class RankingRowForTypedTextTest : public ::testing::TestWithParam<TypedCase> {};

TEST_P(RankingRowForTypedTextTest, ChoosesTheNearestRow) {
  const std::optional<int> row = RankingRowForTypedText(GetParam().text);
  if (GetParam().row < 0) {
    EXPECT_FALSE(row.has_value());
  } else {
    ASSERT_TRUE(row.has_value());
    EXPECT_EQ(*row, GetParam().row);
  }
}

// Numbers beyond either end take the end row, so -5 gives row 0 and 150 gives row 146. When two
// rows are equally near, the lower index is expected. A sign or point needs at least one digit
// beside it.
INSTANTIATE_TEST_SUITE_P(
    Texts, RankingRowForTypedTextTest,
    ::testing::Values(TypedCase{"Twelve", "12", 18},   // 12.4 beats 11.5
                      TypedCase{"Blanks", " 7 ", 10},  // 6.8
                      TypedCase{"Exact", "48.1", 75}, TypedCase{"Zero", "0", 0},
                      TypedCase{"Negative", "-5", 0}, TypedCase{"Hundred", "100", 146},
                      TypedCase{"Above", "150", 146}, TypedCase{"TieTakesEarlier", "90.5", 135},
                      TypedCase{"LeadingPoint", ".5", 0}, TypedCase{"TrailingPoint", "5.", 7},
                      TypedCase{"Letters", "abc", -1}, TypedCase{"TwoPoints", "1.2.3", -1},
                      TypedCase{"TwoMinus", "--5", -1}, TypedCase{"MinusOnly", "-", -1},
                      TypedCase{"PointOnly", ".", -1}, TypedCase{"MinusPoint", "-.", -1},
                      TypedCase{"Empty", "", -1}, TypedCase{"Comma", "12,4", -1},
                      TypedCase{"Percent", "12%", -1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RankingRowForTypedText, LengthLimitIs99) {
  // 99 nines are far above 100 and still choose the last row; one more character is refused for
  // its length, not its value.
  EXPECT_EQ(RankingRowForTypedText(std::string(99, '9')), 146);
  EXPECT_FALSE(RankingRowForTypedText(std::string(100, '9')).has_value());
}

}  // namespace
}  // namespace dv

/*
 * Checks how holdings are filed into the rows of a catalogue, first one at a time and then as
 * lists and a whole range. A table of cases gives a made row and two draw rows for each board and
 * holding, and these are compared with what the choosing functions return. The fixture tests file
 * lists into a catalogue and read back the counts and the stored copies, whose Live flag carries
 * the draw mark. The last part follows a full range from profile blocks to the totals.
 */
#include "cook/categorise.h"

#include <gtest/gtest.h>

#include "test_cards.h"

namespace dv {
namespace {

using test::B;
using test::H;

// Row numbers are positions in the catalogue, so inserting a catalogue row shifts the expectations
// after it. An empty board stands for preflop.
struct RowCase {
  const char* board;
  const char* holding;
  int made;
  int straightDraw;  // -1 none
  int flushDraw;     // -1 none
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// RowCase.
void PrintTo(const RowCase& c, std::ostream* os) { *os << c.holding << " on " << c.board; }

class CategoryRows : public testing::TestWithParam<RowCase> {};

TEST_P(CategoryRows, Rows) {
  const RowCase& c = GetParam();
  const Board board = B(c.board);
  // An empty board parses to stage 0, where there are no board ranks to compare the holding with.
  const CategoryChoice got = board.Stage == 0 ? ChoosePreflopCategory(H(c.holding))
                                              : ChooseCategories(H(c.holding), board);
  EXPECT_EQ(got.MadeRow, c.made);
  EXPECT_EQ(got.StraightDrawRow, c.straightDraw);
  EXPECT_EQ(got.FlushDrawRow, c.flushDraw);
}

// QcQh on 5h9sKd lies between the king and the nine, hence row 9, and K-Q-9 is three cards of a
// straight, hence backdoor row 33.
INSTANTIATE_TEST_SUITE_P(
    Boards, CategoryRows,
    testing::Values(
        // K-9-5: every pair and two-pair row by the board ranks.
        RowCase{"Kd9s5h", "9c2d", 10, -1, -1}, RowCase{"5h9sKd", "QcQh", 9, 33, -1},
        RowCase{"Kd9s5h", "AcAh", 7, -1, -1}, RowCase{"9sKd5h", "7c7h", 11, 33, -1},
        RowCase{"Kd9s5h", "4c4h", 13, -1, -1}, RowCase{"Kd9s5h", "Kh9c", 16, -1, -1},
        RowCase{"Kd9s5h", "Kc5c", 17, -1, -1}, RowCase{"Kd9s5h", "9c5c", 18, -1, -1},
        RowCase{"Kd9s5h", "9c9h", 40, -1, -1}, RowCase{"Kd9s5h", "KcKh", 38, -1, -1},
        // Paired boards: the board's own pair does not count for the holding.
        RowCase{"KhKd7c", "Ah2s", 1, -1, -1}, RowCase{"7c7dKh", "AsAh", 19, -1, -1},
        RowCase{"7c7dKh", "KsQs", 20, -1, -1}, RowCase{"7c7dKh", "QsQh", 21, -1, -1},
        RowCase{"7c7dKh", "5s5h", 22, -1, -1}, RowCase{"7c7dKh", "As7h", 35, -1, -1},
        RowCase{"Kd9s7h7c", "5s5h", 23, -1, -1}, RowCase{"Kd9s5h7c", "7d7h", 41, -1, -1},
        RowCase{"9d9s5h5cKc", "Kh2s", 20, -1, -1}, RowCase{"9d9s5h5cKc", "Qh3s", 3, -1, -1},
        RowCase{"8h8s8d8c2s", "Ah3c", 1, -1, -1}, RowCase{"8h8s2c", "8c8d", 50, -1, -1},
        // Draws on the flop, none of the backdoor kind after it, none at all on the river.
        RowCase{"5h6hKc", "8h7h", 4, 26, 27}, RowCase{"Kh9h2h", "AcQd", 1, 33, 32},
        RowCase{"Kh9h2h3c", "AcQd", 1, -1, -1}, RowCase{"5h6hKc2d3s", "8h7h", 4, -1, -1},
        RowCase{"5c6d7s", "8hKc", 2, 26, -1}, RowCase{"KdQs9h", "JcQc", 10, 30, -1},
        RowCase{"KdKs9h", "QcJc", 3, 31, -1},
        // Made hands from the board alone, and the strong rows.
        RowCase{"5c6d7s8h9c", "AhAd", 44, -1, -1}, RowCase{"2h5h9hTcJd", "Ah3h", 46, -1, -1},
        RowCase{"9d9s9h5c2s", "5d3d", 48, -1, -1}, RowCase{"9hThJhQhAs", "Kh2c", 52, -1, -1},
        RowCase{"ThJhQhKh2c", "Ah3c", 54, -1, -1},
        // No board.
        RowCase{"", "AcAd", 6, -1, -1}, RowCase{"", "AcKd", 1, -1, -1},
        RowCase{"", "7c2d", 4, -1, -1}),
    [](const testing::TestParamInfo<RowCase>& info) {
      // GoogleTest rejects duplicate names within a suite, so a board and holding pair can appear
      // only once in the table.
      return test::TestName(std::string(info.param.holding) + "_on_" +
                            (*info.param.board ? info.param.board : "none"));
    });

class CategoriseRangeTest : public testing::Test {
 protected:
  static HoldingList List(std::initializer_list<const char*> texts) {
    HoldingList list;
    for (const char* t : texts) list.Holdings.push_back(H(t));
    return list;
  }
  Catalogue catalogue;
};

TEST_F(CategoriseRangeTest, OneCardDrawsMarkEveryCopy) {
  HoldingList list = List({"8h7h", "AcQd", "KsKd"});
  list.Holdings[2].Live = false;  // dead holdings are neither filed nor counted
  CategoriseRange(catalogue, list, B("5h6hKc"));
  // The count is of holdings, not copies: 8h7h sits in three rows and AcQd in two, yet they make
  // 2.
  EXPECT_EQ(catalogue.CategorisedCount, 2);
  const auto& rows = catalogue.Categories;
  // In a filed copy a false Live means "also draws elsewhere". The straight copy has the flush
  // draw, the flush copy the straight draw, and the made copy has both.
  for (int r : {4, 26, 27}) {
    ASSERT_EQ(rows[r].HandCount, 1) << r;
    EXPECT_EQ(rows[r].Hands[0], (Holding{false, 8, 2, 7, 2})) << r;
  }
  // AcQd: backdoor straight (A-Q with K) but no mark, since backdoors do not count as draws.
  ASSERT_EQ(rows[1].HandCount, 1);
  EXPECT_TRUE(rows[1].Hands[0].Live);
  ASSERT_EQ(rows[33].HandCount, 1);
  EXPECT_TRUE(rows[33].Hands[0].Live);
  EXPECT_EQ(rows[2].HandCount, 0);  // the dead kings
  EXPECT_FALSE(rows[2].HasHands);
  EXPECT_TRUE(rows[27].HasHands);
}

TEST_F(CategoriseRangeTest, FlushDrawAloneLeavesTheFlushRowCopyUnmarked) {
  CategoriseRange(catalogue, List({"Ah2h"}), B("Kh9h5c"));
  // The ace-high copy is marked for the flush draw filed in row 27. That row's own copy is not,
  // since A-2-5 is at best a backdoor straight, which earns no mark.
  EXPECT_FALSE(catalogue.Categories[1].Hands[0].Live);
  EXPECT_TRUE(catalogue.Categories[27].Hands[0].Live);
}

TEST_F(CategoriseRangeTest, EachCookReplacesTheLast) {
  CategoriseRange(catalogue, List({"AcAd", "KcKd"}), B(""));
  EXPECT_EQ(catalogue.Categories[6].HandCount, 2);
  // Nothing is reset in between, so CategoriseRange itself must drop the aces and kings, or row 6
  // would hold three pairs.
  CategoriseRange(catalogue, List({"QcQd"}), B(""));
  EXPECT_EQ(catalogue.CategorisedCount, 1);
  ASSERT_EQ(catalogue.Categories[6].HandCount, 1);
  EXPECT_EQ(catalogue.Categories[6].Hands[0].Rank1, 12);
}

TEST(Catalogue, FreshCatalogue) {
  const Catalogue c;
  EXPECT_EQ(c.Categories[0].Caption, "*High cards");
  EXPECT_EQ(c.Categories[9].Caption, ">*~ pair");
  EXPECT_EQ(c.Categories[9].IconKey, "pairt-m");
  EXPECT_EQ(c.Categories[54].Caption, "*Royal Flush");
  EXPECT_EQ(c.Categories[54].IconKey, "royalflush");
  for (const CategoryRow& r : c.Categories) {
    // Rows start with HasHands set although they are empty; it is filing a range that clears it
    // for rows left without holdings.
    EXPECT_TRUE(r.HasHands);
    EXPECT_EQ(r.HandCount, 0);
    EXPECT_GE(CaptionLevel(r.Caption), 0) << r.Caption;
  }
}

TEST(CookRange, CountsForTheTotals) {
  PlayerProfile profile;
  InitProfileBlocks(profile);
  // The loop must take each block by reference: its class comes from its index, found by
  // subtracting the array's start from its address.
  for (RangeBlock& b : profile.OnBlocks)
    FillBlock(b, BlockClass(&b - profile.OnBlocks.data()) == ClassSuited);
  Catalogue catalogue;
  HoldingList scratch;
  const CookCounts counts = CookRange(profile, H("AhKd"), B("Tc8h3s"), catalogue, scratch);
  // All 52 * 51 / 2 two-card combinations, before the hand and board cards are taken out.
  EXPECT_EQ(counts.InRange, 1326);
  EXPECT_EQ(counts.Possible, 1081);  // C(47, 2)
  EXPECT_EQ(counts.Categorised, 1081);
}

}  // namespace
}  // namespace dv

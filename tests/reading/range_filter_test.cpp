#include "reading/range_filter.h"

#include <gtest/gtest.h>

#include "range/notation.h"
#include "reading_fixture.h"

namespace dv {
namespace {

using test::CookedSpot;

RangeBlocks Range(std::string_view text) {
  const RangeParse p = ParseRange(text);
  EXPECT_TRUE(p.Blocks.has_value()) << text;
  return p.Blocks.value_or(EmptyRangeBlocks());
}

struct FilterCase {
  const char* Hand;
  const char* Board;
  const char* Range;
  std::vector<int> Rows;
  const char* Kept;     // the combinations of the ticked rows, worked out by hand
  const char* Removed;  // the range without them
};

// Flop Kc9h5d with AhKd in hand: of the kings only KhKs is live, of the nines 9c9d, 9c9s and
// 9d9s; the dead combinations stay in the range a removal leaves. Flop 8h7h2c: T9s and 65s are
// open-ended, the suited hearts flush draws too, so Th9h and 6h5h sit in both rows.
const FilterCase Cases[] = {
    {"AhKd",
     "Kc9h5d",
     "KK,99,AK,QQ",
     {37},
     "KhKs,9c9d,9c9s,9d9s",
     "KcKd,KcKh,KcKs,KdKh,KdKs,9h9c,9h9d,9h9s,AK,QQ"},
    {"AhKd",
     "Kc9h5d",
     "KK,99,AK,QQ",
     {category_row::TopPair, category_row::TopSet},
     "KhKs,AcKh,AdKh,AsKh,AcKs,AdKs,AsKs",
     "KcKd,KcKh,KcKs,KdKh,KdKs,99,AhKc,AhKd,AhKh,AhKs,AcKc,AdKc,AsKc,AcKd,AdKd,AsKd,QQ"},
    {"AsAd",
     "8h7h2c",
     "AhKh,KhQh,9h9s,T9s,65s",
     {category_row::FlushDraw},
     "AhKh,KhQh,Th9h,6h5h",
     "9h9s,Tc9c,Td9d,Ts9s,6c5c,6d5d,6s5s"},
    {"AsAd",
     "8h7h2c",
     "AhKh,KhQh,9h9s,T9s,65s",
     {category_row::OpenEnded, category_row::FlushDraw},
     "AhKh,KhQh,T9s,65s",
     "9h9s"},
    {"AsAd", "8h7h2c", "AhKh,KhQh,9h9s,T9s,65s", {25}, "AhKh,KhQh,T9s,65s", "9h9s"},
    {"AsAd",
     "8h7h2c",
     "AhKh,KhQh,9h9s,T9s,65s",
     {category_row::Flush},
     "",
     "AhKh,KhQh,9h9s,T9s,65s"},
};

TEST(RangeFilter, KeepAndRemoveGiveTheHandWorkedCombinations) {
  for (const FilterCase& c : Cases) {
    const CookedSpot spot({c.Hand, c.Board, c.Range}, ShowdownMode::Exact);
    const RangeBlocks kept = KeepTicked(spot.catalogue, c.Rows);
    EXPECT_TRUE(SameCombinations(kept, Range(c.Kept))) << c.Board << " " << WriteRange(kept);
    const RangeBlocks removed = RemoveTicked(spot.profile.OnBlocks, spot.catalogue, c.Rows);
    EXPECT_TRUE(SameCombinations(removed, Range(c.Removed)))
        << c.Board << " " << WriteRange(removed);
  }
}

TEST(RangeFilter, TickedHoldingsAreEachHeldOnce) {
  const CookedSpot spot({"AsAd", "8h7h2c", "AhKh,KhQh,9h9s,T9s,65s"}, ShowdownMode::Exact);
  const std::vector<int> rows = {category_row::FlushDraw, category_row::OpenEnded, 25, 5};
  EXPECT_EQ(TickedHoldings(spot.catalogue, rows).size(), 10u);  // 5: a separator, ignored
  EXPECT_TRUE(TickableRow(8));
  EXPECT_FALSE(TickableRow(5));
  EXPECT_FALSE(TickableRow(55));
}

TEST(RangeFilter, ProposedProfileName) {
  EXPECT_EQ(TickedProfileName("Villain", "Tc8h3s"), "Villain on Tc8h3s");
  EXPECT_EQ(TickedProfileName("", "Tc8h3s"), "Tc8h3s");
}

TEST(RangeFilter, RowListsByCaptionOrNumber) {
  struct Row {
    const char* Text;
    std::vector<int> Rows;  // empty: refused
  };
  const Row rows[] = {
      {"T pair", {8}},
      {"  t PAIR ", {8}},
      {"~ pair", {9, 11}},
      {"8, 27", {8, 27}},
      {"Flush draw", {27}},  // a prefix of one caption
      {"Flush", {46}},       // a caption of its own before the prefix of another
      {"Sets,Trips", {37, 35}},
      {"fl", {}},  // "Flush draws" or "Flush"
      {"5", {}},   // a separator
      {"55", {}},
      {"Top pair", {}},
      {" , ", {}},
  };
  for (const Row& r : rows) {
    std::string error;
    const auto parsed = ParseRowList(r.Text, error);
    if (r.Rows.empty()) {
      EXPECT_FALSE(parsed.has_value()) << r.Text;
      EXPECT_FALSE(error.empty()) << r.Text;
    } else {
      ASSERT_TRUE(parsed.has_value()) << r.Text << ": " << error;
      EXPECT_EQ(*parsed, r.Rows) << r.Text;
    }
  }
}

}  // namespace
}  // namespace dv

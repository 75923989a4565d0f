/*
 * Checks which grid blocks the selection patterns return for a clicked block and for the Any
 * Broadway button. The pattern functions give block indices, and Names turns these into hand names
 * through a default grid, so expectations read as classes. CrossBlocks and LadderBlocks share one
 * table of cases; the button has its own test, which checks the count and the ranks.
 */
#include "range/quick_select.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "cards/grid.h"

namespace dv {
namespace {

// A set makes the comparison independent of the order in which blocks are returned. The grid is
// built once and shared by later calls. Its names leave offsuit classes without a suffix, so "A5"
// is the offsuit class.
std::set<std::string> Names(const std::vector<int>& blocks) {
  static const HandGrid grid = BuildHandGrid(ColourScheme{});
  std::set<std::string> names;
  for (int i : blocks) names.insert(grid.HandNames[i]);
  return names;
}

struct PatternCase {
  const char* name;
  // Both patterns take one block index and return a list, so a plain function pointer lets them
  // share the table.
  std::vector<int> (*pattern)(int);
  int index;
  std::set<std::string> expected;
};

class PatternTest : public testing::TestWithParam<PatternCase> {};

TEST_P(PatternTest, ChoosesExactlyTheClassesOfThePattern) {
  const PatternCase& c = GetParam();
  EXPECT_EQ(Names(c.pattern(c.index)), c.expected);
}

// An index is row * 13 + column: 117 is row 9, column 0 (A5o), and 84 is row 6, column 6 (88). A
// cross has 13 + 13 - 1 = 25 blocks because the clicked one is shared. A ladder raises the lower
// card, or both cards of a pair. Indices -1 and 169 lie just outside the grid and give an empty
// list.
INSTANTIATE_TEST_SUITE_P(
    Clicks, PatternTest,
    testing::Values(
        // Column 12 (A2s down to 32s and 22) and row 12 (A2o along to 32o and 22).
        PatternCase{
            "CrossOnDeuces", CrossBlocks, 168, {"A2s", "K2s", "Q2s", "J2s", "T2s", "92s", "82s",
                                                "72s", "62s", "52s", "42s", "32s", "22",  "A2",
                                                "K2",  "Q2",  "J2",  "T2",  "92",  "82",  "72",
                                                "62",  "52",  "42",  "32"}},
        // Row 0 (AA and the suited aces) and column 1 (AKs, KK and the offsuit kings).
        PatternCase{"CrossOnAKs", CrossBlocks, 1, {"AA",  "AKs", "AQs", "AJs", "ATs", "A9s", "A8s",
                                                   "A7s", "A6s", "A5s", "A4s", "A3s", "A2s", "KK",
                                                   "KQ",  "KJ",  "KT",  "K9",  "K8",  "K7",  "K6",
                                                   "K5",  "K4",  "K3",  "K2"}},
        PatternCase{"LadderOnA5s",
                    LadderBlocks,
                    9,
                    {"A5s", "A6s", "A7s", "A8s", "A9s", "ATs", "AJs", "AQs", "AKs"}},
        PatternCase{"LadderOnA5o",
                    LadderBlocks,
                    117,
                    {"A5", "A6", "A7", "A8", "A9", "AT", "AJ", "AQ", "AK"}},
        PatternCase{"LadderOn88", LadderBlocks, 84, {"88", "99", "TT", "JJ", "QQ", "KK", "AA"}},
        // The walk stops at the first block of another kind: the pair beside or above.
        PatternCase{"LadderOnAKsStopsAtThePair", LadderBlocks, 1, {"AKs"}},
        PatternCase{"LadderOnAA", LadderBlocks, 0, {"AA"}},
        PatternCase{"LadderOn32oStopsBelow33", LadderBlocks, 167, {"32"}},
        PatternCase{"CrossOutsideTheGrid", CrossBlocks, 169, {}},
        PatternCase{"LadderOutsideTheGrid", LadderBlocks, -1, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(QuickSelectBlocks, BroadwayIsEveryClassOfTwoBroadwayCards) {
  const std::vector<int> blocks = QuickSelectBlocks(QuickSelectButton::AnyBroadway);
  // Five ranks give 5 * 5 = 25 blocks: 5 pairs, 10 suited and 10 offsuit.
  ASSERT_EQ(blocks.size(), 25u);
  for (const std::string& name : Names(blocks)) {
    // The first two characters of a name are its ranks; a suited name has an 's' after them.
    EXPECT_NE(std::string("AKQJT").find(name[0]), std::string::npos) << name;
    EXPECT_NE(std::string("AKQJT").find(name[1]), std::string::npos) << name;
  }
}

}  // namespace
}  // namespace dv

#include "cards/notation.h"

#include <gtest/gtest.h>

namespace dv {
namespace {

TEST(RankAndSuitOf, LookupsAreCaseSensitive) {
  EXPECT_EQ(RankOf('_'), -1);
  EXPECT_EQ(RankOf('2'), 2);
  EXPECT_EQ(RankOf('T'), 10);
  EXPECT_EQ(RankOf('A'), 14);
  EXPECT_EQ(RankOf('a'), -1);
  EXPECT_EQ(RankOf('1'), -1);
  EXPECT_EQ(SuitOf('c'), 0);
  EXPECT_EQ(SuitOf('s'), 3);
  EXPECT_EQ(SuitOf('S'), -1);
}

struct ParseCase {
  const char* text;
  bool ok;
  const char* cleaned;
  Holding after;  // starting from a holding of 7s everywhere
};

class ParseHoldingTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseHoldingTest, FieldsAfterParse) {
  const ParseCase& c = GetParam();
  std::string text = c.text;
  Holding h{true, 7, 7, 7, 7};
  EXPECT_EQ(ParseHolding(text, h), c.ok);
  EXPECT_EQ(text, c.cleaned);
  EXPECT_EQ(h, c.after);
}

INSTANTIATE_TEST_SUITE_P(Cases, ParseHoldingTest,
                         ::testing::Values(ParseCase{"Ah Kd", true, "AhKd", {true, 14, 2, 13, 1}},
                                           ParseCase{
                                               " A h K d ", true, "AhKd", {true, 14, 2, 13, 1}},
                                           ParseCase{"ahkd", false, "ahkd", {true, -1, 7, 7, 7}},
                                           ParseCase{"AHKD", false, "AHKD", {true, 14, -1, 7, 7}},
                                           ParseCase{"AhXd", false, "AhXd", {true, 14, 2, -1, 7}},
                                           ParseCase{"AhKx", false, "AhKx", {true, 14, 2, 13, -1}},
                                           ParseCase{"AhKdQ", false, "AhKdQ", {true, 7, 7, 7, 7}},
                                           ParseCase{"AhK", false, "AhK", {true, 7, 7, 7, 7}},
                                           ParseCase{"AhAh", true, "AhAh", {true, 14, 2, 14, 2}}));

TEST(HoldingClass, PairSuitedOffsuit) {
  EXPECT_EQ(HoldingClass({true, 14, 2, 14, 1}), 22);
  EXPECT_EQ(HoldingClass({true, 14, 2, 13, 2}), 11);
  EXPECT_EQ(HoldingClass({true, 14, 2, 13, 1}), 12);
}

TEST(SuitColour, ColourValues) {
  EXPECT_EQ(SuitColour(0), 0x00C000u);
  EXPECT_EQ(SuitColour(1), 0xFF0000u);
  EXPECT_EQ(SuitColour(2), 0x0000FFu);
  EXPECT_EQ(SuitColour(3), SystemWindowTextColour);
  EXPECT_EQ(SuitColour(-1), BlackColour);
}

TEST(CardTables, Names) {
  const CardTables& t = BuildCardTables();
  EXPECT_EQ(t.RankNames[2], "2");
  EXPECT_EQ(t.RankNames[10], "T");
  EXPECT_EQ(t.RankNames[14], "A");
  EXPECT_EQ(t.SuitNames[0], "c");
  EXPECT_EQ(t.SuitNames[3], "s");
}

}  // namespace
}  // namespace dv

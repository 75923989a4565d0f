/*
 * Checks how an equity figure becomes a colour, a one-decimal percentage and a pair of labels, or
 * a reason text when there is nothing to compare.
 */
#include "equity/display.h"

#include <gtest/gtest.h>

namespace dv {
namespace {

// The equity is rounded to a whole number before its band is chosen: 60.9 counts as 61, 11.5 goes
// to the even 12, and 10.5 goes to the even 10, which is red.
TEST(EquityDisplay, ColourBandsWithHalvesToEven) {
  struct Case {
    double equity;
    ColourValue colour;
  } cases[] = {
      {70.4, 0x3ED9A3},  // 70: the 61 to 70 band
      {70.5, 0x3ED9A3},  // a half goes to the even 70
      {70.6, 0x00FF00},  // 71: green
      {61, 0x3ED9A3},   {60.9, 0x3ED9A3}, {55, 0x00FFFF},   {50, 0x2DC4EA},
      {35, 0x0080FF},   {25, 0x2B5BEC},   {11.5, 0x8080FF}, {10.5, 0x0000FF},  // 10: red
      {-1, 0x0000FF},
  };
  for (const auto& c : cases) EXPECT_EQ(EquityColourOf(c.equity), c.colour) << c.equity;
}

TEST(EquityDisplay, OneDecimalText) {
  EXPECT_EQ(EquityText(81.2555), "81.3%");
  // A double holds 33.25 exactly, so this is a true half. It goes up here, while the colour bands
  // send halves to even.
  EXPECT_EQ(EquityText(33.25), "33.3%");
  EXPECT_EQ(EquityText(50), "50.0%");
  EXPECT_EQ(EquityText(-1), "-1.0%");
  EXPECT_EQ(EquityText(0), "0.0%");
  EXPECT_EQ(EquityText(100), "100.0%");
}

TEST(EquityDisplay, LabelsShowFiguresOrNothingToCompare) {
  const EquityLabels shown = EquityLabelsOf(70.6, 29.4);
  EXPECT_EQ(shown.Mine, "70.6%");
  EXPECT_EQ(shown.Theirs, "29.4%");
  EXPECT_EQ(shown.MyColour, 0x00FF00u);
  EXPECT_TRUE(shown.Reason.empty());
  const EquityLabels river = EquityLabelsOf(0, 100);  // a lost showdown is still a figure
  EXPECT_EQ(river.Mine, "0.0%");
  EXPECT_EQ(river.MyColour, 0x0000FFu);
  const EquityLabels none = EquityLabelsOf(-1, -1);  // empty or all-dead range
  EXPECT_TRUE(none.Mine.empty() && none.Theirs.empty());
  EXPECT_FALSE(none.MyColour);
  EXPECT_EQ(none.Reason, NothingToCompareText);
}

}  // namespace
}  // namespace dv

/*
 * Checks that hand texts are added to a profile's On range one after another, and that the
 * editor's selection, colours and range box follow. A case first clicks the AKs block, which both
 * selects and fills it, then passes its texts to AddHandTextsToRange and compares the profile, the
 * result and the editor. Adding stops at the first text that is not a single holding, but what was
 * added before it stays.
 */
#include "range/add_to_range.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "range/range_size.h"

namespace dv {
namespace {

class AddToRangeTest : public testing::Test {
 protected:
  AddToRangeTest() { InitProfileBlocks(profile); }

  // Members are initialised in the order they are declared: grid needs scheme, and editor needs
  // both, so keep these three in this order.
  ColourScheme scheme;
  HandGrid grid = BuildHandGrid(scheme);
  RangeEditor editor{grid, scheme};
  PlayerProfile profile;
  RangeContext context;
  const int qjo = BlockIndexOfClassName("QJ");
  const int aks = BlockIndexOfClassName("AKs");
};

struct AddCase {
  const char* name;
  std::vector<std::string> texts;
  int qjCombos;  // in the On range afterwards
  bool failed;
  bool repainted;
};

class AddToRangeCases : public AddToRangeTest, public testing::WithParamInterface<AddCase> {};

TEST_P(AddToRangeCases, AddsInOrderUntilATextIsNoHolding) {
  const AddCase& c = GetParam();
  editor.BlockMouseUp(&profile, aks, LeftButton, 0, context);  // a selection to drop
  const AddToRangeResult result = AddHandTextsToRange(editor, &profile, c.texts, context);
  EXPECT_EQ(profile.OnBlocks[qjo].ComboCount, c.qjCombos);
  EXPECT_EQ(result.Failed, c.failed);
  EXPECT_FALSE(editor.OnSelected()[aks]);
  // A failure alone does not decide the repaint: QsJh followed by AKs fails and still repaints,
  // while AKs first adds nothing and repaints nothing.
  EXPECT_EQ(result.Range.BlocksRepainted, c.repainted);
  EXPECT_EQ(result.Range.PanelRepainted, c.repainted);
  if (c.repainted) {
    // The box counts the range as it now is: AKs (4) plus what was added.
    EXPECT_EQ(result.Range.RangeText, RangePercentageText(profile));
    EXPECT_EQ(editor.BlockColours()[aks], scheme.OnFullColour);
    EXPECT_EQ(editor.BlockColours()[qjo], scheme.OnPartColour);
    EXPECT_EQ(result.Range.Equity, EquityFollowUp::ClearDisplay);
    // Nothing is selected, so the panel shows no picture.
    EXPECT_EQ(std::count(editor.PictureVisible().begin(), editor.PictureVisible().end(), true), 0);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, AddToRangeCases,
    testing::Values(
        AddCase{"TwoHoldings", {"QsJh", "QdJc"}, 2, false, true},
        AddCase{"StopsAtAGroupKeepingWhatCameBefore", {"QsJh", "AKs", "QdJc"}, 1, true, true},
        AddCase{"GroupFirstChangesNothing", {"AKs", "QsJh"}, 0, true, false}),
    [](const testing::TestParamInfo<AddCase>& info) { return std::string(info.param.name); });

TEST_F(AddToRangeTest, WithoutAProfileNothingHappens) {
  editor.BlockMouseUp(&profile, aks, LeftButton, 0, context);
  const AddToRangeResult result = AddHandTextsToRange(editor, nullptr, {"QsJh"}, context);
  EXPECT_FALSE(result.Failed);
  EXPECT_FALSE(result.Range.BlocksRepainted);
  // With a null profile the selection stays, whereas a failing first text still drops it.
  EXPECT_TRUE(editor.OnSelected()[aks]);
  EXPECT_EQ(profile.OnBlocks[qjo].ComboCount, 0);
}

}  // namespace
}  // namespace dv

/*
 * Checks the two calls that bring the player selector back in line with its profile list. A refill
 * picks a profile by name, loads its range into the editor, drops the grid selection and sets the
 * shared index current. The notice of a changed list is given no editor, so it can only report
 * names, text and buttons. The fixture supplies Ann, whose range is left unset, and Bob, who holds
 * AA.
 */
#include <gtest/gtest.h>

#include "range/ranking.h"
#include "session/player_selector.h"
#include "storage/profile_file.h"

namespace dv {
namespace {

class SelectorRefillTest : public testing::Test {
 protected:
  SelectorRefillTest() {
    for (const char* name : {"Ann", "Bob"}) AddProfile(list, name);
    list.Profiles[1].RangeText = "~0.5";
    FillBlock(list.Profiles[1].OnBlocks[0], false);  // Bob: AA
  }

  // Members are initialised in the order they are declared: grid is built from scheme, and editor
  // from both, so these three must stay in this order.
  ColourScheme scheme;
  HandGrid grid = BuildHandGrid(scheme);
  RangeEditor editor{grid, scheme};
  ProfileList list;
  int current = -1;
  RangeContext context;
};

TEST_F(SelectorRefillTest, ShowsTheNamedProfileWithItsRangeText) {
  editor.BlockMouseUp(&list.Profiles[0], 1, LeftButton, 0, context);  // dropped by the choice
  const SelectorUpdate update = RefillPlayerSelector(list, current, "Bob", editor, context);
  EXPECT_EQ(current, 1);
  EXPECT_EQ(update.CurrentProfile, 1);
  ASSERT_TRUE(update.List);
  EXPECT_EQ(*update.List, (SelectorList{{"Ann", "Bob"}, 1}));
  EXPECT_EQ(update.SelectorText, "Bob");
  EXPECT_TRUE(update.DeleteVisible && !update.SaveVisible);
  EXPECT_EQ(update.Range.RangeText, "~0.5");
  // Bob's stored text is shown as it stands; no ranking row was picked, so there is no slider
  // position to report.
  EXPECT_FALSE(update.Range.SliderPosition);
  EXPECT_TRUE(update.Range.BlocksRepainted);
  EXPECT_FALSE(editor.OnSelected()[1]);
  EXPECT_EQ(editor.BlockColours()[0], scheme.OnFullColour);
}

TEST_F(SelectorRefillTest, AProfileNeverShownGetsTheFirstRankingRow) {
  // "Zed" names no profile: the first entry, Ann, is chosen.
  const SelectorUpdate update = RefillPlayerSelector(list, current, "Zed", editor, context);
  EXPECT_EQ(current, 0);
  EXPECT_EQ(update.SelectorText, "Ann");
  EXPECT_EQ(update.Range.RangeText, "0.5");
  EXPECT_EQ(update.Range.SliderPosition, 0);
  // The row is stored in the profile too, not just shown: six combinations of 1326 are 0.45
  // percent, which reads 0.5.
  EXPECT_EQ(list.Profiles[0].RangeText, "0.5");
  EXPECT_EQ(list.Profiles[0].OnBlocks[0].ComboCount, 6);
  EXPECT_TRUE(editor.OnSelected()[0]);
}

// A list that changed under the selector: the current entry, or the typed text as it is.
TEST_F(SelectorRefillTest, AListChangedUnderTheSelectorKeepsWhatItShows) {
  const SelectorUpdate named = ListChangedUnderSelector(list, 1, "Bob");
  EXPECT_EQ(named.CurrentProfile, 1);
  ASSERT_TRUE(named.List);
  EXPECT_EQ(*named.List, (SelectorList{{"Ann", "Bob"}, 1}));
  EXPECT_EQ(named.SelectorText, "Bob");
  EXPECT_TRUE(named.Found && named.DeleteVisible && !named.SaveVisible);
  EXPECT_FALSE(named.ClearListSelection);

  for (const char* typed : {"Zed", "  "}) {
    SCOPED_TRACE(typed);
    // With -1 no profile is current, so the text has to come back exactly as typed, blanks
    // included.
    const SelectorUpdate update = ListChangedUnderSelector(list, -1, typed);
    EXPECT_EQ(update.CurrentProfile, -1);
    ASSERT_TRUE(update.List);
    EXPECT_EQ(update.List->Names, (std::vector<std::string>{"Ann", "Bob"}));
    EXPECT_TRUE(update.ClearListSelection);
    EXPECT_EQ(update.SelectorText, typed);
    EXPECT_FALSE(update.Found || update.DeleteVisible);
    EXPECT_EQ(update.SaveVisible, std::string(typed) == "Zed");  // nothing to save under blanks
    EXPECT_FALSE(update.Range.BlocksRepainted);
  }
}

TEST_F(SelectorRefillTest, EmptyListChangesNoProfile) {
  ProfileList none;
  // An index that an empty list cannot hold: if the call reset it, the check below would notice.
  current = 3;
  const SelectorUpdate update = RefillPlayerSelector(none, current, "Ann", editor, context);
  EXPECT_EQ(current, 3);
  ASSERT_TRUE(update.List);
  EXPECT_EQ(update.List->Selected, -1);
  EXPECT_FALSE(update.Range.BlocksRepainted);
  EXPECT_FALSE(update.SelectorText);
}

}  // namespace
}  // namespace dv

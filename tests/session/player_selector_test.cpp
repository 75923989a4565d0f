/*
 * Drives the player selector as its window would: typing, choosing from the list, saving and
 * deleting. Each call may move current, the index of the shown profile or -1 for none, and returns
 * an update telling the window what to change. The fixture plays the window's part by carrying the
 * range text from one call into the context of the next. The profiles keep their own ranges and
 * texts, so leaving a player and coming back restores them.
 */
#include "session/player_selector.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "range/range_size.h"
#include "storage/profile_file.h"

namespace dv {
namespace {

class PlayerSelectorTest : public testing::Test {
 protected:
  PlayerSelectorTest() {
    for (const char* name : {"Ann", "Bob", "Cy"}) AddProfile(list, name);
    list.Profiles[1].RangeText = "~0.5";
    FillBlock(list.Profiles[1].OnBlocks[0], false);  // Bob: AA
  }

  // Keeps the box text the way the window would.
  SelectorUpdate Apply(SelectorUpdate update) {
    // An update without a range text leaves the box alone, so the next call still gets the text
    // shown last.
    if (update.Range.RangeText) boxText = *update.Range.RangeText;
    context.RangeText = boxText;
    return update;
  }
  // Passes the whole text of the box, as it stands once the key is up. Key 0 is any key but Enter,
  // which would also try to save the name.
  SelectorUpdate Type(std::string_view text, int key = 0) {
    return Apply(PlayerKeyReleased(list, current, text, key, editor, context));
  }
  // Only the names are used, so it does not matter which row gets selected. Deleted entries are
  // left out, which makes this the order the user sees.
  std::vector<std::string> Names() const { return FillPlayerSelector(list, "").Names; }

  ColourScheme scheme;
  HandGrid grid = BuildHandGrid(scheme);
  RangeEditor editor{grid, scheme};
  ProfileList list;
  int current = -1;
  std::string boxText;
  RangeContext context;
};

TEST_F(PlayerSelectorTest, TypingLoadsTheProfileOnlyWhenTheNameIsComplete) {
  editor.BlockMouseUp(&list.Profiles[0], 1, LeftButton, 0, context);  // a selection to keep
  for (std::string_view typed : {"B", "Bo"}) {
    const SelectorUpdate update = Type(typed);
    EXPECT_EQ(current, -1) << typed;
    EXPECT_EQ(update.TextColour, UnknownPlayerColour);
    EXPECT_TRUE(update.SaveVisible && !update.DeleteVisible);
    EXPECT_FALSE(update.Range.BlocksRepainted);  // the grid keeps what it showed
  }
  const SelectorUpdate update = Type("Bob");
  EXPECT_EQ(current, 1);
  EXPECT_EQ(update.CurrentProfile, 1);
  EXPECT_EQ(update.TextColour, SystemWindowTextColour);
  EXPECT_TRUE(update.DeleteVisible && !update.SaveVisible);
  EXPECT_EQ(update.Range.RangeText, "~0.5");
  EXPECT_TRUE(update.Range.BlocksRepainted);
  EXPECT_FALSE(update.Range.SliderPosition);
  EXPECT_EQ(editor.BlockColours()[0], scheme.OnFullColour);
  EXPECT_TRUE(editor.OnSelected()[1]);  // typing does not drop the grid selection

  Type("bob");  // the lookup is case-sensitive
  EXPECT_EQ(current, -1);
}

TEST_F(PlayerSelectorTest, ChoosingFromTheListDropsTheSelectionAndRestoresTheBoxText) {
  Apply(PlayerChosen(list, current, "Bob", editor, context));
  // Adds the four combinations of block 1 to Bob's six of AA: 10 of 1326 is 0.75 percent, hence
  // "~0.8". The update is not applied, so the box text still reads "~0.5" and the later "~0.8" can
  // only come from the profile.
  editor.BlockMouseUp(&list.Profiles[1], 1, LeftButton, 0, context);
  ASSERT_TRUE(editor.OnSelected()[1]);
  EXPECT_EQ(list.Profiles[1].RangeText, "~0.8");

  // A text of his own marks Cy as already shown; without it he would be given the first ranking
  // row, as Ann is below.
  list.Profiles[2].RangeText = "~0";
  Apply(PlayerChosen(list, current, "Cy", editor, context));
  EXPECT_FALSE(editor.OnSelected()[1]);
  EXPECT_EQ(boxText, "~0");
  Apply(PlayerChosen(list, current, "Ann", editor, context));
  EXPECT_EQ(boxText, "0.5");  // Ann had never shown a range: ranking row 0
  const SelectorUpdate back = Apply(PlayerChosen(list, current, "Bob", editor, context));
  EXPECT_EQ(current, 1);
  EXPECT_EQ(back.Range.RangeText, "~0.8");
}

// Unlike a refill, which falls back to the first profile, choosing an unknown name leaves no
// profile current.
TEST_F(PlayerSelectorTest, ChoosingAnEntryThatNamesNoProfileShowsThePrompt) {
  const SelectorUpdate update = PlayerChosen(list, current, "Zed", editor, context);
  EXPECT_EQ(current, -1);
  EXPECT_TRUE(update.ClearListSelection);
  EXPECT_EQ(update.SelectorText, PlayerSelectorPrompt);
}

TEST_F(PlayerSelectorTest, ChoosingFromTheListColoursTheTextAsTypingDoes) {
  ASSERT_EQ(Type("Bo").TextColour, UnknownPlayerColour);  // red while a name is half typed
  EXPECT_EQ(PlayerChosen(list, current, "Bob", editor, context).TextColour, SystemWindowTextColour);
  EXPECT_EQ(PlayerChosen(list, current, "Zed", editor, context).TextColour, UnknownPlayerColour);
}

TEST_F(PlayerSelectorTest, EnterOnANewNameSavesItWithTheFirstRankingRow) {
  const SelectorUpdate update = Type("Dee ", EnterKeyCode);
  ASSERT_EQ(list.ProfileCount(), 4);
  EXPECT_EQ(list.Profiles[3].Name, "Dee");  // saved trimmed
  EXPECT_EQ(current, 3);
  EXPECT_EQ(update.TextColour, SystemWindowTextColour);
  // Comparing the optional directly also fails when no list was sent, so no separate check is
  // needed.
  EXPECT_EQ(update.List, (SelectorList{{"Ann", "Bob", "Cy", "Dee"}, 3}));
  EXPECT_EQ(update.SelectorText, "Dee");
  EXPECT_EQ(update.Range.SliderPosition, 0);
  EXPECT_EQ(update.Range.RangeText, "0.5");
  EXPECT_EQ(list.Profiles[3].RangeText, "0.5");
  EXPECT_EQ(CountRangeHands(list.Profiles[3]), 6);
  EXPECT_TRUE(editor.OnSelected()[0]);

  // Enter on an existing name only loads it.
  Type("Ann", EnterKeyCode);
  EXPECT_EQ(list.ProfileCount(), 4);
  EXPECT_EQ(current, 0);
}

// While typing, the blank counts, so " Bob" matches nobody and Save is offered. Saving trims the
// name first, finds Bob and chooses him instead of adding a second one.
TEST_F(PlayerSelectorTest, SavingANameInUseWithBlanksChoosesThatProfile) {
  const SelectorUpdate typed = Type(" Bob");
  EXPECT_TRUE(typed.SaveVisible);
  const SelectorUpdate saved = Apply(SavePlayer(list, current, " Bob", editor, context));
  EXPECT_EQ(list.ProfileCount(), 3);
  EXPECT_EQ(current, 1);
  EXPECT_EQ(saved.SelectorText, "Bob");
  EXPECT_TRUE(saved.DeleteVisible);
}

// The name becomes part of the test's name, where GoogleTest accepts only letters, digits and
// underscores.
struct RefusedCase {
  const char* name;
  std::string text;
  bool message;  // refused with a message (false: silently, nothing to save)
};

// The base fixture is already a testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in Test a second time.
class RefusedNameTest : public PlayerSelectorTest,
                        public testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedNameTest, SaveCreatesNothing) {
  const RefusedCase& c = GetParam();
  const SelectorUpdate update = Type(c.text, EnterKeyCode);
  EXPECT_EQ(list.ProfileCount(), 3);
  EXPECT_EQ(current, -1);
  EXPECT_EQ(update.TextColour, UnknownPlayerColour);
  EXPECT_FALSE(update.List);
  EXPECT_EQ(!update.Message.empty(), c.message);
  // The message about control characters is a fixed text, so it is exempt from having to quote the
  // name.
  if (c.message && update.Message != NameControlCharacterMessage) {
    EXPECT_NE(update.Message.find(c.text), std::string::npos);  // names the name
  }
}

// The forty-one x are one character over the limit, and "Bo\xC3" ends in a lead byte with nothing
// after it.
INSTANTIATE_TEST_SUITE_P(
    Names, RefusedNameTest,
    testing::Values(
        RefusedCase{"GreekLetter", "\xCE\xA9mega", true}, RefusedCase{"BrokenUtf8", "Bo\xC3", true},
        RefusedCase{"FortyOneCharacters", std::string(41, 'x'), true},
        RefusedCase{"Blank", "   ", false}, RefusedCase{"Empty", "", false},
        // A line break would list as two names; no control character is a name's.
        RefusedCase{"LineBreak", "Bob\nAlice", true}, RefusedCase{"Tab", "Bob\tAlice", true},
        RefusedCase{"Escape", "\x1b[31mBob", true}, RefusedCase{"C1Control", "Bob\xC2\x85", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerSelectorTest, SaveTakesFortyCharactersOfTheCodePage) {
  // The limit counts characters, not bytes: this name is 40 characters but 41 bytes in UTF-8, as
  // many bytes as the refused name of 41 x.
  const std::string name = std::string(39, 'x') + "\xC3\xA9";  // 39 x and an e acute
  Type(name, EnterKeyCode);
  ASSERT_EQ(list.ProfileCount(), 4);
  EXPECT_EQ(list.Profiles[3].Name, name);
}

TEST_F(PlayerSelectorTest, BlankTextOffersNeitherButtonNorADeletedEntry) {
  Type("Cy");
  DeletePlayer(list, current, editor, context);
  // The deleted entry stays in the list with an empty name, which blank text would match in a
  // plain comparison. The delete also made Ann current, so the -1 below comes from the typing.
  ASSERT_TRUE(list.Profiles[2].Name.empty());
  const SelectorUpdate update = Type("");
  EXPECT_EQ(current, -1);
  EXPECT_FALSE(update.SaveVisible || update.DeleteVisible);
}

TEST_F(PlayerSelectorTest, DeleteChoosesTheFirstProfileAndTheEntryIsReused) {
  Type("Bob");
  const SelectorUpdate deleted = Apply(DeletePlayer(list, current, editor, context));
  EXPECT_TRUE(list.Profiles[1].Name.empty());
  EXPECT_EQ(current, 0);
  // Rows and profile indices part here: Cy is row 1 of the selector but still entry 2 of the list.
  EXPECT_EQ(deleted.List, (SelectorList{{"Ann", "Cy"}, 0}));
  EXPECT_TRUE(deleted.DeleteVisible);

  Type("Dee", EnterKeyCode);
  EXPECT_EQ(current, 1);
  // Dee takes over Bob's emptied entry 1 and so is listed between Ann and Cy, not at the end.
  EXPECT_EQ(Names(), (std::vector<std::string>{"Ann", "Dee", "Cy"}));
  EXPECT_EQ(CountRangeHands(list.Profiles[1]), 6);  // fresh ranges, not Bob's
}

// The selector is not left without a profile: when no named one remains, the delete makes a new
// one and shows it with the first ranking row.
TEST_F(PlayerSelectorTest, DeletingTheLastProfileCreatesGeneric) {
  list = {};
  AddProfile(list, "Solo");
  Type("Solo");
  const SelectorUpdate update = Apply(DeletePlayer(list, current, editor, context));
  EXPECT_EQ(current, 0);  // the emptied entry is reused
  EXPECT_EQ(list.Profiles[current].Name, GenericProfileName);
  EXPECT_EQ(update.List, (SelectorList{{"Generic"}, 0}));
  EXPECT_EQ(update.Range.RangeText, "0.5");

  current = -1;  // no profile shown: Delete is hidden and does nothing
  DeletePlayer(list, current, editor, context);
  EXPECT_EQ(list.Profiles[0].Name, GenericProfileName);
}

TEST(FillPlayerSelector, SelectsTheLaterOfTwoEqualNamesAndTheFirstWhenNoneMatches) {
  ProfileList list;
  EXPECT_EQ(FillPlayerSelector(list, "x"), SelectorList{});
  for (const char* name : {"Ann", "Bob", "Ann"}) AddProfile(list, name);
  list.Profiles[1].Name.clear();
  // Selected is a row among the names shown, not a profile index: the later Ann is entry 2, but
  // row 1 because the emptied entry is skipped.
  EXPECT_EQ(FillPlayerSelector(list, "Ann"), (SelectorList{{"Ann", "Ann"}, 1}));
  EXPECT_EQ(FillPlayerSelector(list, "Bob"), (SelectorList{{"Ann", "Ann"}, 0}));
}

}  // namespace
}  // namespace dv

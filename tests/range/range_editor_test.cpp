/*
 * Drives RangeEditor through clicks, keys and slider moves and checks what each command does to
 * the selection, the player profile and the returned RangeUpdate. The editor holds selection,
 * picture and colour state, while the On and Seen blocks live in the profile passed in, so both
 * sides are checked after a command. The fixture feeds the box text written by one click into the
 * context of the next command, because a repaint decides from that text whether to replace it.
 * Parameterised tables cover mouse states, block colours, quick-select buttons and typed
 * percentages; other tests follow sequences whose result depends on earlier commands.
 */
#include "range/range_editor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "cards/contrast.h"
#include "range/range_size.h"

namespace dv {
namespace {

// Names must be in grid form: higher card first, an s for suited and no suffix for offsuit, so AK
// means the twelve offsuit combinations. An unknown name gives -1, which the callers below would
// use as an array index.
int Block(std::string_view name) { return BlockIndexOfClassName(name); }

// Picture k stands for first suit k / 4 and second suit k % 4, so picture 1 is suits 0 and 1, and
// picture 5 is suit 1 twice.
std::set<int> Visible(const RangeEditor& editor) {
  std::set<int> ks;
  for (int k = 0; k < SuitPictureCount; ++k)
    if (editor.PictureVisible()[k]) ks.insert(k);
  return ks;
}

std::set<int> Selected(const BlockSelection& selection) {
  std::set<int> blocks;
  for (int i = 0; i < BlockCount; ++i)
    if (selection[i]) blocks.insert(i);
  return blocks;
}

// Number of classes in ranking rows 0..row: one plus one per comma.
size_t ClassesUpTo(int row) {
  size_t classes = 0;
  // For row 146 this adds 147 rows and 22 commas, giving all 169 classes.
  for (int r = 0; r <= row; ++r)
    classes += 1 + std::count(RankingTable[r].Hands.begin(), RankingTable[r].Hands.end(), ',');
  return classes;
}

// A pair has no suit order, so each two suits need one picture, and the one with the larger first
// suit is used: 4 is (1,0), 9 is (2,1), 14 is (3,2).
const std::set<int> PairPictures{4, 8, 9, 12, 13, 14};
// Suited hands use one suit twice, hence the numbers 5 * suit.
const std::set<int> SuitedPictures{0, 5, 10, 15};

// Members are built in declaration order, and grid and editor both take earlier members, so
// scheme, grid and editor must stay in this sequence. Some tests change scheme and grid in place
// later and expect the editor to paint with the new values.
class RangeEditorTest : public testing::Test {
 protected:
  RangeEditorTest() { InitProfileBlocks(profile); }

  // Goes through Apply, so the next command sees the text this one wrote. Calls made directly on
  // editor skip that step and leave context.RangeText as it was.
  RangeUpdate Click(std::string_view name, int button = LeftButton, int shift = 0) {
    return Apply(editor.BlockMouseUp(&profile, Block(name), button, shift, context));
  }
  RangeUpdate Picture(int k) { return Apply(editor.PictureClick(&profile, k, context)); }
  // Keeps the box text the way the window would after applying an update.
  RangeUpdate Apply(RangeUpdate update) {
    if (update.RangeText) boxText = *update.RangeText;
    // Runs even when the update carried no text, so a context.RangeText that a test set by hand is
    // overwritten by the next click.
    context.RangeText = boxText;
    return update;
  }
  // Reads the profile, not the selection: a block can be selected with a count of 0, or hold hands
  // without being selected.
  int Count(std::string_view name) const { return profile.OnBlocks[Block(name)].ComboCount; }
  int SeenCount(std::string_view name) const { return profile.SeenBlocks[Block(name)].ComboCount; }

  ColourScheme scheme;
  HandGrid grid = BuildHandGrid(scheme);
  RangeEditor editor{grid, scheme};
  PlayerProfile profile;
  std::string boxText;
  RangeContext context;
};

TEST_F(RangeEditorTest, LeftClickSelectsAndFillsThenSecondClickEmpties) {
  const RangeUpdate first = Click("AKs");
  EXPECT_TRUE(editor.OnSelected()[Block("AKs")]);
  EXPECT_EQ(Count("AKs"), 4);
  EXPECT_EQ(Visible(editor), SuitedPictures);
  for (int k : SuitedPictures) {
    EXPECT_TRUE(editor.SuitPictureOn()[k]);
    EXPECT_EQ(editor.PictureColours()[k], scheme.OnEditColour);
  }
  EXPECT_FALSE(editor.SeenLabelVisible());
  EXPECT_EQ(editor.BlockColours()[Block("AKs")], scheme.OnSelectedColour);
  // 4 of 1326 hands is 0.30 percent. The tilde marks a counted figure, as opposed to one taken
  // from a ranking row.
  EXPECT_EQ(first.RangeText, "~0.3");
  EXPECT_EQ(profile.RangeText, "~0.3");
  EXPECT_TRUE(first.BlocksRepainted && first.PanelRepainted && first.FocusBoard);

  // AKs is still selected, so the same plain click now deselects and empties it.
  const RangeUpdate second = Click("AKs");
  EXPECT_FALSE(editor.OnSelected()[Block("AKs")]);
  EXPECT_EQ(Count("AKs"), 0);
  EXPECT_TRUE(Visible(editor).empty());
  EXPECT_EQ(editor.BlockColours()[Block("AKs")], grid.BlockBaseColours[Block("AKs")]);
  EXPECT_EQ(second.RangeText, "~0");
}

TEST_F(RangeEditorTest, PlainClickOnAPartlyFilledBlockMakesItCompleteAgain) {
  Click("AKs");
  Picture(0);
  ASSERT_EQ(Count("AKs"), 3);
  Click("KQs");  // moves the selection away
  // KQs holds the selection now, so this click selects AKs afresh and refills it instead of
  // emptying it.
  Click("AKs");
  EXPECT_EQ(Count("AKs"), 4);
  EXPECT_TRUE(profile.OnBlocks[Block("AKs")].Complete);
}

TEST_F(RangeEditorTest, PictureSwitchesTheCombinationInTheBlocksItAppliesTo) {
  Click("AKs");
  Click("AK", LeftButton, ShiftMask);
  ASSERT_EQ(Selected(editor.OnSelected()), (std::set<int>{Block("AKs"), Block("AK")}));
  // The offsuit block uses the twelve mixed-suit pictures and the suited one the four same-suit
  // pictures, so together they show all 16.
  EXPECT_EQ(Visible(editor).size(), 16u);

  const RangeUpdate update = Picture(1);  // clubs, diamonds: offsuit blocks only
  EXPECT_FALSE(editor.SuitPictureOn()[1]);
  EXPECT_EQ(editor.PictureColours()[1], SuitOffColour);
  EXPECT_EQ(Count("AK"), 11);
  EXPECT_FALSE(BlockHasCombo(profile.OnBlocks[Block("AK")], 0, 1));
  EXPECT_EQ(Count("AKs"), 4);
  // The grid waits for the next command, the box states the new size (11 + 4 of 1326); the
  // empty board asks for preflop equity.
  EXPECT_EQ(update.RangeText, "~1.1");
  EXPECT_FALSE(update.BlocksRepainted);
  EXPECT_TRUE(update.RunCalcEquity);
  EXPECT_TRUE(editor.OnSelected()[Block("AK")]);

  context.BoardEmpty = false;
  // A second click on the same picture puts the combination back. With cards on the board, no
  // preflop calculation is requested.
  EXPECT_FALSE(Picture(1).RunCalcEquity);
  EXPECT_EQ(Count("AK"), 12);
  EXPECT_EQ(editor.PictureColours()[1], scheme.OnEditColour);
}

TEST_F(RangeEditorTest, RightClickDropsTheOnSelectionAndEditsSeen) {
  Click("AKs");
  Click("AK", LeftButton, ShiftMask);
  Click("QQ", RightButton);
  EXPECT_TRUE(Selected(editor.OnSelected()).empty());
  EXPECT_EQ(Selected(editor.SeenSelected()), std::set<int>{Block("QQ")});
  EXPECT_EQ(SeenCount("QQ"), 6);
  EXPECT_EQ(Count("QQ"), 0);
  EXPECT_EQ(Count("AKs"), 4);  // dropping the selection keeps the range
  EXPECT_TRUE(editor.SeenLabelVisible());
  EXPECT_EQ(Visible(editor), PairPictures);
  for (int k : PairPictures) EXPECT_EQ(editor.PictureColours()[k], scheme.SeenEditColour);
  // QQ gets the colour of a Seen selection, while AKs, complete but no longer selected, falls back
  // to the colour of a full On block.
  EXPECT_EQ(editor.BlockColours()[Block("QQ")], scheme.SeenEditColour);
  EXPECT_EQ(editor.BlockColours()[Block("AKs")], scheme.OnFullColour);
}

TEST_F(RangeEditorTest, SwitchingOffTheLastPictureDropsTheSelection) {
  Click("QQ", RightButton);
  int clicks = 0;
  for (int k : PairPictures) {
    const RangeUpdate update = Picture(k);
    // QQ has six pictures. The first five clicks leave at least one combination, so the selection
    // stays and the grid is not repainted; the sixth empties the block, which ends the selection
    // and changes the grid.
    if (++clicks < 6) {
      EXPECT_TRUE(editor.SeenSelected()[Block("QQ")]) << "after picture " << k;
      EXPECT_FALSE(update.BlocksRepainted);
    } else {
      EXPECT_TRUE(update.BlocksRepainted);
    }
  }
  EXPECT_EQ(SeenCount("QQ"), 0);
  EXPECT_TRUE(Selected(editor.SeenSelected()).empty());
  // Dropping the emptied Seen selection also takes the editor back to On mode.
  EXPECT_TRUE(editor.EditingOn());
  EXPECT_TRUE(Visible(editor).empty());
  EXPECT_EQ(editor.BlockColours()[Block("QQ")], grid.BlockBaseColours[Block("QQ")]);
}

TEST_F(RangeEditorTest, MixedSelectionIsKeptWhileAnyPictureIsOn) {
  Click("AKs");
  Click("AA", LeftButton, ShiftMask);
  // These four clicks empty AKs, but a selection is dropped only when none of its pictures is on,
  // so AKs stays selected with a count of 0 beside AA.
  for (int k : SuitedPictures) Picture(k);  // the pair pictures are still on
  EXPECT_EQ(Selected(editor.OnSelected()).size(), 2u);
  EXPECT_EQ(Count("AKs"), 0);
  EXPECT_EQ(Count("AA"), 6);
}

TEST_F(RangeEditorTest, HiddenPictureCannotBeClicked) {
  Click("AKs");
  // Picture 1 mixes two suits, so it is not shown for a suited block and the click must change
  // nothing.
  const RangeUpdate update = Picture(1);
  EXPECT_FALSE(update.PanelRepainted);
  EXPECT_EQ(Count("AKs"), 4);
}

class PeekTest : public RangeEditorTest, public testing::WithParamInterface<bool> {};

TEST_P(PeekTest, CtrlAltShowsTheBlocksCombinationsInFixedColoursWithoutChangingTheRange) {
  // The parameter picks the default scheme (true) or the new one (false), to show that the peek
  // colours do not follow the scheme. The grid is rebuilt because its colours are derived from the
  // scheme.
  if (!GetParam()) {
    scheme.ApplyNewScheme();
    grid = BuildHandGrid(scheme);
  }
  Click("AKs");
  Picture(10);  // hearts off: three of the four suited combinations remain
  // Moves the selection off AKs, so the peek below has to bring it back itself.
  Click("KQs");
  const RangeBlocks onBefore = profile.OnBlocks, seenBefore = profile.SeenBlocks;

  Click("AKs", LeftButton, CtrlMask | AltMask);
  EXPECT_EQ(profile.OnBlocks, onBefore);
  EXPECT_EQ(profile.SeenBlocks, seenBefore);
  EXPECT_EQ(Selected(editor.OnSelected()), std::set<int>{Block("AKs")});
  EXPECT_EQ(Visible(editor), SuitedPictures);
  for (int k : SuitedPictures)
    EXPECT_EQ(editor.PictureColours()[k], k == 10 ? SuitOffColour : PeekOnColour) << k;

  // The copy lacks the hearts combination too, so picture 10 must be off in the Seen peek as well.
  profile.SeenBlocks[Block("AKs")] = profile.OnBlocks[Block("AKs")];
  Click("AKs", RightButton, CtrlMask | AltMask);
  EXPECT_EQ(Selected(editor.SeenSelected()), std::set<int>{Block("AKs")});
  EXPECT_TRUE(editor.SeenLabelVisible());
  EXPECT_EQ(editor.PictureColours()[0], PeekSeenColour);
  EXPECT_EQ(editor.PictureColours()[10], SuitOffColour);
}

INSTANTIATE_TEST_SUITE_P(Schemes, PeekTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "Default" : "New"; });

// Starting from AKs On-selected, a click on KQs with each button and shift state.
struct MouseCase {
  const char* name;
  int button;
  int shift;
  bool aksStillSelected;
  bool kqsOnSelected;
  bool kqsSeenSelected;
  // The counts are kept apart from the selection flags because a Ctrl+Alt click selects KQs yet
  // fills nothing.
  int kqsOn;
  int kqsSeen;
  bool editingOn;
};

class MouseTest : public RangeEditorTest, public testing::WithParamInterface<MouseCase> {};

TEST_P(MouseTest, ButtonAndShiftStateDecideSelectionAndRange) {
  const MouseCase& c = GetParam();
  Click("AKs");
  const RangeUpdate update = Click("KQs", c.button, c.shift);
  EXPECT_EQ(editor.OnSelected()[Block("AKs")], c.aksStillSelected);
  EXPECT_EQ(editor.OnSelected()[Block("KQs")], c.kqsOnSelected);
  EXPECT_EQ(editor.SeenSelected()[Block("KQs")], c.kqsSeenSelected);
  EXPECT_EQ(Count("KQs"), c.kqsOn);
  EXPECT_EQ(SeenCount("KQs"), c.kqsSeen);
  EXPECT_EQ(editor.EditingOn(), c.editingOn);
  // AKs is not clicked a second time, so its four hands must remain even when its selection is
  // lost.
  EXPECT_EQ(Count("AKs"), 4);
  EXPECT_TRUE(update.BlocksRepainted);
  EXPECT_TRUE(update.FocusBoard);
}

// For the left button, Shift extends the selection when pressed alone; together with Alt, or with
// Ctrl and Alt, the click acts like a plain one. A right click with only Ctrl or only Alt is also
// a plain one. The middle button fills nothing and, without Shift, just drops the selection.
INSTANTIATE_TEST_SUITE_P(
    States, MouseTest,
    testing::Values(
        MouseCase{"Left", LeftButton, 0, false, true, false, 4, 0, true},
        MouseCase{"ShiftLeft", LeftButton, ShiftMask, true, true, false, 4, 0, true},
        MouseCase{"ShiftAltLeft", LeftButton, ShiftMask | AltMask, false, true, false, 4, 0, true},
        MouseCase{"ShiftCtrlAltLeft", LeftButton, ShiftMask | CtrlMask | AltMask, false, true,
                  false, 4, 0, true},
        MouseCase{"CtrlAltLeft", LeftButton, CtrlMask | AltMask, false, true, false, 0, 0, true},
        MouseCase{"Right", RightButton, 0, false, false, true, 0, 4, false},
        MouseCase{"ShiftRightLeavesOnMode", RightButton, ShiftMask, false, false, true, 0, 4,
                  false},
        MouseCase{"CtrlRight", RightButton, CtrlMask, false, false, true, 0, 4, false},
        MouseCase{"AltRight", RightButton, AltMask, false, false, true, 0, 4, false},
        MouseCase{"CtrlAltRight", RightButton, CtrlMask | AltMask, false, false, true, 0, 0, false},
        MouseCase{"Middle", MiddleButton, 0, false, false, false, 0, 0, true},
        MouseCase{"ShiftMiddle", MiddleButton, ShiftMask, true, false, false, 0, 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RangeEditorTest, ShiftExtendsTheSeenSelectionOnlyInSeenMode) {
  Click("AKs", RightButton);
  Click("KQs", RightButton, ShiftMask);
  EXPECT_EQ(Selected(editor.SeenSelected()), (std::set<int>{Block("AKs"), Block("KQs")}));
  // A left click leaves Seen mode, so Shift finds no On selection to extend and QJs starts a new
  // one alone.
  Click("QJs", LeftButton, ShiftMask);
  EXPECT_TRUE(Selected(editor.SeenSelected()).empty());
  EXPECT_EQ(Selected(editor.OnSelected()), std::set<int>{Block("QJs")});
  EXPECT_EQ(SeenCount("AKs"), 4);
}

TEST_F(RangeEditorTest, CtrlAndAltClicksSelectTheirPatternKeepingTheRestOfTheRange) {
  Click("K7s");
  const RangeUpdate cross = Click("22", LeftButton, CtrlMask);
  // Ctrl selects the row and the column of the clicked block, 12 + 12 + 1 = 25 blocks. For 22
  // these are the classes that contain a deuce.
  EXPECT_EQ(Selected(editor.OnSelected()).size(), 25u);
  EXPECT_EQ(Count("32"), 12);
  EXPECT_EQ(Count("A2s"), 4);
  EXPECT_EQ(Count("AA"), 0);
  EXPECT_EQ(cross.RangeText, RangePercentageText(profile));
  EXPECT_FALSE(cross.FocusBoard);

  Click("AKs");
  Click("A5s", LeftButton, AltMask);
  // Alt selects from the clicked suited class up to the best kicker of the same high card: A5s to
  // AKs is nine classes.
  EXPECT_EQ(Selected(editor.OnSelected()).size(), 9u);
  EXPECT_EQ(Count("K7s"), 4);  // outside both patterns, so left as it was
  // Row 12: twelve offsuit deuces; column 12: twelve suited deuces; 22; K7s; A5s to AKs.
  EXPECT_EQ(CountRangeHands(profile), 12 * 12 + 12 * 4 + 6 + 4 + 9 * 4);

  // Shift+Ctrl is the same ladder, for the desktops that keep Alt+click to move windows.
  const BlockSelection ladder = editor.OnSelected();
  // Changes the selection first, so the equality below cannot be met by the ladder that was
  // already in place.
  Click("AKs");
  Click("A5s", LeftButton, ShiftMask | CtrlMask);
  EXPECT_EQ(editor.OnSelected(), ladder);
}

struct ColourCase {
  const char* name;
  int on;  // combinations in the On block of AKo (12 = complete)
  int seen;
  bool onSelected;
  bool seenSelected;
  ColourValue ColourScheme::*colour;  // nullptr: the block's base colour
  // True when the repaint must replace a ranking-row figure with a counted one. A selected block
  // does not cause this in the table, not even one with 3 of its 12 combinations.
  bool approximate;
};

class BlockColourTest : public RangeEditorTest, public testing::WithParamInterface<ColourCase> {
 protected:
  // Fills the block as offsuit, then removes the first combination until count are left. The loop
  // ends only because each removal lowers ComboCount and leaves a held combination in Combos[0]. A
  // count above 12 would leave the block full.
  static void Put(RangeBlock& block, int count) {
    FillBlock(block, false);
    while (block.ComboCount > count)
      SetBlockCombo(block, block.Combos[0].Suit1, block.Combos[0].Suit2, false, false);
  }
};

TEST_P(BlockColourTest, FirstMatchingRuleColoursTheBlockAndMarksApproximateRanges) {
  const ColourCase& c = GetParam();
  scheme.ApplyNewScheme();  // every colour of this scheme differs from the others
  grid = BuildHandGrid(scheme);
  const int ako = Block("AK");
  // Writes the profile directly, so nothing is selected until the Ctrl+Alt clicks below, which
  // select without changing the counts.
  if (c.on) Put(profile.OnBlocks[ako], c.on);
  if (c.seen) Put(profile.SeenBlocks[ako], c.seen);
  if (c.onSelected) Click("AK", LeftButton, CtrlMask | AltMask);
  if (c.seenSelected) Click("AK", RightButton, CtrlMask | AltMask);

  for (std::string text : {"12.4", "~3"}) {
    context.RangeText = text;
    const RangeUpdate update = editor.SetBlockColours(profile, context);
    EXPECT_EQ(editor.BlockColours()[ako], c.colour ? scheme.*c.colour : grid.BlockBaseColours[ako]);
    // Only a ranking-row figure is replaced, and only when some block is approximate.
    if (c.approximate && text == "12.4")
      EXPECT_EQ(update.RangeText, RangePercentageText(profile));
    else
      EXPECT_FALSE(update.RangeText) << text;
  }
}

// The first three cases also satisfy a later rule, so they fix the order of the rules. With 12 On
// and 12 Seen, the colour for both ranges wins over On complete, and a Seen selection wins over
// both.
INSTANTIATE_TEST_SUITE_P(
    Rules, BlockColourTest,
    testing::Values(
        ColourCase{"SeenSelectionFirst", 12, 12, false, true, &ColourScheme::SeenEditColour, false},
        ColourCase{"OnSelection", 3, 5, true, false, &ColourScheme::OnSelectedColour, false},
        ColourCase{"BothRangesEvenWhenComplete", 12, 12, false, false,
                   &ColourScheme::OnAndSeenColour, true},
        ColourCase{"OnComplete", 12, 0, false, false, &ColourScheme::OnFullColour, false},
        ColourCase{"OnPart", 5, 0, false, false, &ColourScheme::OnPartColour, true},
        ColourCase{"SeenComplete", 0, 12, false, false, &ColourScheme::SeenFullColour, false},
        ColourCase{"SeenPart", 0, 1, false, false, &ColourScheme::SeenPartColour, true},
        ColourCase{"Empty", 0, 0, false, false, nullptr, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RangeEditorTest, RepaintRestartsTheTimerOnlyWithTheOptionAndNoBoard) {
  for (bool option : {false, true}) {
    for (bool boardEmpty : {false, true}) {
      context.AutoPreflopEquity = option;
      context.BoardEmpty = boardEmpty;
      EXPECT_EQ(editor.SetBlockColours(profile, context).Equity,
                option && boardEmpty ? EquityFollowUp::RestartTimer : EquityFollowUp::ClearDisplay)
          << option << boardEmpty;
    }
  }
}

TEST_F(RangeEditorTest, ClearButtonsEmptyTheirRangeAndDropTheSelection) {
  for (auto which :
       {RangeEditor::ClearWhich::On, RangeEditor::ClearWhich::Seen, RangeEditor::ClearWhich::All}) {
    // Gives each round the same starting blocks. The editor is not rebuilt, so it enters a round
    // with the selection the previous clear left, which the checks below require to be empty.
    InitProfileBlocks(profile);
    Click("AKs");
    Click("KK", RightButton);
    context.RangeText = "12.4";
    const RangeUpdate update = editor.ClearBlocks(&profile, which, context);
    const bool onCleared = which != RangeEditor::ClearWhich::Seen;
    const bool seenCleared = which != RangeEditor::ClearWhich::On;
    EXPECT_EQ(Count("AKs"), onCleared ? 0 : 4);
    EXPECT_EQ(SeenCount("KK"), seenCleared ? 0 : 6);
    EXPECT_TRUE(Selected(editor.OnSelected()).empty());
    EXPECT_TRUE(Visible(editor).empty());
    EXPECT_TRUE(update.BlocksRepainted);
    // The box states what is left, never the figure from before.
    // Left: KK's 6 Seen hands, AKs's 4 On hands, nothing.
    const char* left = !seenCleared ? "~0.5" : !onCleared ? "~0.3" : "~0";
    // 6 of 1326 hands is 0.45 percent, shown as 0.5; 4 hands are 0.30, shown as 0.3.
    EXPECT_EQ(update.RangeText, left);
  }
}

TEST_F(RangeEditorTest, PictureClicksRefreshTheBoxAndProgramTextIsNeverRed) {
  Click("AK");  // 12 offsuit combinations shown on 12 pictures
  context.RangeText = "abc";
  const RangeUpdate rejected = editor.RangeBoxKeyUp(&profile, EnterKeyCode, "abc", context);
  EXPECT_EQ(rejected.RangeTextColour, EditingTextColour);
  Picture(1);
  const RangeUpdate update = Picture(2);
  EXPECT_EQ(Count("AK"), 10);
  EXPECT_EQ(update.RangeText, "~0.8");  // 10 of 1326
  EXPECT_EQ(update.RangeTextColour, SystemWindowTextColour);
  // A braced list is evaluated left to right, so QQ is clicked, then everything is cleared, then
  // row 3 is applied. Each of the three writes the box and must reset the colour left by rejected
  // typing.
  for (const RangeUpdate& written :
       {Click("QQ"), editor.ClearBlocks(&profile, RangeEditor::ClearWhich::All, context),
        editor.SliderMouseMove(&profile, LeftButton, 3, context)}) {
    ASSERT_TRUE(written.RangeText);
    EXPECT_EQ(written.RangeTextColour, SystemWindowTextColour) << *written.RangeText;
  }
}

struct QuickCase {
  const char* name;
  QuickSelectButton button;
  size_t blocks;
  int hands;
  const char* text;
  const char* chosen;  // one class the button chooses
};

class QuickSelectTest : public RangeEditorTest, public testing::WithParamInterface<QuickCase> {};

TEST_P(QuickSelectTest, FillsAndSelectsTheChosenClassesOnTopOfTheRange) {
  const QuickCase& c = GetParam();
  const RangeUpdate update = editor.QuickSelect(&profile, c.button, context);
  EXPECT_EQ(Selected(editor.OnSelected()).size(), c.blocks);
  EXPECT_EQ(CountRangeHands(profile), c.hands);
  EXPECT_EQ(update.RangeText, c.text);

  // On an edited range: a partial block becomes complete again and the selection is kept.
  InitProfileBlocks(profile);
  Click("72");
  // One combination short of full, so a command that skipped blocks already holding hands would
  // fail the Complete check below.
  RangeBlock& partial = profile.OnBlocks[Block(c.chosen)];
  FillBlock(partial, BlockClass(Block(c.chosen)) == ClassSuited);
  SetBlockCombo(partial, partial.Combos[0], false, false);
  editor.QuickSelect(&profile, c.button, context);
  // Of the four buttons only All chooses 72, so for the others this shows that the earlier
  // selection is added to, not replaced.
  EXPECT_TRUE(editor.OnSelected()[Block("72")]);
  EXPECT_EQ(Count("72"), 12);
  EXPECT_TRUE(partial.Complete);
  EXPECT_EQ(partial.ComboCount, FullComboCount(BlockClass(Block(c.chosen))));
}

// Hands follow from the class sizes: 13 pairs * 6 = 78 and 78 suited * 4 = 312. Broadway has 5
// pairs, 10 suited and 10 offsuit classes, 30 + 40 + 120 = 190. The text is the share of 1326, so
// 190 gives 14.3.
INSTANTIATE_TEST_SUITE_P(
    Buttons, QuickSelectTest,
    testing::Values(QuickCase{"All", QuickSelectButton::All, 169, 1326, "~100", "T9"},
                    QuickCase{"AnyPair", QuickSelectButton::AnyPair, 13, 78, "~5.9", "55"},
                    QuickCase{"AnySuited", QuickSelectButton::AnySuited, 78, 312, "~23.5", "K4s"},
                    QuickCase{"AnyBroadway", QuickSelectButton::AnyBroadway, 25, 190, "~14.3",
                              "QJ"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RangeEditorTest, SliderSetsTheRowsClassesAndKeepsTheSeenRange) {
  Click("72", RightButton);
  Click("32s");  // edited by hand, beyond the rows about to be chosen
  const RangeUpdate update = editor.SliderMouseMove(&profile, LeftButton, 3, context);
  // Row 3 ends at five pairs and AKs, 5 * 6 + 4 = 34 of 1326, or 2.6 percent. There is no tilde
  // because the figure comes from the row; the complete Seen block of 72 does not alter it.
  EXPECT_EQ(update.RangeText, "2.6");
  EXPECT_EQ(profile.RangeText, "2.6");
  EXPECT_EQ(Selected(editor.OnSelected()), (std::set<int>{Block("AA"), Block("KK"), Block("QQ"),
                                                          Block("JJ"), Block("TT"), Block("AKs")}));
  EXPECT_TRUE(Selected(editor.SeenSelected()).empty());
  EXPECT_EQ(Count("32s"), 0);
  EXPECT_EQ(SeenCount("72"), 12);
  EXPECT_EQ(Visible(editor).size(), 6u + 4u);
  EXPECT_EQ(update.Equity, EquityFollowUp::ClearDisplay);

  // Other buttons, or none, do not reapply the range.
  for (int buttons : {0, RightButton, LeftButton | RightButton})
    EXPECT_FALSE(editor.SliderMouseMove(&profile, buttons, 146, context).RangeText);
  // Position 146 would have filled 22, so a count of 0 shows that none of the three calls applied
  // it.
  EXPECT_EQ(Count("22"), 0);
}

TEST_F(RangeEditorTest, SliderOverAPartialSeenBlockShowsTheCountedFigure) {
  SetBlockCombo(profile.SeenBlocks[Block("72")], 3, 1, true, false);
  const RangeUpdate update = editor.SliderMouseMove(&profile, LeftButton, 0, context);
  // A partly filled Seen block makes the row's figure inexact, so a count over both ranges
  // replaces it: 6 hands of AA plus 1 of 72.
  EXPECT_EQ(update.RangeText, RangePercentageText(6 + 1));
  EXPECT_EQ(Count("AA"), 6);
}

TEST_F(RangeEditorTest, SliderWithoutAProfileWritesOnlyTheBoxText) {
  const RangeUpdate update = editor.SliderMouseMove(nullptr, LeftButton, 146, context);
  // The position still becomes the row's figure, but with no blocks to fill, nothing is selected
  // or repainted.
  EXPECT_EQ(update.RangeText, "100");
  EXPECT_FALSE(update.BlocksRepainted);
  EXPECT_TRUE(Selected(editor.OnSelected()).empty());
  context.DecimalSeparator = ',';
  EXPECT_EQ(editor.SliderMouseMove(nullptr, LeftButton, 0, context).RangeText, "0,5");
}

TEST_F(RangeEditorTest, HeldKeyReappliesOnEveryTickUntilReleased) {
  // No key is held yet, so the tick does nothing. Ticks apply the range only between key down and
  // key up.
  EXPECT_FALSE(editor.SliderTick(&profile, 5, context).RangeText);
  EXPECT_TRUE(editor.SliderKeyDown());
  EXPECT_EQ(editor.SliderTick(&profile, 5, context).RangeText, "3.3");
  Click("AQs");  // removes AQs by hand; the next tick puts it back though the slider stayed
  EXPECT_EQ(Count("AQs"), 0);
  EXPECT_EQ(editor.SliderTick(&profile, 5, context).RangeText, "3.3");
  EXPECT_EQ(Count("AQs"), 4);
  EXPECT_TRUE(editor.SliderKeyDown());
  EXPECT_FALSE(editor.SliderKeyUp());
  EXPECT_FALSE(editor.SliderTick(&profile, 146, context).RangeText);
  EXPECT_EQ(Count("22"), 0);
}

struct TypedCase {
  const char* name;
  const char* text;
  int row;  // -1: rejected
  const char* shown;
};

class TypedPercentTest : public RangeEditorTest, public testing::WithParamInterface<TypedCase> {};

TEST_P(TypedPercentTest, EnterAppliesTheNearestRowOrRejectsTheText) {
  const TypedCase& c = GetParam();
  Click("72");
  // Copied after the click, so a rejected text can be shown to leave the whole profile as it was,
  // including the hand-picked 72.
  const PlayerProfile before = profile;
  const RangeUpdate update = editor.RangeBoxKeyUp(&profile, EnterKeyCode, c.text, context);
  if (c.row < 0) {
    EXPECT_EQ(update.RangeTextColour, EditingTextColour);
    EXPECT_FALSE(update.SliderPosition);
    EXPECT_FALSE(update.RangeText);
    EXPECT_EQ(profile, before);
    return;
  }
  EXPECT_EQ(update.RangeTextColour, SystemWindowTextColour);
  EXPECT_EQ(update.SliderPosition, c.row);
  EXPECT_EQ(update.RangeText, c.shown);
  // An accepted row replaces the On range, which removes the 72 clicked above. Among the rows in
  // the table only 146 contains that class.
  EXPECT_EQ(Count("72"), c.row == 146 ? 12 : 0);
  EXPECT_EQ(Selected(editor.OnSelected()).size(), ClassesUpTo(c.row));
}

// The nearest row is taken, which may lie on either side: 12 goes up to 12.4 and 7 goes down to
// 6.8. With the point as separator, 12,4 is rejected; the next test accepts it under a comma.
INSTANTIATE_TEST_SUITE_P(
    Texts, TypedPercentTest,
    testing::Values(TypedCase{"Twelve", "12", 18, "12.4"}, TypedCase{"Hundred", "100", 146, "100"},
                    TypedCase{"PastTheEnd", "150", 146, "100"}, TypedCase{"Zero", "0", 0, "0.5"},
                    TypedCase{"BlanksAroundSeven", " 7 ", 10, "6.8"},
                    TypedCase{"Letters", "abc", -1, ""}, TypedCase{"TwoPoints", "1.2.3", -1, ""},
                    TypedCase{"TwoMinus", "--5", -1, ""}, TypedCase{"MinusAlone", "-", -1, ""},
                    TypedCase{"Empty", "", -1, ""}, TypedCase{"Comma", "12,4", -1, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RangeEditorTest, TypedPercentUsesTheLocalesSeparator) {
  context.DecimalSeparator = ',';
  const RangeUpdate update = editor.RangeBoxKeyUp(&profile, EnterKeyCode, "12,4", context);
  EXPECT_EQ(update.SliderPosition, 18);
  EXPECT_EQ(update.RangeText, "12,4");
}

TEST_F(RangeEditorTest, OtherKeysInTheBoxOnlyTurnItRed) {
  Click("72");
  const PlayerProfile before = profile;
  // The text 12 would be accepted on Enter, but another key must leave it unapplied and only mark
  // it as being edited.
  const RangeUpdate update = editor.RangeBoxKeyUp(&profile, 37, "12", context);
  EXPECT_EQ(update.RangeTextColour, EditingTextColour);
  EXPECT_FALSE(update.SliderPosition);
  EXPECT_FALSE(update.BlocksRepainted);
  EXPECT_EQ(profile, before);
}

TEST_F(RangeEditorTest, WithoutAProfileRangeCommandsTouchNothing) {
  Click("AKs");
  const BlockSelection selected = editor.OnSelected();
  const auto pictures = editor.SuitPictureOn();
  const std::vector<RangeUpdate> updates{
      editor.BlockMouseUp(nullptr, Block("KK"), LeftButton, 0, context),
      editor.PictureClick(nullptr, 0, context),
      editor.ClearBlocks(nullptr, RangeEditor::ClearWhich::All, context),
      editor.QuickSelect(nullptr, QuickSelectButton::All, context),
      editor.SelectCross(nullptr, 0, context),
      editor.SelectLadder(nullptr, 0, context),
  };
  for (const RangeUpdate& u : updates) {
    // With these fields unset the caller has nothing to repaint, write or calculate.
    EXPECT_FALSE(u.BlocksRepainted || u.PanelRepainted || u.RangeText || u.RunCalcEquity);
  }
  EXPECT_EQ(editor.OnSelected(), selected);
  EXPECT_EQ(editor.SuitPictureOn(), pictures);
  EXPECT_EQ(Count("AKs"), 4);
}

// The fixed colours of switched-off and "just to see" pictures carry legible suit symbols too.
TEST(RangeEditorColours, FixedPictureColoursKeepTheSymbolsLegible) {
  // The symbol colour depends on the fill as well as the suit, so each of the 12 combinations is
  // measured against the fill it is drawn on.
  for (ColourValue fill : {SuitOffColour, PeekOnColour, PeekSeenColour})
    for (int suit = 0; suit < 4; ++suit)
      EXPECT_GE(ContrastRatio(SymbolColourOn(SuitColour(suit), fill), fill), SymbolContrast)
          << std::hex << fill << " suit " << suit;
}

}  // namespace
}  // namespace dv

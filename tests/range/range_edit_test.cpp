// Editing the range the way players do: undo and redo, painting by dragging, the counts line
// and block tooltips, the range as text.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "range/add_to_range.h"
#include "range/notation.h"
#include "range/range_counts.h"
#include "range/range_drag.h"
#include "range/range_history.h"
#include "range/range_size.h"
#include "range/range_text.h"

namespace dv {
namespace {

// A name without a suffix means the offsuit class: "72" finds the block with 12 combinations.
int Block(std::string_view name) { return BlockIndexOfClassName(name); }

// Uses EXPECT because ASSERT cannot leave a function that returns a value. On a bad text the test
// is marked failed and goes on with an empty range.
RangeBlocks Parsed(std::string_view text) {
  const RangeParse p = ParseRange(text);
  EXPECT_TRUE(p.Blocks) << text << ": " << p.Error;
  return p.Blocks ? *p.Blocks : EmptyRangeBlocks();
}

// Plays the window's part: it owns the profile, the percentage box text and the history, and
// passes every command through them. GoogleTest builds a new fixture for each test, so no state
// carries over.
class RangeEditTest : public testing::Test {
 protected:
  RangeEditTest() { InitProfileBlocks(profile); }

  // One window command as the window brackets it: Begin, the command, End with its label.
  void Command(std::string_view label, const std::function<RangeUpdate()>& run) {
    // Begin has to see the profile before the command and End after it, since the step is whatever
    // changed in between. Profile index 0 is used throughout the fixture.
    history.Begin(0, profile);
    Apply(run());
    history.End(0, profile, label);
  }
  void Apply(const RangeUpdate& update) {
    // An update without a text leaves the box as it was. The context gets the current box text
    // either way, so the next command sees what a player would see.
    if (update.RangeText) boxText = *update.RangeText;
    context.RangeText = boxText;
  }
  void Click(std::string_view name, int button = LeftButton, int shift = 0) {
    Command(BlockClickLabel(Block(name), button, shift),
            [&] { return editor.BlockMouseUp(&profile, Block(name), button, shift, context); });
  }
  // Press on the first block, move over the others in turn, release.
  void Drag(const std::vector<std::string>& names, int button = LeftButton, int shift = 0) {
    history.Begin(0, profile);
    // The list needs at least one name. With only one, no move is sent and the release acts as a
    // click.
    drag.BlockPress(Block(names.front()), button, shift);
    for (std::size_t i = 1; i < names.size(); ++i)
      Apply(drag.BlockMove(editor, &profile, Block(names[i]), context));
    Apply(drag.BlockRelease(editor, &profile, shift, context));
    // The label is read after the release, because only then is it settled whether this was a
    // click or a stroke.
    history.End(0, profile, drag.Label());
  }

  // Members are initialised in the order declared: the grid is built from the scheme and the
  // editor from both, so these three must stay in this order.
  ColourScheme scheme;
  HandGrid grid = BuildHandGrid(scheme);
  RangeEditor editor{grid, scheme};
  RangeHistory history;
  RangeDrag drag;
  PlayerProfile profile;
  // What the percentage box would show; written by Apply alone.
  std::string boxText;
  RangeContext context;
};

// ---- Undo and redo -----------------------------------------------------------------------

struct Snapshot {
  // These three profile members are what undo must bring back.
  RangeBlocks On;
  RangeBlocks Seen;
  std::string Text;
};

TEST_F(RangeEditTest, UndoAndRedoRestoreEveryStateOfEveryKindOfCommandExactly) {
  // states[0] is the start and states[n] the profile after step n, whose label is labels[n - 1].
  std::vector<Snapshot> states{{profile.OnBlocks, profile.SeenBlocks, profile.RangeText}};
  std::vector<std::string> labels;
  auto record = [&](std::string label) {
    states.push_back({profile.OnBlocks, profile.SeenBlocks, profile.RangeText});
    labels.push_back(std::move(label));
    // A failed ASSERT leaves only this lambda, not the whole test.
    ASSERT_EQ(history.UndoLabel(0), labels.back());
  };

  Click("AKs");
  record("Click AKs");
  Command("Suit Picture", [&] { return editor.PictureClick(&profile, 0, context); });
  record("Suit Picture");
  Click("QQ", RightButton);
  record("Right Click QQ");
  Click("T9s", LeftButton, CtrlMask);
  record("Ctrl+Click T9s");
  Click("77", LeftButton, AltMask);
  record("Alt+Click 77");
  Command("Any Broadway",
          [&] { return editor.QuickSelect(&profile, QuickSelectButton::AnyBroadway, context); });
  record("Any Broadway");
  Command("Clear On",
          [&] { return editor.ClearBlocks(&profile, RangeEditor::ClearWhich::On, context); });
  record("Clear On");
  // A held slider key: every tick inside one bracket.
  history.Begin(0, profile);
  // Four ticks change the range, but undo has to go back over the whole key press at once.
  editor.SliderKeyDown();
  for (int position : {10, 11, 12, 13}) Apply(editor.SliderTick(&profile, position, context));
  editor.SliderKeyUp();
  history.End(0, profile, StepSlider);
  record("Range Slider");
  Command(StepPercentage,
          [&] { return editor.RangeBoxKeyUp(&profile, EnterKeyCode, "5", context); });
  record("Range Percentage");
  Command(StepRangeText,
          [&] { return ApplyRangeText(editor, &profile, "KK+,AhKh,T9s", false, context).Range; });
  record("Range Text");
  Command(StepPasteSeenRange,
          [&] { return ApplyRangeText(editor, &profile, "22-55", true, context).Range; });
  record("Paste Seen Range");
  Command(StepAddToRange, [&] {
    return AddHandTextsToRange(editor, &profile, {"7h2c", "Qs9s"}, context).Range;
  });
  record("Add to Range");
  Drag({"A9s", "A8s", "A7s", "A6s"});
  record("Paint");
  Command(StepClearAll,
          [&] { return editor.ClearBlocks(&profile, RangeEditor::ClearWhich::All, context); });
  record("Clear All");

  const int steps = static_cast<int>(labels.size());
  // An equal count shows that every command above left exactly one step, with none merged or lost.
  ASSERT_EQ(history.UndoCount(0), steps);
  auto expectState = [&](int n) {
    EXPECT_EQ(profile.OnBlocks, states[n].On) << "state " << n;
    EXPECT_EQ(profile.SeenBlocks, states[n].Seen) << "state " << n;
    EXPECT_EQ(profile.RangeText, states[n].Text) << "state " << n;
  };
  for (int n = steps; n > 0; --n) {
    // The label is read before Undo, which moves on to the step below. Undoing step n must show
    // state n - 1.
    EXPECT_EQ(history.UndoLabel(0), labels[n - 1]);
    ASSERT_TRUE(history.Undo(0, profile));
    expectState(n - 1);
  }
  // With no steps left, Undo reports false.
  EXPECT_FALSE(history.Undo(0, profile));
  for (int n = 1; n <= steps; ++n) {
    // The same walk upwards: redoing step n must give state n again, under the label it was
    // recorded with.
    EXPECT_EQ(history.RedoLabel(0), labels[n - 1]);
    ASSERT_TRUE(history.Redo(0, profile));
    expectState(n);
  }
  EXPECT_FALSE(history.Redo(0, profile));
}

TEST_F(RangeEditTest, ACommandThatChangesNothingIsNoStepAndANewStepDropsTheRedos) {
  // The profile is still empty, so clearing it changes nothing and leaves no step.
  Command(StepClearAll,
          [&] { return editor.ClearBlocks(&profile, RangeEditor::ClearWhich::All, context); });
  EXPECT_EQ(history.UndoCount(0), 0);
  Click("AA");
  Click("KK");
  ASSERT_TRUE(history.Undo(0, profile));
  EXPECT_EQ(history.RedoCount(0), 1);
  Click("QQ");
  // The undone KK click can no longer be redone once QQ has been clicked.
  EXPECT_EQ(history.RedoCount(0), 0);
  EXPECT_EQ(history.UndoLabel(0), "Click QQ");
  EXPECT_EQ(UndoItemText(history.UndoLabel(0)), "Undo Click QQ");
  // Without a redo step the label is empty, and the menu text is the bare word.
  EXPECT_EQ(RedoItemText(history.RedoLabel(0)), "Redo");
}

TEST_F(RangeEditTest, KeepsTheNewestStepsPerProfileAndEachProfileItsOwn) {
  PlayerProfile other;
  InitProfileBlocks(other);
  const int depth = RangeHistory::DefaultDepth;
  ASSERT_GE(depth, 200);
  // Five clicks more than the history holds. Each click toggles AA, so every one is a real change
  // and a step.
  for (int n = 0; n < depth + 5; ++n) Click("AA");  // fills, empties, fills, ...
  EXPECT_EQ(history.UndoCount(0), depth);

  // Index 1 is a separate history: its step must neither show up under profile 0 nor push out a
  // step there.
  history.Begin(1, other);
  FillBlock(other.OnBlocks[Block("72")], false);
  history.End(1, other, "Click 72o");
  EXPECT_EQ(history.UndoLabel(1), "Click 72o");
  EXPECT_EQ(history.UndoCount(0), depth);

  // Counts how many undos succeed, to compare with the reported depth.
  int undone = 0;
  while (history.Undo(0, profile)) ++undone;
  EXPECT_EQ(undone, depth);
  // The five oldest steps are gone, so the oldest kept state is the one after them.
  EXPECT_EQ(profile.OnBlocks[Block("AA")].ComboCount, 6);
  // Undoing everything on profile 0 must leave the other profile alone.
  EXPECT_EQ(other.OnBlocks[Block("72")].ComboCount, 12);

  // Forget drops the profile's steps, so there is nothing to undo.
  history.Forget(1);
  EXPECT_FALSE(history.Undo(1, other));
}

TEST_F(RangeEditTest, NestedBracketsMakeOneStepAndASwitchedProfileDropsTheBracket) {
  // This outer bracket stays open around the three clicks, each of which opens and closes its own.
  // No step appears until the outermost End, whose label is the one kept.
  history.Begin(0, profile);
  Click("AA");
  Click("KK");
  Click("QQ");
  EXPECT_EQ(history.UndoCount(0), 0);
  history.End(0, profile, StepPaint);
  EXPECT_EQ(history.UndoCount(0), 1);
  EXPECT_EQ(history.UndoLabel(0), "Paint");

  PlayerProfile other;
  history.Begin(0, profile);
  FillBlock(other.OnBlocks[Block("JJ")], false);
  // The bracket was opened for profile 0 and is closed for profile 1. Comparing two different
  // profiles would record a false change, so End returns false, closes the bracket and stores
  // nothing.
  EXPECT_FALSE(history.End(1, other, "x"));
  EXPECT_FALSE(history.Open());
  EXPECT_EQ(history.UndoCount(1), 0);
}

// ---- Painting by dragging ------------------------------------------------------------------

TEST(BlocksOnLine, PassesEveryBlockOfTheStroke) {
  // Along a row, a column and the diagonal; from and to are grid blocks.
  EXPECT_EQ(BlocksOnLine(0, 4), (std::vector<int>{1, 2, 3, 4}));
  // The blocks come in the order of travel, without the starting block, which the press has
  // already dealt with, and with the last one.
  EXPECT_EQ(BlocksOnLine(4, 0), (std::vector<int>{3, 2, 1, 0}));
  EXPECT_EQ(BlocksOnLine(0, 39), (std::vector<int>{13, 26, 39}));
  EXPECT_EQ(BlocksOnLine(0, 168),
            (std::vector<int>{14, 28, 42, 56, 70, 84, 98, 112, 126, 140, 154, 168}));
  // Block 15 is row 1, column 2. The longer distance, two columns, sets the number of blocks.
  EXPECT_EQ(BlocksOnLine(0, 15).size(), 2u);  // one row down, two columns across
  EXPECT_EQ(BlocksOnLine(0, 15).back(), 15);
  // Staying on the same block passes nothing, and an index outside the grid at either end gives an
  // empty list.
  EXPECT_TRUE(BlocksOnLine(5, 5).empty());
  EXPECT_TRUE(BlocksOnLine(-1, 5).empty());
  EXPECT_TRUE(BlocksOnLine(5, 169).empty());
}

TEST_F(RangeEditTest, ADragPaintsTheFirstBlocksNewStateOverEveryBlockPassed) {
  // JJ starts empty, so the drag adds: every block of the row from JJ to J7s is filled.
  FillBlock(profile.OnBlocks[Block("J9s")], true);
  // J9s is full and J8s holds one combination before the stroke. Toggling would empty J9s, so this
  // shows that a stroke sets one state everywhere. The drag has a single move from JJ to J7s, yet
  // the blocks between must be filled too.
  SetBlockCombo(profile.OnBlocks[Block("J8s")], 0, 0, true, false);
  Drag({"JJ", "J7s"});
  for (const char* name : {"JJ", "JTs", "J9s", "J8s", "J7s"}) {
    EXPECT_TRUE(profile.OnBlocks[Block(name)].Complete) << name;
    EXPECT_TRUE(editor.OnSelected()[Block(name)]) << name;
  }
  // The stroke ends at J7s, so the next block stays empty.
  EXPECT_EQ(profile.OnBlocks[Block("J6s")].ComboCount, 0);
  EXPECT_EQ(history.UndoCount(0), 1);
  EXPECT_EQ(history.UndoLabel(0), "Paint");

  // Pressing on a selected block removes: the drag back empties what it passes.
  Drag({"J8s", "JTs"});
  // J8s was selected when pressed, so the stroke removes. JJ lies beyond its end and keeps its 6
  // combinations.
  EXPECT_EQ(profile.OnBlocks[Block("J8s")].ComboCount, 0);
  EXPECT_EQ(profile.OnBlocks[Block("J9s")].ComboCount, 0);
  EXPECT_EQ(profile.OnBlocks[Block("JTs")].ComboCount, 0);
  EXPECT_EQ(profile.OnBlocks[Block("JJ")].ComboCount, 6);

  // The first undo brings back the filled row and the second the setup made outside the history:
  // J9s with 4 combinations and J8s with 1.
  ASSERT_TRUE(history.Undo(0, profile));
  ASSERT_TRUE(history.Undo(0, profile));
  EXPECT_EQ(profile.OnBlocks[Block("JJ")].ComboCount, 0);
  EXPECT_EQ(profile.OnBlocks[Block("J9s")].ComboCount, 4);
  EXPECT_EQ(profile.OnBlocks[Block("J8s")].ComboCount, 1);
}

TEST_F(RangeEditTest, TheRightButtonPaintsTheSeenRangeOnly) {
  Drag({"AA", "KK", "QQ"}, RightButton);
  for (const char* name : {"AA", "KK", "QQ"}) {
    EXPECT_EQ(profile.SeenBlocks[Block(name)].ComboCount, 6) << name;
    EXPECT_EQ(profile.OnBlocks[Block(name)].ComboCount, 0) << name;
  }
  // After a right-button stroke the editor is working on the seen range.
  EXPECT_FALSE(editor.EditingOn());
  EXPECT_EQ(history.UndoLabel(0), "Paint Seen");
}

TEST_F(RangeEditTest, APressAndReleaseWithoutAMoveIsTheOrdinaryClickWithItsModifiers) {
  Drag({"T9s"}, LeftButton, CtrlMask);  // the whole row and column of T9s
  // In the row of T9s, the blocks left of TT are offsuit, so AT has 12 combinations, while T2s at
  // the far end is suited with 4.
  EXPECT_EQ(profile.OnBlocks[Block("AT")].ComboCount, 12);
  EXPECT_EQ(profile.OnBlocks[Block("T2s")].ComboCount, 4);
  EXPECT_EQ(history.UndoLabel(0), "Ctrl+Click T9s");

  // Just to see: even moving over other blocks changes no range.
  const RangeBlocks before = profile.OnBlocks;
  // With both keys held, the blocks are selected to look at and not put into the range.
  Drag({"AA", "KK", "QQ"}, LeftButton, CtrlMask | AltMask);
  EXPECT_EQ(profile.OnBlocks, before);
  EXPECT_TRUE(editor.OnSelected()[Block("AA")]);
  // Still the one step from the first drag, because nothing changed.
  EXPECT_EQ(history.UndoCount(0), 1);
}

TEST_F(RangeEditTest, ADragOverSuitPicturesSwitchesThemAllTheWayTheFirstWent) {
  Click("AKs");
  ASSERT_EQ(profile.OnBlocks[Block("AKs")].ComboCount, 4);
  history.Begin(0, profile);
  // The first picture sets the direction: it was on, so the press switches it off and the moves
  // switch the others off too.
  drag.PicturePress(0);
  for (int k : {1, 5, 10}) Apply(drag.PictureMove(editor, &profile, k, context));
  Apply(drag.PictureRelease(editor, &profile, context));
  history.End(0, profile, drag.Label());
  // Picture 1 is hidden for a suited block and skipped; 0, 5 and 10 went off.
  EXPECT_EQ(profile.OnBlocks[Block("AKs")].ComboCount, 1);
  EXPECT_TRUE(BlockHasCombo(profile.OnBlocks[Block("AKs")], 3, 3));
  EXPECT_EQ(history.UndoLabel(0), "Paint Suit Pictures");
}

// ---- Counts and tooltips -------------------------------------------------------------------

struct CountsCase {
  // On and Seen are range texts; Hand and Board are card texts read by ReadKnownCards.
  const char* On;
  const char* Seen;
  const char* Hand;
  const char* Board;
  const char* Line;
};

class CountsLine : public testing::TestWithParam<CountsCase> {};

// Both ranges are assigned in full, so the profile needs no separate setup. A combination is live
// when neither of its cards is known from the hand or the board.
TEST_P(CountsLine, CountsTheUnionAndWhatIsStillLive) {
  const CountsCase& c = GetParam();
  PlayerProfile p;
  p.OnBlocks = Parsed(c.On);
  p.SeenBlocks = Parsed(c.Seen);
  EXPECT_EQ(CountsLineText(CountRange(p, ReadKnownCards(c.Hand, c.Board))), c.Line);
}

// Counted by hand: AA is 6 combinations, AKs 4, AKo 12; one ace out kills 3 of AA's 6 and
// one of each ace's AK combinations.
const CountsCase CountsCases[] = {
    {"", "", "", "", "0 combinations in range (0.0 % of 1326), 0 live"},
    {"AhKh", "", "", "", "1 combination in range (0.1 % of 1326), 1 live"},
    {"AA", "", "AcKd", "", "6 combinations in range (0.5 % of 1326), 3 live"},
    {"AA,AKs", "", "", "Ac7d2h", "10 combinations in range (0.8 % of 1326), 6 live"},
    // AK: 16; Ac on the board kills 4 (AcK?), Kd in the hand 4 more (A?Kd), AcKd counted once.
    {"AK", "", "7sKd", "Ac8h3s", "16 combinations in range (1.2 % of 1326), 9 live"},
    // On and Seen overlap in KK: the union is 6 + 4 = 10.
    {"KK", "KK,QJs", "", "", "10 combinations in range (0.8 % of 1326), 10 live"},
    // Turn and river cards count too.
    {"22", "", "", "Ac8h3s2d2h", "6 combinations in range (0.5 % of 1326), 1 live"},
    // A half-typed board knows no card yet.
    {"22", "", "", "Ac8h3", "6 combinations in range (0.5 % of 1326), 6 live"},
    {"22+,A2+,K2+,Q2+,J2+,T2+,92+,82+,72+,62+,52+,42+,32", "", "", "",
     "1326 combinations in range (100.0 % of 1326), 1326 live"},
};

// No name function is given, so GoogleTest numbers these cases.
INSTANTIATE_TEST_SUITE_P(Cases, CountsLine, testing::ValuesIn(CountsCases));

TEST(CountsLineText, UsesTheGivenDecimalSeparator) {
  // The counts are given directly, without a profile: 34 / 1326 is 2.56 %, shown as 2,6. The total
  // of 1326 gets no separator.
  EXPECT_EQ(CountsLineText({34, 30}, ','), "34 combinations in range (2,6 % of 1326), 30 live");
}

struct TooltipCase {
  const char* On;
  const char* Seen;
  const char* Hand;
  const char* Board;
  // Class name as Block reads it, so "AK" asks for the offsuit block.
  const char* Block;
  const char* Text;
};

class BlockTooltip : public testing::TestWithParam<TooltipCase> {};

// One block is described from both ranges together, with the known cards that remove some of its
// combinations.
TEST_P(BlockTooltip, NamesTheClassItsCombinationsAndWhatKillsThem) {
  const TooltipCase& c = GetParam();
  PlayerProfile p;
  p.OnBlocks = Parsed(c.On);
  p.SeenBlocks = Parsed(c.Seen);
  EXPECT_EQ(BlockTooltipText(p, Block(c.Block), ReadKnownCards(c.Hand, c.Board)), c.Text);
}

// Dead combinations are counted among those in range: without AcKc, the Ac kills none of the other
// three AKs. For AKo, Ac and Kd kill three each but share AcKd, so 5 are dead. Known cards that
// touch no combination are not named. The On and Seen counts appear when the seen range has a part
// in the block.
const TooltipCase TooltipCases[] = {
    {"AhKh,AdKd,AsKs", "", "", "Ac7d2h", "AKs", "AKs: 3 of 4 in range"},
    {"AKs", "", "", "Ac7d2h", "AKs", "AKs: 4 of 4 in range, 1 dead: Ac on the board"},
    {"AK", "", "", "", "AK", "AKo: 12 of 12 in range"},
    {"AK", "", "Kd7s", "Ac8h3s", "AK",
     "AKo: 12 of 12 in range, 5 dead: Kd in My Hand, Ac on "
     "the board"},
    {"QQ", "QQ,JJ", "", "", "QQ", "QQ: 6 of 6 in range (6 On, 6 Seen)"},
    {"QhQd", "QsQc", "", "", "QQ", "QQ: 2 of 6 in range (1 On, 1 Seen)"},
    {"", "", "", "", "72", "72o: 0 of 12 in range"},
};

INSTANTIATE_TEST_SUITE_P(Cases, BlockTooltip, testing::ValuesIn(TooltipCases));

// ---- The range as text ---------------------------------------------------------------------

TEST_F(RangeEditTest, RangeTextReplacesOneRangeAndABadTextChangesNothing) {
  // The seen range is filled first to show that a text for the on range leaves it alone.
  profile.SeenBlocks = Parsed("22");
  const RangeTextResult good = ApplyRangeText(editor, &profile, "QQ+,AKs,AhKd", false, context);
  ASSERT_TRUE(good.Parsed);
  EXPECT_TRUE(SameCombinations(profile.OnBlocks, Parsed("AA,KK,QQ,AKs,AhKd")));
  EXPECT_TRUE(SameCombinations(profile.SeenBlocks, Parsed("22")));
  // The box counts both ranges: 29 / 1326 is 2.19 %, and the 6 come from the seen 22.
  EXPECT_EQ(good.Range.RangeText, "~2.2");  // 18 + 4 + 1 + 6 of 1326
  EXPECT_TRUE(good.Range.BlocksRepainted);
  EXPECT_EQ(RangeTextOf(profile), "QQ+,AKs,AhKd");
  EXPECT_EQ(RangeTextOf(profile, true), "22");

  // A copy of the whole profile, so the check below covers more than the two ranges.
  const PlayerProfile before = profile;
  // QQ+ is valid on its own, but one bad token rejects the whole text. Applying just the valid
  // part would have lost AKs and AhKd.
  const RangeTextResult bad = ApplyRangeText(editor, &profile, "QQ+, AX", false, context);
  EXPECT_FALSE(bad.Parsed);
  EXPECT_EQ(bad.Error, "unknown token 'AX' at 6");
  EXPECT_EQ(bad.ErrorPosition, 6);
  EXPECT_FALSE(bad.Range.BlocksRepainted);
  EXPECT_EQ(profile, before);
}

TEST_F(RangeEditTest, TheTextShownPastedBackGivesTheSameCombinations) {
  std::mt19937 rng(1207);
  // Here coin has four values, so a block is filled completely about one time in four.
  std::uniform_int_distribution<int> block(0, BlockCount - 1), suit(0, 3), coin(0, 3);
  for (int round = 0; round < 200; ++round) {
    PlayerProfile p;
    InitProfileBlocks(p);
    const int blocks = std::uniform_int_distribution<int>(0, 60)(rng);
    for (int n = 0; n < blocks; ++n) {
      // The same block may be drawn more than once, which builds up partly filled blocks with
      // several combinations.
      const int i = block(rng);
      if (coin(rng) == 0) {
        FillBlock(p.OnBlocks[i], BlockClass(i) == ClassSuited);
        continue;
      }
      // Single combinations, suit-specific, the way the suit pictures leave them.
      int s1 = suit(rng), s2 = suit(rng);
      if (BlockClass(i) == ClassSuited) s2 = s1;
      // Two cards of different suits are needed outside suited classes. The next suit is taken,
      // and % 4 turns 3 + 1 back into 0.
      if (BlockClass(i) != ClassSuited && s1 == s2) s2 = (s1 + 1) % 4;
      SetBlockCombo(p.OnBlocks[i], s1, s2, true, false);
    }
    const std::string shown = RangeTextOf(p);
    PlayerProfile back;
    InitProfileBlocks(back);
    ASSERT_TRUE(ApplyRangeText(editor, &back, shown, false, context).Parsed) << shown;
    ASSERT_TRUE(SameCombinations(back.OnBlocks, p.OnBlocks)) << shown;
    // The text must also come out the same again, not merely describe the same hands.
    ASSERT_EQ(RangeTextOf(back), shown);
  }
}

TEST_F(RangeEditTest, AfterUndoTheGridAndBoxShowTheRestoredRange) {
  Click("AA");
  Click("KK", LeftButton, ShiftMask);
  // AA and KK together are 12 of 1326 hands, 0.9 %; AA alone is 0.5 %.
  ASSERT_EQ(boxText, "~0.9");
  ASSERT_TRUE(history.Undo(0, profile));
  // Undo changes the profile only. This call brings the editor's colours and the percentage text
  // back in line with it.
  const RangeUpdate u = ShowRestoredRange(editor, profile, context);
  EXPECT_EQ(u.RangeText, "~0.5");
  EXPECT_TRUE(u.BlocksRepainted && u.PanelRepainted);
  EXPECT_EQ(u.Equity, EquityFollowUp::ClearDisplay);
  // The selection is cleared rather than restored: AA is in the range and has its full colour, yet
  // is not selected.
  EXPECT_FALSE(editor.OnSelected()[Block("AA")]);
  EXPECT_EQ(editor.BlockColours()[Block("AA")], scheme.OnFullColour);
  // KK is out of the range again and goes back to the grid's own colour.
  EXPECT_EQ(editor.BlockColours()[Block("KK")], grid.BlockBaseColours[Block("KK")]);

  // With automatic equity on, a restored range restarts the timer instead of clearing the display.
  context.AutoPreflopEquity = true;
  ASSERT_TRUE(history.Redo(0, profile));
  EXPECT_EQ(ShowRestoredRange(editor, profile, context).Equity, EquityFollowUp::RestartTimer);
}

}  // namespace
}  // namespace dv

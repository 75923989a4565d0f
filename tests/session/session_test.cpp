// The session without a window: the start-up order and its questions, switching the colour
// scheme, the commands' card check, and what saving at close writes.
#include "session/session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "../storage/temp_folder.h"
#include "equity/calc_equity.h"
#include "equity/display.h"
#include "range/notation.h"
#include "range/range_history.h"
#include "range/range_size.h"
#include "session/session_texts.h"
#include "test_cards.h"

namespace dv {
namespace {

using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

std::string Int32(int v) {
  std::string b(4, '\0');
  for (int i = 0; i < 4; ++i) b[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
  return b;
}

// A profile file of one profile with the given On range, its box text the counted figure.
std::string ProfileFile(const char* name, const char* onRange) {
  ProfileList list;
  const int p = AddProfile(list, name);
  list.Profiles[p].OnBlocks = *ParseRange(onRange).Blocks;
  list.Profiles[p].RangeText = RangePercentageText(list.Profiles[p]);
  return *SerialiseProfiles(list);
}

// The window's start-up with the given answers to the questions it is asked; records them.
struct StartUp {
  std::vector<Question> Asked;
  std::vector<std::string> Shown;
  bool GoOn = true;
  SelectorUpdate First;
  PrefsUpdate Prefs;
};

StartUp StartWindow(Session& session, bool answer, const BoxTexts& boxes = {}) {
  StartUp s;
  if (const std::optional<Question> q = session.LoadProfileFile()) {
    s.Asked.push_back(*q);
    const ProfileAnswer a = session.AnswerProfileFile(answer);
    if (!a.Message.empty()) s.Shown.push_back(a.Message);
    s.GoOn = a.GoOn;
    if (!s.GoOn) return s;
  }
  s.First = session.ShowFirstProfile(boxes);
  s.Prefs = session.LoadPreferences(boxes);
  if (s.Prefs.Welcome) s.Asked.push_back(*s.Prefs.Welcome);
  session.FinishStartUp();
  return s;
}

TEST(SessionStartUp, FirstRunMakesGenericWelcomesAndWritesBothFilesAtClose) {
  TempFolder dir;
  Session session(dir.File(""));
  const StartUp s = StartWindow(session, true);
  ASSERT_TRUE(s.GoOn && session.StartedUp());
  EXPECT_EQ(session.CurrentProfile(), 0);
  ASSERT_EQ(session.Profiles().ProfileCount(), 1);
  EXPECT_EQ(session.Profiles().Profiles[0].Name, "Generic");
  ASSERT_TRUE(s.First.List);
  EXPECT_EQ(*s.First.List, (SelectorList{{"Generic"}, 0}));
  EXPECT_EQ(s.First.SelectorText, "Generic");
  EXPECT_EQ(s.First.Range.SliderPosition, 0);  // never shown before: the first ranking row
  // Only the welcome is asked, with its own title and the information icon.
  ASSERT_EQ(s.Asked.size(), 1u);
  EXPECT_EQ(s.Asked[0].Text, WelcomeText);
  EXPECT_EQ(s.Asked[0].Title, WelcomeTitle);
  EXPECT_TRUE(s.Asked[0].Information);
  EXPECT_FALSE(s.Prefs.Scheme);
  EXPECT_EQ(session.Prefs(), Preferences{});
  EXPECT_FALSE(std::filesystem::exists(session.Paths().ProfileFilePath));  // nothing yet

  const BoxTexts boxes{"AcKd", "Tc8h3s", "0.5"};
  EXPECT_TRUE(session.SaveAtClose(boxes).empty());
  const ProfileParse saved = ParseProfileFile(ReadBytes(session.Paths().ProfileFilePath));
  ASSERT_EQ(saved.Status, ProfileFileStatus::Loaded);
  ASSERT_EQ(saved.List.ProfileCount(), 1);
  EXPECT_EQ(saved.List.Profiles[0].Name, "Generic");
  EXPECT_EQ(ReadBytes(session.Paths().PrefsFilePath), WritePrefs(Preferences{}));

  // Once only: a second close writes nothing.
  std::filesystem::remove(session.Paths().PrefsFilePath);
  EXPECT_TRUE(session.SaveAtClose(boxes).empty());
  EXPECT_FALSE(std::filesystem::exists(session.Paths().PrefsFilePath));
}

TEST(SessionStartUp, LoadedFileShowsItsFirstNamedProfileWithoutAQuestion) {
  TempFolder dir;
  ProfileList list;
  AddProfile(list, "X");
  AddProfile(list, "Villain");
  list.Profiles[1].RangeText = "~0.5";
  FillBlock(list.Profiles[1].OnBlocks[0], false);
  // The first entry's name "X" (length 1, one byte) becomes an empty name, which is skipped.
  std::string file = *SerialiseProfiles(list);
  ASSERT_EQ(file.substr(8, 5), Int32(1) + "X");
  file.replace(8, 5, Int32(0));
  WriteBytes(dir.File("Player_Profiles.ini"), file);
  WriteBytes(dir.File("MyPrefs.ini"), WritePrefs(Preferences{}));

  Session session(dir.File(""));
  const StartUp s = StartWindow(session, true);
  EXPECT_TRUE(s.Asked.empty());  // neither the file nor the welcome asks
  EXPECT_EQ(session.CurrentProfile(), 1);
  EXPECT_EQ(s.First.SelectorText, "Villain");
  EXPECT_EQ(s.First.Range.RangeText, "~0.5");
  EXPECT_FALSE(s.First.Range.SliderPosition);
}

struct FileCase {
  const char* Name;
  std::string File;
  const char* QuestionStart;
  bool Answer;
  const char* KeptAs = "";  // the suffix of the copy Yes keeps
};

class SessionProfileQuestion : public ::testing::TestWithParam<FileCase> {};

// Yes goes on without the file (kept beside itself first, under its own suffix) and the close
// writes a sound file; No ends the program at once, and both files stay exactly as they were.
TEST_P(SessionProfileQuestion, IsAskedFirstAndItsAnswerDecides) {
  const FileCase& c = GetParam();
  TempFolder dir;
  const std::string path = dir.File("Player_Profiles.ini");
  WriteBytes(path, c.File);
  Session session(dir.File(""));
  const StartUp s = StartWindow(session, c.Answer);
  ASSERT_FALSE(s.Asked.empty());
  EXPECT_EQ(s.Asked[0].Text.rfind(c.QuestionStart, 0), 0u) << s.Asked[0].Text;
  EXPECT_TRUE(s.Asked[0].Title.empty());
  EXPECT_FALSE(s.Asked[0].Information);
  EXPECT_TRUE(s.Shown.empty());
  EXPECT_EQ(s.GoOn, c.Answer);
  EXPECT_EQ(session.StartedUp(), c.Answer);
  const std::vector<std::string> failures = session.SaveAtClose({"AcKd", "", ""});
  EXPECT_TRUE(failures.empty());
  if (!c.Answer) {
    EXPECT_EQ(ReadBytes(path), c.File);
    EXPECT_FALSE(std::filesystem::exists(session.Paths().PrefsFilePath));
    return;
  }
  EXPECT_EQ(session.Profiles().Profiles[session.CurrentProfile()].Name, "Generic");
  const ProfileParse saved = ParseProfileFile(ReadBytes(path));
  EXPECT_EQ(saved.Status, ProfileFileStatus::Loaded);
  EXPECT_EQ(ReadBytes(path + c.KeptAs), c.File);
}

INSTANTIATE_TEST_SUITE_P(
    Files, SessionProfileQuestion,
    ::testing::Values(FileCase{"OtherVersionNo", Int32(2) + Int32(0),
                               "Player Profile file version 2 is a newer format.\r\n", false},
                      FileCase{"OtherVersionYes", Int32(2) + Int32(0),
                               "Player Profile file version 2 is a newer format.\r\n", true,
                               ".other-version"},
                      FileCase{"DamagedNo", Int32(1) + Int32(3) + "junk",
                               "Player Profile file is damaged: ", false},
                      FileCase{"DamagedYes", Int32(1) + Int32(3) + "junk",
                               "Player Profile file is damaged: ", true, ".damaged"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(SessionScheme, SavedNewSchemeIsSwitchedToAtStartUpAndSwitchingBackIsSaved) {
  TempFolder dir;
  Preferences saved;
  saved.ColourSchemeDefault = false;
  WriteBytes(dir.File("MyPrefs.ini"), WritePrefs(saved));
  ColourScheme fresh;
  fresh.ApplyNewScheme();
  const HandGrid newGrid = BuildHandGrid(fresh);
  fresh.ApplyDefaultScheme();
  const HandGrid defaultGrid = BuildHandGrid(fresh);
  ASSERT_NE(newGrid.BlockBaseColours, defaultGrid.BlockBaseColours);

  Session session(dir.File(""));
  EXPECT_EQ(session.Grid().BlockBaseColours, defaultGrid.BlockBaseColours);
  const StartUp s = StartWindow(session, true);
  ASSERT_TRUE(s.Prefs.Scheme);
  EXPECT_TRUE(s.Prefs.Scheme->BlocksRepainted);
  EXPECT_FALSE(session.Scheme().ColourSchemeDefault);
  EXPECT_EQ(session.Grid().BlockBaseColours, newGrid.BlockBaseColours);

  // A selection does not survive a switch; the grid is repainted in the other scheme.
  (void)session.BlockMouseUp(0, LeftButton, 0, {});
  ASSERT_TRUE(session.Editor().OnSelected()[0]);
  const RangeUpdate back = session.SwitchColourScheme({});
  EXPECT_TRUE(back.BlocksRepainted);
  EXPECT_TRUE(session.Scheme().ColourSchemeDefault);
  EXPECT_EQ(session.Grid().BlockBaseColours, defaultGrid.BlockBaseColours);
  EXPECT_FALSE(session.Editor().OnSelected()[0]);
  EXPECT_EQ(session.Editor().BlockColours()[0], session.Scheme().OnFullColour);  // AA: row 0

  EXPECT_TRUE(session.SaveAtClose({"AcKd", "Tc8h3s", ""}).empty());
  EXPECT_TRUE(ParsePrefs(ReadBytes(session.Paths().PrefsFilePath)).ColourSchemeDefault);
}

TEST(SessionScheme, WithoutAProfileTheSwitchOnlyBlanksTheEquity) {
  TempFolder dir;
  Session session(dir.File(""));
  StartWindow(session, true);
  (void)session.PlayerKeyReleased("Nobody", 0, {});
  ASSERT_EQ(session.CurrentProfilePtr(), nullptr);
  const RangeUpdate update = session.SwitchColourScheme({});
  EXPECT_FALSE(session.Scheme().ColourSchemeDefault);
  EXPECT_FALSE(update.BlocksRepainted);
  EXPECT_EQ(update.Equity, EquityFollowUp::ClearDisplay);
}

TEST(SessionClose, OptionsBoxesAndProfilesAreSavedAndAFailureIsToldPerFile) {
  TempFolder dir;
  // A folder where the preferences file should be: it cannot be replaced by a file.
  std::filesystem::create_directory(dir.File("MyPrefs.ini"));
  WriteBytes(dir.File("Player_Profiles.ini"), ProfileFile("Villain", "AA"));
  Session session(dir.File(""));
  const StartUp s = StartWindow(session, true);
  EXPECT_TRUE(s.Asked.empty());  // a folder is no first run: it exists but cannot be read
  session.SetOption(&Preferences::mnuWinLoseIcons, true);
  (void)session.SavePlayer("Hero", {});
  ASSERT_EQ(session.Profiles().Profiles[session.CurrentProfile()].Name, "Hero");

  const std::vector<std::string> failures = session.SaveAtClose({"AhAd", "", ""});
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_EQ(failures[0].rfind("Could not save " + session.Paths().PrefsFilePath + ": ", 0), 0u);
  const ProfileParse saved = ParseProfileFile(ReadBytes(session.Paths().ProfileFilePath));
  ASSERT_EQ(saved.Status, ProfileFileStatus::Loaded);
  ASSERT_EQ(saved.List.ProfileCount(), 2);
  EXPECT_EQ(saved.List.Profiles[1].Name, "Hero");

  // With the folder gone, a fresh session writes what the options and the boxes held.
  std::filesystem::remove(dir.File("MyPrefs.ini"));
  Session again(dir.File(""));
  StartWindow(again, true);
  again.SetOption(&Preferences::mnuWinLoseIcons, true);
  again.SetOption(&Preferences::mnuHideEmptyCats, false);
  EXPECT_TRUE(again.SaveAtClose({"AhAd", "", ""}).empty());
  Preferences expected;
  expected.mnuWinLoseIcons = true;
  expected.mnuHideEmptyCats = false;
  expected.txtMyHand = "AhAd";
  expected.txtBoard = "";
  EXPECT_EQ(ReadBytes(again.Paths().PrefsFilePath), WritePrefs(expected));
}

TEST(SessionSave, TheProfileFileIsWrittenWhenTheProfilesChangedAndNotAfterTheClose) {
  TempFolder dir;
  const std::string path = dir.File("Player_Profiles.ini");
  WriteBytes(path, ProfileFile("Villain", "AA"));
  Session session(dir.File(""));
  EXPECT_TRUE(session.SaveProfileFile().Messages.empty());  // before start-up: nothing
  StartWindow(session, true);
  // Nothing changed yet: the file is not touched (a removed file stays removed).
  std::filesystem::remove(path);
  EXPECT_TRUE(session.SaveProfileFile().Messages.empty());
  EXPECT_FALSE(std::filesystem::exists(path));
  (void)session.BlockMouseUp(BlockIndexOfClassName("AKs"), LeftButton, 0, {});
  EXPECT_TRUE(session.SaveProfileFile().Messages.empty());
  ProfileParse saved = ParseProfileFile(ReadBytes(path));
  ASSERT_EQ(saved.Status, ProfileFileStatus::Loaded);
  EXPECT_EQ(saved.List.Profiles[0].OnBlocks[BlockIndexOfClassName("AKs")].ComboCount, 4);

  EXPECT_TRUE(session.SaveAtClose({}).empty());
  (void)session.BlockMouseUp(BlockIndexOfClassName("KK"), LeftButton, 0, {});
  std::filesystem::remove(path);
  EXPECT_TRUE(session.SaveProfileFile().Messages.empty());
  EXPECT_FALSE(std::filesystem::exists(path));
}

// The command line adds a profile to the file while the window is open.
void AddedByAnotherProgram(const std::string& path, const char* name) {
  ProfileList other;
  ASSERT_EQ(LoadProfiles(other, path).Status, ProfileFileStatus::Loaded);
  AddProfile(other, name);
  ASSERT_FALSE(SaveProfiles(other, path));
}

TEST(SessionSave, WhatAnotherProgramAddedMeanwhileIsKeptAndShown) {
  TempFolder dir;
  const std::string path = dir.File("Player_Profiles.ini");
  WriteBytes(path, ProfileFile("Villain", "AA"));
  Session session(dir.File(""));
  StartWindow(session, true);
  AddedByAnotherProgram(path, "Zed");

  (void)session.BlockMouseUp(BlockIndexOfClassName("AKs"), LeftButton, 0, {});
  const ProfileSave saved = session.SaveProfileFile();
  ASSERT_EQ(saved.Messages.size(), 1u);  // one message says what was kept
  EXPECT_NE(saved.Messages[0].find("Zed"), std::string::npos) << saved.Messages[0];
  ASSERT_TRUE(saved.Selector && saved.Selector->List);
  EXPECT_EQ(saved.Selector->List->Names, (std::vector<std::string>{"Villain", "Zed"}));
  EXPECT_EQ(saved.Selector->SelectorText, "Villain");
  EXPECT_EQ(session.CurrentProfile(), 0);
  const ProfileParse onDisk = ParseProfileFile(ReadBytes(path));
  ASSERT_EQ(onDisk.Status, ProfileFileStatus::Loaded);
  ASSERT_EQ(onDisk.List.ProfileCount(), 2);
  EXPECT_EQ(onDisk.List.Profiles[0].OnBlocks[BlockIndexOfClassName("AKs")].ComboCount, 4);
  EXPECT_EQ(onDisk.List.Profiles[1].Name, "Zed");
}

// The same while a new name is being typed (no profile current): the list shows what came in,
// the typed name stays and Save is still offered.
TEST(SessionSave, WhatAnotherProgramAddedIsListedWhileANewNameIsTyped) {
  TempFolder dir;
  const std::string path = dir.File("Player_Profiles.ini");
  WriteBytes(path, ProfileFile("Villain", "AA"));
  Session session(dir.File(""));
  StartWindow(session, true);
  AddedByAnotherProgram(path, "Zed");

  (void)session.BlockMouseUp(BlockIndexOfClassName("AKs"), LeftButton, 0, {});
  (void)session.PlayerTextChanged("Newbie", {});
  ASSERT_EQ(session.CurrentProfilePtr(), nullptr);
  const ProfileSave saved = session.SaveProfileFile("Newbie");
  ASSERT_TRUE(saved.Selector && saved.Selector->List);
  EXPECT_EQ(saved.Selector->List->Names, (std::vector<std::string>{"Villain", "Zed"}));
  EXPECT_EQ(saved.Selector->SelectorText, "Newbie");
  EXPECT_TRUE(saved.Selector->ClearListSelection);
  EXPECT_TRUE(saved.Selector->SaveVisible && !saved.Selector->DeleteVisible);
  EXPECT_EQ(saved.Selector->CurrentProfile, -1);
  EXPECT_EQ(session.CurrentProfile(), -1);
}

struct CheckCase {
  const char* Hand;
  const char* Board;
  std::vector<std::string> Messages;
  bool Passes;
  const char* HandShown;  // what the boxes show after the check
  const char* BoardShown;
};

TEST(SessionCommands, TheCardCheckTellsWhatIsWrongInOrder) {
  const std::vector<CheckCase> cases = {
      {"AcKd", "Tc8h3s", {}, true, "AcKd", "Tc8h3s"},
      {"ac kd", "tc8h3s", {}, true, "AcKd", "Tc8h3s"},
      // The board is checked first, and a bad length stops before the case is normalised.
      {"ac", "tc8h3", {std::string(BoardInvalidMessage), texts::BadInput}, false, "ac", "tc8h3"},
      {"acK", "tc8h3s", {std::string(HandInvalidMessage), texts::BadInput}, false, "acK", "tc8h3s"},
      {"acKx", "", {texts::BadInput}, false, "AcKx", ""},
      {"AcKd", "AcKh3s", {texts::DuplicateCard}, false, "AcKd", "AcKh3s"},
  };
  for (const CheckCase& c : cases) {
    SCOPED_TRACE(std::string(c.Hand) + " / " + c.Board);
    const CardCheck check = Session::CheckCards({c.Hand, c.Board, ""});
    EXPECT_EQ(check.Messages, c.Messages);
    EXPECT_EQ(check.Cards.has_value(), c.Passes);
    EXPECT_EQ(check.ColourBoxes, c.Passes || c.Messages[0] == texts::DuplicateCard);
    EXPECT_EQ(check.MyHandText.value_or(c.Hand), c.HandShown);
    EXPECT_EQ(check.BoardText.value_or(c.Board), c.BoardShown);
  }
}

TEST(SessionCommands, CookAndCalcEquityWorkOnTheCurrentProfile) {
  TempFolder dir;
  WriteBytes(dir.File("Player_Profiles.ini"), ProfileFile("Villain", "AA, 22"));
  WriteBytes(dir.File("MyPrefs.ini"), WritePrefs(Preferences{}));
  Session session(dir.File(""));
  StartWindow(session, true);

  const BoxTexts boxes{"kckd", "tc8h3s", ""};
  const CookUpdate cooked = session.Cook(boxes);
  EXPECT_TRUE(cooked.Messages.empty());
  EXPECT_EQ(cooked.Cards.BoardText, "Tc8h3s");
  EXPECT_TRUE(cooked.ShowTree);
  EXPECT_FALSE(cooked.RunCalcEquity);
  EXPECT_EQ(cooked.TotalsText.rfind("12 ", 0), 0u) << cooked.TotalsText;
  EXPECT_NE(session.Results().ClipboardText.find("KcKd"), std::string::npos);
  const CardSearch deuce = session.FindCard(" 2d ");
  EXPECT_EQ(deuce.Message, "Found 2d in category >*L pair");
  ASSERT_FALSE(deuce.HoldingKey.empty());
  EXPECT_EQ(std::count(deuce.HoldingKey.begin(), deuce.HoldingKey.end(), '-'), 2);
  EXPECT_EQ(session.FindCard("Qs").Message, "Qs not found in categories.");
  EXPECT_TRUE(session.FindCard("Qs").HoldingKey.empty());

  int started = 0;
  const EquityUpdate equity = session.CalcEquity(boxes, {[&] { ++started; }, {}});
  EXPECT_EQ(started, 1);
  EXPECT_TRUE(equity.Ran);
  ASSERT_TRUE(equity.Labels);
  PlayerProfile villain;
  villain.OnBlocks = *ParseRange("AA, 22").Blocks;
  PreflopTables tables;
  HoldingList scratch;
  const EquityAnswer expected =
      CalcEquity(villain, test::H("KcKd"), test::B("Tc8h3s"), tables, ShowdownMode::Exact, scratch);
  const EquityLabels shown = EquityLabelsOf(expected.MyEquity, expected.OppEquity);
  ASSERT_FALSE(shown.Mine.empty());
  EXPECT_EQ(equity.Labels->Mine, shown.Mine);
  EXPECT_EQ(equity.Labels->Theirs, shown.Theirs);
  EXPECT_EQ(equity.Labels->MyColour, shown.MyColour);

  // "Add to Range" on one holding of the tree puts exactly that holding into the On range.
  (void)session.ClearBlocks(RangeEditor::ClearWhich::All, boxes);
  ASSERT_EQ(CountRangeHands(*session.CurrentProfilePtr()), 0);
  const auto& nodes = session.Results().Nodes;
  const auto holding = std::find_if(nodes.begin(), nodes.end(), [](const ResultNode& n) {
    return std::count(n.Key.begin(), n.Key.end(), '-') == 2;
  });
  ASSERT_NE(holding, nodes.end());
  const AddToRangeResult added = session.AddToRange(holding->Key, boxes);
  EXPECT_FALSE(added.Failed);
  EXPECT_TRUE(added.Range.BlocksRepainted);
  EXPECT_EQ(CountRangeHands(*session.CurrentProfilePtr()), 1);
  // The holding's group adds its six combinations; the row above it lists groups, which are no
  // single holdings.
  EXPECT_FALSE(session.AddToRange(holding->ParentKey, boxes).Failed);
  EXPECT_EQ(CountRangeHands(*session.CurrentProfilePtr()), 6);
  const std::string row = holding->Key.substr(0, holding->Key.find('-'));
  EXPECT_TRUE(session.AddToRange(row, boxes).Failed);

  // Options take effect on the next command.
  session.SetOption(&Preferences::mnuCalcEquityOnCook, true);
  EXPECT_TRUE(session.Cook(boxes).RunCalcEquity);

  // Without a hand there is nothing to calculate; without a profile, a message.
  EXPECT_FALSE(session.CalcEquity({"", "Tc8h3s", ""}, {[&] { ++started; }, {}}).Ran);
  EXPECT_EQ(started, 1);
  (void)session.PlayerKeyReleased("Nobody", 0, boxes);
  const CookUpdate none = session.Cook(boxes);
  EXPECT_EQ(none.Messages, std::vector<std::string>{texts::NoProfile});
  EXPECT_FALSE(none.ShowTree);
  EXPECT_EQ(session.CalcEquity(boxes).Messages, std::vector<std::string>{texts::NoProfile});
}

// The check writes "kckd" back as "KcKd"; the reading must hold for the boxes as the window
// shows them then, or the grid by equity and the histogram never appear after such a Cook.
TEST(SessionReading, HoldsForTheBoxTextsAsTheCheckRewroteThem) {
  TempFolder dir;
  WriteBytes(dir.File("Player_Profiles.ini"), ProfileFile("Villain", "AA, 22"));
  WriteBytes(dir.File("MyPrefs.ini"), WritePrefs(Preferences{}));
  Session session(dir.File(""));
  StartWindow(session, true);
  ASSERT_TRUE(session.Prefs().mnuShowCategoryEquity);
  const BoxTexts typed{"kckd", "tc8h3s", ""};
  const BoxTexts shown{"KcKd", "Tc8h3s", ""};
  for (const bool cook : {true, false}) {
    if (cook)
      (void)session.Cook(typed);
    else
      (void)session.CalcEquity(typed);
    EXPECT_TRUE(session.ReadingCurrent(shown)) << (cook ? "Cook" : "Calc Equity");
    EXPECT_FALSE(session.ReadingCurrent({"KcKd", "Tc8h4s", ""}));
  }
}

// A range with nothing possible beside the cards has no next-card table, only the reason.
TEST(SessionReading, NextCardWithNothingPossibleTellsWhyAndOpensNoTable) {
  TempFolder dir;
  WriteBytes(dir.File("Player_Profiles.ini"), ProfileFile("Villain", "AA"));
  WriteBytes(dir.File("MyPrefs.ini"), WritePrefs(Preferences{}));
  Session session(dir.File(""));
  StartWindow(session, true);
  // Three aces in the hand and on the board leave no pair of aces.
  const NextCardUpdate dead = session.NextCard({"AcAd", "AhKsQd", ""});
  EXPECT_FALSE(dead.Cells);
  EXPECT_EQ(dead.Messages, std::vector<std::string>{std::string(NothingToCompareText)});
  EXPECT_FALSE(session.NextCardCurrent({"AcAd", "AhKsQd", ""}));
  const NextCardUpdate live = session.NextCard({"AcAd", "KhKsQd", ""});
  EXPECT_TRUE(live.Cells);
  EXPECT_TRUE(live.Messages.empty());
}

// The session brackets every range command in one undo step: each state comes back exactly,
// and a held slider button or a drag over the grid is one step.
TEST(SessionUndo, EveryRangeCommandIsOneStepThatUndoAndRedoRestore) {
  TempFolder dir;
  WriteBytes(dir.File("Player_Profiles.ini"), ProfileFile("Villain", "22"));
  WriteBytes(dir.File("MyPrefs.ini"), WritePrefs(Preferences{}));
  Session session(dir.File(""));
  StartWindow(session, true);
  BoxTexts boxes{"", "", ""};
  auto apply = [&](const RangeUpdate& u) {
    if (u.RangeText) boxes.RangeText = *u.RangeText;
  };
  const auto current = [&] { return *session.CurrentProfilePtr(); };
  std::vector<PlayerProfile> states{current()};
  std::vector<std::string> labels;
  auto record = [&](std::string label) {
    states.push_back(current());
    labels.push_back(label);
    EXPECT_EQ(session.CurrentUndoItems().UndoText, "Undo " + label);
  };
  const int aks = BlockIndexOf(14, 13, ClassSuited);

  apply(session.BlockMouseUp(aks, LeftButton, 0, boxes));
  record("Click AKs");
  apply(session.QuickSelect(QuickSelectButton::AnyBroadway, boxes));
  record("Any Broadway");
  apply(session.ClearBlocks(RangeEditor::ClearWhich::On, boxes));
  record("Clear On");
  session.SliderPressed();
  for (int position : {5, 9, 14}) apply(session.SliderMouseMove(LeftButton, position, boxes));
  session.SliderPicked();
  record("Range Slider");
  boxes.RangeText = "5";
  apply(session.RangeBoxKeyUp(EnterKeyCode, boxes));
  record("Range Percentage");
  apply(session.ApplyRangeText("KK+,AhKh", false, StepRangeText, boxes).Range);
  record("Range Text");
  session.BlockPress(BlockIndexOf(11, 11, ClassPair), LeftButton, 0);  // JJ
  apply(session.BlockMove(BlockIndexOf(11, 7, ClassSuited), boxes));   // to J7s
  apply(session.BlockRelease(0, boxes));
  record("Paint");

  for (int n = static_cast<int>(labels.size()); n > 0; --n) {
    apply(session.Undo(boxes));
    EXPECT_EQ(current().OnBlocks, states[n - 1].OnBlocks) << labels[n - 1];
    EXPECT_EQ(current().SeenBlocks, states[n - 1].SeenBlocks) << labels[n - 1];
  }
  EXPECT_FALSE(session.CurrentUndoItems().CanUndo);
  for (std::size_t n = 1; n < states.size(); ++n) {
    apply(session.Redo(boxes));
    EXPECT_EQ(current().OnBlocks, states[n].OnBlocks) << labels[n - 1];
  }
  EXPECT_FALSE(session.CurrentUndoItems().CanRedo);
}

}  // namespace
}  // namespace dv

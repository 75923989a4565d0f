/*
 * Pins down the preferences file: the exact text written, how forgiving the reader is, and what
 * loading and saving report when the disk does not cooperate. WritePrefs and ParsePrefs are tested
 * on strings alone, while LoadPrefs and SavePrefs work on real files in a temporary folder.
 * Parsing starts from a default Preferences and changes only what a well-formed line names, so
 * most reading cases state their expectation as the defaults plus a few changed fields.
 */
#include "storage/prefs_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "temp_folder.h"

namespace dv {
namespace {

using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

TEST(PrefsFile, DefaultsAreWrittenLineByLine) {
  // Each setting is a key, a bar and a value, followed by an empty line. The whole text is
  // compared, so the order of the settings is fixed too.
  const std::string expected =
      "mnuHideEmptyCats|True\r\n\r\n"
      "mnuSimplifyOutput|True\r\n\r\n"
      "mnuSimplifyFurther|False\r\n\r\n"
      "mnuCategoryIcons|False\r\n\r\n"
      "mnuWinLoseIcons|False\r\n\r\n"
      "mnuCalcEquityOnCook|False\r\n\r\n"
      "mnuAutoPFEquityCalc|False\r\n\r\n"
      "txtMyHand|AcKd\r\n\r\n"
      "txtBoard|Tc8h3s\r\n\r\n"
      "ColourSchemeDefault|True\r\n\r\n"
      "SelCardsAutoOK|False\r\n\r\n"
      "SelCardsAutoCook|False\r\n\r\n"
      "mnuExactShowdown|True\r\n\r\n"
      "mnuShowCategoryEquity|True\r\n\r\n"
      "mnuColourGridByEquity|False\r\n\r\n";
  EXPECT_EQ(WritePrefs(Preferences{}), expected);
  // Weak on its own, because a reader that skipped every line would also return the defaults; the
  // round trip below closes that gap.
  EXPECT_EQ(ParsePrefs(expected), Preferences{});
}

// Every field is given a value other than its default, so a setting that is not written or not
// read back makes the comparison fail. A new preference needs a non-default value here as well.
TEST(PrefsFile, EveryValueSurvivesARoundTrip) {
  Preferences p;
  p.mnuHideEmptyCats = p.mnuSimplifyOutput = p.mnuExactShowdown = p.ColourSchemeDefault = false;
  p.mnuShowCategoryEquity = false;
  p.mnuColourGridByEquity = true;
  p.mnuSimplifyFurther = p.mnuCategoryIcons = p.mnuWinLoseIcons = true;
  p.mnuCalcEquityOnCook = p.mnuAutoPFEquityCalc = p.SelCardsAutoOK = p.SelCardsAutoCook = true;
  p.txtMyHand = "9s9h";
  p.txtBoard = "\u00C4 x";  // not a card text, but what the user left in the box
  EXPECT_EQ(ParsePrefs(WritePrefs(p)), p);
}

// Each file is applied to the defaults; only the named fields may differ.
struct PrefsCase {
  const char* Name;
  std::string File;
  Preferences Expected;
};

// Takes a plain function pointer, so the lambdas passed in must not capture anything.
Preferences With(void (*change)(Preferences&)) {
  Preferences p;
  change(p);
  return p;
}

class PrefsLines : public ::testing::TestWithParam<PrefsCase> {};

TEST_P(PrefsLines, LoadAsTheProgramReadsThem) {
  // Compares all the fields, so a line that changes a setting it does not name fails as well.
  EXPECT_EQ(ParsePrefs(GetParam().File), GetParam().Expected);
}

// Booleans count only when spelled exactly True or False: "false", "0" and "True " with a trailing
// space leave the default in place. A box text has no such check, and even an empty one replaces
// the default.
INSTANTIATE_TEST_SUITE_P(
    Cases, PrefsLines,
    ::testing::Values(
        PrefsCase{"OnlyTheNewColourScheme", "ColourSchemeDefault|False\r\n\r\n",
                  With([](Preferences& p) { p.ColourSchemeDefault = false; })},
        PrefsCase{"UnknownKeyIsIgnored", "mnuHideEmptyCats|False\r\n\r\nFoo|True\r\n\r\n",
                  With([](Preferences& p) { p.mnuHideEmptyCats = false; })},
        PrefsCase{"NoEmptyLines", "mnuSimplifyOutput|False\r\ntxtBoard|2c3c4c\r\n",
                  With([](Preferences& p) {
                    // One line break between settings is enough; the empty lines WritePrefs adds
                    // are optional.
                    p.mnuSimplifyOutput = false;
                    p.txtBoard = "2c3c4c";
                  })},
        PrefsCase{"BareLineFeedsAndNoFinalBreak", "txtMyHand|QsQd\nSelCardsAutoOK|True",
                  With([](Preferences& p) {
                    p.txtMyHand = "QsQd";
                    // The last line counts even though no break ends it.
                    p.SelCardsAutoOK = true;
                  })},
        PrefsCase{"CarriageReturnsOnly", "SelCardsAutoCook|True\rmnuWinLoseIcons|True\r",
                  With([](Preferences& p) { p.SelCardsAutoCook = p.mnuWinLoseIcons = true; })},
        PrefsCase{"BadBooleansAreIgnored",
                  "mnuHideEmptyCats|yes\r\nmnuSimplifyOutput|false\r\nmnuCategoryIcons|\r\n"
                  "mnuWinLoseIcons|True \r\nColourSchemeDefault|0\r\n",
                  Preferences{}},
        PrefsCase{"KnownKeysWithoutABarAreIgnored",
                  "mnuHideEmptyCats\r\ntxtMyHand\r\nColourSchemeDefault\r\n", Preferences{}},
        PrefsCase{"KeysAreCaseSensitive", "mnuhideemptycats|False\r\nTXTBOARD|2c2d\r\n",
                  Preferences{}},
        PrefsCase{"ValueEndsAtTheNextBar",
                  "txtMyHand|AhKh|junk\r\nmnuSimplifyFurther|True|False\r\n",
                  With([](Preferences& p) {
                    // A value runs from the first bar to the second, so "AhKh|junk" yields AhKh
                    // and "True|False" yields True.
                    p.txtMyHand = "AhKh";
                    p.mnuSimplifyFurther = true;
                  })},
        PrefsCase{"EmptyBoxTextIsAValue", "txtBoard|\r\n",
                  With([](Preferences& p) { p.txtBoard.clear(); })},
        PrefsCase{"LaterLinesWin", "mnuCategoryIcons|True\r\nmnuCategoryIcons|False\r\n",
                  Preferences{}},
        // True only says the default scheme is active; it does not undo an earlier switch.
        PrefsCase{"ColourSchemeTrueAfterFalseKeepsTheNewScheme",
                  "ColourSchemeDefault|False\r\nColourSchemeDefault|True\r\n",
                  With([](Preferences& p) { p.ColourSchemeDefault = false; })},
        PrefsCase{"ExactShowdownOff", "mnuExactShowdown|False\r\n",
                  With([](Preferences& p) { p.mnuExactShowdown = false; })},
        // A file from before the hand reading shows the equity per category and leaves the grid.
        PrefsCase{"ReadingOptions", "mnuShowCategoryEquity|False\r\nmnuColourGridByEquity|True\r\n",
                  With([](Preferences& p) {
                    p.mnuShowCategoryEquity = false;
                    p.mnuColourGridByEquity = true;
                  })},
        PrefsCase{"BoxTextIsReadAsWindows1252", "txtMyHand|\x80\xE9\r\n",
                  With([](Preferences& p) { p.txtMyHand = "\u20AC\u00E9"; })},
        PrefsCase{"EmptyFile", "", Preferences{}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(PrefsFile, BoxTextsAreWrittenOnOneLine) {
  Preferences p;
  p.txtMyHand = "Ac\r\nKd";
  p.txtBoard = "Tc\n8h\r3s";
  const std::string file = WritePrefs(p);
  // Line breaks are dropped, not replaced by spaces. Left in, "Ac\r\nKd" would be split over two
  // lines, and the reader would keep Ac and ignore Kd as a line without a bar.
  EXPECT_NE(file.find("\r\n\r\ntxtMyHand|AcKd\r\n\r\ntxtBoard|Tc8h3s\r\n\r\n"), std::string::npos);
  const Preferences back = ParsePrefs(file);
  EXPECT_EQ(back.txtMyHand, "AcKd");
  EXPECT_EQ(back.SelCardsAutoOK, false);  // the lines after the boxes are still read
  // With the breaks gone, both box texts equal the defaults AcKd and Tc8h3s, so the whole result
  // must match a default file.
  EXPECT_EQ(back, ParsePrefs(WritePrefs(Preferences{})));
}

TEST(PrefsFile, CharactersWindows1252CannotHoldBecomeQuestionMarks) {
  Preferences p;
  p.txtMyHand = "A\u2660K\u00E9";
  // The spade takes three bytes in UTF-8 but becomes a single question mark, while é is stored as
  // byte E9. The replaced character cannot be recovered on loading.
  EXPECT_NE(WritePrefs(p).find("txtMyHand|A?K\xE9\r\n"), std::string::npos);
}

TEST(LoadPrefs, MissingFileIsTheFirstRun) {
  TempFolder dir;
  const std::string path = dir.File("MyPrefs.ini");
  PrefsLoadResult result = LoadPrefs(path);
  EXPECT_EQ(result.Status, PrefsFileStatus::FirstRun);
  // A missing file is an expected state, so no error is set.
  EXPECT_FALSE(result.Error);
  EXPECT_EQ(result.Prefs, Preferences{});

  Preferences saved;
  // Differs from the default, so the comparison after loading proves the value came from the file.
  saved.mnuCategoryIcons = true;
  // SavePrefs returns an error that is false on success.
  ASSERT_FALSE(SavePrefs(saved, path));
  result = LoadPrefs(path);
  EXPECT_EQ(result.Status, PrefsFileStatus::Loaded);  // no welcome on the next start
  EXPECT_EQ(result.Prefs, saved);
}

TEST(LoadPrefs, UnreadableFileIsNotAFirstRun) {
  TempFolder dir;
  const std::string path = dir.File("MyPrefs.ini");
  // A folder in the file's place exists but cannot be read as a file, and this fails even for
  // root, whom permission bits would not stop.
  std::filesystem::create_directory(path);
  const PrefsLoadResult result = LoadPrefs(path);
  EXPECT_EQ(result.Status, PrefsFileStatus::Unreadable);
  EXPECT_TRUE(result.Error);
  // The caller still gets usable defaults along with the error.
  EXPECT_EQ(result.Prefs, Preferences{});
}

TEST(SavePrefs, FailureLeavesTheOldFile) {
  TempFolder dir;
  const std::string path = dir.File("MyPrefs.ini");
  WriteBytes(path, "txtMyHand|2c2d\r\n");
  // The first setting with its empty line already takes 25 bytes, so the new file cannot be
  // completed within 20.
  const testing::FileSizeLimit full(20);  // the disk fills up while the new file is written
  EXPECT_TRUE(SavePrefs(Preferences{}, path));
  EXPECT_EQ(ReadBytes(path), "txtMyHand|2c2d\r\n");
}

TEST(Welcome, TitleAndText) {
  EXPECT_EQ(WelcomeTitle, "Welcome to Davud Varnok!");
  // Compared to the letter, including the CRLF pairs between paragraphs, so a change of wording
  // has to be made here too.
  EXPECT_EQ(
      WelcomeText,
      "Welcome to Davud Varnok Hand Range Analyzer and Odds Calculator!\r\n\r\nIf you are not "
      "already familiar with Davud Varnok, we recommend you check out the Online Davud "
      "Varnok Guide.\r\n\r\nWould you like to visit the Davud Varnok website now?");
}

}  // namespace
}  // namespace dv

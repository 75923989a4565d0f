// cook prints what the window's results model puts on the clipboard for the same case, byte
// for byte; --json lists the same rows.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "cards/card_input.h"
#include "cli_runner.h"
#include "cook/catalogue.h"
#include "cook/categorise.h"
#include "cook/results_tree.h"
#include "range/notation.h"

namespace dv::cli_test {
namespace {

struct CookCase {
  const char* Name;
  std::string Hand, Board, Range;
  std::vector<std::string> Flags;
  ResultOptions Options;  // what the flags mean in the window's menu
};

void PrintTo(const CookCase& c, std::ostream* os) { *os << c.Name; }

// The window's defaults: Simplify Output and Hide Empty Categories on, the rest off.
ResultOptions WindowDefaults() {
  ResultOptions o;
  o.SimplifyOutput = true;
  o.HideEmptyCats = true;
  return o;
}

ResultOptions With(void (*change)(ResultOptions&)) {
  ResultOptions o = WindowDefaults();
  change(o);
  return o;
}

std::string ModelClipboardText(const CookCase& c) {
  std::string hand = c.Hand, board = c.Board;
  const CardInput in = ReadCardTexts(hand, board);
  EXPECT_EQ(in.Status, CardInputStatus::Valid);
  PlayerProfile profile;
  profile.OnBlocks = *ParseRange(c.Range).Blocks;
  Catalogue catalogue;
  HoldingList scratch;
  (void)CookRange(profile, in.Hand, in.Board, catalogue, scratch);
  const MarkFunction noMarks = [](const Holding&) { return WinLoseMark{}; };
  return BuildResultsTree(catalogue, c.Options, hand, board, noMarks).ClipboardText;
}

class CookOutput : public testing::TestWithParam<CookCase> {};

TEST_P(CookOutput, EqualsTheWindowModelsClipboardText) {
  const CookCase& c = GetParam();
  std::vector<std::string> args = {"cook",  "--hand",  c.Hand, "--board",
                                   c.Board, "--range", c.Range};
  args.insert(args.end(), c.Flags.begin(), c.Flags.end());
  const RunResult r = RunCli(args);
  ASSERT_EQ(r.Status, 0) << r.Err;
  EXPECT_EQ(r.Err, "");
  EXPECT_EQ(r.Out, ModelClipboardText(c));
}

const CookCase CookCases[] = {
    {"WindowDefaults", "AcKd", "Tc8h3s", "QQ+,AK,T9s,87s", {}, WindowDefaults()},
    {"Plain", "AcKd", "Tc8h3s", "QQ+,AK,T9s,87s", {"--plain"}, With([](ResultOptions& o) {
       o.SimplifyOutput = false;
     })},
    {"ShowEmpty", "AcKd", "Tc8h3s", "QQ+,AK", {"--show-empty"}, With([](ResultOptions& o) {
       o.HideEmptyCats = false;
     })},
    {"SimplifyFurther",
     "AcKd",
     "Tc8h3s",
     "22+,AJs+",
     {"--simplify-further"},
     With([](ResultOptions& o) { o.SimplifyFurther = true; })},
    // The marks are pictures in the window, never part of the clipboard text.
    {"MarkersDoNotChangeTheText", "AcKd", "Tc8h3s", "QQ+,AK", {"--markers"}, WindowDefaults()},
    {"Turn",
     "ahkh",
     "qh jh 2c 7d",
     "A2s+,KTo+,77",
     {"--plain", "--show-empty"},
     With([](ResultOptions& o) {
       o.SimplifyOutput = false;
       o.HideEmptyCats = false;
     })},
    {"River", "7c7d", "7h8h9hTc2s", "JJ+,JTs,T9s,AhKh", {}, WindowDefaults()},
    {"NothingLive", "AcAd", "AhAs2c", "AA", {"--show-empty"}, With([](ResultOptions& o) {
       o.HideEmptyCats = false;
     })},
};

INSTANTIATE_TEST_SUITE_P(Cli, CookOutput, testing::ValuesIn(CookCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// The window cooks with My Hand empty and before the flop; so does the command line, with the
// options left out or given empty, and gives the window's very text.
TEST(CookOutput, WithoutAHandOrABoardAsTheWindowDoes) {
  const std::string range = "QQ+,AK,T9s";
  struct Case {
    std::vector<std::string> Args;
    CookCase Model;
  };
  const Case cases[] = {
      {{}, {"NoHandNoBoard", "", "", range, {}, WindowDefaults()}},
      {{"--hand", "", "--board", ""}, {"EmptyOptions", "", "", range, {}, WindowDefaults()}},
      {{"--hand", "AcKd"}, {"HandBeforeTheFlop", "AcKd", "", range, {}, WindowDefaults()}},
      {{"--board", "Tc8h3s"}, {"BoardWithoutHand", "", "Tc8h3s", range, {}, WindowDefaults()}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {"cook", "--range", range};
    args.insert(args.end(), c.Args.begin(), c.Args.end());
    const RunResult r = RunCli(args);
    ASSERT_EQ(r.Status, 0) << c.Model.Name << ": " << r.Err;
    EXPECT_EQ(r.Out, ModelClipboardText(c.Model)) << c.Model.Name;
    EXPECT_NE(r.Out, "") << c.Model.Name;
  }
  // Equity is the hand's: without one the JSON has no figures and --equity says what it needs;
  // with a hand and no board the figures come from the preflop tables.
  RunResult r = RunCli({"cook", "--range", range, "--json"});
  ASSERT_EQ(r.Status, 0) << r.Err;
  EXPECT_NE(r.Out.find("\"showdown\": \"exact\", \"equity\": null, \"wins\": null,"),
            std::string::npos)
      << r.Out;
  r = RunCli({"cook", "--range", range, "--equity"});
  EXPECT_EQ(r.Status, 2);
  EXPECT_EQ(r.Err, "davud-varnok-cli: --equity needs --hand\n");
  r = RunCli({"cook", "--hand", "AcKd", "--range", range, "--json"});
  ASSERT_EQ(r.Status, 0) << r.Err;
  EXPECT_EQ(r.Out.find("\"equity\": -1"), std::string::npos) << r.Out;
}

TEST(CookJson, ListsTheShownRowsWithTheirHoldingsAndMarks) {
  // Pocket aces beside AcKd on T-8-3: three live combinations, all one row.
  const RunResult r = RunCli(
      {"cook", "--hand", "AcKd", "--board", "Tc8h3s", "--range", "AA,72o", "--markers", "--json"});
  ASSERT_EQ(r.Status, 0) << r.Err;
  for (const char* part : {
           "\"hand\": \"AcKd\", \"board\": \"Tc8h3s\", \"stage\": 1",
           "\"in_range\": 18, \"possible\": 15, \"categorised\": 15",
           "\"showdown\": \"exact\"",
           "{\"cards\": \"AdAh\", \"live\": true, \"mark\": \"lose\", \"equity\": ",
           "{\"cards\": \"7c2d\", \"live\": true, \"mark\": \"win\", \"equity\": ",
       })
    EXPECT_NE(r.Out.find(part), std::string::npos) << part << "\n" << r.Out;
  EXPECT_EQ(r.Out.find("\"caption\": \"\""), std::string::npos) << "separators are not rows";
}

}  // namespace
}  // namespace dv::cli_test

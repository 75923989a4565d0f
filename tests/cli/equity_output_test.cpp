// equity answers with the engine's own figures: the window's display form in text, the values
// exactly as the engine returns them in JSON.
#include <gtest/gtest.h>

#include <charconv>
#include <ostream>
#include <string>
#include <vector>

#include "cards/card_input.h"
#include "cli_runner.h"
#include "equity/display.h"
#include "equity/engine.h"
#include "equity/preflop.h"
#include "range/holdings.h"
#include "range/notation.h"
#include "reading/category_equity.h"

namespace dv::cli_test {
namespace {

std::string Shortest(double v) {
  char buf[32];
  return std::string(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
}

// The histogram of the hand reading model, as the command writes it.
std::string HistogramText(const Holding& hand, const Board& board, const HoldingList& list,
                          ShowdownMode mode) {
  PreflopTables tables;
  EXPECT_TRUE(LoadPreflopTables(tables));
  const EquityHistogram h =
      BuildEquityHistogram(list, CalcHoldingResults(hand, board, list, tables, mode));
  std::string text = "[";
  for (std::size_t k = 0; k < h.size(); ++k) text += (k ? ", " : "") + std::to_string(h[k]);
  return text + "]";
}

TEST(EquityPreflop, TextShowsTheWindowsFigures) {
  const RunResult r = RunCli({"equity", "--hand", "AhAd", "--range", "KcKs"});
  ASSERT_EQ(r.Status, 0) << r.Err;
  EXPECT_EQ(r.Out, "My Equity: 81.3%\nOpp Equity: 18.7%\n");  // 81.2555 % over all boards
  EXPECT_EQ(r.Err, "");
}

TEST(EquityPreflop, JsonCarriesTheTableAverageUnrounded) {
  const RunResult r = RunCli({"equity", "--hand", "ahad", "--range", "KK, AsAc", "--json"});
  ASSERT_EQ(r.Status, 0) << r.Err;

  PlayerProfile p;
  p.OnBlocks = *ParseRange("KK, AsAc").Blocks;
  HoldingList list = ExpandRange(p);
  Holding hand{true, 14, 2, 14, 1};
  Board none;
  ASSERT_EQ(RemoveDeadHoldings(list, hand, none), 7);
  PreflopTables tables;
  ASSERT_TRUE(LoadPreflopTables(tables));
  const PreflopResult expected = CalcPreflopEquity(hand, list, tables);
  EXPECT_EQ(r.Out,
            "{\"hand\": \"AhAd\", \"board\": \"\", \"stage\": 0, \"in_range\": 7, "
            "\"live\": 7, \"showdown\": \"exact\", \"wins\": null, \"ties\": null, "
            "\"losses\": null, \"my_equity\": " +
                Shortest(expected.MyEquity) + ", \"opp_equity\": " + Shortest(expected.OppEquity) +
                ", \"histogram\": " + HistogramText(hand, Board{}, list, ShowdownMode::Exact) +
                "}\n");
}

// Nothing to compare against: one line saying so, and null figures in JSON, at every stage.
TEST(Equity, NothingLiveSaysSoInsteadOfAFigure) {
  for (const std::string board : {"", "Tc8h3s", "Tc8h3s2d", "Tc8h3s2d9c"}) {
    RunResult r = RunCli({"equity", "--hand", "AhAd", "--board", board, "--range", "AhKh,AdKd"});
    ASSERT_EQ(r.Status, 0) << r.Err;
    EXPECT_EQ(r.Out, std::string(NothingToCompareText) + "\n") << board;
    r = RunCli({"equity", "--hand", "AhAd", "--board", board, "--range", "", "--json"});
    ASSERT_EQ(r.Status, 0) << r.Err;
    EXPECT_NE(r.Out.find("\"in_range\": 0, \"live\": 0,"), std::string::npos) << r.Out;
    EXPECT_NE(r.Out.find("\"my_equity\": null, \"opp_equity\": null, "
                         "\"histogram\": [0, 0, 0, 0, 0, 0, 0, 0, 0, 0]}"),
              std::string::npos)
        << r.Out;
  }
}

const std::string FullRange = "22+,A2+,K2+,Q2+,J2+,T2+,92+,82+,72+,62+,52+,42+,32";

struct EngineCase {
  const char* Name;
  std::string Board;
  std::string Mode;
  ShowdownMode EngineMode;
};

void PrintTo(const EngineCase& c, std::ostream* os) { *os << c.Name; }

class EquityAfterTheFlop : public testing::TestWithParam<EngineCase> {};

// The engine's counts as a share in percent, before any rounding: exact splits count half;
// classic leaves ties out, or gives 50 each when every showdown tied.
double Unrounded(const EquityResult& e, ShowdownMode mode, bool mine) {
  const double side = static_cast<double>(mine ? e.Wins : e.Losses);
  if (e.Showdowns == 0) return -1;
  if (mode == ShowdownMode::Exact)
    return (2 * side + static_cast<double>(e.Ties)) * 100.0 /
           (2.0 * static_cast<double>(e.Showdowns));
  const double decided = static_cast<double>(e.Wins + e.Losses);
  return decided == 0 ? 50.0 : side * 100.0 / decided;
}

// AcKd against every combination: the answer is the engine's, in both forms.
TEST_P(EquityAfterTheFlop, AnswersWithTheEnginesResult) {
  const EngineCase& c = GetParam();
  std::string handText = "AcKd", boardText = c.Board;
  const CardInput in = ReadCardTexts(handText, boardText);
  ASSERT_EQ(in.Status, CardInputStatus::Valid);
  PlayerProfile p;
  p.OnBlocks = *ParseRange(FullRange).Blocks;
  HoldingList list = ExpandRange(p);
  const int live = RemoveDeadHoldings(list, in.Hand, in.Board);
  const auto calc = in.Board.Stage == 1   ? CalcFlopEquity
                    : in.Board.Stage == 2 ? CalcTurnEquity
                                          : CalcRiverEquity;
  const EquityResult e = calc(in.Hand, in.Board, list, c.EngineMode, {});

  const std::vector<std::string> args = {"equity",  "--hand",  "AcKd",       "--board", c.Board,
                                         "--range", FullRange, "--showdown", c.Mode};
  RunResult r = RunCli(args);
  ASSERT_EQ(r.Status, 0) << r.Err;
  EXPECT_EQ(r.Out, "My Equity: " + EquityText(e.MyEquity) +
                       "\nOpp Equity: " + EquityText(e.OppEquity) + "\n");

  std::vector<std::string> json = args;
  json.push_back("--json");
  r = RunCli(json);
  ASSERT_EQ(r.Status, 0) << r.Err;
  EXPECT_EQ(r.Out,
            "{\"hand\": \"AcKd\", \"board\": \"" + c.Board +
                "\", \"stage\": " + std::to_string(in.Board.Stage) +
                ", \"in_range\": 1326, \"live\": " + std::to_string(live) + ", \"showdown\": \"" +
                c.Mode + "\", \"wins\": " + std::to_string(e.Wins) + ", \"ties\": " +
                std::to_string(e.Ties) + ", \"losses\": " + std::to_string(e.Losses) +
                ", \"my_equity\": " + Shortest(Unrounded(e, c.EngineMode, true)) +
                ", \"opp_equity\": " + Shortest(Unrounded(e, c.EngineMode, false)) +
                ", \"histogram\": " + HistogramText(in.Hand, in.Board, list, c.EngineMode) + "}\n");
  if (in.Board.Stage == 1) {
    EXPECT_EQ(live, 1081);
    EXPECT_EQ(e.Wins + e.Ties + e.Losses, 1081 * 990);  // every turn and river per holding
  }
}

const EngineCase EngineCases[] = {
    {"FlopExact", "Tc8h3s", "exact", ShowdownMode::Exact},
    {"FlopClassic", "Tc8h3s", "classic", ShowdownMode::Classic},
    {"TurnExact", "Tc8h3s2d", "exact", ShowdownMode::Exact},
    {"RiverClassic", "Tc8h3s2dAh", "classic", ShowdownMode::Classic},
};

INSTANTIATE_TEST_SUITE_P(Cli, EquityAfterTheFlop, testing::ValuesIn(EngineCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// Counts that follow from the cards alone.
// The README's flop: 1953 wins, 8820 ties and 10017 losses of 20790 showdowns.
TEST(EquityAfterTheFlop, JsonGivesTheShareUnrounded) {
  const RunResult r =
      RunCli({"equity", "--hand", "AcKd", "--board", "Tc8h3s", "--range", "QQ+,AK", "--json"});
  ASSERT_EQ(r.Status, 0) << r.Err;
  const double mine = (2.0 * 1953 + 8820) * 100.0 / (2.0 * 20790);
  EXPECT_NE(r.Out.find("\"wins\": 1953, \"ties\": 8820, \"losses\": 10017, \"my_equity\": " +
                       Shortest(mine) + ","),
            std::string::npos)
      << r.Out;
  EXPECT_NE(Shortest(mine), "30.61");  // not the window's two decimals
  // The text keeps the window's one decimal.
  EXPECT_EQ(RunCli({"equity", "--hand", "AcKd", "--board", "Tc8h3s", "--range", "QQ+,AK"}).Out,
            "My Equity: 30.6%\nOpp Equity: 69.4%\n");
}

TEST(EquityAfterTheFlop, CountsWorkedOutByHand) {
  // Quad aces on the turn beat pocket kings on all 44 rivers, in each of the 6 combinations.
  RunResult r =
      RunCli({"equity", "--hand", "AsAh", "--board", "AdAc2s3h", "--range", "KK", "--json"});
  ASSERT_EQ(r.Status, 0) << r.Err;
  EXPECT_NE(r.Out.find("\"live\": 6, \"showdown\": \"exact\", \"wins\": 264, \"ties\": 0, "
                       "\"losses\": 0, \"my_equity\": 100, \"opp_equity\": 0, "
                       "\"histogram\": [0, 0, 0, 0, 0, 0, 0, 0, 0, 6]}"),
            std::string::npos)
      << r.Out;

  // Quad nines and an ace on the river: everyone plays the board and splits exactly; the
  // classic comparison lets the hole cards' ace decide. KQ keeps 12 combinations beside Kd.
  const std::vector<std::string> quads = {"equity",     "--hand",  "AdKd", "--board",
                                          "9c9d9h9sAc", "--range", "KQ",   "--json"};
  r = RunCli(quads);
  EXPECT_NE(r.Out.find("\"wins\": 0, \"ties\": 12, \"losses\": 0, \"my_equity\": 50,"),
            std::string::npos)
      << r.Out;
  std::vector<std::string> classic = quads;
  classic.insert(classic.end(), {"--showdown", "classic"});
  r = RunCli(classic);
  EXPECT_NE(r.Out.find("\"wins\": 12, \"ties\": 0, \"losses\": 0, \"my_equity\": 100,"),
            std::string::npos)
      << r.Out;
}

}  // namespace
}  // namespace dv::cli_test

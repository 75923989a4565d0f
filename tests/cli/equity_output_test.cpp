// equity answers with the engine's own figures: the window's display form in text, the values
// exactly as the engine returns them in JSON.
#include <gtest/gtest.h>

#include <charconv>
#include <string>

#include "cli_runner.h"
#include "equity/preflop.h"
#include "range/holdings.h"
#include "range/notation.h"

namespace dv::cli_test {
namespace {

std::string Shortest(double v) {
  char buf[32];
  return std::string(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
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
                "}\n");
}

TEST(EquityPreflop, NothingLiveGivesTheEnginesMinusOne) {
  // As the window shows it: -1.0% on both sides.
  RunResult r = RunCli({"equity", "--hand", "AhAd", "--range", "AhKh,AdKd"});
  ASSERT_EQ(r.Status, 0) << r.Err;
  EXPECT_EQ(r.Out, "My Equity: -1.0%\nOpp Equity: -1.0%\n");
  r = RunCli({"equity", "--hand", "AhAd", "--range", "", "--json"});
  EXPECT_NE(r.Out.find("\"in_range\": 0, \"live\": 0,"), std::string::npos) << r.Out;
  EXPECT_NE(r.Out.find("\"my_equity\": -1, \"opp_equity\": -1}"), std::string::npos) << r.Out;
}

}  // namespace
}  // namespace dv::cli_test

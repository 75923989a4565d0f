// The hand reading on the command line: cook's equity per row and its filters, and next-card,
// each against the core model for the same case.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <string>
#include <vector>

#include "cards/card_input.h"
#include "cli_runner.h"
#include "cook/categorise.h"
#include "cook/results_tree.h"
#include "equity/calc_equity.h"
#include "equity/display.h"
#include "equity/preflop.h"
#include "range/notation.h"
#include "reading/category_equity.h"
#include "reading/next_card.h"
#include "reading/range_filter.h"

namespace dv::cli_test {
namespace {

// Works out in the test process what the command should print for one case, from the card texts to
// the equity of each holding. The steps depend on each other: the cards must be read before
// CookRange can fill catalogue and list, the tree is built from the catalogue, and the results
// from the list.
struct Model {
  Model(std::string hand, std::string board, const std::string& range, ShowdownMode mode) {
    const CardInput in = ReadCardTexts(hand, board);
    // A fatal ASSERT cannot be used in a constructor, so a failed check here is recorded and the
    // construction goes on.
    EXPECT_EQ(in.Status, CardInputStatus::Valid);
    myHand = in.Hand;
    cards = in.Board;
    profile.OnBlocks = *ParseRange(range).Blocks;
    (void)CookRange(profile, myHand, cards, catalogue, list);
    // The same options as the window's defaults, which cook uses when it gets no flags for them.
    ResultOptions options;
    options.SimplifyOutput = true;
    options.HideEmptyCats = true;
    tree = BuildResultsTree(catalogue, options, hand, board, {});
    PreflopTables tables;  // loaded only where they are needed, before the flop
    // Stage 0 means no board. On later stages the tables are passed on as they were constructed,
    // without being loaded.
    if (cards.Stage == 0) {
      EXPECT_TRUE(LoadPreflopTables(tables));
    }
    // The results are addressed by a holding's index in list, so list must not be reordered or
    // shortened after this call.
    results = CalcHoldingResults(myHand, cards, list, tables, mode);
  }
  Holding myHand;
  Board cards;
  PlayerProfile profile;
  Catalogue catalogue;
  HoldingList list;
  ResultsTree tree;
  HoldingResults results;
};

const std::string Range = "22+,A2s+,K9s+,QTs+,JTs,T9s,98s,87s,ATo+,KJo+,QJo";

TEST(CookEquity, TextExportGainsTheModelsFieldPerLine) {
  for (const auto& [mode, name] :
       {std::pair{ShowdownMode::Exact, "exact"}, std::pair{ShowdownMode::Classic, "classic"}}) {
    const Model m("AhKd", "Kc9h5d", Range, mode);
    // The lookup turns a holding into its index in m.list, and that index also picks its entry in
    // m.results. It must therefore be built from the same list as the results.
    const HoldingLookup lookup(m.list);
    const std::string expected = ClipboardWithFigures(
        m.tree, NodeFigures(m.tree, m.catalogue, lookup, m.results), m.cards.Stage);
    const RunResult r = RunCli({"cook", "--hand", "AhKd", "--board", "Kc9h5d", "--range", Range,
                                "--equity", "--showdown", name});
    ASSERT_EQ(r.Status, 0) << r.Err;
    EXPECT_EQ(r.Out, expected);
    // A check on the content itself: row 8 appears under its caption, followed by the number of
    // holdings the catalogue has in it.
    EXPECT_NE(r.Out.find("T pair (" + std::to_string(RowHoldings(m.catalogue, 8).size())),
              std::string::npos);
  }
  // Without --equity the export is the one the window copies.
  const RunResult plain = RunCli({"cook", "--hand", "AhKd", "--board", "Kc9h5d", "--range", Range});
  // The figures are set off by a tab, so an export without any tab has no figures.
  EXPECT_EQ(plain.Out.find('\t'), std::string::npos);
}

TEST(CookEquity, JsonCarriesTheFiguresOfEveryRowAndHolding) {
  // The command is run without --showdown, so the exact model also checks that exact is the
  // default.
  const Model m("AhKd", "Kc9h5d", Range, ShowdownMode::Exact);
  const RunResult r =
      RunCli({"cook", "--hand", "AhKd", "--board", "Kc9h5d", "--range", Range, "--json"});
  ASSERT_EQ(r.Status, 0) << r.Err;
  const HoldingLookup lookup(m.list);
  const auto rows = CategoryFigures(m.catalogue, lookup, m.results);
  // Writes the four fields in the order and number form of the command, so a plain text search can
  // compare them. A renamed or reordered key fails the search just as a wrong figure does.
  auto fields = [](const EquityFigure& f) {
    char buf[32];
    // to_chars writes no terminating zero, so the string is built from the start and end pointers.
    // Its shortest form of a double fits easily in 32 characters.
    const std::string equity(buf, std::to_chars(buf, buf + sizeof buf, f.MyEquity).ptr);
    return "\"equity\": " + equity + ", \"wins\": " + std::to_string(f.Wins) +
           ", \"ties\": " + std::to_string(f.Ties) + ", \"losses\": " + std::to_string(f.Losses);
  };
  // The whole range, as equity gives it.
  const RunResult equity =
      RunCli({"equity", "--hand", "AhKd", "--board", "Kc9h5d", "--range", Range, "--json"});
  const EquityFigure root = RangeFigure(m.list, m.results);
  EXPECT_NE(r.Out.find("\"showdown\": \"exact\", " + fields(root) + ", \"rows\""),
            std::string::npos);
  // Only the counts are compared here, because equity calls the share "my_equity" where cook calls
  // it "equity".
  EXPECT_NE(equity.Out.find("\"wins\": " + std::to_string(root.Wins) +
                            ", \"ties\": " + std::to_string(root.Ties)),
            std::string::npos);
  for (const int n : {category_row::TopPair, category_row::OverPair, 6, category_row::TopSet}) {
    // The comma after the number keeps row 6 from matching a row whose number merely begins with
    // 6.
    const std::string row = "{\"row\": " + std::to_string(n) + ",";
    const std::size_t at = r.Out.find(row);
    ASSERT_NE(at, std::string::npos) << n;
    // Both searches start at the row and must stop at the same place. Figures that appeared only
    // in a later row would be found further on than this row's first "equity" key, and the check
    // would fail.
    EXPECT_EQ(r.Out.find(fields(rows[n]), at), r.Out.find("\"equity\"", at)) << n;
  }
  // A holding's own figure, for instance the live top set.
  EXPECT_NE(r.Out.find("{\"cards\": \"KhKs\", \"live\": true, " +
                       fields(HoldingFigure(lookup.IndexOf({true, 13, 2, 13, 3}), m.results))),
            std::string::npos);
}

// Before the flop the tables hold shares, not counted showdowns: the counts are null, as in
// equity --json, not a 0 that says nothing was won at 49 %.
TEST(CookEquity, JsonBeforeTheFlopHasTheTablesShareAndNoCounts) {
  // The empty board makes this stage 0, so the model loads the preflop tables.
  const Model m("AcKd", "", "QQ+,AK,JTs", ShowdownMode::Exact);
  const RunResult r = RunCli({"cook", "--hand", "AcKd", "--range", "QQ+,AK,JTs", "--json"});
  ASSERT_EQ(r.Status, 0) << r.Err;
  const HoldingLookup lookup(m.list);
  const auto rows = CategoryFigures(m.catalogue, lookup, m.results);
  char buf[32];
  // The buffer is shared by all calls, but each call returns its own string, so several results
  // can stand in one expression.
  const auto number = [&](double v) {
    return std::string(buf, std::to_chars(buf, buf + 32, v).ptr);
  };
  const std::string noCounts = ", \"wins\": null, \"ties\": null, \"losses\": null";
  EXPECT_NE(r.Out.find("\"equity\": " + number(RangeFigure(m.list, m.results).MyEquity) + noCounts +
                       ", \"rows\""),
            std::string::npos);
  // Beside AcKd the range keeps 6 QQ, 3 KK, 3 AA, 9 AK and 4 JTs, 25 combinations in all. The 9 AK
  // are the A high row, and 9 of 25 is 36 percent.
  EXPECT_NE(r.Out.find("\"caption\": \"A high\", \"level\": 1, \"count\": 9, \"percent\": 36, "
                       "\"equity\": " +
                       number(rows[1].MyEquity) + noCounts),
            std::string::npos);
  EXPECT_EQ(r.Out.find("\"wins\": 0"), std::string::npos);
  // The first "wins" key belongs to the whole range, and the two searches meet only if its value
  // is null.
  EXPECT_EQ(r.Out.find("\"wins\": null"), r.Out.find("\"wins\""));
}

// A row with nothing counted (the empty rows --show-empty lists) has no equity: null, never
// the -1 that stands for it inside.
TEST(CookEquity, JsonRowsWithNothingCountedHaveNoEquity) {
  const RunResult r = RunCli(
      {"cook", "--hand", "AcKd", "--board", "Tc8h3s", "--range", "QQ+", "--json", "--show-empty"});
  ASSERT_EQ(r.Status, 0) << r.Err;
  // The search covers the whole output, so the inner marker may not appear in any row or holding.
  EXPECT_EQ(r.Out.find("-1"), std::string::npos);
  // QQ+ holds only pairs, so A high is empty on this board. Its counts are true zeros after the
  // flop, and only the share, which would divide by nothing, is null.
  EXPECT_NE(r.Out.find("\"caption\": \"A high\", \"level\": 1, \"count\": 0, \"percent\": 0, "
                       "\"equity\": null, \"wins\": 0, \"ties\": 0, \"losses\": 0"),
            std::string::npos);
}

TEST(CookFilter, KeepAndRemovePrintTheModelsRangeText) {
  const Model m("AsAd", "8h7h2c", "AhKh,KhQh,9h9s,T9s,65s,KK", ShowdownMode::Exact);
  const std::vector<std::string> base = {
      "cook", "--hand", "AsAd", "--board", "8h7h2c", "--range", "AhKh,KhQh,9h9s,T9s,65s,KK"};
  // Each call starts from a fresh copy of base, so the options of one run do not carry over to the
  // next.
  auto run = [&](std::vector<std::string> extra) {
    std::vector<std::string> args = base;
    args.insert(args.end(), extra.begin(), extra.end());
    return RunCli(args);
  };
  // On 8h7h2c, AhKh and KhQh have four hearts, while T9 and 65 make four in a row with 8-7 in
  // every suit. KK and 9h9s are in neither row.
  const std::vector<int> draws = {category_row::FlushDraw, category_row::OpenEnded};
  RunResult r = run({"--keep", "Flush draws, open ended straight draws"});
  ASSERT_EQ(r.Status, 0) << r.Err;
  EXPECT_EQ(r.Out, WriteRange(KeepTicked(m.catalogue, draws)) + "\n");
  EXPECT_EQ(r.Out, "T9s,65s,AhKh,KhQh\n");  // worked out by hand
  // Row numbers work as well as captions, and their order does not matter.
  EXPECT_EQ(run({"--keep", "27,26"}).Out, r.Out);
  // Removing row 25 must equal removing both draw rows in the model, so one number can stand for
  // several rows.
  r = run({"--remove", "25"});
  EXPECT_EQ(r.Out, WriteRange(RemoveTicked(m.profile.OnBlocks, m.catalogue, draws)) + "\n");
  EXPECT_EQ(r.Out, "KK,9h9s\n");
  // Six combinations of KK, as no king is in the hand or on the board, and the single 9h9s make 7.
  EXPECT_EQ(run({"--keep", "O pair", "--json"}).Out,
            "{\"range\": \"KK,9h9s\", \"combinations\": 7}\n");

  // Categories go by the captions cook prints, such as "O pair" above. An unknown name ends the
  // run with no range printed.
  r = run({"--keep", "Top pair"});
  EXPECT_EQ(r.Status, 2);
  EXPECT_EQ(r.Err, "davud-varnok-cli: unknown category 'Top pair'\n");
  EXPECT_EQ(r.Out, "");
  // Keeping and removing in the same run is refused, even though both rows exist.
  EXPECT_EQ(run({"--keep", "8", "--remove", "9"}).Status, 2);
}

TEST(NextCardCommand, OneLinePerCardBestFirstWithTheModelsFigures) {
  for (const auto& [mode, name] :
       {std::pair{ShowdownMode::Exact, "exact"}, std::pair{ShowdownMode::Classic, "classic"}}) {
    const Model m("AsAd", "8h7h2c", "AhKh,KhQh,9h9s,T9s,65s,KK,QQ", mode);
    const RunResult r = RunCli({"next-card", "--hand", "AsAd", "--board", "8h7h2c", "--range",
                                "AhKh,KhQh,9h9s,T9s,65s,KK,QQ", "--showdown", name});
    ASSERT_EQ(r.Status, 0) << r.Err;
    const NextCardTable table = BuildNextCardTable(m.myHand, m.cards, m.list, mode);
    const std::vector<NextCard> sorted = SortedByEquity(table);
    std::vector<std::string> lines;
    // Splits the output at its newlines. This relies on every line, the last one included, ending
    // in one.
    for (std::size_t pos = 0; pos < r.Out.size();) {
      const std::size_t end = r.Out.find('\n', pos);
      lines.push_back(r.Out.substr(pos, end - pos));
      pos = end + 1;
    }
    // The line for now and one for each unseen card: 52 less 2 in the hand and 3 on the board
    // leaves 47. Cards that occur in the range still count as unseen.
    ASSERT_EQ(lines.size(), 48u);
    EXPECT_EQ(lines[0], "Now: " + EquityText(table.Now.MyEquity));
    for (std::size_t i = 0; i < sorted.size(); ++i) {
      const NextCard& n = sorted[i];
      EXPECT_EQ(lines[i + 1].substr(0, 2), CardText(n.Card.Rank, n.Card.Suit));
      EXPECT_NE(lines[i + 1].find(EquityText(n.Equity.MyEquity)), std::string::npos);
      EXPECT_NE(lines[i + 1].find(CategoryMovesText(CategoryMoves(m.list, m.cards, n.Card))),
                std::string::npos);
    }
  }
  // The best turn card's figures are those equity gives on the longer board.
  const RunResult json = RunCli({"next-card", "--hand", "AsAd", "--board", "8h7h2c", "--range",
                                 "AhKh,KhQh,9h9s,T9s,65s,KK,QQ", "--json"});
  ASSERT_EQ(json.Status, 0) << json.Err;
  const std::size_t first = json.Out.find("{\"card\": \"");
  ASSERT_NE(first, std::string::npos);
  // The text searched for is 10 characters long, so the card's two characters start right after
  // it.
  const std::string card = json.Out.substr(first + 10, 2);
  const RunResult longer = RunCli({"equity", "--hand", "AsAd", "--board", "8h7h2c" + card,
                                   "--range", "AhKh,KhQh,9h9s,T9s,65s,KK,QQ", "--json"});
  const std::size_t wins = longer.Out.find("\"wins\"");
  // Cuts out wins, ties and losses together, stopping before the share, so that the three counts
  // must match as one piece.
  const std::string counts = longer.Out.substr(wins, longer.Out.find(", \"my_equity\"") - wins);
  EXPECT_NE(json.Out.find(counts, first), std::string::npos) << counts;

  // A full board has no next card, and before the flop the next step is three cards, not one. The
  // empty board is tested by leaving --board out.
  for (const char* board : {"8h7h2c4d5s", ""}) {
    std::vector<std::string> args = {"next-card", "--hand", "AsAd", "--range", "KK"};
    if (board[0]) args.insert(args.end(), {"--board", board});
    const RunResult bad = RunCli(args);
    EXPECT_EQ(bad.Status, 2) << board;
    EXPECT_EQ(bad.Out, "");
  }
}

// A card that leaves no holding of the range possible has no equity and no change, and a range
// with nothing possible now has no figure at all: "-" and null, never the -1 that stands for
// "nothing counted" inside the program.
TEST(NextCardCommand, NothingLeftToCountHasNoFigure) {
  struct Case {
    std::string Board, Range;
    std::vector<std::string> Emptying;  // the cards after which no holding is left
  };
  // With AhKh alone, either of its cards on the board empties the range. In the second case Kh is
  // in both holdings, while Ah still leaves KhQh.
  const Case cases[] = {
      {"8h7h2c", "AhKh", {"Ah", "Kh"}},
      {"8h7h2c3d", "AhKh,KhQh", {"Kh"}},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> args = {"next-card", "--hand",  "AsAd", "--board",
                                           c.Board,     "--range", c.Range};
    const RunResult text = RunCli(args);
    ASSERT_EQ(text.Status, 0) << text.Err;
    std::vector<std::string> jsonArgs = args;
    jsonArgs.push_back("--json");
    const RunResult json = RunCli(jsonArgs);
    ASSERT_EQ(json.Status, 0) << json.Err;
    int cardLines = 0;
    // The search starts after the first newline to skip the line for now. The body moves pos on
    // and the loop header counts the line.
    for (std::size_t pos = text.Out.find('\n') + 1; pos < text.Out.size(); ++cardLines) {
      const std::size_t end = text.Out.find('\n', pos);
      const std::string line = text.Out.substr(pos, end - pos);
      pos = end + 1;
      const std::string card = line.substr(0, 2);
      const std::string jsonCard = "{\"card\": \"" + card + "\", \"my_equity\": ";
      const std::size_t at = json.Out.find(jsonCard);
      ASSERT_NE(at, std::string::npos) << card;
      // The null fields checked below take 64 characters, so 80 are enough to hold them.
      const std::string figures = json.Out.substr(at + jsonCard.size(), 80);
      if (std::find(c.Emptying.begin(), c.Emptying.end(), card) != c.Emptying.end()) {
        // Two characters of card and 17 of padding and dashes make 19. The dashes stand where the
        // equity and the change would be, so this also fixes the column widths.
        EXPECT_EQ(line.substr(0, 19), card + "       -      -  ") << line;
        EXPECT_TRUE(figures.starts_with(
            "null, \"wins\": 0, \"ties\": 0, \"losses\": 0, \"change\": null, \"moves\""))
            << card;
      } else {
        EXPECT_NE(line.find('%'), std::string::npos) << line;
        EXPECT_EQ(figures.find("null"), std::string::npos) << card;
      }
    }
    // Six characters of board are a flop, which leaves 47 unseen cards. The four-card board leaves
    // 46.
    EXPECT_EQ(cardLines, c.Board.size() == 6 ? 47 : 46);
  }
  // Nothing possible now: equity's line, and in JSON null for now and for every card.
  for (const std::string range : {"", "AsKs,8h8c"}) {
    // The second range is not empty as text, but As is in the hand and 8h is on the board, so
    // neither holding is possible.
    const std::vector<std::string> args = {"next-card", "--hand",  "AsAd", "--board",
                                           "8h7h2c",    "--range", range};
    const RunResult text = RunCli(args);
    EXPECT_EQ(text.Status, 0) << text.Err;
    EXPECT_EQ(text.Out, std::string(NothingToCompareText) + "\n") << range;
    std::vector<std::string> jsonArgs = args;
    jsonArgs.push_back("--json");
    const RunResult json = RunCli(jsonArgs);
    EXPECT_NE(json.Out.find("\"now\": {\"my_equity\": null, \"wins\": 0"), std::string::npos);
    EXPECT_EQ(json.Out.find("\"my_equity\": -1"), std::string::npos) << range;
    // A change of 0 would claim that the card makes no difference, when there is nothing to
    // compare.
    EXPECT_EQ(json.Out.find("\"change\": 0"), std::string::npos) << range;
  }
}

}  // namespace
}  // namespace dv::cli_test

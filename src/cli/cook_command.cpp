// "cook": files the opponent's range into the categories for the entered board, exactly as the
// window's Cook does, and prints the text the window would copy to the clipboard.
#include <array>
#include <optional>

#include "cli/args.h"
#include "cli/command.h"
#include "cli/inputs.h"
#include "cli/json.h"
#include "cli/showdown_mode.h"
#include "cook/catalogue.h"
#include "cook/categorise.h"
#include "cook/cook.h"
#include "cook/results_tree.h"
#include "equity/preflop.h"
#include "range/holdings.h"
#include "range/notation.h"
#include "range/range_size.h"
#include "reading/category_equity.h"
#include "reading/range_filter.h"

namespace dv::cli {

namespace {

constexpr std::string_view CookHelp =
    "Usage:\n"
    "  davud-varnok-cli cook [--hand CARDS] [--board CARDS] (--range TEXT | --range-file FILE)\n"
    "                        [--plain] [--show-empty] [--simplify-further] [--markers]\n"
    "                        [--showdown exact|classic] [--equity] [--json]\n"
    "  davud-varnok-cli cook --hand CARDS --board CARDS (--range TEXT | --range-file FILE)\n"
    "                        (--keep ROWS | --remove ROWS) [--json]\n"
    "\n"
    "Files every holding of the range that the hand and the board leave possible into the\n"
    "categories and prints the results as the window copies them to the clipboard (lines end\n"
    "in CR LF).\n"
    "\n"
    "Options:\n"
    "  --hand CARDS        your two cards, such as AcKd (none: as an empty My Hand box)\n"
    "  --board CARDS       the flop, turn or river, such as Tc8h3s (none: before the flop)\n"
    "  --range TEXT        the opponent's range, such as \"QQ+, AKs, ATo+, KQs-K9s, AhKh\"\n"
    "  --range-file FILE   read the range text from FILE\n"
    "  --plain             list every holding on its own (no Simplify Output)\n"
    "  --show-empty        show the empty categories too (no Hide Empty Categories)\n"
    "  --simplify-further  leave the single combinations of groups out of the text\n"
    "  --markers           give each holding its win, tie or lose mark (in --json)\n"
    "  --showdown MODE     how the marks and the equity compare hands: exact (default)\n"
    "                      or classic\n"
    "  --equity            end every line with a tab and your equity against its holdings,\n"
    "                      \"you 71.2% W 1234 T 56 L 789\" (wins, ties, losses counted)\n"
    "  --keep ROWS         print the range of the holdings in these rows, as range text: row\n"
    "                      captions or numbers 0..54, separated by commas (\"T pair,Flush "
    "draws\")\n"
    "  --remove ROWS       print the range without the holdings in these rows\n"
    "  --json              print the shown rows with their counts, holdings and your equity\n"
    "                      against each as JSON\n"
    "  --help              show this help\n";

// ParseArgs refuses a name that is not in this table, so a new option needs an entry here, and a
// larger array size, before RunCook can ask for it. The bool decides whether the option takes a
// value.
constexpr std::array<OptionSpec, 13> CookOptions = {{
    {"hand", true},
    {"board", true},
    {"range", true},
    {"range-file", true},
    {"plain", false},
    {"show-empty", false},
    {"simplify-further", false},
    {"markers", false},
    {"showdown", true},
    {"json", false},
    {"equity", false},
    {"keep", true},
    {"remove", true},
}};

// The per-holding results of one Calc Equity on the Cook's own holding list, and what the
// rows make of them.
struct CookReading {
  // Members are initialised in the order of their declaration, not of this list. Rows is worked
  // out from Lookup and Results, so it has to stay declared after both.
  CookReading(const HoldingList& list, const Holding& hand, const Board& board, ShowdownMode mode,
              const Catalogue& catalogue, const PreflopTables& tables)
      : List(list),
        Results(CalcHoldingResults(hand, board, list, tables, mode)),
        Lookup(list),
        Rows(CategoryFigures(catalogue, Lookup, Results)) {}
  // A reference, not a copy: the list must outlive the reading and keep its order, because Lookup
  // turns a holding into an index that is then used on Results.
  const HoldingList& List;
  HoldingResults Results;
  HoldingLookup Lookup;
  std::array<EquityFigure, CategoryCount> Rows;
};

// ", \"equity\": 71.25, \"wins\": 1234, \"ties\": 56, \"losses\": 789" (-1 when nothing counted).
// Without a hand there is no equity: every figure is null.
constexpr std::string_view NoFigureJson =
    ", \"equity\": null, \"wins\": null, \"ties\": null, \"losses\": null";

// Before the flop the tables give a share, not counted showdowns: the counts are null then. A
// row or range with nothing counted has no equity (null), as equity and next-card write it.
std::string FigureJson(const EquityFigure& f, int stage) {
  // A negative MyEquity is the mark for nothing counted and becomes null, so a reader of the JSON
  // never meets -1 as an equity.
  const std::string equity =
      ", \"equity\": " + (f.MyEquity >= 0 ? JsonNumber(f.MyEquity) : std::string("null"));
  if (stage == 0) return equity + ", \"wins\": null, \"ties\": null, \"losses\": null";
  return equity + ", \"wins\": " + std::to_string(f.Wins) +
         ", \"ties\": " + std::to_string(f.Ties) + ", \"losses\": " + std::to_string(f.Losses);
}

// The rows the tree shows, with their counts and their holdings, as one JSON object.
std::string CookJson(const Catalogue& catalogue, const ResultsTree& tree, const CardArgs& cards,
                     const CookCounts& counts, const ResultOptions& options, ShowdownMode mode,
                     const MarkFunction& mark, const CookReading* reading) {
  std::string j = "{\"hand\": " + JsonString(cards.HandText) +
                  ", \"board\": " + JsonString(cards.BoardText) +
                  ", \"stage\": " + std::to_string(cards.Board.Stage) +
                  ", \"in_range\": " + std::to_string(counts.InRange) +
                  ", \"possible\": " + std::to_string(counts.Possible) +
                  ", \"categorised\": " + std::to_string(counts.Categorised);
  j += ", \"showdown\": " + JsonString(ShowdownModeName(mode));
  // The figure for the whole range, next to the per-row and per-holding ones below. Without a
  // reading the same four members are still written, as null, so the object keeps one shape.
  j += reading ? FigureJson(RangeFigure(reading->List, reading->Results), cards.Board.Stage)
               : std::string(NoFigureJson);
  j += ", \"rows\": [";
  bool firstRow = true;
  for (const ResultNode& node : tree.Nodes) {
    // Nodes deeper than level 1 and nodes that are not rows add nothing here. The tree only
    // decides which rows appear; their counts and holdings are taken from the catalogue.
    if (node.Level > 1 || node.Kind != ResultNodeKind::Row) continue;
    const int n = node.Row;
    const CategoryRow& row = catalogue.Categories[n];
    const std::string_view caption = CaptionText(row.Caption);
    if (caption.empty()) continue;  // a separator
    // The count takes in SubCount as well as the row's own holdings, so it can be larger than the
    // length of the "holdings" array, which runs over HandCount alone.
    const int total = row.SubCount + row.HandCount;
    // Whole percent, rounded down: 2 of 3 categorised holdings give 200 / 3 = 66. The
    // multiplication comes first, as 2 / 3 in integers would be 0. An empty catalogue gives 0
    // instead of a division by zero.
    const int percent =
        catalogue.CategorisedCount == 0 ? 0 : total * 100 / catalogue.CategorisedCount;
    // The comma depends on whether a row has been written, not on the node's position, since the
    // first nodes may have been skipped.
    j += firstRow ? "\n  " : ",\n  ";
    firstRow = false;
    j += "{\"row\": " + std::to_string(n) + ", \"caption\": " + JsonString(caption) +
         ", \"level\": " + std::to_string(node.Level) + ", \"count\": " + std::to_string(total) +
         ", \"percent\": " + std::to_string(percent) +
         (reading ? FigureJson(reading->Rows[n], cards.Board.Stage) : std::string(NoFigureJson)) +
         ", \"holdings\": [";
    for (int h = 0; h < row.HandCount; ++h) {
      const Holding& holding = row.Hands[h];
      j += h == 0 ? "" : ", ";
      j += "{\"cards\": " + JsonString(HoldingText(holding)) +
           ", \"live\": " + (holding.Live ? "true" : "false");
      // The "mark" member exists only with --markers; without it the mark function is not called
      // at all.
      if (options.WinLoseIcons) j += ", \"mark\": " + JsonString(mark(holding).Text);
      // Results are kept by position in the Cook's list, while the row stores the holding itself,
      // so the lookup has to find the index first.
      j += reading ? FigureJson(HoldingFigure(reading->Lookup.IndexOf(holding), reading->Results),
                                cards.Board.Stage)
                   : std::string(NoFigureJson);
      j += "}";
    }
    j += "]}";
  }
  // With no row written the array closes at once as "rows": []; otherwise the closing bracket goes
  // on a line of its own.
  j += firstRow ? "]}\n" : "\n]}\n";
  return j;
}

}  // namespace

// Reads and checks the words, runs one Cook, then takes one of three ways out: a filtered range
// for --keep or --remove, figures for --json or --equity, or the plain clipboard text. The readers
// share one error string and each failure returns at once, so with several bad options the first
// one read here is reported.
CommandResult RunCook(std::span<const std::string> words) {
  std::string error;
  const auto args = ParseArgs(words, CookOptions, error);
  if (!args) return Fail(error);
  if (args->Help) return Done(std::string(CookHelp));
  if (!args->Positional.empty()) return Fail("unexpected word " + Shown(args->Positional[0]));

  const auto mode = ReadShowdownMode(*args, error);
  if (!mode) return Fail(error);
  const auto cards = ReadCardArgs(*args, false, error);
  if (!cards) return Fail(error);
  const auto range = ReadRangeArg(*args, error);
  if (!range) return Fail(error);

  // The window's defaults: simplified, empty categories hidden, all combinations exported,
  // no pictures.
  ResultOptions options;
  // The first two options switch a setting off, the last two switch one on. With no options given,
  // SimplifyOutput and HideEmptyCats are true and the other two false.
  options.SimplifyOutput = !args->Has("plain");
  options.HideEmptyCats = !args->Has("show-empty");
  options.SimplifyFurther = args->Has("simplify-further");
  options.WinLoseIcons = args->Has("markers");

  PlayerProfile profile;
  profile.OnBlocks = *range;
  Catalogue catalogue;
  // Cook works on this list and the equity reading further down uses it again, so nothing may
  // change it in between.
  HoldingList scratch;
  const CookAnswer cooked = Cook(profile, cards->Hand, cards->Board, cards->HandText,
                                 cards->BoardText, options, *mode, catalogue, scratch);
  const CookCounts& counts = cooked.Counts;
  const ResultsTree& tree = cooked.Tree;
  const MarkFunction mark = MarksFor(*mode, options.WinLoseIcons, cards->Hand, cards->Board);

  // Value gives null when neither option was given, and this branch is skipped. With both given,
  // the rows of --keep are found first and the next line refuses the pair. The branch returns
  // before the equity part, so --equity and --markers leave no trace in its output.
  if (const std::string* rows = args->Value(args->Has("keep") ? "keep" : "remove")) {
    if (args->Has("keep") && args->Has("remove")) return Fail("give --keep or --remove, not both");
    const auto ticked = ParseRowList(*rows, error, Shown);
    if (!ticked) return Fail(error);
    // KeepTicked builds its range from the catalogue alone; RemoveTicked also needs the entered
    // range, to take the ticked holdings out of it. Inside this block the name range means the
    // filtered result, not the option read above.
    const RangeBlocks range = args->Has("keep")
                                  ? KeepTicked(catalogue, *ticked)
                                  : RemoveTicked(profile.OnBlocks, catalogue, *ticked);
    const std::string text = WriteRange(range);
    return Done(args->Has("json")
                    ? "{\"range\": " + JsonString(text) + ", \"combinations\": " +
                          std::to_string(CountRangeHands(range, EmptyRangeBlocks())) + "}\n"
                    : text + "\n");
  }

  std::string out;
  if (args->Has("json") || args->Has("equity")) {
    // Equity is the user's hand's: with My Hand empty there is none to compute.
    const bool hand = cards->Hand.Rank1 != NoCard;
    // Only --equity insists on a hand. With --json alone an empty hand is accepted and the figures
    // are written as null.
    if (!hand && args->Has("equity")) return Fail("--equity needs --hand");
    PreflopTables tables;
    // The tables are loaded just for a hand before the flop. On a later street the reading below
    // receives them unloaded.
    if (hand && cards->Board.Stage == 0 && !LoadPreflopTables(tables))
      return Fail("the preflop tables compiled into the program are damaged");
    // Stays empty without a hand, which CookJson sees as a null pointer. The reading is built in
    // place, once Cook has filled the list and the catalogue it depends on.
    std::optional<CookReading> reading;
    if (hand) reading.emplace(scratch, cards->Hand, cards->Board, *mode, catalogue, tables);
    // When both options are given, JSON wins, and it carries the equity figures already.
    if (args->Has("json")) {
      out = CookJson(catalogue, tree, *cards, counts, options, *mode, mark,
                     reading ? &*reading : nullptr);
    } else {
      // The reading can be used without a test here: this branch is reached only with --equity,
      // and the check above has refused that without a hand.
      const std::vector<EquityFigure> figures =
          NodeFigures(tree, catalogue, reading->Lookup, reading->Results);
      out = ClipboardWithFigures(tree, figures, cards->Board.Stage);
    }
  } else {
    out = tree.ClipboardText;
  }
  CommandResult result = Done(std::move(out));
  // The tree's errors go out as warnings beside the full text, and the status stays ExitOk.
  result.Warnings = tree.Errors;
  return result;
}

}  // namespace dv::cli

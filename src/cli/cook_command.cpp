// "cook": files the opponent's range into the categories for the entered board, exactly as the
// window's Cook does, and prints the text the window would copy to the clipboard.
#include <array>

#include "cli/args.h"
#include "cli/command.h"
#include "cli/inputs.h"
#include "cli/json.h"
#include "cli/showdown_mode.h"
#include "cook/catalogue.h"
#include "cook/categorise.h"
#include "cook/cook.h"
#include "cook/results_tree.h"
#include "range/holdings.h"

namespace dv::cli {

namespace {

constexpr std::string_view CookHelp =
    "Usage:\n"
    "  davud-varnok-cli cook --hand CARDS --board CARDS (--range TEXT | --range-file FILE)\n"
    "                        [--plain] [--show-empty] [--simplify-further] [--markers]\n"
    "                        [--showdown exact|classic] [--json]\n"
    "\n"
    "Files every holding of the range that the hand and the board leave possible into the\n"
    "categories and prints the results as the window copies them to the clipboard (lines end\n"
    "in CR LF).\n"
    "\n"
    "Options:\n"
    "  --hand CARDS        your two cards, such as AcKd\n"
    "  --board CARDS       the flop, turn or river, such as Tc8h3s\n"
    "  --range TEXT        the opponent's range, such as \"QQ+, AKs, ATo+, KQs-K9s, AhKh\"\n"
    "  --range-file FILE   read the range text from FILE\n"
    "  --plain             list every holding on its own (no Simplify Output)\n"
    "  --show-empty        show the empty categories too (no Hide Empty Categories)\n"
    "  --simplify-further  leave the single combinations of groups out of the text\n"
    "  --markers           give each holding its win, tie or lose mark (in --json)\n"
    "  --showdown MODE     how the marks compare hands: exact (default) or classic\n"
    "  --json              print the shown rows with their counts and holdings as JSON\n"
    "  --help              show this help\n";

constexpr std::array<OptionSpec, 10> CookOptions = {{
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
}};

// The rows the tree shows, with their counts and their holdings, as one JSON object.
std::string CookJson(const Catalogue& catalogue, const ResultsTree& tree, const CardArgs& cards,
                     const CookCounts& counts, const ResultOptions& options, ShowdownMode mode,
                     const MarkFunction& mark) {
  std::string j = "{\"hand\": " + JsonString(cards.HandText) +
                  ", \"board\": " + JsonString(cards.BoardText) +
                  ", \"stage\": " + std::to_string(cards.Board.Stage) +
                  ", \"in_range\": " + std::to_string(counts.InRange) +
                  ", \"possible\": " + std::to_string(counts.Possible) +
                  ", \"categorised\": " + std::to_string(counts.Categorised);
  if (options.WinLoseIcons) j += ", \"showdown\": " + JsonString(ShowdownModeName(mode));
  j += ", \"rows\": [";
  bool firstRow = true;
  for (const ResultNode& node : tree.Nodes) {
    if (node.Level > 1 || node.Key.find('-') != std::string::npos) continue;
    const int n = std::stoi(node.Key.substr(1));
    const CategoryRow& row = catalogue.Categories[n];
    const std::string_view caption = CaptionText(row.Caption);
    if (caption.empty()) continue;  // a separator
    const int total = row.SubCount + row.HandCount;
    const int percent =
        catalogue.CategorisedCount == 0 ? 0 : total * 100 / catalogue.CategorisedCount;
    j += firstRow ? "\n  " : ",\n  ";
    firstRow = false;
    j += "{\"row\": " + std::to_string(n) + ", \"caption\": " + JsonString(caption) +
         ", \"level\": " + std::to_string(node.Level) + ", \"count\": " + std::to_string(total) +
         ", \"percent\": " + std::to_string(percent) + ", \"holdings\": [";
    for (int h = 0; h < row.HandCount; ++h) {
      const Holding& holding = row.Hands[h];
      j += h == 0 ? "" : ", ";
      j += "{\"cards\": " + JsonString(HoldingText(holding)) +
           ", \"live\": " + (holding.Live ? "true" : "false");
      if (options.WinLoseIcons) j += ", \"mark\": " + JsonString(mark(holding).Text);
      j += "}";
    }
    j += "]}";
  }
  j += firstRow ? "]}\n" : "\n]}\n";
  return j;
}

}  // namespace

CommandResult RunCook(std::span<const std::string> words) {
  std::string error;
  const auto args = ParseArgs(words, CookOptions, error);
  if (!args) return Fail(error);
  if (args->Help) return Done(std::string(CookHelp));
  if (!args->Positional.empty()) return Fail("unexpected word '" + args->Positional[0] + "'");

  const auto mode = ReadShowdownMode(*args, error);
  if (!mode) return Fail(error);
  const auto cards = ReadCardArgs(*args, true, error);
  if (!cards) return Fail(error);
  const auto range = ReadRangeArg(*args, error);
  if (!range) return Fail(error);

  // The window's defaults: simplified, empty categories hidden, all combinations exported,
  // no pictures.
  ResultOptions options;
  options.SimplifyOutput = !args->Has("plain");
  options.HideEmptyCats = !args->Has("show-empty");
  options.SimplifyFurther = args->Has("simplify-further");
  options.WinLoseIcons = args->Has("markers");

  PlayerProfile profile;
  profile.OnBlocks = *range;
  Catalogue catalogue;
  HoldingList scratch;
  const CookAnswer cooked = Cook(profile, cards->Hand, cards->Board, cards->HandText,
                                 cards->BoardText, options, *mode, catalogue, scratch);
  const CookCounts& counts = cooked.Counts;
  const ResultsTree& tree = cooked.Tree;
  const MarkFunction mark = MarksFor(*mode, options.WinLoseIcons, cards->Hand, cards->Board);

  CommandResult result =
      Done(args->Has("json") ? CookJson(catalogue, tree, *cards, counts, options, *mode, mark)
                             : tree.ClipboardText);
  result.Warnings = tree.Errors;
  return result;
}

}  // namespace dv::cli

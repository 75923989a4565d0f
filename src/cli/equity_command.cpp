// "equity": the window's Calc Equity for a hand, a board and a range.
#include <array>
#include <optional>

#include "cli/args.h"
#include "cli/command.h"
#include "cli/equity_batch.h"
#include "cli/inputs.h"
#include "cli/json.h"
#include "cli/showdown_mode.h"
#include "equity/calc_equity.h"
#include "equity/display.h"
#include "equity/engine.h"
#include "equity/preflop.h"
#include "range/holdings.h"
#include "reading/category_equity.h"

namespace dv::cli {

namespace {

constexpr std::string_view EquityHelp =
    "Usage:\n"
    "  davud-varnok-cli equity --hand CARDS [--board CARDS] (--range TEXT | --range-file FILE)\n"
    "                          [--showdown exact|classic] [--json]\n"
    "  davud-varnok-cli equity --batch FILE [--showdown exact|classic] [--threads N]\n"
    "\n"
    "Your share of the pot against every holding of the range that the cards leave possible:\n"
    "from the preflop tables without a board, by enumerating every completion of a flop or a\n"
    "turn, and by one showdown per holding on the river.\n"
    "\n"
    "Options:\n"
    "  --hand CARDS       your two cards, such as AcKd\n"
    "  --board CARDS      the flop, turn or river, such as Tc8h3s (none: before the flop)\n"
    "  --range TEXT       the opponent's range, such as \"QQ+, AKs, ATo+, KQs-K9s, AhKh\"\n"
    "  --range-file FILE  read the range text from FILE\n"
    "  --showdown MODE    exact (best five cards, split pots; the default) or classic\n"
    "  --json             print one JSON object with the counts, both equities and the\n"
    "                     histogram: how many holdings give you 0-10%, 10-20% ... 90-100%\n"
    "  --batch FILE       one spot a line, \"HAND BOARD RANGE\" (BOARD - before the flop;\n"
    "                     FILE - is standard input); one JSON line each, as --json, with\n"
    "                     \"line\" first, or \"error\" for a bad spot\n"
    "  --threads N        threads for --batch (default: every core)\n"
    "  --help             show this help\n";

constexpr std::array<OptionSpec, 8> EquityOptions = {{
    {"hand", true},
    {"board", true},
    {"range", true},
    {"range-file", true},
    {"showdown", true},
    {"json", false},
    {"batch", true},
    {"threads", true},
}};

// Holds each equity in two forms: MyEquity and OppEquity for the text lines, MyShare and OppShare
// for the JSON. The optional members keep "not counted" apart from a real zero.
struct EquityOutput {
  int InRange = 0;
  int Live = 0;
  std::optional<long long> Wins, Ties, Losses;  // counted showdowns; none before the flop
  double MyEquity = -1;  // as the window shows it (two decimals after the flop); -1: none
  double OppEquity = -1;
  EquityHistogram Histogram{};  // combinations by the user's equity against each, 10 points each
  std::optional<double> MyShare, OppShare;  // unrounded; none when nothing was compared
};

// The engine's rule for its counts, without the rounding it applies for the window's labels:
// exact counts a split as half a win; classic leaves splits out, 50 each when all were split.
std::pair<double, double> UnroundedShares(long long wins, long long ties, long long losses,
                                          ShowdownMode mode) {
  // Exact example: 6 wins, 2 ties and 2 losses give all = 20, so (12 + 2) * 100 / 20 = 70 against
  // 30. Classic drops the ties: 6 * 100 / 8 = 75 against 25. In exact mode the counts must not all
  // be zero, as the sum is the divisor; RunEquity calls this only with showdowns counted.
  const auto d = [](long long n) { return static_cast<double>(n); };
  if (mode == ShowdownMode::Exact) {
    const double all = 2 * d(wins + ties + losses);
    return {(2 * d(wins) + d(ties)) * 100 / all, (2 * d(losses) + d(ties)) * 100 / all};
  }
  if (wins + losses == 0) return {50, 50};
  return {d(wins) * 100 / d(wins + losses), d(losses) * 100 / d(wins + losses)};
}

std::string Share(const std::optional<double>& v) { return v ? JsonNumber(*v) : "null"; }

std::string Count(const std::optional<long long>& n) {
  return n ? std::to_string(*n) : std::string("null");
}

// Bucket 0 is the lowest band. Every bucket is written, zeros too, so a reader can rely on the
// position.
std::string HistogramJson(const EquityHistogram& buckets) {
  std::string j = "[";
  for (std::size_t k = 0; k < buckets.size(); ++k) {
    if (k > 0) j += ", ";
    j += std::to_string(buckets[k]);
  }
  return j + "]";
}

// The shares come from the unrounded pair, so the JSON can show more decimals than the text output
// for the same spot.
std::string EquityJson(const CardArgs& cards, ShowdownMode mode, const EquityOutput& a) {
  return "{\"hand\": " + JsonString(cards.HandText) +
         ", \"board\": " + JsonString(cards.BoardText) +
         ", \"stage\": " + std::to_string(cards.Board.Stage) +
         ", \"in_range\": " + std::to_string(a.InRange) + ", \"live\": " + std::to_string(a.Live) +
         ", \"showdown\": " + JsonString(ShowdownModeName(mode)) + ", \"wins\": " + Count(a.Wins) +
         ", \"ties\": " + Count(a.Ties) + ", \"losses\": " + Count(a.Losses) +
         ", \"my_equity\": " + Share(a.MyShare) + ", \"opp_equity\": " + Share(a.OppShare) +
         ", \"histogram\": " + HistogramJson(a.Histogram) + "}\n";
}

// MyShare serves only as the test for whether anything was compared; the printed figures are the
// ones rounded for the window.
std::string EquityLines(const EquityOutput& a) {
  // No figure for nothing compared: the window leaves its labels empty and says why.
  if (!a.MyShare) return std::string(NothingToCompareText) + "\n";
  return "My Equity: " + EquityText(a.MyEquity) + "\nOpp Equity: " + EquityText(a.OppEquity) + "\n";
}

}  // namespace

// Both output forms meet in one EquityAnswer, but get there differently: --json expands the range
// and calculates holding by holding, while plain text leaves all of that to CalcEquity. A change
// to how holdings are counted has to keep the two in step.
CommandResult RunEquity(std::span<const std::string> words) {
  std::string error;
  const auto args = ParseArgs(words, EquityOptions, error);
  if (!args) return Fail(error);
  if (args->Help) return Done(std::string(EquityHelp));
  // Comes before the other checks because a batch has its own rules, such as refusing --hand.
  // SolveSpot calls RunEquity again without --batch, so the two never call each other in a loop.
  if (args->Has("batch")) return RunEquityBatch(*args);
  if (args->Has("threads")) return Fail("--threads is for --batch");
  if (!args->Positional.empty()) return Fail("unexpected word " + Shown(args->Positional[0]));

  const auto mode = ReadShowdownMode(*args, error);
  if (!mode) return Fail(error);
  const auto cards = ReadCardArgs(*args, true, error);
  if (!cards) return Fail(error);
  const auto range = ReadRangeArg(*args, error);
  if (!range) return Fail(error);

  PlayerProfile profile;
  profile.OnBlocks = *range;
  PreflopTables tables;
  // Only a spot without a board needs the tables; for a flop, turn or river they are passed on
  // unloaded.
  if (cards->Board.Stage == 0 && !LoadPreflopTables(tables))
    return Fail("the preflop tables compiled into the program are damaged");
  HoldingList list;
  EquityAnswer e;
  EquityHistogram histogram{};
  if (args->Has("json")) {
    // The histogram needs every holding's own result; the one calculation gives both.
    ExpandRange(profile, list);
    // Must be taken before the next line, which removes the holdings that the hand and the board
    // rule out. Afterwards the list can tell only the live number.
    const int inRange = list.Count();
    const int live = RemoveDeadHoldings(list, cards->Hand, cards->Board);
    HoldingResults perHolding = CalcHoldingResults(cards->Hand, cards->Board, list, tables, *mode);
    // Built before the total is moved out of perHolding below, while the results are still whole.
    histogram = BuildEquityHistogram(list, perHolding);
    e = std::move(perHolding.Total);
    // The calculation was given the list after the removal, so both counts are filled in by hand
    // here.
    e.InRange = inRange;
    e.Live = live;
  } else {
    e = CalcEquity(profile, cards->Hand, cards->Board, tables, *mode, list);
  }
  EquityOutput answer;
  // All zeros on the text route, where EquityLines does not read it.
  answer.Histogram = histogram;
  answer.InRange = e.InRange;
  answer.Live = e.Live;
  answer.MyEquity = e.MyEquity;
  answer.OppEquity = e.OppEquity;
  // Without counts the three stay empty and the JSON shows null, not 0.
  if (e.Counts) {
    answer.Wins = e.Counts->Wins;
    answer.Ties = e.Counts->Ties;
    answer.Losses = e.Counts->Losses;
  }
  // The shares stay empty when no holding is live, when the equity is the -1 mark, or when counts
  // exist but hold no showdown. The JSON then writes null for both and the text says there was
  // nothing to compare.
  if (answer.Live > 0 && answer.MyEquity >= 0) {
    if (e.Counts && e.Counts->Showdowns > 0) {
      const auto [mine, theirs] =
          UnroundedShares(e.Counts->Wins, e.Counts->Ties, e.Counts->Losses, *mode);
      answer.MyShare = mine;
      answer.OppShare = theirs;
    } else if (!e.Counts) {
      answer.MyShare = answer.MyEquity;  // the preflop tables' average, never rounded
      answer.OppShare = answer.OppEquity;
    }
  }
  // Status keeps its default, ExitOk: a range with nothing left to compare is an answer, not an
  // error, and messages from the calculation go out as warnings.
  CommandResult result;
  result.Warnings = std::move(e.Messages);
  result.Out = args->Has("json") ? EquityJson(*cards, *mode, answer) : EquityLines(answer);
  return result;
}

}  // namespace dv::cli

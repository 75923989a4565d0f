// "equity": the window's Calc Equity for a hand, a board and a range.
#include <array>
#include <optional>

#include "cli/args.h"
#include "cli/command.h"
#include "cli/inputs.h"
#include "cli/json.h"
#include "cli/showdown_mode.h"
#include "range/holdings.h"

namespace dv::cli {

namespace {

constexpr std::string_view EquityHelp =
    "Usage:\n"
    "  davud-varnok-cli equity --hand CARDS [--board CARDS] (--range TEXT | --range-file FILE)\n"
    "                          [--showdown exact|classic] [--json]\n"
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
    "  --json             print one JSON object with the counts and both equities\n"
    "  --help             show this help\n";

constexpr std::array<OptionSpec, 6> EquityOptions = {{
    {"hand", true},
    {"board", true},
    {"range", true},
    {"range-file", true},
    {"showdown", true},
    {"json", false},
}};

}  // namespace

CommandResult RunEquity(std::span<const std::string> words) {
  std::string error;
  const auto args = ParseArgs(words, EquityOptions, error);
  if (!args) return Fail(error);
  if (args->Help) return Done(std::string(EquityHelp));
  if (!args->Positional.empty()) return Fail("unexpected word '" + args->Positional[0] + "'");

  const auto mode = ReadShowdownMode(*args, error);
  if (!mode) return Fail(error);
  const auto cards = ReadCardArgs(*args, false, error);
  if (!cards) return Fail(error);
  const auto range = ReadRangeArg(*args, error);
  if (!range) return Fail(error);
  return Fail("the equity engine is not part of this build yet");
}

}  // namespace dv::cli

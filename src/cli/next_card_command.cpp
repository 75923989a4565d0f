// "next-card": on a flop or a turn, the user's equity on every card that can come next, best
// first, with the change from now and how the range's categories move.
#include <array>
#include <cstdio>

#include "cli/args.h"
#include "cli/command.h"
#include "cli/inputs.h"
#include "cli/json.h"
#include "cli/showdown_mode.h"
#include "cook/catalogue.h"
#include "equity/display.h"
#include "range/holdings.h"
#include "reading/next_card.h"

namespace dv::cli {

namespace {

constexpr std::string_view NextCardHelp =
    "Usage:\n"
    "  davud-varnok-cli next-card --hand CARDS --board CARDS (--range TEXT | --range-file FILE)\n"
    "                             [--showdown exact|classic] [--json]\n"
    "\n"
    "On a flop or a turn: for every card that can come next, your exact equity against the\n"
    "range once it is on the board (every completion counted, as equity counts them), the\n"
    "change from now in points, and the categories whose number of holdings it changes. One\n"
    "line per card, best first.\n"
    "\n"
    "Options:\n"
    "  --hand CARDS       your two cards, such as AcKd\n"
    "  --board CARDS      the flop or the turn, such as Tc8h3s\n"
    "  --range TEXT       the opponent's range, such as \"QQ+, AKs, ATo+, KQs-K9s, AhKh\"\n"
    "  --range-file FILE  read the range text from FILE\n"
    "  --showdown MODE    exact (best five cards, split pots; the default) or classic\n"
    "  --json             print one JSON object with the equity now and every card's figures\n"
    "  --help             show this help\n";

// Names stand without their dashes; true marks an option that takes a value. --help is not listed,
// yet ParseArgs reports it as args->Help. The array size must follow the rows: too small does not
// compile, too large leaves a blank entry.
constexpr std::array<OptionSpec, 6> NextCardOptions = {{
    {"hand", true},
    {"board", true},
    {"range", true},
    {"range-file", true},
    {"showdown", true},
    {"json", false},
}};

// Keeps the sign on gains as well, with one decimal: 3.14 gives "+3.1" and 0 gives "+0.0". JSON
// output uses JsonNumber instead and keeps the full value.
std::string Signed(double change) {
  char text[32];
  std::snprintf(text, sizeof text, "%+.1f", change);
  return text;
}

// Without a figure (no holding of the range left to count) "-" in the text and null in JSON,
// as equity writes it.
std::string CountsJson(const EquityResult& e) {
  // Members only, without braces, so the same text fits into the "now" object and into each card's
  // object.
  return "\"my_equity\": " + (HasFigure(e) ? JsonNumber(e.MyEquity) : std::string("null")) +
         ", \"wins\": " + std::to_string(e.Wins) + ", \"ties\": " + std::to_string(e.Ties) +
         ", \"losses\": " + std::to_string(e.Losses);
}

std::string MovesJson(const std::vector<CategoryMove>& moves) {
  // Built on the first call and then shared, since this runs once for every card listed.
  static const Catalogue catalogue;
  std::string j = "[";
  for (std::size_t i = 0; i < moves.size(); ++i) {
    const CategoryMove& m = moves[i];
    if (i > 0) j += ", ";
    // Row is both the number written out and the index into Categories, so the caption always
    // belongs to the row printed beside it.
    j += "{\"row\": " + std::to_string(m.Row) +
         ", \"caption\": " + JsonString(CaptionText(catalogue.Categories[m.Row].Caption)) +
         ", \"before\": " + std::to_string(m.Before) + ", \"after\": " + std::to_string(m.After) +
         "}";
  }
  return j + "]";
}

}  // namespace

// Checks run one after another and the first failure is the only one reported. Help comes before
// the required options, so --help works without a hand or a range. The range is read last, so no
// range file is opened when the mode, hand or board is already wrong.
CommandResult RunNextCard(std::span<const std::string> words) {
  std::string error;
  const auto args = ParseArgs(words, NextCardOptions, error);
  if (!args) return Fail(error);
  if (args->Help) return Done(std::string(NextCardHelp));
  if (!args->Positional.empty()) return Fail("unexpected word " + Shown(args->Positional[0]));

  const auto mode = ReadShowdownMode(*args, error);
  if (!mode) return Fail(error);
  const auto cards = ReadCardArgs(*args, true, error);
  if (!cards) return Fail(error);
  // Stage 1 is the flop and stage 2 the turn. An absent board, stage 0, is accepted by
  // ReadCardArgs and so has to be refused here.
  if (cards->Board.Stage != 1 && cards->Board.Stage != 2)
    return Fail("next-card needs a flop or a turn (three or four board cards)");
  const auto range = ReadRangeArg(*args, error);
  if (!range) return Fail(error);

  // ExpandRange takes a whole profile, so the range is wrapped in one with only its On blocks set.
  PlayerProfile profile;
  profile.OnBlocks = *range;
  HoldingList list = ExpandRange(profile);
  // Has to come before the table: the same list feeds the equities and, further down, the category
  // moves of each card.
  RemoveDeadHoldings(list, cards->Hand, cards->Board);
  const NextCardTable table = BuildNextCardTable(cards->Hand, cards->Board, list, *mode);
  const std::vector<NextCard> sorted = SortedByEquity(table);

  std::string out;
  // Tested ahead of the missing figure, so --json prints an object in that case too, with null for
  // my_equity.
  if (args->Has("json")) {
    out = "{\"hand\": " + JsonString(cards->HandText) +
          ", \"board\": " + JsonString(cards->BoardText) +
          ", \"stage\": " + std::to_string(cards->Board.Stage) +
          ", \"showdown\": " + JsonString(ShowdownModeName(*mode)) + ", \"now\": {" +
          CountsJson(table.Now) + "}, \"cards\": [";
    for (std::size_t i = 0; i < sorted.size(); ++i) {
      const NextCard& n = sorted[i];
      // One card per line: the first follows a bare newline, later ones a comma and a newline.
      // With no cards the array closes at once as [].
      out += i == 0 ? "\n  " : ",\n  ";
      out += "{\"card\": " + JsonString(CardText(n.Card.Rank, n.Card.Suit)) + ", " +
             CountsJson(n.Equity) +
             ", \"change\": " + (n.HasChange ? JsonNumber(n.Change) : "null") +
             ", \"moves\": " + MovesJson(CategoryMoves(list, cards->Board, n.Card)) + "}";
    }
    out += sorted.empty() ? "]}\n" : "\n]}\n";
  } else if (!HasFigure(table.Now)) {
    // Nothing possible now leaves nothing after any card either.
    out = std::string(NothingToCompareText) + "\n";
  } else {
    out = "Now: " + EquityText(table.Now.MyEquity) + "\n";
    for (const NextCard& n : sorted) {
      char line[64];
      // The widths are minimums that line up the columns: "+3.1" is padded to five characters. The
      // strings behind c_str() are temporaries that live until this call ends, so the pointers
      // must not be kept.
      std::snprintf(line, sizeof line, "%s  %6s  %5s  ", CardText(n.Card.Rank, n.Card.Suit).c_str(),
                    HasFigure(n.Equity) ? EquityText(n.Equity.MyEquity).c_str() : "-",
                    n.HasChange ? Signed(n.Change).c_str() : "-");
      out += line;
      // Appended to out directly, as the text of the moves has no fixed length and could be cut in
      // line.
      out += CategoryMovesText(CategoryMoves(list, cards->Board, n.Card));
      out += '\n';
    }
  }
  return Done(std::move(out));
}

}  // namespace dv::cli

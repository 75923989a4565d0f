/*
 * Turns the words of --hand, --board, --range and --range-file into cards and range blocks, or
 * into one line of error text. ReadCardArgs sends each card option through ReadBox separately and
 * then compares the cards of both for duplicates. ReadRangeArg parses the range text from the
 * option or from a file, with ReadProblem wording a failed read. An empty optional means the error
 * string was set; the first problem found ends the reading.
 */
#include "cli/inputs.h"

#include <array>
#include <vector>

#include "cards/card_input.h"
#include "cards/utf8.h"
#include "cli/command.h"
#include "range/notation.h"
#include "storage/file_io.h"

namespace dv::cli {

namespace {

// Reads one box on its own, so that the message can say which option is wrong.
bool ReadBox(std::string_view option, std::string text, bool isHand, CardArgs& out,
             std::string& error) {
  // Kept for the message, which quotes what the user typed: ReadCardTexts may rewrite text, and
  // the rewritten form is what goes into CardArgs.
  const std::string given = text;
  std::string other;
  // The other box stays empty, so a bad status can only come from the option being read.
  const CardInput in = isHand ? ReadCardTexts(text, other) : ReadCardTexts(other, text);
  if (in.Status != CardInputStatus::Valid) {
    // A bad character has no message of its own in the window; here it says what a card is.
    const std::string_view message = CardInputMessage(in.Status);
    error = "bad --" + std::string(option) + " " + Shown(given) + ": " +
            (message.empty() ? "not a card (ranks " + std::string(RankChars.substr(1)) +
                                   ", suits " + std::string(SuitChars) + ")"
                             : std::string(message));
    return false;
  }
  if (isHand) {
    out.Hand = in.Hand;
    out.HandText = text;
  } else {
    out.Board = in.Board;
    out.BoardText = text;
  }
  return true;
}

}  // namespace

std::optional<CardArgs> ReadCardArgs(const ParsedArgs& args, bool handRequired,
                                     std::string& error) {
  CardArgs out;
  // Stands for no hand: the checks below test Rank1 against NoCard.
  out.Hand = Holding{true, NoCard, NoCard, NoCard, NoCard};
  const std::string* hand = args.Value("hand");
  if (!hand && handRequired) {
    error = "--hand is required";
    return std::nullopt;
  }
  if (hand && !ReadBox("hand", *hand, true, out, error)) return std::nullopt;
  // An empty --hand passes ReadBox as valid, so a required hand needs this second check.
  if (handRequired && out.Hand.Rank1 == NoCard) {
    error = "--hand is empty";
    return std::nullopt;
  }
  const std::string* board = args.Value("board");
  if (board && !ReadBox("board", *board, false, out, error)) return std::nullopt;

  // ReadBox sees one option at a time, so a card in both shows up only here: --hand AcKd with
  // --board Tc8hAc gives Ac, Kd, Tc, 8h, Ac, and a = 0 meets b = 4.
  std::vector<CardValue> cards;
  if (out.Hand.Rank1 != NoCard)
    cards = {{out.Hand.Rank1, out.Hand.Suit1}, {out.Hand.Rank2, out.Hand.Suit2}};
  for (const CardValue& c : StageCards(out.Board)) cards.push_back(c);
  for (std::size_t a = 0; a < cards.size(); ++a)
    for (std::size_t b = a + 1; b < cards.size(); ++b)
      if (cards[a] == cards[b]) {
        error = "Duplicate card exists: " + CardText(cards[a].Rank, cards[a].Suit);
        return std::nullopt;
      }
  return out;
}

std::string ReadProblem(const std::error_code& error, std::size_t limit) {
  if (error != FileError::TooLarge) return error.message();
  // Whole mebibytes are shown as such: 1048576 gives "larger than 1 MiB", while 1500000 gives
  // "larger than 1500000 bytes".
  return limit % (std::size_t{1} << 20) == 0 ? "larger than " + std::to_string(limit >> 20) + " MiB"
                                             : "larger than " + std::to_string(limit) + " bytes";
}

std::optional<RangeBlocks> ReadRangeArg(const ParsedArgs& args, std::string& error) {
  const std::string* text = args.Value("range");
  const std::string* file = args.Value("range-file");
  if (text && file) {
    error = "give --range or --range-file, not both";
    return std::nullopt;
  }
  if (!text && !file) {
    error = "--range or --range-file is required";
    return std::nullopt;
  }
  std::string fromFile;
  if (file) {
    std::error_code ec;
    auto bytes = ReadWholeFile(*file, ec, MaxRangeFileBytes);
    if (!bytes) {
      error = "cannot read range file " + Shown(*file) + ": " + ReadProblem(ec, MaxRangeFileBytes);
      return std::nullopt;
    }
    fromFile = std::move(*bytes);
  }
  // A range file saved by an editor may begin with a byte order mark.
  const RangeParse parsed = ParseRange(file ? WithoutByteOrderMark(fromFile) : *text);
  if (!parsed.Blocks) {
    // The token escaped and cut like every word the command line shows.
    error = "bad range: " + std::string(parsed.ErrorReason) + " " + Shown(parsed.ErrorToken) +
            " at " + std::to_string(parsed.ErrorPosition);
    return std::nullopt;
  }
  return *parsed.Blocks;
}

}  // namespace dv::cli

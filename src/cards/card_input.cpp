#include "cards/card_input.h"

#include <algorithm>

#include "cards/utf8.h"

namespace dv {

namespace {
// The boxes hold UTF-8; a typed "\u2665" is one character to the user, three bytes here. A
// well-formed sequence is one character; every other byte (a stray continuation byte, a cut
// or overlong sequence, a byte no UTF-8 text holds) is a character of its own, so no byte is
// ever counted away and a text of stray bytes is never taken for an empty one.
std::size_t CharacterLength(std::string_view text, std::size_t at) {
  const std::size_t n = Utf8SequenceLength(text, at);
  return n == 0 ? 1 : n;
}

std::size_t CharacterCount(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t at = 0; at < text.size(); at += CharacterLength(text, at)) ++count;
  return count;
}
}  // namespace

std::string_view CardInputMessage(CardInputStatus status) {
  switch (status) {
    case CardInputStatus::BadBoardLength:
      return BoardInvalidMessage;
    case CardInputStatus::BadHandLength:
      return HandInvalidMessage;
    case CardInputStatus::Valid:
    case CardInputStatus::BadCard:
      break;
  }
  return {};
}

std::string NormaliseCardCase(std::string_view text) {
  // ASCII letters only: the C library's mapping follows the process locale, which the window
  // toolkit sets from the user's environment, and could rewrite other bytes of a UTF-8 text
  // (or map "i" to a dotted capital in a Turkish locale). Positions count characters.
  std::string out(text);
  std::size_t position = 0;
  for (std::size_t at = 0; at < out.size(); at += CharacterLength(out, at), ++position) {
    char& c = out[at];
    if (position % 2 == 0 && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (position % 2 == 1 && c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

CardInput ReadCardTexts(std::string& handText, std::string& boardText) {
  CardInput in;
  in.Hand.Live = true;
  std::erase(boardText, ' ');
  std::erase(handText, ' ');
  const std::size_t bl = CharacterCount(boardText);
  if (bl != 0 && bl != 6 && bl != 8 && bl != 10) {
    in.Status = CardInputStatus::BadBoardLength;
    return in;
  }
  const std::size_t hl = CharacterCount(handText);
  if (hl != 0 && hl != 4) {
    in.Status = CardInputStatus::BadHandLength;
    return in;
  }
  boardText = NormaliseCardCase(boardText);
  handText = NormaliseCardCase(handText);
  in.TextsNormalised = true;

  if (!handText.empty()) {
    if (!ParseHolding(handText, in.Hand)) return in;
  } else {
    in.Hand.Rank1 = in.Hand.Suit1 = in.Hand.Rank2 = in.Hand.Suit2 = NoCard;
  }

  in.Board = Board{};
  if (!boardText.empty()) {
    // Byte positions: up to the first non-ASCII character they equal the character positions,
    // and that character's first byte is no rank or suit, so parsing stops there. There are
    // never fewer bytes than characters, so every position read is inside the text.
    const std::size_t cards = bl / 2;
    in.Board.Stage = static_cast<int>(cards) - 2;  // 3 cards flop, 4 turn, 5 river
    for (std::size_t k = 0; k < cards; ++k) {
      CardValue& c = in.Board.Cards[k];
      c.Rank = RankOf(boardText[2 * k]);
      if (c.Rank == NoCard) return in;
      c.Suit = SuitOf(boardText[2 * k + 1]);
      if (c.Suit == NoCard) return in;
    }
    // Empty slots repeat the first card's rank so rank masks over all five are unchanged.
    if (cards < 5) in.Board.Cards[4].Rank = in.Board.Cards[0].Rank;
    if (cards < 4) in.Board.Cards[3].Rank = in.Board.Cards[0].Rank;
  }
  // Every path above that gets here has read 0, 3, 4 or 5 real cards.
  if (!IsValidBoard(in.Board)) return in;
  in.Status = CardInputStatus::Valid;
  return in;
}

bool ParseBoard(std::string_view text, Board& board) {
  std::string hand;
  std::string boardText(text);
  const CardInput in = ReadCardTexts(hand, boardText);
  if (in.Status != CardInputStatus::Valid) return false;
  board = in.Board;
  return true;
}

}  // namespace dv

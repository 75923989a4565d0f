// Card notation: a card is a rank (2..14, T=10 ... A=14) and a suit (0 clubs, 1 diamonds,
// 2 hearts, 3 spades), written as a rank character of "_23456789TJQKA" and a suit character of
// "cdhs". -1 means "no card" or "not recognised" in both fields.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace dv {

inline constexpr int NoCard = -1;

// Holding class codes, shared by holdings and the 169 starting-hand blocks.
inline constexpr int ClassPair = 22;
inline constexpr int ClassSuited = 11;
inline constexpr int ClassOffsuit = 12;

// The leading "_" makes the 1-based position of a rank character equal to its rank.
inline constexpr std::string_view RankChars = "_23456789TJQKA";
inline constexpr std::string_view SuitChars = "cdhs";

// Two-card record shared by the whole program: the user's hand, range holdings, holding lists.
// In holdings taken from a range, Rank1 is the higher rank. An empty hand has -1 in all four
// card fields.
struct Holding {
  bool Live = false;
  int Rank1 = NoCard;
  int Suit1 = NoCard;
  int Rank2 = NoCard;
  int Suit2 = NoCard;

  friend bool operator==(const Holding&, const Holding&) = default;
};

// A real card's number 0..51 (suit * 13 + rank - 2); -1 when rank or suit names no card.
[[nodiscard]] constexpr int CardNumber(int rank, int suit) {
  return rank >= 2 && rank <= 14 && suit >= 0 && suit <= 3 ? suit * 13 + rank - 2 : -1;
}

// One card slot of a board.
struct CardValue {
  int Rank = NoCard;
  int Suit = NoCard;

  friend bool operator==(const CardValue&, const CardValue&) = default;
};

// The board in slot order flop 1..3, turn, river. Stage 0 none, 1 flop, 2 turn, 3 river.
// Slots that were not given keep suit -1; their ranks repeat slot 0's rank (see ReadCardTexts),
// so a rank mask over all five slots is not changed by them.
struct Board {
  std::array<CardValue, 5> Cards{};
  int Stage = 0;

  friend bool operator==(const Board&, const Board&) = default;
};

// Board cards in use at a stage: 0 (none, or a stage below 1), 3, 4 or 5 (3 and above).
[[nodiscard]] constexpr int CardsAtStage(int stage) {
  return stage <= 0 ? 0 : stage == 1 ? 3 : stage == 2 ? 4 : 5;
}
// The board's cards of its stage, slots 0 .. CardsAtStage(board.Stage) - 1.
[[nodiscard]] constexpr std::span<const CardValue> StageCards(const Board& board) {
  return std::span<const CardValue>(board.Cards)
      .first(static_cast<std::size_t>(CardsAtStage(board.Stage)));
}

// True when Stage is 0..3 and the first Stage + 2 slots (none for stage 0) hold real cards:
// ranks 2..14, suits 0..3. Duplicates are the callers' to report, so they are not checked.
[[nodiscard]] bool IsValidBoard(const Board& board);

// The entry check of the engines: they index tables by the stage and by every suit, so a board
// that ReadCardTexts could never have made is a programming error. It stops the program with a
// message on stderr instead of reading outside a table. Costs a few compares per call.
void RequireValidBoard(const Board& board);

// Card character tables. RankNames is indexed 2..14 (0 and 1 are empty), SuitNames 0..3.
struct CardTables {
  std::string_view RankChars;
  std::array<std::string, 15> RankNames;
  std::string_view SuitChars;
  std::array<std::string, 4> SuitNames;
};

[[nodiscard]] const CardTables& BuildCardTables();

// Rank 2..14 of an upper-case rank character, -1 otherwise (case-sensitive, "_" is not a rank).
[[nodiscard]] int RankOf(char ch);
// Suit 0..3 of a lower-case suit character, -1 otherwise (case-sensitive).
[[nodiscard]] int SuitOf(char ch);

// Parses a two-card text such as "AhKd". Blanks are removed from text first and the cleaned
// text is written back. Each field is written before it is tested, so after a failure the
// fields parsed before the failing character hold their new values, the failing field holds -1
// and later fields are unchanged. Live is never touched; duplicate cards are not checked.
[[nodiscard]] bool ParseHolding(std::string& text, Holding& holding);

// 22 pair, 11 suited, 12 offsuit.
[[nodiscard]] int HoldingClass(const Holding& holding);

// Colour values are Windows colour values, &HBBGGRR: blue in the high byte, red in the low one.
using ColourValue = std::uint32_t;
// The system window-text colour; the window turns it into its palette's text colour.
inline constexpr ColourValue SystemWindowTextColour = 0x80000008u;
inline constexpr ColourValue BlackColour = 0x000000u;

// Display colour of a suit: clubs green, diamonds blue, hearts red, spades window text.
// Anything else (an unrecognised suit) is black.
[[nodiscard]] ColourValue SuitColour(int suit);

// Two-character text of a card ("Ah"), or "" when the card is not a real card.
[[nodiscard]] std::string CardText(int rank, int suit);
// Four-character text of a holding ("AhKd"), or "" when a card is not real.
[[nodiscard]] std::string HoldingText(const Holding& holding);

}  // namespace dv

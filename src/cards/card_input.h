// Reading the hand and board boxes: lengths, case normalisation, parsing into the hand and
// board records. The window shows the messages and writes the normalised texts back.
#pragma once

#include <string>
#include <string_view>

#include "cards/notation.h"

namespace dv {

inline constexpr std::string_view BoardInvalidMessage = "Board invalid. Valid Eg: ThKc4d";
inline constexpr std::string_view HandInvalidMessage = "My hand is invalid. Valid Eg: AhAd";

enum class CardInputStatus {
  Valid,
  BadBoardLength,  // show BoardInvalidMessage
  BadHandLength,   // show HandInvalidMessage
  BadCard,         // a rank or suit character outside the notation; no message of its own
};

struct CardInput {
  CardInputStatus Status = CardInputStatus::BadCard;
  Holding Hand;  // Live = true; -1 in all card fields for an empty hand box
  dv::Board Board;
  bool TextsNormalised = false;  // the texts were rewritten and belong back in the boxes
};

// The message of a status, as the window's boxes and the command line tell it: the length
// messages above; empty for Valid and for BadCard, which has no message of its own.
[[nodiscard]] std::string_view CardInputMessage(CardInputStatus status);

// Characters at odd 1-based positions upper-cased (ranks), at even positions lower-cased.
[[nodiscard]] std::string NormaliseCardCase(std::string_view text);

// Validates the two box texts. Blanks are removed; from the case normalisation on, the texts
// are rewritten in place (even when a card turns out bad), so the caller writes them back when
// TextsNormalised is set. The board check comes first, so a bad board hides a bad hand.
[[nodiscard]] CardInput ReadCardTexts(std::string& handText, std::string& boardText);

// Convenience for tests and the command line: a board text such as "Tc8h3s" ("" for none).
// Returns false for a bad length or bad card.
[[nodiscard]] bool ParseBoard(std::string_view text, Board& board);

}  // namespace dv

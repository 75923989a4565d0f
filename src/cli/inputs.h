// The inputs equity and cook share: the hand, the board and the opponent's range, each checked
// the way the window checks its boxes, with one clear line when something is wrong.
#pragma once

#include <optional>
#include <string>

#include "cards/notation.h"
#include "cli/args.h"
#include "range/blocks.h"

namespace dv::cli {

struct CardArgs {
  Holding Hand;           // Live = true
  dv::Board Board;        // Stage 0 when no board was given
  std::string HandText;   // as the window writes it back into its box: "AcKd"
  std::string BoardText;  // "Tc8h3s", or "" for no board
};

// --hand (required) and --board (required when boardRequired). Blanks are ignored and the case
// of each card is normalised, as in the window's boxes; no card may appear twice.
[[nodiscard]] std::optional<CardArgs> ReadCardArgs(const ParsedArgs& args, bool boardRequired,
                                                   std::string& error);

// The opponent's range from --range TEXT or --range-file FILE (exactly one of the two), read
// as an On range.
[[nodiscard]] std::optional<RangeBlocks> ReadRangeArg(const ParsedArgs& args, std::string& error);

}  // namespace dv::cli

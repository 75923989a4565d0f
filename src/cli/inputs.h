// The inputs equity and cook share: the hand, the board and the opponent's range, each checked
// the way the window checks its boxes, with one clear line when something is wrong.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <system_error>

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

// --hand (required when handRequired; when not, none or an empty one is the window's empty
// My Hand box) and --board (none or empty: before the flop). Blanks are ignored and the case
// of each card is normalised, as in the window's boxes; no card may appear twice.
[[nodiscard]] std::optional<CardArgs> ReadCardArgs(const ParsedArgs& args, bool handRequired,
                                                   std::string& error);

// A range file is text someone typed; anything larger is refused unread.
inline constexpr std::size_t MaxRangeFileBytes = std::size_t{1} << 20;

// Why a file could not be read, for a message: the system's reason, or "larger than 1 MiB"
// when it is over limit.
[[nodiscard]] std::string ReadProblem(const std::error_code& error, std::size_t limit);

// The opponent's range from --range TEXT or --range-file FILE (exactly one of the two), read
// as an On range.
[[nodiscard]] std::optional<RangeBlocks> ReadRangeArg(const ParsedArgs& args, std::string& error);

}  // namespace dv::cli

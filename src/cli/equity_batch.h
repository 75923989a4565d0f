// "equity --batch FILE": many spots in one process, spread over the cores. Each spot is one
// line, "HAND BOARD RANGE" (BOARD "-" before the flop; the range is the rest of the line, in
// the notation of --range); blank lines and lines starting with '#' are skipped. Every spot
// gives one JSON line, in the order of the file: the object of "equity --json" with the spot's
// line number first, or {"line": N, "error": "..."} when the spot is not valid.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "cli/args.h"
#include "cli/command.h"

namespace dv::cli {

// The JSON lines for every spot of text (Out), worked out by `threads` threads (at least 1);
// showdown is the --showdown value every spot uses ("" for the default). Warnings name the
// spot's line. Nothing depends on the number of threads.
[[nodiscard]] CommandResult EquityBatch(std::string_view text, std::string_view showdown,
                                        int threads);

// The batch form of the equity command: --batch FILE ("-" reads standard input), optional
// --showdown and --threads N (1..1024; every core when left out). --hand, --board, --range
// and --range-file come from the file's lines and must not be given.
[[nodiscard]] CommandResult RunEquityBatch(const ParsedArgs& args);

}  // namespace dv::cli

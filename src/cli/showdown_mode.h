// The showdown mode of --showdown: the exact comparison of the best five cards (the default,
// as in the window) or the program's classic comparison.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "cards/notation.h"
#include "cli/args.h"
#include "equity/engine.h"
#include "eval/showdown.h"

namespace dv::cli {

// --showdown exact|classic; Exact when the option is not given.
[[nodiscard]] std::optional<ShowdownMode> ReadShowdownMode(const ParsedArgs& args,
                                                           std::string& error);
[[nodiscard]] std::string_view ShowdownModeName(ShowdownMode mode);

}  // namespace dv::cli

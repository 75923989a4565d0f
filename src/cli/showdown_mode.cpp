/*
 * Maps the --showdown word to a ShowdownMode and back. Matching is case-sensitive, so "Exact" is
 * refused, while a missing option counts as "exact".
 */
#include "cli/showdown_mode.h"

#include "cli/command.h"

namespace dv::cli {

std::optional<ShowdownMode> ReadShowdownMode(const ParsedArgs& args, std::string& error) {
  const std::string* v = args.Value("showdown");
  if (!v || *v == "exact") return ShowdownMode::Exact;
  if (*v == "classic") return ShowdownMode::Classic;
  error = "bad --showdown " + Shown(*v) + ": exact or classic";
  return std::nullopt;
}

std::string_view ShowdownModeName(ShowdownMode mode) {
  return mode == ShowdownMode::Exact ? "exact" : "classic";
}

}  // namespace dv::cli

// Command-line arguments of the companion: a subcommand's options ("--hand AcKd",
// "--hand=AcKd", "--json") and its positional words ("show NAME").
#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace dv::cli {

struct OptionSpec {
  std::string_view Name;  // without the leading "--"
  bool TakesValue = false;
};

struct ParsedArgs {
  std::vector<std::string> Positional;
  std::map<std::string, std::string, std::less<>> Values;  // options with a value
  std::vector<std::string> Flags;                          // options without one
  bool Help = false;                                       // "--help" or "-h" anywhere

  [[nodiscard]] bool Has(std::string_view name) const;
  [[nodiscard]] const std::string* Value(std::string_view name) const;
};

// Reads args against the options a subcommand knows. nullopt, with error set to one line, for
// an unknown option, an option given twice, or a value missing. "--help" wins over every
// other problem, so "equity --bogus --help" still shows the help.
[[nodiscard]] std::optional<ParsedArgs> ParseArgs(std::span<const std::string> args,
                                                  std::span<const OptionSpec> specs,
                                                  std::string& error);

}  // namespace dv::cli

// What a subcommand hands back to main: the text for stdout, or one line for stderr and the
// exit status 2. A command builds its whole output before anything is printed, so a failure
// never leaves half an answer on stdout.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace dv::cli {

inline constexpr int ExitOk = 0;
inline constexpr int ExitBadInput = 2;
inline constexpr std::string_view ProgramName = "davud-varnok-cli";

struct CommandResult {
  int Status = ExitOk;
  std::string Out;                    // written to stdout on success
  std::string Error;                  // one line, written to stderr on failure
  std::vector<std::string> Warnings;  // written to stderr either way
};

[[nodiscard]] inline CommandResult Fail(std::string message) {
  CommandResult r;
  r.Status = ExitBadInput;
  r.Error = std::move(message);
  return r;
}

[[nodiscard]] inline CommandResult Done(std::string out) {
  CommandResult r;
  r.Out = std::move(out);
  return r;
}

// The subcommands. args are the words after the subcommand's name; programFolder is the folder
// of the executable, where the window keeps its data files too.
[[nodiscard]] CommandResult RunEquity(std::span<const std::string> args);
[[nodiscard]] CommandResult RunCook(std::span<const std::string> args);
[[nodiscard]] CommandResult RunNextCard(std::span<const std::string> args);
[[nodiscard]] CommandResult RunProfiles(std::span<const std::string> args,
                                        const std::string& programFolder);

// The whole command line: the subcommand and its words.
[[nodiscard]] CommandResult RunCommandLine(std::span<const std::string> args,
                                           const std::string& programFolder);

}  // namespace dv::cli

// What a subcommand hands back to main: the text for stdout, or one line for stderr and the
// exit status 2. A command builds its whole output before anything is printed, so a failure
// never leaves half an answer on stdout.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace dv::cli {

inline constexpr int ExitOk = 0;
inline constexpr int ExitBadInput = 2;
inline constexpr int ExitFailed = 1;  // the program could not finish (out of memory)
inline constexpr std::string_view ProgramName = "davud-varnok-cli";

struct CommandResult {
  int Status = ExitOk;
  std::string Out;                    // written to stdout on success
  std::string Error;                  // one line, written to stderr on failure
  std::vector<std::string> Warnings;  // written to stderr either way
};

// Words from the command line as a message shows them. Escaped: every line break, tab,
// control character, terminal-turning mark (C1 controls, the line and paragraph separators,
// the direction marks) and byte that is no UTF-8 written as an escape (\n, \t, \\, \x1b,
// \u202e), other UTF-8 text as it is, cut with "..." after maxCharacters characters. Shown: a
// word quoted and cut at MaxShownCharacters; ShownPath: a path, unquoted, cut later.
inline constexpr std::size_t MaxShownCharacters = 40;
inline constexpr std::size_t MaxShownPathCharacters = 240;
[[nodiscard]] std::string Escaped(std::string_view text, std::size_t maxCharacters);
[[nodiscard]] std::string Shown(std::string_view word);
[[nodiscard]] std::string ShownPath(std::string_view path);

// The last guard of a message line: anything that would break the line or act on a terminal
// becomes "?", and the line is cut after MaxLineBytes bytes. Fail and the warnings pass
// through it, so no message is ever more than one short line.
inline constexpr std::size_t MaxLineBytes = 1000;
[[nodiscard]] std::string OneLine(std::string_view line);

[[nodiscard]] inline CommandResult Fail(std::string message) {
  CommandResult r;
  r.Status = ExitBadInput;
  r.Error = OneLine(message);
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

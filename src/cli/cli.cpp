/*
 * Picks the subcommand from the first word, hands it the words after that one and passes its
 * result back, printing nothing itself. The help and version texts are answered here and reach no
 * subcommand. Whichever branch made the result, its warnings are turned into single lines before
 * the caller gets them.
 */
#include <string>

#include "cli/command.h"
#include "version.h"

namespace dv::cli {

namespace {

constexpr std::string_view MainHelp =
    "Usage: davud-varnok-cli COMMAND [OPTIONS]\n"
    "\n"
    "The command-line companion of Davud Varnok, the hand range analyser and odds calculator.\n"
    "\n"
    "Commands:\n"
    "  equity    your equity against a range, before the flop or on a flop, turn or river\n"
    "  cook      what every holding of a range makes on the board (the Cook results)\n"
    "  next-card your equity on every card that can come next, on a flop or a turn\n"
    "  profiles  list, show and import the window's player profiles\n"
    "\n"
    "Run davud-varnok-cli COMMAND --help for a command's options. Bad input is reported as\n"
    "one line on stderr with exit status 2; nothing else is written then.\n";

// Words are compared exactly, so "Equity" is an unknown command. Only the first word is looked at:
// in "equity --help" the option travels on to RunEquity, which answers with its own help.
CommandResult Dispatch(std::span<const std::string> args, const std::string& programFolder) {
  if (args.empty())
    return Fail("missing command (equity, cook, next-card or profiles); see --help");
  const std::string& command = args[0];
  // The empty case has returned above, so there is a word to drop; a lone command leaves an empty
  // span.
  const auto rest = args.subspan(1);
  if (command == "--help" || command == "-h" || command == "help")
    return Done(std::string(MainHelp));
  if (command == "--version")
    return Done(std::string(ProgramName) + " " + std::to_string(VersionMajor) + "." +
                std::to_string(VersionMinor) + "." + std::to_string(VersionRevision) + "\n");
  if (command == "equity") return RunEquity(rest);
  if (command == "cook") return RunCook(rest);
  if (command == "next-card") return RunNextCard(rest);
  if (command == "profiles") return RunProfiles(rest, programFolder);
  return Fail("unknown command " + Shown(command) +
              " (equity, cook, next-card or profiles); see --help");
}

}  // namespace

CommandResult RunCommandLine(std::span<const std::string> args, const std::string& programFolder) {
  CommandResult result = Dispatch(args, programFolder);
  for (std::string& w : result.Warnings) w = OneLine(w);  // Fail has made its error one line
  return result;
}

}  // namespace dv::cli

// "profiles": list, show and import the window's player profiles, reading and writing the very
// file the window uses with its own storage code.
#include <algorithm>
#include <array>

#include "cli/args.h"
#include "cli/command.h"
#include "cli/inputs.h"
#include "range/notation.h"
#include "range/range_size.h"
#include "storage/cp1252.h"
#include "storage/file_io.h"
#include "storage/profile_file.h"

namespace dv::cli {

namespace {

constexpr std::string_view ProfilesHelp =
    "Usage:\n"
    "  davud-varnok-cli profiles [--data-dir DIR]\n"
    "  davud-varnok-cli profiles show NAME [--data-dir DIR]\n"
    "  davud-varnok-cli profiles import NAME (--range TEXT | --range-file FILE) [--seen]\n"
    "                                   [--data-dir DIR]\n"
    "\n"
    "Lists the player profiles of the profile file, shows one profile's On and Seen ranges\n"
    "as range text with its range box text, or sets a profile's On range (Seen with --seen)\n"
    "from a range text, creating the profile when there is none of that name.\n"
    "\n"
    "Options:\n"
    "  --data-dir DIR     folder of Player_Profiles.ini (default: the program's folder)\n"
    "  --range TEXT       range text, such as \"QQ+, AKs, ATo+, KQs-K9s, 22-55, AhKh\"\n"
    "  --range-file FILE  read the range text from FILE\n"
    "  --seen             import into the Seen range instead of the On range\n"
    "  --help             show this help\n";

constexpr std::array<OptionSpec, 4> ProfilesOptions = {{
    {"data-dir", true},
    {"range", true},
    {"range-file", true},
    {"seen", false},
}};

struct LoadedProfiles {
  ProfileList List;
  std::string Path;
};

// The profile file as a list. No file is an empty list; a file of another version or a damaged
// one is refused (the window asks what to do then; a script gets told and nothing is touched).
std::optional<LoadedProfiles> Load(const ParsedArgs& args, const std::string& programFolder,
                                   std::string& error) {
  const std::string* dir = args.Value("data-dir");
  LoadedProfiles out;
  out.Path = SetDataPaths(dir ? *dir : programFolder).ProfileFilePath;
  std::error_code ec;
  const auto bytes = ReadWholeFile(out.Path, ec);
  if (!bytes) {
    if (ec == std::errc::no_such_file_or_directory) return out;
    error = "cannot read " + out.Path + ": " + ec.message();
    return std::nullopt;
  }
  ProfileParse parsed = ParseProfileFile(*bytes);
  switch (parsed.Status) {
    case ProfileFileStatus::Loaded:
    case ProfileFileStatus::Missing:
      out.List = std::move(parsed.List);
      return out;
    case ProfileFileStatus::VersionMismatch:
      error = "cannot use " + out.Path + ": profile file version " +
              std::to_string(parsed.Version) + ", this program reads version " +
              std::to_string(ProfileFileVersion);
      return std::nullopt;
    case ProfileFileStatus::Damaged:
      error = "cannot use " + out.Path + ": damaged profile file (" + parsed.Problem + ")";
      return std::nullopt;
  }
  return std::nullopt;
}

// The first profile of this exact name, as the player selector finds it; -1 when none.
int FindProfile(const ProfileList& list, std::string_view name) {
  for (int i = 0; i < list.ProfileCount(); ++i)
    if (list.Profiles[i].Name == name) return i;
  return -1;
}

std::string Trimmed(std::string_view s) {
  const auto first = s.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(" \t");
  return std::string(s.substr(first, last - first + 1));
}

CommandResult List(const LoadedProfiles& loaded) {
  std::string out;
  for (const PlayerProfile& p : loaded.List.Profiles)
    if (!p.Name.empty()) out += p.Name + "\n";
  return Done(out);
}

CommandResult Show(const LoadedProfiles& loaded, const std::string& name) {
  const int i = FindProfile(loaded.List, name);
  if (i < 0) return Fail("no profile named '" + name + "' in " + loaded.Path);
  const PlayerProfile& p = loaded.List.Profiles[i];
  return Done("Name: " + p.Name + "\nOn: " + WriteRange(p.OnBlocks) +
              "\nSeen: " + WriteRange(p.SeenBlocks) + "\nRange text: " + p.RangeText + "\n");
}

CommandResult Import(LoadedProfiles& loaded, const ParsedArgs& args, std::string name) {
  // Stored the way the window's Save stores a typed name: without surrounding blanks.
  name = Trimmed(name);
  if (name.empty()) return Fail("a profile name must not be empty");
  if (!FitsCp1252(name))
    return Fail("profile name '" + name + "' cannot be stored in the profile file");

  std::string error;
  const auto range = ReadRangeArg(args, error);
  if (!range) return Fail(error);

  int i = FindProfile(loaded.List, name);
  const bool created = i < 0;
  if (created) i = AddProfile(loaded.List, name);
  PlayerProfile& p = loaded.List.Profiles[i];
  const bool seen = args.Has("seen");
  (seen ? p.SeenBlocks : p.OnBlocks) = *range;
  // The range box would show the counted figure after such an edit, so that is what the
  // profile keeps for the window to show when it is selected.
  p.RangeText = RangePercentageText(p);

  if (const std::error_code ec = SaveProfiles(loaded.List, loaded.Path))
    return Fail(SaveFailedMessage(loaded.Path, ec));
  return Done(std::string(created ? "Created" : "Updated") + " profile " + p.Name + ": " +
              (seen ? "Seen" : "On") + " " + WriteRange(*range) + " (" + p.RangeText + ")\n");
}

}  // namespace

CommandResult RunProfiles(std::span<const std::string> words, const std::string& programFolder) {
  std::string error;
  const auto args = ParseArgs(words, ProfilesOptions, error);
  if (!args) return Fail(error);
  if (args->Help) return Done(std::string(ProfilesHelp));

  const std::vector<std::string>& pos = args->Positional;
  const std::string action = pos.empty() ? "" : pos[0];
  const bool rangeGiven = args->Has("range") || args->Has("range-file") || args->Has("seen");
  if (action.empty()) {
    if (rangeGiven) return Fail("--range, --range-file and --seen belong to profiles import");
  } else if (action == "show") {
    if (pos.size() != 2) return Fail("profiles show needs one profile NAME");
    if (rangeGiven) return Fail("--range, --range-file and --seen belong to profiles import");
  } else if (action == "import") {
    if (pos.size() != 2) return Fail("profiles import needs one profile NAME");
  } else {
    return Fail("unknown profiles action '" + action + "' (show or import)");
  }

  auto loaded = Load(*args, programFolder, error);
  if (!loaded) return Fail(error);
  if (action.empty()) return List(*loaded);
  if (action == "show") return Show(*loaded, pos[1]);
  return Import(*loaded, *args, pos[1]);
}

}  // namespace dv::cli

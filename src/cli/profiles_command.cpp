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
#include "storage/data_folder.h"
#include "storage/file_io.h"
#include "storage/profile_file.h"
#include "storage/profile_text.h"

namespace dv::cli {

namespace {

constexpr std::string_view ProfilesHelp =
    "Usage:\n"
    "  davud-varnok-cli profiles [--data-dir DIR]\n"
    "  davud-varnok-cli profiles show NAME [--data-dir DIR]\n"
    "  davud-varnok-cli profiles import NAME (--range TEXT | --range-file FILE) [--seen]\n"
    "                                   [--data-dir DIR]\n"
    "  davud-varnok-cli profiles export [--file FILE] [--data-dir DIR]\n"
    "  davud-varnok-cli profiles import --file FILE [--data-dir DIR]\n"
    "\n"
    "Lists the player profiles of the profile file, shows one profile's On and Seen ranges\n"
    "as range text with its range box text, or sets a profile's On range (Seen with --seen)\n"
    "from a range text, creating the profile when there is none of that name.\n"
    "\n"
    "export writes every profile as one line \"Name: On range | Seen range\" (UTF-8) to\n"
    "stdout or to FILE; import --file reads such a file, creating the profiles it names and\n"
    "replacing the ranges of those that exist. A line it cannot read is reported with its\n"
    "number and nothing is imported.\n"
    "\n"
    "Options:\n"
    "  --data-dir DIR     folder of Player_Profiles.ini (default: beside the program when\n"
    "                     its folder is writable, else ~/.local/share/davud-varnok)\n"
    "  --range TEXT       range text, such as \"QQ+, AKs, ATo+, KQs-K9s, 22-55, AhKh\"\n"
    "  --range-file FILE  read the range text from FILE\n"
    "  --seen             import into the Seen range instead of the On range\n"
    "  --file FILE        the profiles text file export writes or import reads\n"
    "  --help             show this help\n";

constexpr std::array<OptionSpec, 5> ProfilesOptions = {{
    {"data-dir", true},
    {"file", true},
    {"range", true},
    {"range-file", true},
    {"seen", false},
}};

struct LoadedProfiles {
  ProfileList List;
  std::string Path;
};

// Where the profile file is: --data-dir, or the folder the window would choose, made when it
// is not there yet.
std::optional<std::string> ProfilePath(const ParsedArgs& args, const std::string& programFolder,
                                       std::string& error) {
  const std::string* dir = args.Value("data-dir");
  const DataFolderChoice folder =
      ChooseDataFolder(DataFolderInputsFromEnvironment(programFolder, dir ? *dir : ""));
  if (const std::error_code ec = PrepareDataFolder(folder)) {
    error = "cannot use the data folder " + ShownPath(folder.Folder) + ": " + ec.message();
    return std::nullopt;
  }
  return SetDataPaths(folder.Folder).ProfileFilePath;
}

// The profile file as a list. No file is an empty list; a file of another version or a damaged
// one is refused (the window asks what to do then; a script gets told and nothing is touched).
std::optional<LoadedProfiles> Load(const std::string& path, std::string& error) {
  LoadedProfiles out;
  out.Path = path;
  std::error_code ec;
  const auto bytes = ReadWholeFile(out.Path, ec, MaxProfileFileBytes);
  if (!bytes) {
    if (ec == std::errc::no_such_file_or_directory) return out;
    error = "cannot read " + ShownPath(out.Path) + ": " + ReadProblem(ec, MaxProfileFileBytes);
    return std::nullopt;
  }
  ProfileParse parsed = ParseProfileFile(*bytes);
  switch (parsed.Status) {
    case ProfileFileStatus::Loaded:
    case ProfileFileStatus::Missing:
      out.List = std::move(parsed.List);
      return out;
    case ProfileFileStatus::VersionMismatch:
      error = "cannot use " + ShownPath(out.Path) + ": profile file version " +
              std::to_string(parsed.Version) + ", this program reads version " +
              std::to_string(ProfileFileVersion);
      return std::nullopt;
    case ProfileFileStatus::Damaged:
      error =
          "cannot use " + ShownPath(out.Path) + ": damaged profile file (" + parsed.Problem + ")";
      return std::nullopt;
  }
  return std::nullopt;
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
  const int i = ProfileIndexOf(loaded.List, name);
  if (i < 0) return Fail("no profile named " + Shown(name) + " in " + ShownPath(loaded.Path));
  const PlayerProfile& p = loaded.List.Profiles[i];
  return Done("Name: " + p.Name + "\nOn: " + WriteRange(p.OnBlocks) +
              "\nSeen: " + WriteRange(p.SeenBlocks) + "\nRange text: " + p.RangeText + "\n");
}

CommandResult Import(LoadedProfiles& loaded, const ParsedArgs& args, std::string name) {
  // Stored the way the window's Save stores a typed name: without surrounding blanks.
  name = Trimmed(name);
  if (name.empty()) return Fail("a profile name must not be empty");
  if (NameHasControlCharacter(name))
    return Fail("profile name " + Shown(name) + " holds a control character");
  const std::optional<std::string> stored = Utf8ToCp1252(name);
  if (!stored) return Fail("profile name " + Shown(name) + " cannot be stored in the profile file");
  // Save's limit, which a profiles text import holds too: a longer name made here could be
  // exported but never imported again. One byte per character in the code page.
  if (stored->size() > static_cast<std::size_t>(MaxProfileNameLength))
    return Fail("profile name " + Shown(name) + " is longer than " +
                std::to_string(MaxProfileNameLength) + " characters");

  std::string error;
  const auto range = ReadRangeArg(args, error);
  if (!range) return Fail(error);

  int i = ProfileIndexOf(loaded.List, name);
  const bool created = i < 0;
  if (created) i = AddProfile(loaded.List, name);
  PlayerProfile& p = loaded.List.Profiles[i];
  const bool seen = args.Has("seen");
  (seen ? p.SeenBlocks : p.OnBlocks) = *range;
  // The range box would show the counted figure after such an edit, so that is what the
  // profile keeps for the window to show when it is selected.
  p.RangeText = RangePercentageText(p);

  if (const std::error_code ec = SaveProfiles(loaded.List, loaded.Path))
    return Fail(SaveFailedMessage(ShownPath(loaded.Path), ec));
  return Done(std::string(created ? "Created" : "Updated") + " profile " + p.Name + ": " +
              (seen ? "Seen" : "On") + " " + WriteRange(*range) + " (" + p.RangeText + ")\n");
}

CommandResult Export(const LoadedProfiles& loaded, const ParsedArgs& args) {
  const std::string text = WriteProfilesText(loaded.List);
  const std::string* file = args.Value("file");
  if (!file) return Done(text);
  if (const std::error_code ec = WriteFileSafely(*file, text))
    return Fail("cannot write " + ShownPath(*file) + ": " + ec.message());
  int count = 0;
  for (const PlayerProfile& p : loaded.List.Profiles)
    if (!p.Name.empty()) ++count;
  return Done("Exported " + std::to_string(count) + (count == 1 ? " profile" : " profiles") +
              " to " + *file + "\n");
}

// Reads and checks the whole text before the profile file is touched, so a bad line leaves
// the profiles exactly as they were.
CommandResult ImportFile(LoadedProfiles& loaded, const std::string& file) {
  std::error_code ec;
  const auto bytes = ReadWholeFile(file, ec);
  if (!bytes) return Fail("cannot read " + ShownPath(file) + ": " + ec.message());
  if (bytes->size() > MaxProfilesTextBytes)
    return Fail(ShownPath(file) + " is larger than " + std::to_string(MaxProfilesTextBytes) +
                " bytes");
  const ProfilesTextParse parsed = ParseProfilesText(*bytes);
  if (!parsed.Entries) return Fail(ShownPath(file) + ": " + parsed.Error);
  const ProfilesImport counts = ImportProfileEntries(loaded.List, *parsed.Entries);
  if (const std::error_code saveError = SaveProfiles(loaded.List, loaded.Path))
    return Fail(SaveFailedMessage(ShownPath(loaded.Path), saveError));
  const int total = counts.Created + counts.Updated;
  return Done("Imported " + std::to_string(total) + (total == 1 ? " profile" : " profiles") +
              " from " + file + ": " + std::to_string(counts.Created) + " created, " +
              std::to_string(counts.Updated) + " updated\n");
}

}  // namespace

CommandResult RunProfiles(std::span<const std::string> words, const std::string& programFolder) {
  std::string error;
  const auto args = ParseArgs(words, ProfilesOptions, error);
  if (!args) return Fail(error);
  if (args->Help) return Done(std::string(ProfilesHelp));

  const std::vector<std::string>& pos = args->Positional;
  // "profiles" alone lists; an empty word is no action.
  const std::string action = pos.empty() ? "list" : pos[0];
  const bool rangeGiven = args->Has("range") || args->Has("range-file") || args->Has("seen");
  const bool fileGiven = args->Has("file");
  if (action != "import" && action != "export" && fileGiven)
    return Fail("--file belongs to profiles export and profiles import");
  if (action == "list" && pos.empty()) {
    if (rangeGiven) return Fail("--range, --range-file and --seen belong to profiles import");
  } else if (action == "show") {
    if (pos.size() != 2) return Fail("profiles show needs one profile NAME");
    if (rangeGiven) return Fail("--range, --range-file and --seen belong to profiles import");
  } else if (action == "export") {
    if (pos.size() != 1) return Fail("profiles export takes no NAME");
    if (rangeGiven) return Fail("--range, --range-file and --seen belong to profiles import");
  } else if (action == "import" && fileGiven) {
    if (pos.size() != 1) return Fail("profiles import --file takes no NAME");
    if (rangeGiven) return Fail("profiles import --file takes no --range, --range-file or --seen");
  } else if (action == "import") {
    if (pos.size() != 2) return Fail("profiles import needs one profile NAME (or --file FILE)");
  } else {
    return Fail("unknown profiles action " + Shown(action) + " (show, import or export)");
  }

  // An import holds the profile file's lock from its read to its rename, so a save by another
  // program (a second import, the window) can neither slip in between and be overwritten nor
  // be read half-done. Listing and showing only read, and a rename never shows half a file.
  const std::optional<std::string> path = ProfilePath(*args, programFolder, error);
  if (!path) return Fail(error);
  std::optional<FileLock> lock;
  if (action == "import") {
    std::error_code ec;
    lock = LockFile(*path, DefaultLockWait, ec);
    if (!lock && ec == std::errc::device_or_resource_busy)
      return Fail(
          ShownPath(*path) + " is busy: another program is saving it; " +
          (fileGiven ? std::string("nothing") : Escaped(Trimmed(pos[1]), MaxShownCharacters)) +
          " was not saved");
    if (!lock) return Fail(SaveFailedMessage(ShownPath(*path), ec));
  }
  auto loaded = Load(*path, error);
  if (!loaded) return Fail(error);
  if (action == "list") return List(*loaded);
  if (action == "show") return Show(*loaded, pos[1]);
  if (action == "export") return Export(*loaded, *args);
  if (fileGiven) return ImportFile(*loaded, *args->Value("file"));
  return Import(*loaded, *args, pos[1]);
}

}  // namespace dv::cli

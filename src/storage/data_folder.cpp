/*
 * Picks the folder for the data files, gets it ready and locates the guide. The inputs are
 * gathered first, the choice is made from them without changing the disk, and only the preparing
 * step creates folders or copies files. That step must therefore run before the first read, or
 * files left beside the program would be missed. Failures come back as error codes or as a
 * fallback path.
 */
#include "storage/data_folder.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "storage/file_io.h"
#include "storage/profile_file.h"

namespace dv {

namespace fs = std::filesystem;

namespace {

bool IsAbsolute(const std::string& path) { return !path.empty() && path.front() == '/'; }

// access() answers for the real user, which is who owns the files a save would write.
bool UserMayWrite(const std::string& folder) {
  // Creating a file in a folder takes search permission as well as write permission, so both are
  // asked for.
  return !folder.empty() && ::access(folder.c_str(), W_OK | X_OK) == 0;
}

bool IsFolder(const fs::path& path) {
  // The overload with an error code does not throw; a path that cannot be examined counts as no
  // folder.
  std::error_code ec;
  return fs::is_directory(path, ec);
}

bool IsFile(const fs::path& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

// Works on the text alone, so the path need not exist. "/opt/x/bin/../share/" becomes
// "/opt/x/share", and a lone "/" is kept.
std::string Normal(const fs::path& path) {
  std::string s = path.lexically_normal().string();
  while (s.size() > 1 && s.back() == '/') s.pop_back();
  return s;
}

fs::path ShareFolder(const std::string& programFolder) {
  return fs::path(programFolder) / ".." / "share" / std::string(DataFolderName);
}

// Creates folder and its missing parents, each new one readable only by the user (the XDG
// rule for the data home). A folder that is already there is left as it is.
std::error_code MakeFolders(const fs::path& folder) {
  fs::path built;
  for (const fs::path& part : folder) {
    built /= part;
    if (::mkdir(built.c_str(), 0700) != 0 && errno != EEXIST)
      return std::error_code(errno, std::generic_category());
  }
  // EEXIST is also what mkdir reports for a plain file of that name, so the end result is checked
  // here.
  if (!IsFolder(folder)) return std::make_error_code(std::errc::not_a_directory);
  return {};
}

}  // namespace

bool IsInstallTree(const std::string& programFolder) {
  return !programFolder.empty() && IsFolder(ShareFolder(programFolder));
}

DataFolderChoice ChooseDataFolder(const DataFolderInputs& in) {
  DataFolderChoice choice;
  if (!in.DataDir.empty()) {
    choice.Kind = DataFolderKind::Given;
    choice.Folder = in.DataDir;
    return choice;
  }
  // The second test matters for an install tree the user can write, such as one under the home
  // folder: it still counts as installed.
  if (UserMayWrite(in.ProgramFolder) && !IsInstallTree(in.ProgramFolder)) {
    choice.Kind = DataFolderKind::Portable;
    choice.Folder = in.ProgramFolder;
    return choice;
  }
  fs::path base;
  if (IsAbsolute(in.XdgDataHome)) {
    base = in.XdgDataHome;
  } else if (IsAbsolute(in.Home)) {
    base = fs::path(in.Home) / ".local" / "share";
  } else {
    choice.Kind = DataFolderKind::Portable;
    choice.Folder = in.ProgramFolder;
    return choice;
  }
  choice.Kind = DataFolderKind::Installed;
  choice.Folder = Normal(base / std::string(DataFolderName));
  choice.LegacyFolder = in.ProgramFolder;
  return choice;
}

std::error_code PrepareDataFolder(const DataFolderChoice& choice) {
  if (choice.Kind != DataFolderKind::Installed) return {};
  if (std::error_code ec = MakeFolders(choice.Folder)) return ec;
  std::error_code first;
  if (choice.LegacyFolder.empty()) return first;
  constexpr std::array<std::string_view, 2> Files = {ProfileFileName, PrefsFileName};
  for (std::string_view name : Files) {
    const fs::path target = fs::path(choice.Folder) / std::string(name);
    const fs::path legacy = fs::path(choice.LegacyFolder) / std::string(name);
    // The status is that of the link itself, so a dangling link counts as present and nothing is
    // written through it.
    std::error_code ec;
    // Anything already in the data folder is newer than the old install's copy.
    if (fs::exists(fs::symlink_status(target, ec)) || !IsFile(legacy)) continue;
    const auto bytes = ReadWholeFile(legacy.string(), ec);
    if (!bytes) {
      if (!first) first = ec;
      continue;
    }
    ec = WriteFileSafely(target.string(), *bytes);
    if (ec && !first) first = ec;
  }
  return first;
}

DataFolderInputs DataFolderInputsFromEnvironment(std::string programFolder, std::string dataDir) {
  DataFolderInputs in;
  in.ProgramFolder = std::move(programFolder);
  in.DataDir = std::move(dataDir);
  if (const char* xdg = std::getenv("XDG_DATA_HOME")) in.XdgDataHome = xdg;
  // An empty HOME is treated as unset. The account's path is copied at once, because getpwuid may
  // reuse its storage on a later call.
  if (const char* home = std::getenv("HOME"); home && *home) {
    in.Home = home;
  } else if (const passwd* account = ::getpwuid(::getuid()); account && account->pw_dir) {
    in.Home = account->pw_dir;
  }
  return in;
}

std::string FindGuideFile(const std::string& programFolder) {
  const fs::path beside = fs::path(programFolder) / "guide" / "index.html";
  if (IsFile(beside)) return Normal(beside);
  const fs::path shared = ShareFolder(programFolder) / "guide" / "index.html";
  if (IsFile(shared)) return Normal(shared);
  return Normal(beside);
}

}  // namespace dv

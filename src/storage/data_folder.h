// Where the two data files live, and where the bundled guide is found.
//
// A portable copy (the program's folder is the user's to write, as in a build tree or an
// unpacked archive) keeps Player_Profiles.ini and MyPrefs.ini beside the program. An installed
// copy (a folder the user cannot write, or the bin/ of an install tree with its
// share/davud-varnok/ beside it) keeps them in $XDG_DATA_HOME/davud-varnok, by default
// ~/.local/share/davud-varnok. --data-dir overrides both.
#pragma once

#include <string>
#include <string_view>
#include <system_error>

namespace dv {

// The data folder's name under $XDG_DATA_HOME, and the shared-files folder of an install tree.
inline constexpr std::string_view DataFolderName = "davud-varnok";

struct DataFolderInputs {
  std::string ProgramFolder;  // folder of the running executable
  std::string DataDir;        // --data-dir; empty when not given
  std::string XdgDataHome;    // $XDG_DATA_HOME; empty when unset (a relative value is ignored)
  std::string Home;           // $HOME, or the account's home folder when HOME is unset
};

enum class DataFolderKind {
  Given,      // --data-dir
  Portable,   // beside the program
  Installed,  // the user's XDG data folder
};

struct DataFolderChoice {
  DataFolderKind Kind = DataFolderKind::Portable;
  std::string Folder;  // where both files are read and saved; no trailing separator
  // Installed only: the program's folder, where an older install kept the files. Whatever is
  // found there and missing from Folder is copied into Folder before the first read.
  std::string LegacyFolder;
};

// Whether programFolder is the bin/ of an install tree (share/davud-varnok/ beside it).
[[nodiscard]] bool IsInstallTree(const std::string& programFolder);

// Applies the rule above. Looks at the disk (may the calling user write ProgramFolder? is it an
// install tree?) but changes nothing. With no usable home folder at all an installed copy
// falls back to the program's folder, where a save then reports why it failed.
[[nodiscard]] DataFolderChoice ChooseDataFolder(const DataFolderInputs& in);

// Makes an installed copy's folder ready: creates it (missing parents too, readable only by the
// user) and copies each data file that the legacy folder has and Folder lacks, each copy written
// safely so a failed copy never hides the original. The legacy files are left as they are.
// Nothing to do for the other kinds. Returns the first failure; later files are still tried.
[[nodiscard]] std::error_code PrepareDataFolder(const DataFolderChoice& choice);

// The inputs of the running process: the XDG variables from the environment, the home folder
// from HOME or the password database.
[[nodiscard]] DataFolderInputs DataFolderInputsFromEnvironment(std::string programFolder,
                                                               std::string dataDir);

// The bundled user guide's index page: guide/index.html beside the program (portable, build
// tree), else share/davud-varnok/guide/index.html of the install tree. The portable path when
// neither exists.
[[nodiscard]] std::string FindGuideFile(const std::string& programFolder);

}  // namespace dv

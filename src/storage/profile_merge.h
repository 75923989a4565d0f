// Saving the window's profiles over a profile file that another program (the command line, a
// second window) may have changed since the window read it. Nothing the other program wrote is
// lost: profiles the window does not know are kept, a profile only the other program changed
// keeps its change, and for a profile both changed the window's version is saved while the
// file's is kept beside it as a backup profile.
#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "range/blocks.h"
#include "storage/file_io.h"

namespace dv {

// A backup profile is named "<name> (backup)", then "<name> (backup 2)", "(backup 3)", ...,
// the first of these no profile has, so an earlier backup is never overwritten. A name too
// long for that within MaxProfileNameLength characters is cut before the suffix.
inline constexpr std::string_view BackupNameSuffix = " (backup";

struct ProfileMerge {
  // What to save and what the window shows from now on. The window's entries keep their
  // indices (a selected profile stays selected); profiles from the file and backups follow.
  ProfileList List;
  std::vector<std::string>
      KeptFromFile;  // added or changed by the other program, kept as the file has them
  std::vector<std::string> Backups;  // backup profiles made, "Bob (backup)", ...
  std::string Message;               // one message for the user; empty: nothing to tell
};

// loaded: the profiles as the window read them from the file; onDisk: the file's profiles now;
// window: the window's profiles now. Profiles are matched by name (the first of a name) and
// compared as the file stores them. For each name:
//   only the window changed it (or only the window has it) -> the window's version;
//   only the file changed it -> the file's version (KeptFromFile);
//   both changed it differently -> the window's version, the file's kept as a backup;
//   the window deleted it and the file did not change it -> stays deleted;
//   the window deleted it and the file changed it, or the file added it -> the file's version.
[[nodiscard]] ProfileMerge MergeProfilesOnSave(const ProfileList& loaded, const ProfileList& onDisk,
                                               const ProfileList& window);

// The one message for a merge ("" when nothing was kept from the file and no backup made);
// changedInBoth names the profiles of the backups, in the same order.
[[nodiscard]] std::string MergeMessage(const std::vector<std::string>& keptFromFile,
                                       const std::vector<std::string>& backups,
                                       const std::vector<std::string>& changedInBoth);

struct ProfileSaveOutcome {
  std::error_code Error;     // set: nothing was written and the file is as it was
  ProfileMerge Merge;        // Merge.List is what was saved (or would have been, on an error)
  FileStamp Stamp;           // the saved file: the window's new "loaded" point, with Merge.List
  bool FileChanged = false;  // the file was not the one loaded, so the lists were merged
};

// The window's save. Holds the profile file's lock (waiting up to wait for another program's
// save; std::errc::device_or_resource_busy when it is still busy) from the read to the rename.
// When the file is still the one stamped at loading, the window's list is saved as it is;
// otherwise the file is read and merged with MergeProfilesOnSave. A file that has meanwhile
// become unreadable (damaged, another version) is moved aside to DamagedBackupPath first and
// the message says where. On success the caller takes Merge.List as its list and as its new
// loaded snapshot, Stamp as its new stamp, and shows Merge.Message when it is not empty.
[[nodiscard]] ProfileSaveOutcome SaveProfilesMerged(
    const std::string& profileFilePath, const ProfileList& loaded, const FileStamp& loadedStamp,
    const ProfileList& window, std::chrono::milliseconds wait = DefaultLockWait);

}  // namespace dv

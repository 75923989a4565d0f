#include "storage/profile_merge.h"

#include <algorithm>
#include <optional>

#include "cards/utf8.h"
#include "storage/profile_file.h"

namespace dv {
namespace {

const PlayerProfile* Find(const ProfileList& list, std::string_view name) {
  const int i = ProfileIndexOf(list, name);
  return i < 0 ? nullptr : &list.Profiles[i];
}

// Two profiles are the same when the file would hold the same bytes for them: every field is
// saved, entries of a combination list past its count included.
bool SameAsSaved(const PlayerProfile& a, const PlayerProfile& b) { return a == b; }

std::string Joined(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& n : names) text += (text.empty() ? "" : ", ") + n;
  return text;
}

// The name cut to at most characters characters (UTF-8), without blanks at its end.
std::string CutName(std::string_view name, std::size_t characters) {
  std::size_t end = 0;
  for (std::size_t count = 0; end < name.size() && count < characters; ++count)
    end += std::max<std::size_t>(1, Utf8SequenceLength(name, end));
  name = name.substr(0, end);
  while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
  return std::string(name);
}

// The first "<name> (backup)", "<name> (backup 2)", ... that neither list uses. A long name is
// cut so the backup's keeps to Save's limit, which a profiles text import holds too.
std::string BackupName(const std::string& name, const ProfileList& merged,
                       const ProfileList& onDisk) {
  for (int n = 1;; ++n) {
    // Appended piece by piece: GCC 12 warns falsely about "literal" + std::string here.
    std::string suffix(BackupNameSuffix);
    if (n > 1) {
      suffix += ' ';
      suffix += std::to_string(n);
    }
    suffix += ')';
    std::string candidate = CutName(name, MaxProfileNameLength - suffix.size());
    candidate += suffix;
    if (!Find(merged, candidate) && !Find(onDisk, candidate)) return candidate;
  }
}

}  // namespace

std::string MergeMessage(const std::vector<std::string>& keptFromFile,
                         const std::vector<std::string>& backups,
                         const std::vector<std::string>& changedInBoth) {
  if (keptFromFile.empty() && backups.empty()) return {};
  std::string text = "Another program changed the profile file while it was open here.";
  if (!keptFromFile.empty()) text += " Kept from the file: " + Joined(keptFromFile) + ".";
  if (!backups.empty()) {
    text += " Changed in both: " + Joined(changedInBoth) +
            "; this window's versions are saved and the file's are kept as " + Joined(backups) +
            ".";
  }
  return text;
}

ProfileMerge MergeProfilesOnSave(const ProfileList& loaded, const ProfileList& onDisk,
                                 const ProfileList& window) {
  ProfileMerge m;
  m.List = window;
  std::vector<PlayerProfile> backups;
  for (const PlayerProfile& d : onDisk.Profiles) {
    if (d.Name.empty() || Find(onDisk, d.Name) != &d) continue;  // the first of a name counts
    const PlayerProfile* l = Find(loaded, d.Name);
    const bool fileChanged = !l || !SameAsSaved(*l, d);
    const int wi = ProfileIndexOf(m.List, d.Name);
    PlayerProfile* w = wi < 0 ? nullptr : &m.List.Profiles[wi];
    if (!w) {
      // Not in the window: deleted there (kept deleted unless the file changed it since) or
      // never known there.
      if (fileChanged) {
        m.List.Profiles.push_back(d);
        m.KeptFromFile.push_back(d.Name);
      }
      continue;
    }
    if (!fileChanged || SameAsSaved(*w, d)) continue;
    const bool windowChanged = !l || !SameAsSaved(*l, *w);
    if (!windowChanged) {
      *w = d;
      m.KeptFromFile.push_back(d.Name);
      continue;
    }
    backups.push_back(d);
  }
  // Backups are named once every kept profile is in, so no name is taken twice.
  std::vector<std::string> changedInBoth;
  for (PlayerProfile& b : backups) {
    changedInBoth.push_back(b.Name);
    b.Name = BackupName(b.Name, m.List, onDisk);
    m.Backups.push_back(b.Name);
    m.List.Profiles.push_back(std::move(b));
  }
  m.Message = MergeMessage(m.KeptFromFile, m.Backups, changedInBoth);
  return m;
}

ProfileSaveOutcome SaveProfilesMerged(const std::string& profileFilePath, const ProfileList& loaded,
                                      const FileStamp& loadedStamp, const ProfileList& window,
                                      std::chrono::milliseconds wait) {
  ProfileSaveOutcome out;
  out.Merge.List = window;
  std::optional<FileLock> lock = LockFile(profileFilePath, wait, out.Error);
  if (!lock) return out;

  std::error_code error;
  out.FileChanged = ChangedSince(loadedStamp, profileFilePath, error);
  std::string asideNote;
  if (out.FileChanged) {
    FileStamp ignored;
    std::optional<std::string> bytes =
        ReadWholeFile(profileFilePath, error, MaxProfileFileBytes, &ignored);
    ProfileParse parse;
    parse.Status = ProfileFileStatus::Missing;
    if (bytes)
      parse = ParseProfileFile(*bytes);
    else if (error != std::errc::no_such_file_or_directory)
      parse.Status = ProfileFileStatus::Damaged;
    if (parse.Status == ProfileFileStatus::Loaded) {
      out.Merge = MergeProfilesOnSave(loaded, parse.List, window);
    } else if (parse.Status != ProfileFileStatus::Missing) {
      // Whatever took the file's place cannot be merged; it is kept, never overwritten.
      const std::string_view suffix =
          parse.Status == ProfileFileStatus::VersionMismatch ? OtherVersionSuffix : DamagedSuffix;
      const std::string aside = DamagedBackupPath(profileFilePath, suffix);
      if ((out.Error = KeepDamagedProfileFile(profileFilePath, suffix))) return out;
      asideNote = "The profile file was replaced by one this program cannot read; it was kept as " +
                  aside + ".";
    }
  }
  if ((out.Error = SaveProfiles(out.Merge.List, profileFilePath))) return out;
  if (!asideNote.empty())
    out.Merge.Message = out.Merge.Message.empty() ? asideNote : out.Merge.Message + " " + asideNote;
  out.Stamp = StampFile(profileFilePath, error);
  return out;
}

}  // namespace dv

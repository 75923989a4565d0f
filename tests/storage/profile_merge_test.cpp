// The window's save over a profile file another program changed since the window read it.
#include "storage/profile_merge.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "range/notation.h"
#include "storage/profile_file.h"
#include "storage/profile_text.h"
#include "temp_folder.h"

namespace dv {
namespace {

using testing::TempFolder;

// The range must be notation that ParseRange accepts, as its result is dereferenced without a
// check. Only the On blocks take the range; the Seen blocks stay as InitProfileBlocks leaves them.
PlayerProfile P(const std::string& name, const std::string& range) {
  PlayerProfile p;
  InitProfileBlocks(p);
  p.Name = name;
  p.OnBlocks = *ParseRange(range).Blocks;
  p.RangeText = range;
  return p;
}

ProfileList L(std::vector<PlayerProfile> profiles) {
  ProfileList list;
  list.Profiles = std::move(profiles);
  return list;
}

std::vector<std::string> Names(const ProfileList& list) {
  std::vector<std::string> names;
  for (const PlayerProfile& p : list.Profiles) names.push_back(p.Name);
  return names;
}

// Returns a reference into the list, so the list must outlive its use. With several entries of one
// name the first is returned.
const PlayerProfile& Named(const ProfileList& list, const std::string& name) {
  for (const PlayerProfile& p : list.Profiles)
    if (p.Name == name) return p;
  ADD_FAILURE() << "no profile " << name;
  // ADD_FAILURE does not leave the function, so something must still be returned. Being static,
  // the object outlives the call.
  static const PlayerProfile none;
  return none;
}

using Strings = std::vector<std::string>;

// The loaded list is the common starting point, and what the file and the window each did is
// measured against it. Passing it as the file's list too means that nobody else wrote, so the
// window's list passes through, with Ann's emptied entry still in place.
TEST(MergeProfilesOnSave, AnUnchangedFileGivesTheWindowsListAndNoMessage) {
  const ProfileList loaded = L({P("Bob", "AA"), P("Ann", "KK")});
  ProfileList window = loaded;
  window.Profiles[0] = P("Bob", "QQ+");
  window.Profiles[1].Name.clear();  // Ann deleted in the window
  window.Profiles.push_back(P("Cid", "AK"));
  const ProfileMerge m = MergeProfilesOnSave(loaded, loaded, window);
  EXPECT_EQ(m.List.Profiles, window.Profiles);
  EXPECT_TRUE(m.KeptFromFile.empty());
  EXPECT_TRUE(m.Backups.empty());
  EXPECT_EQ(m.Message, "");
}

TEST(MergeProfilesOnSave, KeepsWhatTheOtherProgramAddedOrChanged) {
  const ProfileList loaded = L({P("Bob", "AA"), P("Ann", "KK"), P("Dee", "22")});
  // The command line meanwhile: Ann changed, Eve and Fay added, Dee left as it was.
  const ProfileList disk =
      L({P("Bob", "AA"), P("Ann", "KK,QQ"), P("Dee", "22"), P("Eve", "AKs"), P("Fay", "T9s")});
  // The window meanwhile: Bob changed, Dee deleted (its entry emptied), Gus added.
  ProfileList window = loaded;
  window.Profiles[0] = P("Bob", "JJ+");
  // Dee is the same in the file as when it was loaded, so the deletion stands and she is missing
  // from the kept names.
  window.Profiles[2].Name.clear();
  window.Profiles.push_back(P("Gus", "A5s"));

  const ProfileMerge m = MergeProfilesOnSave(loaded, disk, window);
  // The window's entries keep their places; what came from the file follows.
  EXPECT_EQ(Names(m.List), (Strings{"Bob", "Ann", "", "Gus", "Eve", "Fay"}));
  EXPECT_EQ(Named(m.List, "Bob"), P("Bob", "JJ+"));
  EXPECT_EQ(Named(m.List, "Ann"), P("Ann", "KK,QQ"));  // only the file changed it
  EXPECT_EQ(Named(m.List, "Eve"), P("Eve", "AKs"));
  EXPECT_EQ(m.KeptFromFile, (Strings{"Ann", "Eve", "Fay"}));
  EXPECT_TRUE(m.Backups.empty());
  EXPECT_EQ(m.Message,
            "Another program changed the profile file while it was open here. Kept from the "
            "file: Ann, Eve, Fay.");
}

// Bob was changed differently on both sides, and Zed is new on both sides with different ranges.
// Either way the window's version keeps the name and the file's version is appended under a backup
// name.
TEST(MergeProfilesOnSave, BothChangedOneNameTheWindowWinsAndTheFileIsKeptAsABackup) {
  const ProfileList loaded = L({P("Bob", "AA"), P("Bob (backup)", "72o")});
  const ProfileList disk = L({P("Bob", "AA,KK"), P("Bob (backup)", "72o"), P("Zed", "QQ")});
  ProfileList window = loaded;
  window.Profiles[0] = P("Bob", "AA,AKs");
  window.Profiles.push_back(P("Zed", "JJ"));  // made in both programs at once

  const ProfileMerge m = MergeProfilesOnSave(loaded, disk, window);
  // "Bob (backup)" is already taken, so Bob's copy gets the next number, while Zed's can use the
  // plain form.
  EXPECT_EQ(Names(m.List),
            (Strings{"Bob", "Bob (backup)", "Zed", "Bob (backup 2)", "Zed (backup)"}));
  EXPECT_EQ(Named(m.List, "Bob"), P("Bob", "AA,AKs"));
  EXPECT_EQ(Named(m.List, "Bob (backup)"), P("Bob (backup)", "72o"));  // the earlier one stays
  // Built under the old name and then renamed, because a backup differs from the file's version in
  // its name alone.
  PlayerProfile backup = P("Bob", "AA,KK");
  backup.Name = "Bob (backup 2)";
  EXPECT_EQ(Named(m.List, "Bob (backup 2)"), backup);
  EXPECT_EQ(Named(m.List, "Zed"), P("Zed", "JJ"));
  EXPECT_EQ(m.Backups, (Strings{"Bob (backup 2)", "Zed (backup)"}));
  EXPECT_EQ(m.Message,
            "Another program changed the profile file while it was open here. Changed in both: "
            "Bob, Zed; this window's versions are saved and the file's are kept as Bob (backup 2), "
            "Zed (backup).");
}

// A backup of a long name is cut to fit Save's limit, or a profiles text of the list (an
// export) could never be imported again.
TEST(MergeProfilesOnSave, ABackupOfALongNameKeepsToTheNameLimit) {
  const std::string longName = "Caf\xC3\xA9 regular, 3-bets light on the button";  // 40 characters
  // The suffix is kept and the name gives way: 31 characters plus the 9 of " (backup)" make 40,
  // and below 29 plus the 11 of " (backup 2)". The limit counts characters, not bytes, since the
  // accented letter takes two bytes in UTF-8.
  const std::string first = "Caf\xC3\xA9 regular, 3-bets light on t (backup)";
  const std::string second = "Caf\xC3\xA9 regular, 3-bets light on (backup 2)";
  const ProfileList loaded = L({P(longName, "AA"), P(first, "72o")});
  const ProfileList disk = L({P(longName, "AA,KK"), P(first, "72o")});
  ProfileList window = loaded;
  window.Profiles[0] = P(longName, "AA,AKs");

  const ProfileMerge m = MergeProfilesOnSave(loaded, disk, window);
  EXPECT_EQ(Names(m.List), (Strings{longName, first, second}));
  EXPECT_EQ(m.Message,
            "Another program changed the profile file while it was open here. Changed in "
            "both: " +
                longName + "; this window's versions are saved and the file's are kept as " +
                second + ".");
  // Writes the merged list as text and parses it again, which fails if one of the names is too
  // long to import.
  const ProfilesTextParse text = ParseProfilesText(WriteProfilesText(m.List));
  EXPECT_TRUE(text.Entries) << text.Error;
}

TEST(MergeProfilesOnSave, AProfileTheWindowDeletedComesBackOnlyWhenTheFileChangedIt) {
  const ProfileList loaded = L({P("Bob", "AA"), P("Ann", "KK")});
  const ProfileList disk = L({P("Bob", "AA"), P("Ann", "KK+")});
  ProfileList window = loaded;
  window.Profiles[0].Name.clear();
  window.Profiles[1].Name.clear();
  const ProfileMerge m = MergeProfilesOnSave(loaded, disk, window);
  // Bob stays deleted because his entry in the file did not change. Ann returns at the end, not in
  // her emptied place, and under her own name, since no entry in the window uses it any more.
  EXPECT_EQ(Names(m.List), (Strings{"", "", "Ann"}));
  EXPECT_EQ(Named(m.List, "Ann"), P("Ann", "KK+"));
  EXPECT_EQ(m.KeptFromFile, Strings{"Ann"});
}

// ---- the whole save ---------------------------------------------------------------------

class SaveMerged : public ::testing::Test {
 protected:
  // Must stay above path_, whose initializer calls it: members are initialized in the order of
  // declaration.
  TempFolder dir_;
  std::string path_ = dir_.File("Player_Profiles.ini");

  ProfileList OnDisk() {
    ProfileList list;
    // EXPECT is used because the ASSERT macros return without a value and do not compile in a
    // function that returns a list.
    EXPECT_EQ(LoadProfiles(list, path_).Status, ProfileFileStatus::Loaded);
    return list;
  }
};

TEST_F(SaveMerged, AnImportMadeWhileTheWindowWasOpenSurvivesTheWindowsSave) {
  ASSERT_FALSE(SaveProfiles(L({P("Bob", "AA")}), path_));
  // The window loads.
  std::error_code ec;
  // The load fills in the stamp of the file it read. Stamp and loaded list belong together: one
  // tells whether the file changed since, the other what changed.
  FileStamp stamp;
  ProfileList loaded;
  ASSERT_EQ(LoadProfiles(loaded, path_, &stamp).Status, ProfileFileStatus::Loaded);
  EXPECT_EQ(stamp, StampFile(path_, ec));
  // The command line imports Ann.
  ASSERT_FALSE(SaveProfiles(L({P("Bob", "AA"), P("Ann", "KK")}), path_));
  // The window saves its edit of Bob.
  ProfileList window = loaded;
  window.Profiles[0] = P("Bob", "AA,KK");
  // The file has been rewritten since the stamp was taken, so it is read again and merged. Without
  // that, Ann would be lost, as the window has never seen her.
  const ProfileSaveOutcome saved = SaveProfilesMerged(path_, loaded, stamp, window);
  ASSERT_FALSE(saved.Error) << saved.Error.message();
  EXPECT_TRUE(saved.FileChanged);
  EXPECT_EQ(OnDisk().Profiles, (std::vector{P("Bob", "AA,KK"), P("Ann", "KK")}));
  EXPECT_EQ(saved.Merge.List.Profiles, OnDisk().Profiles);
  EXPECT_NE(saved.Merge.Message, "");

  // Saving again from the new point merges nothing and says nothing.
  EXPECT_FALSE(ChangedSince(saved.Stamp, path_, ec));
  ProfileList again = saved.Merge.List;
  again.Profiles[1] = P("Ann", "QQ");
  const ProfileSaveOutcome second = SaveProfilesMerged(path_, saved.Merge.List, saved.Stamp, again);
  ASSERT_FALSE(second.Error);
  EXPECT_FALSE(second.FileChanged);
  EXPECT_EQ(second.Merge.Message, "");
  EXPECT_EQ(OnDisk().Profiles, again.Profiles);
}

TEST_F(SaveMerged, ABusyFileIsReportedAndNotWritten) {
  ASSERT_FALSE(SaveProfiles(L({P("Bob", "AA")}), path_));
  const std::string before = testing::ReadBytes(path_);
  std::error_code ec;
  // The lock lives until the test ends, so it is still held during the save below, which gives up
  // after its 30 ms. Loading does not need the lock, as OnDisk works meanwhile.
  std::optional<FileLock> other = LockFile(path_, std::chrono::milliseconds(0), ec);
  ASSERT_TRUE(other);
  const FileStamp stamp = StampFile(path_, ec);
  const ProfileSaveOutcome saved = SaveProfilesMerged(path_, OnDisk(), stamp, L({P("Cid", "22")}),
                                                      std::chrono::milliseconds(30));
  EXPECT_EQ(saved.Error, std::errc::device_or_resource_busy);
  EXPECT_EQ(testing::ReadBytes(path_), before);
}

TEST_F(SaveMerged, AFileDamagedMeanwhileIsKeptAsideNotOverwritten) {
  ASSERT_FALSE(SaveProfiles(L({P("Bob", "AA")}), path_));
  std::error_code ec;
  const FileStamp stamp = StampFile(path_, ec);
  const ProfileList loaded = OnDisk();
  testing::WriteBytes(path_, "not a profile file");
  // What is on disk now cannot be parsed, so there is nothing to merge. It is moved to the backup
  // path and the window's list is written, which counts as a successful save with a message.
  const ProfileSaveOutcome saved = SaveProfilesMerged(path_, loaded, stamp, loaded);
  ASSERT_FALSE(saved.Error);
  EXPECT_EQ(testing::ReadBytes(path_ + ".damaged"), "not a profile file");
  EXPECT_EQ(OnDisk().Profiles, loaded.Profiles);
  EXPECT_NE(saved.Merge.Message.find(path_ + ".damaged"), std::string::npos) << saved.Merge.Message;
}

// A list larger than any profile file the program reads is not written: saved, it would be
// refused at the next start as damaged, with every profile in it.
TEST_F(SaveMerged, AListTooLargeToReadBackIsNotSaved) {
  ASSERT_FALSE(SaveProfiles(L({P("Bob", "AA")}), path_));
  const std::string before = testing::ReadBytes(path_);
  std::error_code ec;
  const FileStamp stamp = StampFile(path_, ec);
  const ProfileList loaded = OnDisk();
  ProfileList window = loaded;
  const std::size_t entry = 8 + ProfileBlocksSize;  // an empty name and text
  // Counts each entry at its smallest size, so the real file is larger still and surely over the
  // limit. The list starts with Bob, so the added names run from P1 and stay unique.
  while (8 + window.Profiles.size() * entry <= MaxProfileFileBytes)
    window.Profiles.push_back(P("P" + std::to_string(window.Profiles.size()), ""));

  EXPECT_EQ(SaveProfiles(window, path_), FileError::TooLarge);
  // The merging save has to pass on the same error as the plain one, and the comparison after both
  // shows that neither touched the file.
  EXPECT_EQ(SaveProfilesMerged(path_, loaded, stamp, window).Error, FileError::TooLarge);
  EXPECT_EQ(testing::ReadBytes(path_), before);
}

}  // namespace
}  // namespace dv

// Replacing a data file: links planted beside it or in its place, its permission bits, special
// files and sizes on reading, and the lock that keeps two programs' saves apart.
#include "storage/file_io.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "temp_folder.h"

namespace dv {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

std::vector<std::string> FolderEntries(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(WriteFileSafely, ReplacesTheFileAndLeavesNoTemporaryFile) {
  TempFolder dir;
  const std::string path = dir.File("data.ini");
  WriteBytes(path, "old");
  ASSERT_FALSE(WriteFileSafely(path, "new bytes"));
  EXPECT_EQ(ReadBytes(path), "new bytes");
  EXPECT_EQ(FolderEntries(dir.File("")), std::vector<std::string>{"data.ini"});
}

// A link left at the old fixed temporary name, pointing at a file of someone else's.
TEST(WriteFileSafely, NeverWritesThroughAPlantedTemporaryLink) {
  TempFolder dir;
  const std::string path = dir.File("Player_Profiles.ini");
  const std::string victim = dir.File("victim.txt");
  WriteBytes(victim, "9 bytes!\n");
  fs::create_symlink(victim, path + ".tmp");
  ASSERT_FALSE(WriteFileSafely(path, std::string(63565, 'x')));
  EXPECT_EQ(ReadBytes(victim), "9 bytes!\n");
  EXPECT_EQ(ReadBytes(path), std::string(63565, 'x'));
  EXPECT_TRUE(fs::is_symlink(path + ".tmp"));  // not ours: left alone
}

TEST(WriteFileSafely, ALinkedFileIsSavedAtItsTargetAndStaysALink) {
  TempFolder dir;
  fs::create_directories(dir.File("real"));
  const std::string target = dir.File("real/Player_Profiles.ini");
  const std::string link = dir.File("Player_Profiles.ini");
  WriteBytes(target, "old");
  fs::create_symlink("real/Player_Profiles.ini", link);  // relative, as people make them
  ASSERT_FALSE(WriteFileSafely(link, "new"));
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(ReadBytes(target), "new");
  EXPECT_EQ(ReadBytes(link), "new");
  EXPECT_EQ(FolderEntries(dir.File("real")), std::vector<std::string>{"Player_Profiles.ini"});

  // A chain of links ends at the same file; a dangling link gets its target created.
  fs::create_symlink(link, dir.File("second"));
  ASSERT_FALSE(WriteFileSafely(dir.File("second"), "again"));
  EXPECT_EQ(ReadBytes(target), "again");
  fs::create_symlink(dir.File("real/new.ini"), dir.File("dangling"));
  ASSERT_FALSE(WriteFileSafely(dir.File("dangling"), "made"));
  EXPECT_EQ(ReadBytes(dir.File("real/new.ini")), "made");
  EXPECT_TRUE(fs::is_symlink(dir.File("dangling")));
}

TEST(WriteFileSafely, KeepsThePermissionBitsOfTheFileItReplaces) {
  TempFolder dir;
  const std::string path = dir.File("private.ini");
  WriteBytes(path, "old");
  ASSERT_EQ(::chmod(path.c_str(), 0600), 0);
  ASSERT_FALSE(WriteFileSafely(path, "new"));
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0600u);
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
  ASSERT_FALSE(WriteFileSafely(path, "newer"));
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST(WriteFileSafely, AFailureLeavesTheOldFileAndNoTemporaryFile) {
  TempFolder dir;
  const std::string path = dir.File("data.ini");
  WriteBytes(path, "old");
  {
    const testing::FileSizeLimit full(4);
    EXPECT_EQ(WriteFileSafely(path, "longer than four"), std::errc::file_too_large);
  }
  EXPECT_EQ(ReadBytes(path), "old");
  EXPECT_EQ(FolderEntries(dir.File("")), std::vector<std::string>{"data.ini"});
}

// ---- reading ------------------------------------------------------------------------------

TEST(ReadWholeFile, RefusesWhatIsNotARegularFileWithoutWaitingOrAllocating) {
  TempFolder dir;
  const std::string fifo = dir.File("pipe");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  fs::create_symlink("/dev/zero", dir.File("zero-link"));
  for (const std::string& path : {std::string("/dev/zero"), fifo, dir.File("zero-link")}) {
    std::error_code ec;
    EXPECT_FALSE(ReadWholeFile(path, ec)) << path;
    EXPECT_EQ(ec, FileError::NotRegularFile) << path;
    EXPECT_EQ(ec.message(), "not a regular file") << path;
  }
  std::error_code ec;
  EXPECT_FALSE(ReadWholeFile(dir.File(""), ec));
  EXPECT_EQ(ec, std::errc::is_a_directory);
  EXPECT_FALSE(ReadWholeFile(dir.File("none"), ec));
  EXPECT_EQ(ec, std::errc::no_such_file_or_directory);
}

TEST(ReadWholeFile, RefusesAFileOverTheLimit) {
  TempFolder dir;
  const std::string path = dir.File("big");
  WriteBytes(path, std::string(1001, 'a'));
  std::error_code ec;
  EXPECT_FALSE(ReadWholeFile(path, ec, 1000));
  EXPECT_EQ(ec, FileError::TooLarge);
  const auto exact = ReadWholeFile(path, ec, 1001);
  ASSERT_TRUE(exact) << ec.message();
  EXPECT_EQ(exact->size(), 1001u);
}

// ---- the lock -----------------------------------------------------------------------------

TEST(FileLock, ASecondTakerWaitsThenIsToldTheFileIsBusy) {
  TempFolder dir;
  const std::string path = dir.File("Player_Profiles.ini");
  std::error_code ec;
  std::optional<FileLock> first = LockFile(path, std::chrono::milliseconds(0), ec);
  ASSERT_TRUE(first) << ec.message();
  EXPECT_TRUE(fs::exists(path + ".lock"));
  // flock locks belong to the open file, so a second open in this very process conflicts
  // exactly as another program would.
  EXPECT_FALSE(LockFile(path, std::chrono::milliseconds(50), ec));
  EXPECT_EQ(ec, std::errc::device_or_resource_busy);
  first.reset();
  EXPECT_TRUE(LockFile(path, std::chrono::milliseconds(0), ec)) << ec.message();

  // Links to one file share one lock, beside the file itself.
  fs::create_symlink(path, dir.File("link.ini"));
  std::optional<FileLock> viaLink =
      LockFile(dir.File("link.ini"), std::chrono::milliseconds(0), ec);
  ASSERT_TRUE(viaLink);
  EXPECT_FALSE(LockFile(path, std::chrono::milliseconds(0), ec));
  EXPECT_FALSE(fs::exists(dir.File("link.ini.lock")));
}

// ---- changed since loaded -----------------------------------------------------------------

TEST(FileStamp, SeesEveryReplacementButNotARewriteOfTheSameBytes) {
  TempFolder dir;
  const std::string path = dir.File("data.ini");
  std::error_code ec;
  const FileStamp none = StampFile(path, ec);
  EXPECT_FALSE(ec);
  EXPECT_FALSE(none.Exists);
  EXPECT_FALSE(ChangedSince(none, path, ec));

  ASSERT_FALSE(WriteFileSafely(path, "first"));
  EXPECT_TRUE(ChangedSince(none, path, ec));
  const FileStamp loaded = StampFile(path, ec);
  EXPECT_TRUE(loaded.Exists);
  EXPECT_EQ(loaded.Size, 5u);
  EXPECT_EQ(loaded.Hash, HashBytes("first"));
  EXPECT_FALSE(ChangedSince(loaded, path, ec));

  // Same length, new bytes: a new file by rename.
  ASSERT_FALSE(WriteFileSafely(path, "FIRST"));
  EXPECT_TRUE(ChangedSince(loaded, path, ec));
  // Back to the loaded bytes: a new file, but nothing to merge.
  ASSERT_FALSE(WriteFileSafely(path, "first"));
  EXPECT_FALSE(ChangedSince(loaded, path, ec));
  fs::remove(path);
  EXPECT_TRUE(ChangedSince(loaded, path, ec));
}

}  // namespace
}  // namespace dv

// The data-folder rule on real folders with real permissions. Every choice is made in a child
// process running as an ordinary user (nobody, when the tests run as root), because root may
// write a folder whatever its permissions say and would make every copy look portable.
#include "storage/data_folder.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "temp_folder.h"

namespace dv {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::WriteBytes;

struct Account {
  uid_t Uid = 0;
  gid_t Gid = 0;
};

// Who the choices run as: ourselves, or nobody when we are root. nullopt: no such account.
std::optional<Account> NormalUser() {
  if (::geteuid() != 0) return Account{::getuid(), ::getgid()};
  const passwd* nobody = ::getpwnam("nobody");
  if (!nobody) return std::nullopt;
  return Account{nobody->pw_uid, nobody->pw_gid};
}

// Runs body in a child process as the normal user and returns what it returned.
std::string AsNormalUser(const Account& user, const std::function<std::string()>& body) {
  int out[2];
  if (::pipe(out) != 0) return "pipe failed";
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(out[0]);
    if (::geteuid() == 0 &&
        (::setgroups(0, nullptr) != 0 || ::setgid(user.Gid) != 0 || ::setuid(user.Uid) != 0))
      ::_exit(3);
    const std::string text = body();
    const bool written =
        ::write(out[1], text.data(), text.size()) == static_cast<ssize_t>(text.size());
    ::_exit(written ? 0 : 4);  // no exit handlers: the parent's state is not the child's
  }
  ::close(out[1]);
  std::string text;
  char buffer[512];
  for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, n);
  ::close(out[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child status " << status;
  return text;
}

const char* KindName(DataFolderKind kind) {
  switch (kind) {
    case DataFolderKind::Given:
      return "given";
    case DataFolderKind::Portable:
      return "portable";
    case DataFolderKind::Installed:
      return "installed";
  }
  return "?";
}

// A scratch tree the normal user owns: a home, a portable program folder, a read-only one
// (made so by its permissions) and the bin/ of an install tree.
class DataFolderRule : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto user = NormalUser();
    if (!user) GTEST_SKIP() << "no 'nobody' account to run the choices as";
    user_ = *user;
    root_ = fs::path(temp_.File("root"));
    home_ = root_ / "home";
    portable_ = root_ / "portable";
    readOnly_ = root_ / "readonly";
    installBin_ = root_ / "usr" / "bin";
    for (const fs::path& p : {home_, portable_, readOnly_, installBin_,
                              root_ / "usr" / "share" / std::string(DataFolderName)})
      fs::create_directories(p);
    OwnAll(root_);
  }
  void TearDown() override {
    std::error_code ignored;
    for (const fs::path& p : {readOnly_, home_})
      if (!p.empty()) fs::permissions(p, fs::perms::owner_all, ignored);
  }

  // Everything below root is the normal user's, and the way to it is open.
  void OwnAll(const fs::path& top) {
    ::chmod(fs::path(temp_.File("")).c_str(), 0755);
    for (const auto& entry : fs::recursive_directory_iterator(top))
      ASSERT_EQ(::chown(entry.path().c_str(), user_.Uid, user_.Gid), 0) << entry.path();
    ASSERT_EQ(::chown(top.c_str(), user_.Uid, user_.Gid), 0);
  }

  void MakeReadOnly(const fs::path& folder) { fs::permissions(folder, fs::perms(0555)); }

  DataFolderInputs Inputs(const fs::path& program) const {
    DataFolderInputs in;
    in.ProgramFolder = program.string();
    in.Home = home_.string();
    return in;
  }

  // The choice and the preparation as the normal user: "kind folder error".
  std::string Choose(const DataFolderInputs& in) {
    return AsNormalUser(user_, [&] {
      const DataFolderChoice choice = ChooseDataFolder(in);
      const std::error_code ec = PrepareDataFolder(choice);
      return std::string(KindName(choice.Kind)) + " " + choice.Folder + " " +
             (ec ? ec.message() : "ok");
    });
  }

  std::string UserData() const {
    return (home_ / ".local" / "share" / std::string(DataFolderName)).string();
  }

  testing::TempFolder temp_;
  Account user_;
  fs::path root_, home_, portable_, readOnly_, installBin_;
};

TEST_F(DataFolderRule, EachKindOfProgramFolderGetsItsDataFolder) {
  MakeReadOnly(readOnly_);
  const std::string xdg = (root_ / "xdg").string();
  struct Case {
    const char* What;
    DataFolderInputs In;
    std::string Expected;
  };
  DataFolderInputs withXdg = Inputs(readOnly_);
  withXdg.XdgDataHome = xdg;
  DataFolderInputs relativeXdg = Inputs(readOnly_);
  relativeXdg.XdgDataHome = "relative/share";
  DataFolderInputs givenOverReadOnly = Inputs(readOnly_);
  givenOverReadOnly.DataDir = (root_ / "mine").string();
  DataFolderInputs givenOverPortable = Inputs(portable_);
  givenOverPortable.DataDir = (root_ / "mine").string();
  DataFolderInputs homeless = Inputs(readOnly_);
  homeless.Home.clear();
  const Case cases[] = {
      {"writable folder: beside the program", Inputs(portable_),
       "portable " + portable_.string() + " ok"},
      {"read-only folder: the user's data folder", Inputs(readOnly_),
       "installed " + UserData() + " ok"},
      {"install tree, even when writable", Inputs(installBin_), "installed " + UserData() + " ok"},
      {"XDG_DATA_HOME", withXdg, "installed " + xdg + "/davud-varnok ok"},
      {"a relative XDG_DATA_HOME is ignored", relativeXdg, "installed " + UserData() + " ok"},
      {"--data-dir over a read-only folder", givenOverReadOnly,
       "given " + givenOverReadOnly.DataDir + " ok"},
      {"--data-dir over a portable one", givenOverPortable,
       "given " + givenOverPortable.DataDir + " ok"},
      {"no home at all: the program's folder", homeless, "portable " + readOnly_.string() + " ok"},
  };
  for (const Case& c : cases) EXPECT_EQ(Choose(c.In), c.Expected) << c.What;
  // Only the installed choices made a folder, the XDG data home's readable by the user alone.
  EXPECT_FALSE(fs::exists(root_ / "mine"));
  EXPECT_EQ(fs::status(UserData()).permissions() & fs::perms::all, fs::perms::owner_all);
  EXPECT_EQ(fs::status(home_ / ".local").permissions() & fs::perms::all, fs::perms::owner_all);
  EXPECT_TRUE(fs::is_directory(xdg + "/davud-varnok"));
  EXPECT_TRUE(fs::is_empty(portable_));
}

TEST_F(DataFolderRule, PortableChoiceLeavesHomeUntouched) {
  EXPECT_EQ(Choose(Inputs(portable_)), "portable " + portable_.string() + " ok");
  EXPECT_TRUE(fs::is_empty(home_));
}

TEST_F(DataFolderRule, FilesOfAnOlderInstallAreCopiedAndKept) {
  const std::string profiles(100, '\x01');
  const std::string oldPrefs = "txtMyHand|AsKs\r\n";
  const std::string newPrefs = "txtMyHand|QdQh\r\n";
  WriteBytes((readOnly_ / "Player_Profiles.ini").string(), profiles);
  WriteBytes((readOnly_ / "MyPrefs.ini").string(), oldPrefs);
  OwnAll(root_);
  MakeReadOnly(readOnly_);
  // Preferences saved in the data folder since are newer than the old install's.
  fs::create_directories(UserData());
  WriteBytes(UserData() + "/MyPrefs.ini", newPrefs);
  OwnAll(home_);

  EXPECT_EQ(Choose(Inputs(readOnly_)), "installed " + UserData() + " ok");
  EXPECT_EQ(ReadBytes(UserData() + "/Player_Profiles.ini"), profiles);
  EXPECT_EQ(ReadBytes(UserData() + "/MyPrefs.ini"), newPrefs);
  EXPECT_EQ(ReadBytes((readOnly_ / "Player_Profiles.ini").string()), profiles);
  EXPECT_EQ(ReadBytes((readOnly_ / "MyPrefs.ini").string()), oldPrefs);
  EXPECT_FALSE(fs::exists(UserData() + "/Player_Profiles.ini.tmp"));

  // Once copied, the data folder's file is the one that counts: a later start copies nothing.
  WriteBytes(UserData() + "/Player_Profiles.ini", "changed");
  EXPECT_EQ(Choose(Inputs(readOnly_)), "installed " + UserData() + " ok");
  EXPECT_EQ(ReadBytes(UserData() + "/Player_Profiles.ini"), "changed");
}

TEST_F(DataFolderRule, AnUnreadableOldFileIsReportedAndTheOtherStillCopied) {
  WriteBytes((readOnly_ / "Player_Profiles.ini").string(), "profiles");
  WriteBytes((readOnly_ / "MyPrefs.ini").string(), "prefs");
  OwnAll(root_);
  fs::permissions(readOnly_ / "Player_Profiles.ini", fs::perms::none);
  MakeReadOnly(readOnly_);
  EXPECT_EQ(Choose(Inputs(readOnly_)), "installed " + UserData() + " Permission denied");
  EXPECT_EQ(ReadBytes(UserData() + "/MyPrefs.ini"), "prefs");
  EXPECT_FALSE(fs::exists(UserData() + "/Player_Profiles.ini"));
}

TEST_F(DataFolderRule, AHomeTheUserCannotWriteIsReported) {
  MakeReadOnly(home_);
  MakeReadOnly(readOnly_);
  EXPECT_EQ(Choose(Inputs(readOnly_)), "installed " + UserData() + " Permission denied");
}

TEST_F(DataFolderRule, HomeComesFromTheEnvironmentOrTheAccount) {
  const std::string home = home_.string();
  const std::string got = AsNormalUser(user_, [&] {
    ::setenv("HOME", home.c_str(), 1);
    ::setenv("XDG_DATA_HOME", "/somewhere", 1);
    const DataFolderInputs set = DataFolderInputsFromEnvironment("/prog", "/given");
    ::unsetenv("HOME");
    ::unsetenv("XDG_DATA_HOME");
    const DataFolderInputs unset = DataFolderInputsFromEnvironment("/prog", "");
    const passwd* account = ::getpwuid(::getuid());
    return set.ProgramFolder + " " + set.DataDir + " " + set.Home + " " + set.XdgDataHome + "|" +
           unset.XdgDataHome + "|" +
           (unset.Home == (account ? account->pw_dir : "") ? "account" : unset.Home);
  });
  EXPECT_EQ(got, "/prog /given " + home + " /somewhere||account");
}

TEST(GuideFile, BesideTheProgramElseInTheInstallTree) {
  testing::TempFolder temp;
  const fs::path root(temp.File("root"));
  const fs::path portable = root / "portable";
  const fs::path bin = root / "usr" / "bin";
  const fs::path shared = root / "usr" / "share" / "davud-varnok" / "guide";
  fs::create_directories(portable / "guide");
  fs::create_directories(bin);
  fs::create_directories(shared);
  WriteBytes((portable / "guide" / "index.html").string(), "<html/>");
  WriteBytes((shared / "index.html").string(), "<html/>");
  EXPECT_EQ(FindGuideFile(portable.string()), (portable / "guide" / "index.html").string());
  EXPECT_EQ(FindGuideFile(bin.string()), (shared / "index.html").string());
  // Neither: the portable place, so what Help opens still names the missing file.
  EXPECT_EQ(FindGuideFile((root / "bare").string()), (root / "bare" / "guide/index.html").string());
}

}  // namespace
}  // namespace dv

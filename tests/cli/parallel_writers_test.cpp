// Several profiles imports on one folder at the same moment, round after round: no profile of
// any of them is lost, the file is never damaged, and what each process says happened to its
// own change is what did happen.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "cli_runner.h"
#include "range/notation.h"
#include "storage/profile_file.h"

namespace dv::cli_test {
namespace {

struct Writer {
  std::string Name;
  std::string Range;  // in the canonical form the program writes back
};

// "A" + std::to_string(n), written so that GCC 12 sees no overlapping copy in it.
std::string Numbered(std::string_view prefix, int n) {
  std::string text(prefix);
  text += std::to_string(n);
  return text;
}

TEST(ParallelWriters, EveryProfileOfEveryWriterIsThereAndEveryReportIsTrue) {
  const TempDir dir("parallel");
  const std::string file = (dir.Path() / "Player_Profiles.ini").string();
  const std::vector<std::string> ranges = {"AA", "QQ+,AK", "22+,A2s+,K9s+,ATo+", "T9s", "JJ-88"};
  std::map<std::string, std::string> expected;  // every profile the file must hold
  int saved = 0;
  constexpr int Rounds = 60;
  for (int round = 0; round < Rounds; ++round) {
    // Names of different lengths, so saves of different sizes race; new names for the first
    // rounds (creations), the same names again later (updates), and one profile that a third
    // writer updates every round.
    const std::vector<Writer> writers = {
        {Numbered("A", round % 12), ranges[round % 5]},
        {Numbered("Bee with a longer name ", round % 12), ranges[(round + 2) % 5]},
        {"Shared", ranges[(round + 4) % 5]},
    };
    std::vector<std::unique_ptr<RunningCli>> running;
    for (std::size_t w = 0; w < writers.size(); ++w)
      running.push_back(std::make_unique<RunningCli>(
          std::vector<std::string>{"profiles", "import", writers[w].Name, "--range",
                                   writers[w].Range, "--data-dir", dir.Str()},
          dir.Path(), Numbered("w", static_cast<int>(w))));
    for (std::size_t w = 0; w < writers.size(); ++w) {
      const Writer& writer = writers[w];
      const RunResult r = running[w]->Finish();
      const std::string canonical = WriteRange(*ParseRange(writer.Range).Blocks);
      if (r.Status == 0) {
        const bool existed = expected.count(writer.Name) != 0;
        const std::string verb = existed ? "Updated" : "Created";
        EXPECT_EQ(r.Out.rfind(verb + " profile " + writer.Name + ": On " + canonical + " (", 0), 0u)
            << "round " << round << ": " << r.Out;
        EXPECT_EQ(r.Err, "");
        expected[writer.Name] = canonical;
        ++saved;
      } else {
        // The only failure allowed is being told, truthfully, that nothing was saved.
        EXPECT_EQ(r.Status, 2) << "round " << round;
        EXPECT_EQ(r.Out, "");
        EXPECT_EQ(r.Err, "davud-varnok-cli: " + file + " is busy: another program is saving it; " +
                             writer.Name + " was not saved\n")
            << "round " << round;
      }
    }
    ProfileList list;
    ASSERT_EQ(LoadProfiles(list, file).Status, ProfileFileStatus::Loaded) << "round " << round;
    std::map<std::string, std::string> found;
    for (const PlayerProfile& p : list.Profiles) {
      EXPECT_EQ(found.count(p.Name), 0u) << "twice: " << p.Name;
      found[p.Name] = WriteRange(p.OnBlocks);
    }
    ASSERT_EQ(found, expected) << "round " << round;
  }
  // Busy reports are true, but a lock that never let anyone in would make this test empty.
  EXPECT_GT(saved, Rounds);
  // Nothing but the file and its lock file is left in the folder.
  for (const auto& e : std::filesystem::directory_iterator(dir.Path())) {
    const std::string name = e.path().filename().string();
    EXPECT_TRUE(name == "Player_Profiles.ini" || name == "Player_Profiles.ini.lock" ||
                name.rfind("w", 0) == 0)
        << name;
  }
}

}  // namespace
}  // namespace dv::cli_test

// equity --batch: every spot of a file answered as "equity --json" answers it alone, in file
// order whatever the number of threads, bad spots reported on their own line.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "cli_runner.h"

namespace dv::cli_test {
namespace {

// Each spot is held in two forms: Words goes to a single "equity" run and Line goes into the batch
// file, and the test compares the two answers. Both must describe the same spot, so change them
// together.
struct BatchSpot {
  std::vector<std::string> Words;  // the same spot as options of a single "equity"
  std::string Line;                // as a line of the batch file
};

const std::vector<BatchSpot>& Spots() {
  // The five spots cover preflop, flop, turn and river. The second line also mixes leading blanks,
  // a tab, a dash for the board and a carriage return at the end, none of which may change the
  // answer. Ranges contain spaces, so the range is all the text after the second word.
  static const std::vector<BatchSpot> spots = {
      {{"--hand", "AcKd", "--board", "Tc8h3s", "--range", "QQ+, AKs, ATo+"},
       "AcKd Tc8h3s QQ+, AKs, ATo+"},
      {{"--hand", "ahad", "--range", "KK, AsAc"}, "  ahad\t-  KK, AsAc \r"},
      {{"--hand", "7h6h", "--board", "8h9dKh2c", "--range", "22+, A2s+, KTo+"},
       "7h6h 8h9dKh2c 22+, A2s+, KTo+"},
      {{"--hand", "AcKd", "--board", "Tc8h3sQd9c", "--range", "KQ, JJ"}, "AcKd Tc8h3sQd9c KQ, JJ"},
      {{"--hand", "QsQd", "--board", "Qc7s2s", "--range", "AA"}, "QsQd Qc7s2s AA"},
  };
  return spots;
}

std::string WriteBatch(const TempDir& dir, const std::string& text) {
  const std::string path = (dir.Path() / "spots.txt").string();
  // The unnamed stream closes at the end of this statement, so the text is on disk before the
  // command reads it. Binary mode keeps "\r" and "\n" exactly as given.
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

TEST(EquityBatch, EachSpotAsTheSingleCommandAnswersItInFileOrder) {
  const TempDir dir("batch");
  std::string file = "# hand board range\n\n";
  std::vector<int> lines;
  for (const BatchSpot& s : Spots()) {
    file += s.Line + "\n";
    lines.push_back(static_cast<int>(std::count(file.begin(), file.end(), '\n')));
  }
  // Bad spots: each error is the single command's message (without the program's name).
  const std::vector<std::vector<std::string>> bad = {
      {"--hand", "Xx", "--board", "Tc8h3s", "--range", "QQ"},
      {"--hand", "AcKd", "--board", "Tc8h3sTc", "--range", "QQ"},
  };
  file += "Xx Tc8h3s QQ\nAcKd Tc8h3sTc QQ\nAcKd Tc8h3s";  // no newline at the end
  const std::string path = WriteBatch(dir, file);

  for (const std::string mode : {"exact", "classic"}) {
    std::string expected;
    for (std::size_t i = 0; i < Spots().size(); ++i) {
      std::vector<std::string> words = {"equity", "--json", "--showdown", mode};
      words.insert(words.end(), Spots()[i].Words.begin(), Spots()[i].Words.end());
      const RunResult one = RunCli(words);
      ASSERT_EQ(one.Status, 0) << one.Err;
      // Dropping the opening brace of the single answer lets "line" become the first field of the
      // same object. The answer's own newline stays and ends the batch line.
      expected += "{\"line\": " + std::to_string(lines[i]) + ", " + one.Out.substr(1);
    }
    for (std::size_t i = 0; i < bad.size(); ++i) {
      std::vector<std::string> words = {"equity", "--json"};
      words.insert(words.end(), bad[i].begin(), bad[i].end());
      const RunResult one = RunCli(words);
      ASSERT_EQ(one.Status, 2);
      const std::string prefix = "davud-varnok-cli: ";
      ASSERT_EQ(one.Err.substr(0, prefix.size()), prefix);
      std::string message;
      // The program's name in front and the newline at the end are cut off, then quotes and
      // backslashes are escaped as a JSON string needs.
      for (const char c : one.Err.substr(prefix.size(), one.Err.size() - prefix.size() - 1))
        message += c == '"' || c == '\\' ? std::string("\\") + c : std::string(1, c);
      expected += "{\"line\": " + std::to_string(lines.back() + 1 + static_cast<int>(i)) +
                  ", \"error\": \"" + message + "\"}\n";
    }
    expected += "{\"line\": " + std::to_string(lines.back() + 3) +
                ", \"error\": \"a spot is HAND BOARD RANGE, with BOARD - before the flop\"}\n";

    // One expected text serves every thread count, so an order that depended on which thread
    // finished first would show. Sixteen threads are more than the eight spots. Bad spots leave
    // the status at 0 and standard error empty.
    for (const std::string threads : {"1", "3", "16"}) {
      const RunResult r =
          RunCli({"equity", "--batch", path, "--showdown", mode, "--threads", threads});
      ASSERT_EQ(r.Status, 0) << r.Err;
      EXPECT_EQ(r.Out, expected) << mode << ", " << threads << " threads";
      EXPECT_EQ(r.Err, "");
    }
  }
}

TEST(EquityBatch, BadOptionsAreOneLineAndNoOutput) {
  const TempDir dir("batch_bad");
  const std::string path = WriteBatch(dir, "AcKd Tc8h3s QQ+\n");
  const struct {
    std::vector<std::string> Args;
    std::string Error;
  } cases[] = {
      {{"--batch", path, "--hand", "AcKd"},
       "--batch takes the spots from its file; leave out --hand"},
      {{"--batch", path, "--range", "QQ"},
       "--batch takes the spots from its file; leave out --range"},
      {{"--batch", path, "--threads", "0"}, "bad --threads '0': a whole number from 1 to 1024"},
      {{"--batch", path, "--threads", "2x"}, "bad --threads '2x': a whole number from 1 to 1024"},
      {{"--batch", path, "--showdown", "fast"}, "bad --showdown 'fast': exact or classic"},
      {{"--hand", "AcKd", "--range", "QQ", "--threads", "2"}, "--threads is for --batch"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = {"equity"};
    args.insert(args.end(), c.Args.begin(), c.Args.end());
    const RunResult r = RunCli(args);
    EXPECT_EQ(r.Status, 2) << c.Error;
    EXPECT_EQ(r.Out, "") << c.Error;
    EXPECT_EQ(r.Err, "davud-varnok-cli: " + c.Error + "\n");
  }
  const RunResult missing = RunCli({"equity", "--batch", (dir.Path() / "none").string()});
  EXPECT_EQ(missing.Status, 2);
  EXPECT_NE(missing.Err.find("cannot read batch file"), std::string::npos) << missing.Err;
  // An empty file is no spot and no output.
  const RunResult empty = RunCli({"equity", "--batch", WriteBatch(dir, "\n# nothing\n")});
  // Only blank and comment lines remain here. This write replaces the spots.txt that path names,
  // so it has to come after the cases above.
  EXPECT_EQ(empty.Status, 0);
  EXPECT_EQ(empty.Out, "");
}

}  // namespace
}  // namespace dv::cli_test

// The command line in process: any words give either an answer (status 0, no error) or one
// short line of error with status 2 and nothing on stdout; never a crash, never a second line.
// The input is the words separated by NUL bytes, the first being the command.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "cli/command.h"
#include "fuzz_checks.h"

namespace {

// The folder the profiles command works in: a scratch folder of this run, so the fuzzer never
// writes anywhere else (words naming another data folder are dropped).
const std::string& ScratchFolder() {
  static const std::string folder = [] {
    std::string templ = (std::filesystem::temp_directory_path() / "dv_cli_fuzz_XXXXXX").string();
    if (!::mkdtemp(templ.data())) std::abort();
    return templ;
  }();
  return folder;
}

bool OneLine(const std::string& s) { return s.find_first_of("\r\n") == std::string::npos; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using dv::fuzz::Expect;
  std::vector<std::string> words;
  std::string word;
  for (std::size_t i = 0; i <= size; ++i) {
    if (i == size || data[i] == 0) {
      if (word.rfind("--data-dir", 0) != 0) words.push_back(word);
      word.clear();
    } else {
      word += static_cast<char>(data[i]);
    }
  }
  if (words.size() == 1 && words[0].empty()) words.clear();
  const dv::cli::CommandResult r = dv::cli::RunCommandLine(words, ScratchFolder());
  Expect(r.Status == dv::cli::ExitOk || r.Status == dv::cli::ExitBadInput, "status 0 or 2");
  if (r.Status == dv::cli::ExitOk) {
    Expect(r.Error.empty(), "no error line on success");
    Expect(dv::fuzz::IsStrictUtf8(r.Out), "the answer is UTF-8");
  } else {
    Expect(!r.Error.empty() && OneLine(r.Error), "one error line");
    Expect(r.Error.size() <= 1000, "a short error line");
    Expect(dv::fuzz::IsStrictUtf8(r.Error), "the error line is UTF-8");
    Expect(r.Out.empty(), "nothing on stdout on failure");
  }
  for (const std::string& w : r.Warnings)
    Expect(OneLine(w) && dv::fuzz::IsStrictUtf8(w), "each warning one UTF-8 line");
  // Imports would otherwise grow one file for the whole run.
  std::error_code ignored;
  std::filesystem::remove(ScratchFolder() + "/Player_Profiles.ini", ignored);
  return 0;
}

// Runs the built davud-varnok-cli (its path comes from the build) and collects what it wrote
// and how it ended.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace dv::cli_test {

struct RunResult {
  int Status = -1;
  std::string Out;
  std::string Err;
};

inline std::string ShellQuoted(const std::string& s) {
  std::string q = "'";
  for (const char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

inline std::string ReadAll(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// A fresh folder under the system's temporary folder, removed with the object.
class TempDir {
 public:
  explicit TempDir(const std::string& tag) {
    path_ = std::filesystem::temp_directory_path() /
            ("dv_cli_" + tag + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  [[nodiscard]] const std::filesystem::path& Path() const { return path_; }
  [[nodiscard]] std::string Str() const { return path_.string(); }

 private:
  std::filesystem::path path_;
};

inline RunResult RunCli(const std::vector<std::string>& args) {
  static const TempDir scratch("io");
  const auto out = scratch.Path() / "out", err = scratch.Path() / "err";
  std::string cmd = ShellQuoted(DV_CLI_PATH);
  for (const std::string& a : args) {
    cmd += ' ';
    cmd += ShellQuoted(a);
  }
  // Appended piece by piece: GCC 12 warns falsely about "literal" + std::string here.
  cmd += " >";
  cmd += ShellQuoted(out.string());
  cmd += " 2>";
  cmd += ShellQuoted(err.string());
  cmd += " </dev/null";
  const int raw = std::system(cmd.c_str());
  RunResult r;
  r.Status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  r.Out = ReadAll(out);
  r.Err = ReadAll(err);
  return r;
}

// Starts the program without waiting for it, its output going to files in folder (tag names
// them), so several can run at once; Finish waits for it and collects what it wrote.
class RunningCli {
 public:
  RunningCli(const std::vector<std::string>& args, const std::filesystem::path& folder,
             const std::string& tag)
      : out_(folder / (tag + ".out")), err_(folder / (tag + ".err")) {
    std::vector<std::string> words = {DV_CLI_PATH};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, err_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
  }
  RunResult Finish() {
    RunResult r;
    int raw = 0;
    if (pid_ > 0 && ::waitpid(pid_, &raw, 0) == pid_)
      r.Status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    pid_ = -1;
    r.Out = ReadAll(out_);
    r.Err = ReadAll(err_);
    return r;
  }
  ~RunningCli() {
    if (pid_ > 0) (void)Finish();
  }
  RunningCli(const RunningCli&) = delete;
  RunningCli& operator=(const RunningCli&) = delete;

 private:
  std::filesystem::path out_, err_;
  pid_t pid_ = -1;
};

}  // namespace dv::cli_test

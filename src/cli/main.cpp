// davud-varnok-cli: the window's calculations from a script or a terminal.
#include <cstdio>
#include <filesystem>
#include <new>
#include <string>
#include <system_error>
#include <vector>

#include "cli/command.h"

namespace {

// The folder of the executable, where the window keeps its data files as well.
std::string ProgramFolder(const char* argv0) {
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) exe = std::filesystem::absolute(argv0 ? argv0 : "", ec);
  return exe.parent_path().string();
}

void Write(std::FILE* to, const std::string& text) { std::fwrite(text.data(), 1, text.size(), to); }

int Run(int argc, char** argv) {
  const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  const dv::cli::CommandResult result =
      dv::cli::RunCommandLine(args, ProgramFolder(argc > 0 ? argv[0] : nullptr));
  const std::string prefix = std::string(dv::cli::ProgramName) + ": ";
  for (const std::string& w : result.Warnings) Write(stderr, prefix + w + "\n");
  if (result.Status != dv::cli::ExitOk) {
    Write(stderr, prefix + result.Error + "\n");
    return result.Status;
  }
  Write(stdout, result.Out);
  // A full disk or a closed pipe must not pass for success.
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) return dv::cli::ExitBadInput;
  return dv::cli::ExitOk;
}

}  // namespace

int main(int argc, char** argv) {
  // Whatever runs out of memory ends in one line, not in an uncaught exception's abort.
  try {
    return Run(argc, argv);
  } catch (const std::bad_alloc&) {
    std::fputs("davud-varnok-cli: out of memory\n", stderr);
    return dv::cli::ExitFailed;
  }
}

// Whole processes, as a script sees them: davud-varnok-cli equity before the flop and on a flop
// against a wide range (start-up, table loading, the calculation, exit), and the preflop table
// generator making both resource files on every core. Paths come from the build.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

bool Run(std::vector<std::string> args) {
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t io;
  posix_spawn_file_actions_init(&io);
  posix_spawn_file_actions_addopen(&io, 1, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &io, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&io);
  int status = 0;
  return spawned == 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) &&
         WEXITSTATUS(status) == 0;
}

constexpr const char* WideRange = "22+, A2+, K2+, Q2+, J2+, T2+, 92+, 82+, 72+, 62+, 52+, 42+, 32";

void BM_CliEquityPreflop(benchmark::State& state) {
  for (auto _ : state)
    if (!Run({DV_CLI_PATH, "equity", "--hand", "AcKd", "--range", WideRange}))
      state.SkipWithError("davud-varnok-cli failed");
}
BENCHMARK(BM_CliEquityPreflop)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CliEquityFlop(benchmark::State& state) {
  for (auto _ : state)
    if (!Run({DV_CLI_PATH, "equity", "--hand", "AcKd", "--board", "Tc8h3s", "--range", WideRange}))
      state.SkipWithError("davud-varnok-cli failed");
}
BENCHMARK(BM_CliEquityFlop)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PreflopGenerator(benchmark::State& state) {
  const auto dir = std::filesystem::temp_directory_path();
  const std::string helper = (dir / "dv_bench_helper.bin").string();
  const std::string pattern = (dir / "dv_bench_pattern.bin").string();
  for (auto _ : state)
    if (!Run({DV_PREFLOP_GEN_PATH, helper, pattern})) state.SkipWithError("preflop_gen failed");
  std::filesystem::remove(helper);
  std::filesystem::remove(pattern);
}
BENCHMARK(BM_PreflopGenerator)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace

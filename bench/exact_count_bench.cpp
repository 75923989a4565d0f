// Speed of the exact enumeration by rank class with every holding's counts: AcKd against the
// full range on Tc8h3s (flop), Tc8h3s2d (turn), Tc8h3s2d5h (river) and the one-suit flop Td8d3d.
#include <benchmark/benchmark.h>

#include <vector>

#include "cards/card_input.h"
#include "equity/exact_count.h"
#include "full_range_spot.h"

namespace {

dv::Holding Hand() { return {true, 14, 0, 13, 1}; }  // AcKd

using dv::bench::FullRange;

void BM_ExactCount(benchmark::State& state, const char* boardText) {
  dv::Board board;
  (void)dv::ParseBoard(boardText, board);
  const dv::HoldingList range = FullRange(Hand(), board);
  std::vector<dv::ShowdownTally> per(static_cast<std::size_t>(range.Count()));
  std::int64_t showdowns = 0;
  for (auto _ : state) {
    const dv::ShowdownTally t = dv::CountExactShowdowns(Hand(), board, range, per);
    showdowns = t.Wins + t.Ties + t.Losses;
    benchmark::DoNotOptimize(per.data());
  }
  state.counters["showdowns"] = static_cast<double>(showdowns);
}
BENCHMARK_CAPTURE(BM_ExactCount, Flop, "Tc8h3s")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ExactCount, OneSuitFlop, "Td8d3d")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ExactCount, Turn, "Tc8h3s2d")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ExactCount, River, "Tc8h3s2d5h")->Unit(benchmark::kMicrosecond);

}  // namespace

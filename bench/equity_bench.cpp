// Speed of the equity calculations: AcKd against every holding on Tc8h3s (flop, both
// showdowns), on Tc8h3s2d (turn) and Tc8h3s2d5h (river), on the one-suit flop Td8d3d (flushes on
// most boards, the slow side of the classic showdown), preflop table lookups, and loading the
// tables.
#include <benchmark/benchmark.h>

#include "cards/card_input.h"
#include "equity/engine.h"
#include "equity/preflop.h"
#include "eval/exact_eval.h"
#include "full_range_spot.h"

namespace {

// Times the equity functions for one fixed hand against the full range. BM_Postflop is
// instantiated per showdown mode and spot, the spot choosing both the board text and the function
// called. Board, range and, for the preflop lookups, the tables are prepared ahead of the timed
// loop; only BM_LoadPreflopTables times the loading itself.
dv::Holding Hand() { return {true, 14, 0, 13, 1}; }  // AcKd

using dv::bench::FullRange;

dv::Board MakeBoard(const char* text) {
  // ParseBoard assigns b only when the text is valid and its result is dropped here, so pass 3, 4
  // or 5 distinct, well-formed cards.
  dv::Board b;
  (void)dv::ParseBoard(text, b);
  return b;
}

enum class Spot { Flop, Turn, River, OneSuitFlop };

// Mode and Where are compile-time constants, so each registration below is a function of its own.
// ExactTables() is called first to keep any cost of first use out of the timing.
template <dv::ShowdownMode Mode, Spot Where>
void BM_Postflop(benchmark::State& state) {
  (void)dv::ExactTables();
  const dv::Board board = MakeBoard(Where == Spot::Turn    ? "Tc8h3s2d"
                                    : Where == Spot::River ? "Tc8h3s2d5h"
                                    : Where == Spot::Flop  ? "Tc8h3s"
                                                           : "Td8d3d");
  const dv::HoldingList range = FullRange(Hand(), board);
  std::int64_t showdowns = 0;
  for (auto _ : state) {
    // Both flop spots, OneSuitFlop included, take the last branch.
    const dv::EquityResult r = Where == Spot::Turn ? dv::CalcTurnEquity(Hand(), board, range, Mode)
                               : Where == Spot::River
                                   ? dv::CalcRiverEquity(Hand(), board, range, Mode)
                                   : dv::CalcFlopEquity(Hand(), board, range, Mode);
    // Overwritten, not summed: every iteration repeats the same calculation, and the rate counter
    // below multiplies by the iteration count itself.
    showdowns = r.Showdowns;
    benchmark::DoNotOptimize(r);
  }
  state.counters["showdowns"] = static_cast<double>(showdowns);
  // Seconds per showdown, printed with an SI prefix (2.4n: 2.4 ns).
  state.counters["time_per_showdown"] = benchmark::Counter(
      static_cast<double>(showdowns),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
// Flops are reported in milliseconds, later streets in microseconds: against one live holding a
// flop leaves 45 unseen cards and 990 run-outs, a turn 44, a river one.
BENCHMARK(BM_Postflop<dv::ShowdownMode::Exact, Spot::Flop>)
    ->Name("FlopFullRangeExact")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Postflop<dv::ShowdownMode::Classic, Spot::Flop>)
    ->Name("FlopFullRangeClassic")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Postflop<dv::ShowdownMode::Exact, Spot::Turn>)
    ->Name("TurnFullRangeExact")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Postflop<dv::ShowdownMode::Classic, Spot::Turn>)
    ->Name("TurnFullRangeClassic")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Postflop<dv::ShowdownMode::Exact, Spot::River>)
    ->Name("RiverFullRangeExact")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Postflop<dv::ShowdownMode::Classic, Spot::River>)
    ->Name("RiverFullRangeClassic")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Postflop<dv::ShowdownMode::Exact, Spot::OneSuitFlop>)
    ->Name("OneSuitFlopFullRangeExact")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Postflop<dv::ShowdownMode::Classic, Spot::OneSuitFlop>)
    ->Name("OneSuitFlopFullRangeClassic")
    ->Unit(benchmark::kMillisecond);

void BM_PreflopFullRange(benchmark::State& state) {
  dv::PreflopTables tables;
  // After SkipWithError the loop below runs no iterations, so no lookup is timed on tables that
  // failed to load.
  if (!dv::LoadPreflopTables(tables)) state.SkipWithError("tables");
  const dv::HoldingList range = FullRange(Hand(), dv::Board{});
  for (auto _ : state) benchmark::DoNotOptimize(dv::CalcPreflopEquity(Hand(), range, tables));
}
BENCHMARK(BM_PreflopFullRange)->Unit(benchmark::kMicrosecond);

void BM_LoadPreflopTables(benchmark::State& state) {
  for (auto _ : state) {
    // Declared inside the loop so that each load starts from a fresh object; its construction and
    // destruction are timed too.
    dv::PreflopTables tables;
    benchmark::DoNotOptimize(dv::LoadPreflopTables(tables));
  }
}
BENCHMARK(BM_LoadPreflopTables)->Unit(benchmark::kNanosecond);

}  // namespace

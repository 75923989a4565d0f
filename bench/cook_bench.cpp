// Cook of a full range (all 1326 holdings) on a flop: the categorisation and the results tree
// model measured apart, and one showdown on the entered board.
#include <benchmark/benchmark.h>

#include <string>

#include "cards/card_input.h"
#include "cook/categorise.h"
#include "cook/cook.h"
#include "cook/results_tree.h"
#include "full_range_spot.h"

namespace dv {
namespace {

using FullRangeFlop = bench::FullRangeSpot;

const FullRangeFlop& Fixture() {
  static const FullRangeFlop f("AhKd", "Tc8h3s");
  return f;
}

void BM_CategoriseRange(benchmark::State& state) {
  const FullRangeFlop& f = Fixture();
  Catalogue catalogue;
  for (auto _ : state) {
    CategoriseRange(catalogue, f.list, f.board);
    benchmark::DoNotOptimize(catalogue.CategorisedCount);
  }
}
BENCHMARK(BM_CategoriseRange)->Unit(benchmark::kMicrosecond);

// Expansion, dead holdings and categorisation together, as the Cook command runs them.
void BM_CookRange(benchmark::State& state) {
  const FullRangeFlop& f = Fixture();
  Catalogue catalogue;
  HoldingList scratch;
  for (auto _ : state)
    benchmark::DoNotOptimize(CookRange(f.profile, f.myHand, f.board, catalogue, scratch));
}
BENCHMARK(BM_CookRange)->Unit(benchmark::kMicrosecond);

// range(0): 1 = simplified listing. Markers on, so every holding is compared with the hand.
void BM_BuildResultsTree(benchmark::State& state) {
  const FullRangeFlop& f = Fixture();
  Catalogue catalogue;
  ResultOptions options;
  options.SimplifyOutput = state.range(0) == 1;
  options.WinLoseIcons = true;
  options.CategoryIcons = true;
  // The marks as Cook makes them, in the classic mode.
  const MarkFunction mark = MarksFor(ShowdownMode::Classic, true, f.myHand, f.board);
  for (auto _ : state) {
    // The plain listing sorts the rows in place; start every build from the filing order.
    state.PauseTiming();
    CategoriseRange(catalogue, f.list, f.board);
    state.ResumeTiming();
    ResultsTree tree = BuildResultsTree(catalogue, options, "AhKd", "Tc8h3s", mark);
    benchmark::DoNotOptimize(tree.ClipboardText.data());
  }
}
BENCHMARK(BM_BuildResultsTree)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_CompareHandsOnBoard(benchmark::State& state) {
  const FullRangeFlop& f = Fixture();
  int i = 0;
  for (auto _ : state) {
    const Holding& h = f.list.Holdings[i];
    benchmark::DoNotOptimize(CompareHandsOnBoard(f.myHand, h, f.board));
    if (++i == f.list.Count()) i = 0;
  }
}
BENCHMARK(BM_CompareHandsOnBoard);

}  // namespace
}  // namespace dv

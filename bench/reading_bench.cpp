// Speed of the hand reading against Calc Equity alone, AcKd against the full range (1326
// combinations) on the flop Tc8h3s: what the equity of every row adds to a Cook (the
// enumeration with its per-holding results, the figures of every catalogue row and tree node),
// the whole Cook with it, and the next-card table, in both showdown modes.
#include <benchmark/benchmark.h>

#include "cards/card_input.h"
#include "cook/categorise.h"
#include "cook/cook.h"
#include "cook/results_tree.h"
#include "equity/engine.h"
#include "full_range_spot.h"
#include "reading/category_equity.h"
#include "reading/next_card.h"

namespace dv {
namespace {

using FullRangeFlop = bench::FullRangeSpot;

const FullRangeFlop& Fixture() {
  static const FullRangeFlop f("AcKd", "Tc8h3s");
  return f;
}

template <ShowdownMode Mode>
void BM_CalcEquityAlone(benchmark::State& state) {
  const FullRangeFlop& f = Fixture();
  for (auto _ : state) benchmark::DoNotOptimize(CalcFlopEquity(f.myHand, f.board, f.list, Mode));
}
BENCHMARK(BM_CalcEquityAlone<ShowdownMode::Exact>)
    ->Name("CalcEquityFlopExact")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CalcEquityAlone<ShowdownMode::Classic>)
    ->Name("CalcEquityFlopClassic")
    ->Unit(benchmark::kMillisecond);

// Everything a Cook with "Show My Equity per Category" computes beyond the plain Cook.
template <ShowdownMode Mode>
void BM_CategoryEquity(benchmark::State& state) {
  const FullRangeFlop& f = Fixture();
  Catalogue catalogue;
  HoldingList scratch;
  ResultOptions options;
  options.SimplifyOutput = true;
  (void)CookRange(f.profile, f.myHand, f.board, catalogue, scratch);
  const ResultsTree tree = BuildResultsTree(catalogue, options, "AcKd", "Tc8h3s", {});
  for (auto _ : state) {
    const HoldingResults results =
        CalcHoldingResults(f.myHand, f.board, scratch, PreflopTables{}, Mode);
    const HoldingLookup lookup(scratch);
    // What the window shows: the figures of every node (the rows' among them).
    benchmark::DoNotOptimize(NodeFigures(tree, catalogue, lookup, results));
  }
}
BENCHMARK(BM_CategoryEquity<ShowdownMode::Exact>)
    ->Name("CategoryEquityFlopExact")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CategoryEquity<ShowdownMode::Classic>)
    ->Name("CategoryEquityFlopClassic")
    ->Unit(benchmark::kMillisecond);

template <ShowdownMode Mode>
void BM_NextCardTable(benchmark::State& state) {
  const FullRangeFlop& f = Fixture();
  for (auto _ : state)
    benchmark::DoNotOptimize(BuildNextCardTable(f.myHand, f.board, f.list, Mode));
}
BENCHMARK(BM_NextCardTable<ShowdownMode::Exact>)
    ->Name("NextCardTableFlopExact")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NextCardTable<ShowdownMode::Classic>)
    ->Name("NextCardTableFlopClassic")
    ->Unit(benchmark::kMillisecond);

// The enumeration alone with both of its parts (every holding and every next card).
template <ShowdownMode Mode>
void BM_Detail(benchmark::State& state) {
  const FullRangeFlop& f = Fixture();
  for (auto _ : state) benchmark::DoNotOptimize(CalcEquityDetail(f.myHand, f.board, f.list, Mode));
}
BENCHMARK(BM_Detail<ShowdownMode::Exact>)->Name("DetailFlopExact")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Detail<ShowdownMode::Classic>)
    ->Name("DetailFlopClassic")
    ->Unit(benchmark::kMillisecond);

// What a Cook finds with the equity of every category, without the display's tree: the range
// expanded and categorised, the enumeration and every catalogue row's figure. Beside Calc
// Equity alone this is the price of an answer per category; the tree's text comes on top of
// either with or without the equity.
template <ShowdownMode Mode>
void BM_CategoriesWithEquity(benchmark::State& state) {
  const FullRangeFlop& f = Fixture();
  Catalogue catalogue;
  HoldingList scratch;
  for (auto _ : state) {
    (void)CookRange(f.profile, f.myHand, f.board, catalogue, scratch);
    const HoldingResults results =
        CalcHoldingResults(f.myHand, f.board, scratch, PreflopTables{}, Mode);
    const HoldingLookup lookup(scratch);
    benchmark::DoNotOptimize(CategoryFigures(catalogue, lookup, results));
  }
}
BENCHMARK(BM_CategoriesWithEquity<ShowdownMode::Exact>)
    ->Name("CategoriesWithEquityFlopExact")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CategoriesWithEquity<ShowdownMode::Classic>)
    ->Name("CategoriesWithEquityFlopClassic")
    ->Unit(benchmark::kMillisecond);

// A whole Cook as the window makes it with "Show My Equity per Category" on: the range
// categorised, the tree with its win/tie/lose marks, the enumeration and every node's figure.
template <ShowdownMode Mode>
void BM_CookWithEquity(benchmark::State& state) {
  const FullRangeFlop& f = Fixture();
  Catalogue catalogue;
  HoldingList scratch;
  ResultOptions options;
  options.SimplifyOutput = true;
  options.WinLoseIcons = true;
  options.CategoryIcons = true;
  for (auto _ : state) {
    const CookAnswer cook =
        Cook(f.profile, f.myHand, f.board, "AcKd", "Tc8h3s", options, Mode, catalogue, scratch);
    const HoldingResults results =
        CalcHoldingResults(f.myHand, f.board, scratch, PreflopTables{}, Mode);
    const HoldingLookup lookup(scratch);
    benchmark::DoNotOptimize(NodeFigures(cook.Tree, catalogue, lookup, results));
  }
}
BENCHMARK(BM_CookWithEquity<ShowdownMode::Exact>)
    ->Name("CookWithEquityFlopExact")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CookWithEquity<ShowdownMode::Classic>)
    ->Name("CookWithEquityFlopClassic")
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dv

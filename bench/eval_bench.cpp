// Speed of the exact evaluator: every seven-card hand in sequence, hands in random order, and
// the construction of its tables.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <random>
#include <vector>

#include "eval/exact_eval.h"

namespace {

using dv::CardBit;
using dv::CardKey;

struct CardTable {
  std::array<std::uint64_t, 52> Key{}, Bit{};
  std::array<std::uint8_t, 52> Rank{};  // 0..12
  CardTable() {
    for (int c = 0; c < 52; ++c) Key[c] = CardKey(c), Bit[c] = CardBit(c), Rank[c] = c % 13;
  }
};

// All 133,784,560 hands, each level of the loop adding one card to its parent's sums. The
// loops run from the highest card down, so the innermost loop, over the lowest card, is about
// twice as long as the highest card's would be (its cards lie below the second lowest, about
// 12 of them, rather than above the highest, about 6). The evaluation of each hand is the
// template's: by Value's rank-sum hash, or finished from the rows of the prefixes.
template <bool ByRows>
void SequentialAllSevenCardHands(benchmark::State& state) {
  const dv::ExactEvalTables& t = dv::ExactTables();
  const CardTable ct;
  for (auto _ : state) {
    std::uint64_t sum = 0;
    for (int g = 51; g >= 6; --g) {
      const std::uint64_t kg = dv::HandKeyStart + ct.Key[g], bg = ct.Bit[g];
      for (int f = g - 1; f >= 5; --f) {
        const std::uint64_t kf = kg + ct.Key[f], bf = bg | ct.Bit[f];
        for (int e = f - 1; e >= 4; --e) {
          const std::uint64_t ke = kf + ct.Key[e], be = bf | ct.Bit[e];
          for (int d = e - 1; d >= 3; --d) {
            const std::uint64_t kd = ke + ct.Key[d], bd = be | ct.Bit[d];
            for (int c = d - 1; c >= 2; --c) {
              const std::uint64_t kc = kd + ct.Key[c], bc = bd | ct.Bit[c];
              // Five cards: their row, for the rows of the sixth.
              const std::uint32_t five = ByRows ? t.SumRow(static_cast<std::uint32_t>(kc)) : 0;
              for (int b = c - 1; b >= 1; --b) {
                const std::uint64_t kb = kc + ct.Key[b], bb = bc | ct.Bit[b];
                if (((kb + dv::OneOfEachSuit) & dv::FlushBits) == 0) {
                  // No suit holds four of these six cards: the seventh cannot make a flush.
                  if constexpr (ByRows) {
                    const dv::HandValue* row =
                        t.SeventhCardValuesOf(t.SixthCardRow(five, ct.Rank[b]));
                    for (int a = 0; a < b; ++a) sum += row[ct.Rank[a]];
                  } else {
                    for (int a = 0; a < b; ++a)
                      sum += t.RankValue(static_cast<std::uint32_t>(kb + ct.Key[a]));
                  }
                } else {
                  for (int a = 0; a < b; ++a) sum += t.Value(kb + ct.Key[a], bb | ct.Bit[a]);
                }
              }
            }
          }
        }
      }
    }
    benchmark::DoNotOptimize(sum);
    // The sum of all values, the same for both ways of evaluating.
    state.counters["value_sum"] = static_cast<double>(sum);
  }
  state.SetItemsProcessed(state.iterations() * 133784560LL);
}
// Prefix rows: the five cards' row found once, each sixth card's row one load, each seventh
// card's value one more.
BENCHMARK(SequentialAllSevenCardHands<true>)
    ->Name("BM_SequentialAllSevenCardHands")
    ->Unit(benchmark::kMillisecond);
// Every hand through Value's rank-sum hash.
BENCHMARK(SequentialAllSevenCardHands<false>)
    ->Name("BM_SequentialAllSevenCardHandsByValue")
    ->Unit(benchmark::kMillisecond);

// A million random hands, keys summed beforehand: every evaluation lands somewhere new.
void BM_RandomSevenCardHands(benchmark::State& state) {
  const dv::ExactEvalTables& t = dv::ExactTables();
  const CardTable ct;
  std::mt19937 rng(7);
  std::vector<int> deck(52);
  for (int i = 0; i < 52; ++i) deck[i] = i;
  std::vector<std::pair<std::uint64_t, std::uint64_t>> hands(1 << 20);
  for (auto& h : hands) {
    std::shuffle(deck.begin(), deck.end(), rng);
    h = {dv::HandKeyStart, 0};
    for (int i = 0; i < 7; ++i) h.first += ct.Key[deck[i]], h.second |= ct.Bit[deck[i]];
  }
  for (auto _ : state) {
    std::uint64_t sum = 0;
    for (const auto& h : hands) sum += t.Value(h.first, h.second);
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(hands.size()));
}
BENCHMARK(BM_RandomSevenCardHands)->Unit(benchmark::kMillisecond);

// Computing the tables from the hand rules: what the build's table generator spends, and what
// every process spent on its first evaluation before the tables were made at build time.
void BM_BuildExactTables(benchmark::State& state) {
  for (auto _ : state) {
    auto tables = dv::BuildExactTables();
    benchmark::DoNotOptimize(tables.get());
  }
}
BENCHMARK(BM_BuildExactTables)->Unit(benchmark::kMillisecond);

}  // namespace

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
  CardTable() {
    for (int c = 0; c < 52; ++c) Key[c] = CardKey(c), Bit[c] = CardBit(c);
  }
};

// All 133,784,560 hands, each level of the loop adding one card to its parent's sums.
void BM_SequentialAllSevenCardHands(benchmark::State& state) {
  const dv::ExactEvalTables& t = dv::ExactTables();
  const CardTable ct;
  for (auto _ : state) {
    std::uint64_t sum = 0;
    for (int a = 0; a < 52; ++a) {
      const std::uint64_t ka = dv::HandKeyStart + ct.Key[a], ba = ct.Bit[a];
      for (int b = a + 1; b < 52; ++b) {
        const std::uint64_t kb = ka + ct.Key[b], bb = ba | ct.Bit[b];
        for (int c = b + 1; c < 52; ++c) {
          const std::uint64_t kc = kb + ct.Key[c], bc = bb | ct.Bit[c];
          for (int d = c + 1; d < 52; ++d) {
            const std::uint64_t kd = kc + ct.Key[d], bd = bc | ct.Bit[d];
            for (int e = d + 1; e < 52; ++e) {
              const std::uint64_t ke = kd + ct.Key[e], be = bd | ct.Bit[e];
              for (int f = e + 1; f < 52; ++f) {
                const std::uint64_t kf = ke + ct.Key[f], bf = be | ct.Bit[f];
                if (((kf + dv::OneOfEachSuit) & dv::FlushBits) == 0) {
                  // No suit holds four of these six cards: the seventh cannot make a flush.
                  for (int g = f + 1; g < 52; ++g)
                    sum += t.RankValue(static_cast<std::uint32_t>(kf + ct.Key[g]));
                } else {
                  for (int g = f + 1; g < 52; ++g) sum += t.Value(kf + ct.Key[g], bf | ct.Bit[g]);
                }
              }
            }
          }
        }
      }
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * 133784560LL);
}
BENCHMARK(BM_SequentialAllSevenCardHands)->Unit(benchmark::kMillisecond);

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

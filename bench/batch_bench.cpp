// Speed of "equity --batch" in-process: 10,000 random flop spots (hand, flop, a random range of
// 2 % to 60 % of the 169 hand classes), exact showdown, on one thread and on every core.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <random>
#include <string>
#include <thread>

#include "cli/equity_batch.h"

namespace {

// Times the batch equity call on one fixed text that holds a spot per line: hand, flop, then
// range. RandomFlopSpots builds the text on its first call and returns the same string afterwards.
// BM_BatchFlopSpots fetches it before the timed loop, so building it is not measured.
constexpr int SpotCount = 10000;
constexpr std::string_view Ranks = "23456789TJQKA", Suits = "cdhs";

// Takes 0 to 51, thirteen ranks to a suit: card 14 has rank index 1 and suit index 1, giving "3d".
std::string CardText(int card) { return {Ranks[card % 13], Suits[card / 13]}; }

const std::string& RandomFlopSpots() {
  static const std::string text = [] {
    std::mt19937 rng(14);
    std::string out;
    std::array<int, 52> deck;
    std::iota(deck.begin(), deck.end(), 0);
    for (int s = 0; s < SpotCount; ++s) {
      std::shuffle(deck.begin(), deck.end(), rng);
      out += CardText(deck[0]) + CardText(deck[1]) + ' ';
      out += CardText(deck[2]) + CardText(deck[3]) + CardText(deck[4]) + ' ';
      const double share = std::uniform_real_distribution<>(0.02, 0.6)(rng);
      std::bernoulli_distribution in(share);
      std::string range;
      // Each class gets its own draw: 13 pairs of one kind, and 78 unequal rank pairs both suited
      // and offsuit, 13 + 2 * 78 = 169.
      for (int hi = 12; hi >= 0; --hi)
        for (int lo = hi; lo >= 0; --lo)
          for (const char kind : hi == lo ? std::string_view("p") : std::string_view("so"))
            if (in(rng)) {
              range += range.empty() ? "" : ", ";
              range += {Ranks[hi], Ranks[lo]};
              if (kind != 'p') range += kind;
            }
      // A low share can leave no class drawn; AA then keeps the line's third field filled.
      out += (range.empty() ? std::string("AA") : range) + '\n';
    }
    return out;
  }();
  return text;
}

void BM_BatchFlopSpots(benchmark::State& state) {
  const int threads = state.range(0) == 0 ? static_cast<int>(std::thread::hardware_concurrency())
                                          : static_cast<int>(state.range(0));
  const std::string& spots = RandomFlopSpots();
  for (auto _ : state) {
    const auto r = dv::cli::EquityBatch(spots, "exact", threads);
    benchmark::DoNotOptimize(r.Out.data());
  }
  state.counters["threads"] = threads;
  // SpotCount is the work of one iteration; the flag scales it by the iteration count before
  // dividing by the time.
  state.counters["spots_per_second"] =
      benchmark::Counter(SpotCount, benchmark::Counter::kIsIterationInvariantRate);
}
// Argument 0: every core.
BENCHMARK(BM_BatchFlopSpots)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

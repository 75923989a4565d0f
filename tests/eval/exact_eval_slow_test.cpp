// The long comparisons of the exact evaluator with the slow one (label "slow": outside the
// default run, `ctest -L slow` runs them): every five-card hand, then millions of seven-card
// hands held against the five-card order (about half a minute in Release).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <random>
#include <vector>

#include "eval/exact_eval.h"
#include "slow_eval.h"

namespace dv {
namespace {

using test::SlowBest;
using test::SlowCard;
using test::SlowScore;

SlowCard Slow(int card) { return {card % 13 + 2, card / 13}; }

// The value of every distinct five-card score, read from all 2,598,960 five-card hands; fails
// the test when two hands of one score get different values.
const std::map<SlowScore, HandValue>& ValueOfEveryScore() {
  static const std::map<SlowScore, HandValue> values = [] {
    std::map<SlowScore, HandValue> out;
    std::array<int, 5> c{};
    for (c[0] = 0; c[0] < 52; ++c[0])
      for (c[1] = c[0] + 1; c[1] < 52; ++c[1])
        for (c[2] = c[1] + 1; c[2] < 52; ++c[2])
          for (c[3] = c[2] + 1; c[3] < 52; ++c[3])
            for (c[4] = c[3] + 1; c[4] < 52; ++c[4]) {
              const SlowScore s =
                  test::ScoreFive({Slow(c[0]), Slow(c[1]), Slow(c[2]), Slow(c[3]), Slow(c[4])});
              const HandValue v = EvaluateCards(c.data(), 5);
              const auto [it, added] = out.emplace(s, v);
              if (!added && it->second != v) {
                ADD_FAILURE() << "one five-card score, two values: " << it->second << ", " << v;
                return out;
              }
            }
    return out;
  }();
  return values;
}

TEST(ExactEvalSlow, EveryFiveCardHandRanksAsTheSlowEvaluatorSays) {
  const std::map<SlowScore, HandValue>& values = ValueOfEveryScore();
  // Numbering the distinct scores from the weakest up must give exactly the values.
  ASSERT_EQ(values.size(), static_cast<std::size_t>(HandValueCount));
  int expected = 1;
  for (const auto& [score, value] : values) {
    ASSERT_EQ(value, expected) << "category " << score.Category;
    EXPECT_EQ(static_cast<int>(CategoryOf(value)), score.Category) << value;
    ++expected;
  }
}

// A seven-card hand is worth its best five cards: the slow evaluator's best five must have the
// value the fast evaluator gives all seven.
TEST(ExactEvalSlow, MillionsOfSevenCardHandsAreWorthTheirBestFive) {
  const std::map<SlowScore, HandValue>& values = ValueOfEveryScore();
  ASSERT_EQ(values.size(), static_cast<std::size_t>(HandValueCount));
  std::mt19937 rng(20241218);
  std::array<int, 52> deck{};
  for (int i = 0; i < 52; ++i) deck[static_cast<std::size_t>(i)] = i;
  for (int n = 0; n < 10'000'000; ++n) {
    // A partial shuffle: the first seven places get seven distinct random cards.
    for (int i = 0; i < 7; ++i)
      std::swap(deck[static_cast<std::size_t>(i)],
                deck[static_cast<std::size_t>(std::uniform_int_distribution<int>(i, 51)(rng))]);
    std::array<SlowCard, 7> slow{};
    for (int i = 0; i < 7; ++i)
      slow[static_cast<std::size_t>(i)] = Slow(deck[static_cast<std::size_t>(i)]);
    const auto it = values.find(SlowBest(slow));
    ASSERT_NE(it, values.end());
    ASSERT_EQ(EvaluateCards(deck.data(), 7), it->second) << "hand " << n;
  }
}

}  // namespace
}  // namespace dv

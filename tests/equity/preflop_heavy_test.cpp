// The shipped preflop table against fresh enumerations (label "heavy": Release runs only).
#include <gtest/gtest.h>

#include <random>

#include "equity/preflop.h"
#include "eval/exact_eval.h"
#include "slow_eval.h"

namespace dv {
namespace {

// Recomputes preflop matchups by playing out every board and holds the shipped table against the
// results. PlayOut does the enumeration and takes the comparison as a parameter: the slow
// evaluator for one matchup with known counts, FastScore for twenty random entries. The table is
// loaded once for the suite and shared by its tests. It holds a matchup one way round, so a lookup
// has to try, or choose between, the key of the two hands and the key with them swapped.
struct Counts {
  long Wins = 0, Ties = 0, Losses = 0;
};

// All 1,712,304 boards of the cards the two hands leave, scored by `better(first, second)`
// returning 1, 0 or -1 for two seven-card hands.
template <typename Score>
Counts PlayOut(const std::array<int, 4>& hands, Score&& score) {
  std::vector<int> rest;
  for (int c = 0; c < 52; ++c)
    if (std::find(hands.begin(), hands.end(), c) == hands.end()) rest.push_back(c);
  Counts n;
  // The hands stay in slots 0 and 1; each board overwrites slots 2 to 6, so nothing is left over
  // from the board before.
  std::array<int, 7> a{hands[0], hands[1]}, b{hands[2], hands[3]};
  const int m = static_cast<int>(rest.size());
  for (int i = 0; i < m; ++i)
    for (int j = i + 1; j < m; ++j)
      for (int k = j + 1; k < m; ++k)
        for (int l = k + 1; l < m; ++l)
          for (int q = l + 1; q < m; ++q) {
            const int board[5] = {rest[i], rest[j], rest[k], rest[l], rest[q]};
            std::copy(board, board + 5, a.begin() + 2);
            std::copy(board, board + 5, b.begin() + 2);
            const int r = score(a, b);
            (r > 0 ? n.Wins : r < 0 ? n.Losses : n.Ties) += 1;
          }
  return n;
}

int FastScore(const std::array<int, 7>& a, const std::array<int, 7>& b) {
  const HandValue x = EvaluateCards(a.data(), 7), y = EvaluateCards(b.data(), 7);
  return (x > y) - (x < y);
}

CardValue Card(int c) { return {c % 13 + 2, c / 13}; }

class ShippedTablesHeavy : public testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(LoadPreflopTables(tables_)); }
  static PreflopTables tables_;
};
PreflopTables ShippedTablesHeavy::tables_;

TEST_F(ShippedTablesHeavy, AcesAgainstKingsWithTheSlowEvaluator) {
  const auto cards = test::Cards("AhAdKcKs");
  const Counts n = PlayOut({cards[0], cards[1], cards[2], cards[3]},
                           [](const std::array<int, 7>& a, const std::array<int, 7>& b) {
                             const auto x = test::SlowBest(test::SlowCards({a.begin(), a.end()}));
                             const auto y = test::SlowBest(test::SlowCards({b.begin(), b.end()}));
                             return (x > y) - (x < y);
                           });
  EXPECT_EQ(n.Wins, 1388072);
  EXPECT_EQ(n.Ties, 6538);
  EXPECT_EQ(n.Losses, 317694);
}

TEST_F(ShippedTablesHeavy, RandomEntriesRecomputeExactly) {
  std::mt19937 rng(4242);
  std::vector<int> deck(52);
  for (int i = 0; i < 52; ++i) deck[i] = i;
  for (int sample = 0; sample < 20; ++sample) {
    std::shuffle(deck.begin(), deck.end(), rng);
    const std::array<int, 4> h = {deck[0], deck[1], deck[2], deck[3]};
    const auto key = MakePreflopKey(Card(h[0]), Card(h[1]), Card(h[2]), Card(h[3]));
    const auto reverse = MakePreflopKey(Card(h[2]), Card(h[3]), Card(h[0]), Card(h[1]));
    const PreflopSearch s = FindPreflopKey(tables_, std::min(key, reverse));
    ASSERT_TRUE(s.Found);
    // The stored share belongs to the hand that comes first in the smaller key, so the hands are
    // played in that order; swapped, the result would be 100 minus that share.
    const Counts n =
        PlayOut(key <= reverse ? h : std::array<int, 4>{h[2], h[3], h[0], h[1]}, FastScore);
    // Ties count half: the aces above would give (1388072 + 3269) / 1712304 * 100, about 81.26.
    const double share = (n.Wins + n.Ties / 2.0) / (n.Wins + n.Ties + n.Losses) * 100;
    // The share is narrowed to float like the stored value, so that the two can be compared
    // without a tolerance.
    EXPECT_EQ(tables_.PreflopValues[s.Index], static_cast<float>(share)) << sample;
  }
}

// Every user's hand, in either card order, against every holding a range can produce (higher
// rank first; a pair in either suit order) is in the table one way round.
TEST_F(ShippedTablesHeavy, EveryLookupOfTheWindowIsFound) {
  std::vector<Holding> holdings;
  // The rank condition keeps two cards of unequal rank once and a pair in both orders: 1,248 + 2 *
  // 78 = 1,404 holdings.
  for (int a = 0; a < 52; ++a)
    for (int b = 0; b < 52; ++b)
      if (a != b && a % 13 >= b % 13)
        holdings.push_back({true, a % 13 + 2, a / 13, b % 13 + 2, b / 13});
  // Misses are counted and checked once at the end, as each of the millions of lookups could
  // otherwise report its own failure.
  long missing = 0;
  for (int a = 0; a < 52; ++a)
    for (int b = 0; b < 52; ++b) {
      if (a == b) continue;
      for (const Holding& h : holdings) {
        const CardValue c{h.Rank1, h.Suit1}, d{h.Rank2, h.Suit2};
        if (c == Card(a) || c == Card(b) || d == Card(a) || d == Card(b)) continue;
        if (!FindPreflopKey(tables_, MakePreflopKey(Card(a), Card(b), c, d)).Found &&
            !FindPreflopKey(tables_, MakePreflopKey(c, d, Card(a), Card(b))).Found)
          ++missing;
      }
    }
  EXPECT_EQ(missing, 0);
}

}  // namespace
}  // namespace dv

// The exact enumeration by rank class against playing every showdown one by one with
// CompareExact: per holding and per next card, on random spots heavy in one suit (flush boards of
// three to five cards, straight flushes), holdings in either card order, some marked dead, some
// sharing a card with the hand.
#include "equity/exact_count.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <vector>

#include "equity/engine.h"
#include "eval/exact_eval.h"
#include "random_spots.h"

namespace dv {
namespace {

// Every completion of the board, one showdown at a time: per holding, and per card of the
// completion (byNext, 52 entries).
std::vector<ShowdownTally> OneByOne(const Holding& me, const Board& board, const HoldingList& list,
                                    std::array<ShowdownTally, 52>& byNext) {
  const RemainingCards rest = GetRemainingCards(me, board);
  std::vector<Board> boards;
  if (board.Stage == 3) boards.push_back(board);
  for (int i = 0; i < rest.Count && board.Stage < 3; ++i) {
    if (board.Stage == 2) {
      Board b = board;
      b.Stage = 3;
      b.Cards[4] = rest.Cards[i];
      boards.push_back(b);
      continue;
    }
    for (int j = i + 1; j < rest.Count; ++j) {
      Board b = board;
      b.Stage = 3;
      b.Cards[3] = rest.Cards[i];
      b.Cards[4] = rest.Cards[j];
      boards.push_back(b);
    }
  }
  std::vector<ShowdownTally> out(static_cast<std::size_t>(list.Count()));
  for (int k = 0; k < list.Count(); ++k) {
    const Holding& h = list.Holdings[k];
    if (!h.Live) continue;
    for (const Board& b : boards) {
      bool onBoard = false;
      for (const CardValue& c : b.Cards)
        onBoard = onBoard || c == CardValue{h.Rank1, h.Suit1} || c == CardValue{h.Rank2, h.Suit2};
      if (onBoard) continue;
      const ExactShowdown e = CompareExact(me, h, b);
      auto add = [&](ShowdownTally& n) {
        ++(e.UserWins ? n.Wins : e.HoldingWins ? n.Losses : n.Ties);
      };
      add(out[k]);
      for (int c = 2 + board.Stage; c < 5; ++c)
        add(byNext[CardIndex(b.Cards[c].Rank, b.Cards[c].Suit)]);
    }
  }
  return out;
}

TEST(CountExactShowdowns, EveryHoldingAsPlayedOneByOneOnRandomSpots) {
  std::mt19937 rng(1407);
  auto uniform = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
  for (int trial = 0; trial < 30; ++trial) {
    test::SuitHeavyDealer dealer(rng);
    const Holding me = dealer.DealHand();
    const Board board = dealer.DealBoard(1 + trial % 3);

    const int keepPercent = (trial / 3) % 3 == 0 ? 10 : (trial / 3) % 3 == 1 ? 50 : 100;
    HoldingList list;
    for (int a = 0; a < 52; ++a)
      for (int b = a + 1; b < 52; ++b) {
        if (uniform(100) >= keepPercent) continue;
        Holding h{true, a % 13 + 2, a / 13, b % 13 + 2, b / 13};
        if (uniform(3) == 0) {
          std::swap(h.Rank1, h.Rank2);
          std::swap(h.Suit1, h.Suit2);
        }
        list.Holdings.push_back(h);
      }
    // Most spots mark the dead holdings as the callers do; some leave a few live that share a
    // card with the hand or the board, which must count as playing them one by one counts.
    if (trial % 5 != 4) RemoveDeadHoldings(list, me, board);
    for (Holding& h : list.Holdings)
      if (uniform(20) == 0) h.Live = false;

    SCOPED_TRACE(test::SpotText(me, board));

    std::vector<ShowdownTally> per(static_cast<std::size_t>(list.Count()));
    std::array<ShowdownTally, 52> next, expectedNext{};
    const ShowdownTally total = CountExactShowdowns(me, board, list, per, next);
    const std::vector<ShowdownTally> expected = OneByOne(me, board, list, expectedNext);
    for (int c = 0; c < 52; ++c)
      ASSERT_EQ((std::array{next[c].Wins, next[c].Ties, next[c].Losses}),
                (std::array{expectedNext[c].Wins, expectedNext[c].Ties, expectedNext[c].Losses}))
          << "next card " << CardText(c % 13 + 2, c / 13);
    ShowdownTally sum;
    for (int k = 0; k < list.Count(); ++k) {
      ASSERT_EQ((std::array{per[k].Wins, per[k].Ties, per[k].Losses}),
                (std::array{expected[k].Wins, expected[k].Ties, expected[k].Losses}))
          << HoldingText(list.Holdings[k]);
      sum.Wins += per[k].Wins, sum.Ties += per[k].Ties, sum.Losses += per[k].Losses;
    }
    EXPECT_EQ((std::array{total.Wins, total.Ties, total.Losses}),
              (std::array{sum.Wins, sum.Ties, sum.Losses}));
  }
}

}  // namespace
}  // namespace dv

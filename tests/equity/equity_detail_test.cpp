// The enumeration's detail: every holding's own showdowns and the showdowns under each next
// card come from the same one enumeration, and must be exactly what separate calculations give.
#include <gtest/gtest.h>

#include <random>

#include "equity/engine.h"
#include "test_cards.h"

namespace dv {
namespace {

using test::B;
using test::H;

// Checks one detailed enumeration against many plain ones. MakeSpot deals a random hand, board and
// list of holdings, CalcEquityDetail counts the spot, and Calc then supplies the reference
// figures: the whole list for the totals, a list of one for a holding, a board one card longer for
// a next card. Both showdown modes go through the same checks. A second test on a fixed flop asks
// for the next cards alone and compares them with the full detail.
struct RandomSpot {
  Holding Hand;
  Board Cards;
  HoldingList List;
};

// A hand, a board of the given stage and about a third of the other holdings, all distinct.
RandomSpot MakeSpot(std::mt19937& rng, int stage) {
  std::vector<int> deck(52);
  for (int i = 0; i < 52; ++i) deck[static_cast<std::size_t>(i)] = i;
  std::shuffle(deck.begin(), deck.end(), rng);
  // A card number is suit * 13 + rank - 2, so 25 gives rank 14 of suit 1. Cards 0 and 1 of the
  // shuffled deck go to the hand and the board starts at 2, which keeps them all different.
  auto card = [&](int k) { return CardValue{deck[k] % 13 + 2, deck[k] / 13}; };
  RandomSpot s;
  const CardValue a = card(0), b = card(1);
  s.Hand = {true, std::max(a.Rank, b.Rank), a.Rank >= b.Rank ? a.Suit : b.Suit,
            std::min(a.Rank, b.Rank), a.Rank >= b.Rank ? b.Suit : a.Suit};
  const int boardCards = stage + 2;
  // Slots beyond the stage's cards get suit -1, which no dealt card has, since dealt suits run
  // from 0 to 3.
  for (int i = 0; i < 5; ++i)
    s.Cards.Cards[i] = i < boardCards ? card(2 + i) : CardValue{card(2).Rank, -1};
  s.Cards.Stage = stage;
  std::bernoulli_distribution keep(0.3);
  for (int x = 0; x < 52; ++x)
    for (int y = 0; y < x; ++y) {
      if (!keep(rng)) continue;
      const CardValue c{x % 13 + 2, x / 13}, d{y % 13 + 2, y / 13};
      // The larger number need not have the higher rank: x = 13 is rank 2 and y = 12 is rank 14,
      // so d goes first there.
      const bool cFirst = c.Rank >= d.Rank;
      s.List.Holdings.push_back({true, cFirst ? c.Rank : d.Rank, cFirst ? c.Suit : d.Suit,
                                 cFirst ? d.Rank : c.Rank, cFirst ? d.Suit : c.Suit});
    }
  RemoveDeadHoldings(s.List, s.Hand, s.Cards);
  return s;
}

EquityResult Calc(const Holding& hand, const Board& board, const HoldingList& list,
                  ShowdownMode mode) {
  const auto calc = board.Stage == 1   ? CalcFlopEquity
                    : board.Stage == 2 ? CalcTurnEquity
                                       : CalcRiverEquity;
  // A call through a function pointer gets no default arguments, so the last one is written out.
  return calc(hand, board, list, mode, {});
}

TEST(EquityDetail, EveryHoldingAndEveryNextCardEqualsItsOwnCalculation) {
  std::mt19937 rng(20261218);
  for (const int stage : {1, 1, 1, 2, 2, 3, 3}) {
    const RandomSpot s = MakeSpot(rng, stage);
    for (const ShowdownMode mode : {ShowdownMode::Exact, ShowdownMode::Classic}) {
      const std::string where = HoldingText(s.Hand) + " stage " + std::to_string(stage) +
                                (mode == ShowdownMode::Exact ? " exact" : " classic");
      const EquityDetail d = CalcEquityDetail(s.Hand, s.Cards, s.List, mode);
      const EquityResult total = Calc(s.Hand, s.Cards, s.List, mode);
      EXPECT_EQ(d.Total.Wins, total.Wins) << where;
      EXPECT_EQ(d.Total.Ties, total.Ties) << where;
      EXPECT_EQ(d.Total.Losses, total.Losses) << where;
      EXPECT_EQ(d.Total.MyEquity, total.MyEquity) << where;

      // The loop below indexes ByHolding by list position, so a wrong size has to stop the test
      // here.
      ASSERT_EQ(static_cast<int>(d.ByHolding.size()), s.List.Count()) << where;
      HoldingList one;
      one.Holdings.resize(1);
      std::int64_t wins = 0, ties = 0, losses = 0;
      for (int i = 0; i < s.List.Count(); ++i) {
        const HoldingCounts& c = d.ByHolding[static_cast<std::size_t>(i)];
        wins += c.Wins, ties += c.Ties, losses += c.Losses;
        if (!s.List.Holdings[i].Live) {
          EXPECT_EQ(c, HoldingCounts{}) << where;
          continue;
        }
        one.Holdings[0] = s.List.Holdings[i];
        const EquityResult e = Calc(s.Hand, s.Cards, one, mode);
        // One holding meets at most 990 boards, the 45 * 44 / 2 runouts of a flop, so the casts to
        // 32 bits lose nothing.
        ASSERT_EQ(
            c, (HoldingCounts{static_cast<std::int32_t>(e.Wins), static_cast<std::int32_t>(e.Ties),
                              static_cast<std::int32_t>(e.Losses)}))
            << where << " " << HoldingText(s.List.Holdings[i]);
      }
      EXPECT_EQ(wins, total.Wins) << where;
      EXPECT_EQ(ties, total.Ties) << where;
      EXPECT_EQ(losses, total.Losses) << where;

      // The holdings alone, counted without the next cards, are the same counts.
      const EquityDetail holdings =
          CalcEquityDetail(s.Hand, s.Cards, s.List, mode, DetailParts::Holdings);
      EXPECT_EQ(holdings.ByHolding, d.ByHolding) << where;
      EXPECT_EQ(holdings.ByNextCard, (std::array<HoldingCounts, 52>{})) << where;
      EXPECT_EQ(holdings.Total.Wins, total.Wins) << where;
      EXPECT_EQ(holdings.Total.Ties, total.Ties) << where;
      EXPECT_EQ(holdings.Total.Losses, total.Losses) << where;
      EXPECT_EQ(holdings.Total.MyEquity, total.MyEquity) << where;

      // Every next card against Calc Equity on the longer board; none on the river.
      const RemainingCards rest = GetRemainingCards(s.Hand, s.Cards);
      for (int k = 0; k < rest.Count; ++k) {
        const CardValue c = rest.Cards[k];
        const HoldingCounts& n = d.ByNextCard[static_cast<std::size_t>(c.Suit * 13 + c.Rank - 2)];
        if (stage == 3) {
          EXPECT_EQ(n, HoldingCounts{}) << where;
          continue;
        }
        Board longer = s.Cards;
        // The board has stage + 2 cards, so this is its first free slot: 3 on a flop, 4 on a turn.
        longer.Cards[static_cast<std::size_t>(stage + 2)] = c;
        longer.Stage = stage + 1;
        HoldingList list = s.List;
        // Holdings that contain the added card could be live on the shorter board and have to be
        // marked again for this one.
        RemoveDeadHoldings(list, s.Hand, longer);
        const EquityResult e = Calc(s.Hand, longer, list, mode);
        ASSERT_EQ(
            n, (HoldingCounts{static_cast<std::int32_t>(e.Wins), static_cast<std::int32_t>(e.Ties),
                              static_cast<std::int32_t>(e.Losses)}))
            << where << " + " << CardText(c.Rank, c.Suit);
      }
    }
  }
}

TEST(EquityDetail, WithoutTheHoldingsTheCardsAndTotalsStay) {
  HoldingList list;
  // None of the four shares a card with the hand or the flop, so all stay live and take part.
  for (const char* t : {"QcQd", "JhTh", "9s8s", "AhKh"}) list.Holdings.push_back(H(t));
  const Board flop = B("Kc9h5d");
  RemoveDeadHoldings(list, H("AsKd"), flop);
  for (const ShowdownMode mode : {ShowdownMode::Exact, ShowdownMode::Classic}) {
    const EquityDetail full = CalcEquityDetail(H("AsKd"), flop, list, mode);
    const EquityDetail lean = CalcEquityDetail(H("AsKd"), flop, list, mode, DetailParts::NextCards);
    // Left-out holdings give an empty vector, whereas left-out next cards, a fixed array, stay as
    // 52 zero entries.
    EXPECT_TRUE(lean.ByHolding.empty());
    EXPECT_EQ(lean.ByNextCard, full.ByNextCard);
    EXPECT_EQ(lean.Total.Wins, full.Total.Wins);
    EXPECT_EQ(lean.Total.Losses, full.Total.Losses);
  }
}

}  // namespace
}  // namespace dv

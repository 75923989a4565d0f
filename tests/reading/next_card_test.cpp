/*
 * Checks the table of equities by next card against a slower independent route: for a sampled
 * card, the board is extended, dead holdings are dropped and Calc Equity runs afresh. The other
 * tests pin which boards yield a table at all, the descending order after sorting, and the text of
 * the category changes one card causes. CookedSpot supplies the hand, board and holding list they
 * start from.
 */
#include "reading/next_card.h"

#include <gtest/gtest.h>

#include "reading_fixture.h"

namespace dv {
namespace {

using test::B;
using test::CookedSpot;
using test::H;

// Each entry is Calc Equity on the longer board, for a sample of cards, in both modes.
TEST(NextCard, EveryCardIsCalcEquityOnTheLongerBoard) {
  // Two flops and a turn, so the longer board is a turn in some cases and a river in the other.
  const test::Spot spots[] = {
      {"AhKd", "Kc9h5d", "22+,A2s+,K9s+,QTs+,JTs,T9s,98s,ATo+,KJo+,QJo"},
      {"8h7h", "Qh9h2c", "QQ+,AQ+,KQs,QJs,JTs,T9s,99,22"},
      {"AcKd", "Tc8h3s2d", "TT+,AT+,KTs+,QTs+,JTs,T9s,98s,87s,A5s-A2s"},
  };
  for (const test::Spot& spot : spots) {
    for (const ShowdownMode mode : {ShowdownMode::Exact, ShowdownMode::Classic}) {
      const CookedSpot c(spot, mode);
      const NextCardTable table = BuildNextCardTable(c.hand, c.board, c.list, mode);
      // Only the hand and the board leave the deck: 52 - 2 - 3 = 47 on the flop, 52 - 2 - 4 = 46
      // on the turn. Cards in the range's holdings still count.
      const int expected = c.board.Stage == 1 ? 47 : 46;
      ASSERT_EQ(static_cast<int>(table.Cards.size()), expected) << spot.Board;
      const EquityAnswer now = CalcEquity(c.hand, c.board, c.list, test::Tables(), mode);
      EXPECT_EQ(table.Now.MyEquity, now.MyEquity);
      for (std::size_t i = 0; i < table.Cards.size(); i += 5) {
        const NextCard& n = table.Cards[i];
        const Board longer = WithNextCard(c.board, n.Card);
        HoldingList list = c.list;
        // The new card kills holdings that contain it, so they must leave this copy before the
        // equity is taken; c.list stays whole for the next card.
        RemoveDeadHoldings(list, c.hand, longer);
        const EquityAnswer e = CalcEquity(c.hand, longer, list, test::Tables(), mode);
        const std::string where =
            std::string(spot.Board) + " + " + CardText(n.Card.Rank, n.Card.Suit);
        ASSERT_TRUE(e.Counts.has_value());
        EXPECT_EQ(n.Equity.Wins, e.Counts->Wins) << where;
        EXPECT_EQ(n.Equity.Ties, e.Counts->Ties) << where;
        EXPECT_EQ(n.Equity.Losses, e.Counts->Losses) << where;
        EXPECT_EQ(n.Equity.MyEquity, e.MyEquity) << where;
        EXPECT_NEAR(n.Change, e.MyEquity - now.MyEquity, 1e-9) << where;
      }
    }
  }
}

TEST(NextCard, OnlyTheFlopAndTheTurnHaveATable) {
  const Holding hand = H("AhKd");
  HoldingList list;
  // A non-empty list, so the empty tables below come from the board's stage.
  list.Holdings = {H("QcQd")};
  EXPECT_TRUE(BuildNextCardTable(hand, Board{}, list, ShowdownMode::Exact).Cards.empty());
  EXPECT_TRUE(BuildNextCardTable(hand, B("Kc9h5d2c7c"), list, ShowdownMode::Exact).Cards.empty());
  const Board turn = WithNextCard(B("Kc9h5d"), {2, 0});
  EXPECT_EQ(turn, B("Kc9h5d2c"));
  EXPECT_EQ(WithNextCard(turn, {7, 0}), B("Kc9h5d2c7c"));
}

TEST(NextCard, SortedBestFirst) {
  const CookedSpot c({"AhKd", "Kc9h5d", "QQ+,AK,K9s,T9s,87s"}, ShowdownMode::Exact);
  const std::vector<NextCard> sorted =
      SortedByEquity(BuildNextCardTable(c.hand, c.board, c.list, ShowdownMode::Exact));
  ASSERT_EQ(sorted.size(), 47u);
  for (std::size_t i = 1; i < sorted.size(); ++i)
    EXPECT_GE(sorted[i - 1].Equity.MyEquity, sorted[i].Equity.MyEquity);
}

// Flop 8h7h2c against two suited heart hands: a third heart gives both the flush, and the
// ace and king high rows lose them.
TEST(NextCard, CategoryMovesOfACard) {
  // AhKh and KhQh each sit in a high-card row and the draw row, so two holdings make four moves;
  // QcQd stays put on 3h and is not listed.
  const CookedSpot c({"AsAd", "8h7h2c", "AhKh,KhQh,QcQd"}, ShowdownMode::Exact);
  const std::vector<CategoryMove> moves = CategoryMoves(c.list, c.board, {3, 2});  // 3h
  EXPECT_EQ(CategoryMovesText(moves),
            "A high 1 -> 0, K high 1 -> 0, Flush draws 2 -> 0, Flush 0 -> 2");
  // The queen of clubs kills the pocket queens and pairs KhQh's queen, the new top card.
  EXPECT_EQ(CategoryMovesText(CategoryMoves(c.list, c.board, {12, 0})),
            "K high 1 -> 0, O pair 1 -> 0, T pair 0 -> 1");
  EXPECT_EQ(CategoryMovesText({}), "no category changes");
}

}  // namespace
}  // namespace dv

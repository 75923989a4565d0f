#include "cook/showdown.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "test_cards.h"

namespace dv {
namespace {

using test::B;
using test::H;
constexpr ShowdownWinner Tie = ShowdownWinner::None;
constexpr ShowdownWinner Me = ShowdownWinner::First;
constexpr ShowdownWinner Opp = ShowdownWinner::Second;

struct ShowdownCase {
  const char* name;
  const char* board;
  const char* mine;
  const char* theirs;
  ShowdownWinner expected;
};

void PrintTo(const ShowdownCase& c, std::ostream* os) {
  *os << c.mine << " vs " << c.theirs << " on " << c.board;
}

class ShowdownOnBoard : public testing::TestWithParam<ShowdownCase> {};

TEST_P(ShowdownOnBoard, Winner) {
  const ShowdownCase& c = GetParam();
  const Board board = B(c.board);
  EXPECT_EQ(CompareHandsOnBoard(H(c.mine), H(c.theirs), board), c.expected);
  // Swapping the hands swaps the result.
  const ShowdownWinner swapped = c.expected == Me ? Opp : c.expected == Opp ? Me : Tie;
  EXPECT_EQ(CompareHandsOnBoard(H(c.theirs), H(c.mine), board), swapped);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ShowdownOnBoard,
    testing::Values(
        // High cards are told apart by the own cards even under a higher board.
        ShowdownCase{"HighCardOwnHighCard", "AsKdQh9c8s", "4h3c", "5d2h", Opp},
        ShowdownCase{"HighCardOwnLowCard", "AsKdQh9c8s", "6h3c", "6d2h", Me},
        ShowdownCase{"HighCardSameRanksTie", "AsKdQh9c8s", "6h3c", "6d3h", Tie},
        ShowdownCase{"PairRankFirst", "Kd9s5h", "9h8c", "Kh2c", Opp},
        ShowdownCase{"PairThenKicker", "Kd9s5h", "Ah9c", "Qh9d", Me},
        // Both play the board pair of kings plus the nines: only the own high card counts.
        ShowdownCase{"TwoPairLowOwnCardIgnored", "KdKs9h9c2s", "Ah3c", "Ad4h", Tie},
        ShowdownCase{"TwoPairOwnHighCard", "KdKs9h9c2s", "Qh3c", "Jd4h", Me},
        ShowdownCase{"TwoPairUpperPair", "Kd9s5h2c", "Kh9c", "9h5c", Me},
        ShowdownCase{"TwoPairLowerPair", "Kd9s5h2c", "Kh5c", "Kc9d", Opp},
        ShowdownCase{"TripsThenKicker", "7d7s2h", "7cAh", "7hKd", Me},
        ShowdownCase{"SetBeatsTwoPair", "Kd9s5h", "5c5d", "Kh9c", Me},
        ShowdownCase{"StraightHighRank", "9d8s7h2c", "JcTh", "Tc6d", Me},
        ShowdownCase{"EqualStraightsTieWhateverTheKicker", "9d8s7h6c2s", "Tc3d", "Td4h", Tie},
        ShowdownCase{"WheelLosesToSixHigh", "3d4s5h9c", "Ac2h", "6c2d", Opp},
        ShowdownCase{"FlushByHighestOwnCard", "Kh9h5h2h3c", "Ah2d", "Qh8h", Me},
        // More own cards of the suit do not help: only the highest one is read.
        ShowdownCase{"FlushOnlyHighestOwnCardCounts", "Kh9h5h2h3c", "Th2d", "7h6h", Me},
        ShowdownCase{"BoardFlushNoOwnSuitTies", "Kh9h5h2h3h", "AcAd", "7c2d", Tie},
        ShowdownCase{"FlushBeatsStraightEarly", "2h5h9hTcJd", "Ah3h", "Qc8d", Me},
        ShowdownCase{"FlushBeatsSet", "2h5h9hTcJd", "Ah3h", "JcJs", Me},
        ShowdownCase{"FullHouseThree", "9d9s5h5c2s", "9c3d", "5s2d", Me},
        ShowdownCase{"FullHousePair", "9d9s9h5c2s", "5d3d", "2d3c", Me},
        ShowdownCase{"FullHouseOverFlush", "9h9s5h2h3c", "9c5d", "Ah4h", Me},
        ShowdownCase{"QuadsThenKicker", "8d8s8h8c2s", "Ah3c", "KhQd", Me},
        ShowdownCase{"StraightFlushHighRank", "6h7h8h9cTc", "4h5h", "9hTh", Opp},
        ShowdownCase{"StraightFlushOverQuads", "6h7h8h8c8d", "4h5h", "8s2c", Me},
        ShowdownCase{"KingHighStraightFlushesByHighRank", "9hThJhQhAs", "Kh2c", "8h2d", Me},
        ShowdownCase{"RoyalBeatsKingHighStraightFlush", "ThJhQhKh2c", "Ah3c", "9h8h", Me},
        ShowdownCase{"RoyalAgainstRoyalTies", "AhKhQhJhTh", "2c3d", "AcKd", Tie}),
    [](const testing::TestParamInfo<ShowdownCase>& info) { return std::string(info.param.name); });

struct MarkCase {
  const char* name;
  bool icons;
  const char* mine;  // "" for an empty hand box
  const char* board;
  const char* theirs;
  std::string_view text;
  bool decided;
};

void PrintTo(const MarkCase& c, std::ostream* os) {
  *os << (*c.mine ? c.mine : "no hand") << " vs " << c.theirs << " on "
      << (*c.board ? c.board : "no board") << (c.icons ? "" : ", icons off");
}

class WinLoseMarks : public testing::TestWithParam<MarkCase> {};

TEST_P(WinLoseMarks, TextAndDecided) {
  const MarkCase& c = GetParam();
  const Holding mine = *c.mine ? H(c.mine) : Holding{};
  const WinLoseMark m = CompareWithMyHand(c.icons, mine, H(c.theirs), B(c.board));
  EXPECT_EQ(m.Text, c.text);
  EXPECT_EQ(m.Decided, c.decided);
}

INSTANTIATE_TEST_SUITE_P(
    Marks, WinLoseMarks,
    testing::Values(MarkCase{"Win", true, "KhKc", "Kd9s5h", "AcAd", "win", true},
                    MarkCase{"Lose", true, "AcAd", "Kd9s5h", "KhKc", "lose", true},
                    MarkCase{"TieIsNotDecided", true, "Ah4c", "KdKs9h9c2s", "Ad3h", "tie", false},
                    MarkCase{"IconsOff", false, "KhKc", "Kd9s5h", "AcAd", "", false},
                    MarkCase{"NoBoard", true, "KhKc", "", "AcAd", "", false},
                    // Nothing to hold the holding against: no marks rather than a guess.
                    MarkCase{"NoHand", true, "", "Kd9s5h", "AcAd", "", false}),
    [](const testing::TestParamInfo<MarkCase>& info) { return std::string(info.param.name); });

// The marks follow the showdown mode: where the classic comparison lets the hole cards decide,
// the exact one looks at the best five cards.
TEST(WinLoseMarksByMode, ExactAndClassicDisagreeWhereTheBoardPlays) {
  struct Case {
    const char* mine;
    const char* board;
    const char* theirs;
    std::string_view exact;
    std::string_view classic;
  };
  const Case cases[] = {
      // Quads and a king on the board: both play the board exactly, the classic kicker is Q.
      {"Qh3d", "AcAdAhAsKc", "Jh4d", "tie", "win"},
      // Five hearts on the board: the classic rule ranks by the highest own heart.
      {"Kc2h", "AhQhJh9h5h", "Kd3d", "tie", "win"},
      // A better kicker from the board does not count classically, but does exactly.
      {"Ac2d", "AdKhQs7c3h", "Ah4c", "tie", "lose"},
      // Where the hands differ plainly both modes agree.
      {"KhKc", "Kd9s5h", "AcAd", "win", "win"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.mine) + " vs " + c.theirs + " on " + c.board);
    const Holding mine = H(c.mine), theirs = H(c.theirs);
    const Board board = B(c.board);
    EXPECT_EQ(CompareWithMyHand(ShowdownMode::Exact, true, mine, theirs, board).Text, c.exact);
    EXPECT_EQ(CompareWithMyHand(ShowdownMode::Classic, true, mine, theirs, board).Text, c.classic);
    EXPECT_EQ(CompareWithMyHand(ShowdownMode::Exact, false, mine, theirs, board).Text, "");
  }
  EXPECT_EQ(CompareWithMyHand(ShowdownMode::Exact, true, Holding{}, H("AcAd"), B("Kd9s5h")).Text,
            "");
}

// The record-level rules, including combinations the board cases above cannot reach at once.
TEST(ShowdownDecision, PromotionOrder) {
  ShowdownHand flushAndStraight{.Kind = KindOnePair, .Flush = true, .Straight = true};
  EXPECT_EQ(PromotedKind(flushAndStraight), KindFlush);
  ShowdownHand fullHouseAndFlush{.Kind = KindFullHouse, .Flush = true};
  EXPECT_EQ(PromotedKind(fullHouseAndFlush), KindFullHouse);
  ShowdownHand quadsAndStraightFlush{
      .Kind = KindQuads, .Flush = true, .Straight = true, .StraightHigh = 9, .StraightFlush = true};
  EXPECT_EQ(PromotedKind(quadsAndStraightFlush), KindStraightFlush);
  quadsAndStraightFlush.StraightHigh = 14;
  EXPECT_EQ(PromotedKind(quadsAndStraightFlush), KindRoyalFlush);
}

TEST(ShowdownDecision, EarlyFlushDecisionAgreesWithTheFullDecision) {
  // The enumeration engine stops after the early decision; it must never disagree with what
  // the straights would have given.
  const ShowdownHand flush{.Kind = KindTrips, .Primary = 5, .Flush = true, .FlushRank = 0};
  const ShowdownHand straight{.Kind = KindTwoPair, .Straight = true, .StraightHigh = 14};
  const ShowdownHand fullHouse{.Kind = KindFullHouse, .Primary = 2, .Secondary = 3};
  EXPECT_EQ(EarlyFlushDecision(flush, straight), Me);
  EXPECT_EQ(DecideByKind(flush, straight), Me);
  EXPECT_EQ(EarlyFlushDecision(straight, flush), Opp);
  EXPECT_EQ(EarlyFlushDecision(flush, fullHouse), Tie);  // not decided early
  EXPECT_EQ(DecideShowdown(flush, fullHouse), Opp);
  EXPECT_EQ(EarlyFlushDecision(flush, flush), Tie);
}

}  // namespace
}  // namespace dv

#include "cook/showdown_marks.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "full_range.h"
#include "test_cards.h"

namespace dv {
namespace {

using test::B;
using test::H;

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

// One maker marks every holding of the full range, its hand evaluated once, exactly as a
// comparison made afresh for each holding does, in both modes and on each stage.
TEST(MarkMaker, MarksEveryHoldingAsAFreshComparisonDoes) {
  const Holding mine = H("AhKd");
  for (const char* text : {"Tc8h3s", "Qh9h2hJd", "AsKs5s5dKh"}) {
    const Board board = B(text);
    const MarkMaker classic(ShowdownMode::Classic, true, mine, board);
    const MarkMaker exact(ShowdownMode::Exact, true, mine, board);
    int decided = 0;
    for (const Holding& h : test::FullRange(mine, board).Holdings) {
      if (!h.Live) continue;
      SCOPED_TRACE(HoldingText(h) + " on " + text);
      const ShowdownWinner w = CompareHandsOnBoard(mine, h, board);
      EXPECT_EQ(classic(h).Text, w == ShowdownWinner::First    ? MarkWin
                                 : w == ShowdownWinner::Second ? MarkLose
                                                               : MarkTie);
      const ExactShowdown e = CompareExact(mine, h, board);
      EXPECT_EQ(exact(h).Text, e.UserWins ? MarkWin : e.HoldingWins ? MarkLose : MarkTie);
      decided += exact(h).Decided;
    }
    EXPECT_GT(decided, 0);
  }
}

}  // namespace
}  // namespace dv

/*
 * Checks the engine's equity counts against the same showdowns played one at a time. Small tests
 * pin the deck order, the board features, the number of showdowns per stage and the percentage
 * rules. The larger ones walk every completion of a board, skip holdings that are dead or share a
 * card with it, and play the rest through CompareHands, CompareExact or the slow evaluator. Their
 * wins, ties and losses must equal those of CalcFlopEquity, CalcTurnEquity or CalcRiverEquity. A
 * board record built by hand needs its five cards first, then its flush suit and straight windows,
 * before it goes to CompareHands.
 */
#include "equity/engine.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "cards/card_input.h"
#include "classic_cases.h"
#include "eval/exact_eval.h"
#include "full_range.h"
#include "random_spots.h"
#include "slow_eval.h"
#include "test_cards.h"

namespace dv {
namespace {

using test::B;
using test::FullRange;
using test::H;

// Takes the holdings as they come and drops none, so a test whose holdings may clash with the hand
// or the board has to call RemoveDeadHoldings itself.
HoldingList List(std::vector<Holding> holdings) {
  HoldingList l;
  l.Holdings = std::move(holdings);
  return l;
}

// The text must name five cards, because all five slots are copied without a look at the stage.
// The two setters get nothing but the record, so the cards have to be in place before they run.
BoardRecord Record(const char* fiveCards) {
  const Board b = B(fiveCards);
  BoardRecord r;
  for (int i = 0; i < 5; ++i) r.Cards[i] = b.Cards[i];
  SetBoardFlushSuit(r);
  SetBoardStraightWindows(r);
  return r;
}

TEST(Engine, DeckAndRemainingCards) {
  const Deck& d = BuildDeck();
  EXPECT_EQ(d.DeckCount, 52);
  // The deck runs suit by suit with ranks 2 to 14 inside each suit, so a card sits at suit * 13 +
  // rank - 2: {14, 3} is at 39 + 12 = 51.
  EXPECT_EQ(d.Cards[0], (CardValue{2, 0}));
  EXPECT_EQ(d.Cards[12], (CardValue{14, 0}));
  EXPECT_EQ(d.Cards[13], (CardValue{2, 1}));
  EXPECT_EQ(d.Cards[51], (CardValue{14, 3}));
  const RemainingCards flop = GetRemainingCards(H("AcKd"), B("Tc8h3s"));
  // 52 cards less two in the hand and three on the board leave 47. The rest keep the deck order,
  // so the undealt {2, 0} still comes first.
  EXPECT_EQ(flop.Count, 47);
  EXPECT_EQ(flop.Cards[0], (CardValue{2, 0}));
  EXPECT_EQ(GetRemainingCards(H("AcKd"), B("Tc8h3s2d")).Count, 46);
  EXPECT_EQ(GetRemainingCards(H("AcKd"), B("Tc8h3s2d5d")).Count, 45);
}

TEST(Engine, BoardFeatures) {
  // Three clubs make suit 0 the flush suit. With one of them changed to a heart no suit reaches
  // three cards, and the result is -1.
  EXPECT_EQ(Record("2c7c9cKdAh").FlushSuit, 0);
  EXPECT_EQ(Record("2c7c9hKdAh").FlushSuit, -1);
  // Window i spans the ranks i + 1 to i + 5, with the ace also read as 1, and it needs three
  // different board ranks. The last board below has only 2, 8 and K, which no window holds
  // together, hence -1.
  const BoardRecord wheelish = Record("Ac2d3hKsQc");
  EXPECT_EQ(wheelish.FirstWindow, 0);  // A-2-3 in window {1,5}
  EXPECT_EQ(wheelish.LastWindow, 9);   // Q-K-A in window {10,14}
  EXPECT_EQ(Record("2c2d8h8sKc").FirstWindow, -1);
}

TEST(Engine, ShowdownCountsPerStage) {
  const Holding me = H("AcKd");
  const HoldingList one = List({H("QsJs")});
  for (const ShowdownMode mode : {ShowdownMode::Exact, ShowdownMode::Classic}) {
    // 1081 flop boards, 990 of them without the holding's cards; 44 rivers; the river once.
    EXPECT_EQ(CalcFlopEquity(me, B("Tc8h3s"), one, mode).Showdowns, 990);
    // The turn leaves 46 unseen cards, and two of them are in the holding.
    EXPECT_EQ(CalcTurnEquity(me, B("Tc8h3s2d"), one, mode).Showdowns, 44);
    EXPECT_EQ(CalcRiverEquity(me, B("Tc8h3s2d5d"), one, mode).Showdowns, 1);
    // Each of the 47 * 46 / 2 = 1081 boards leaves 45 cards, which form 45 * 44 / 2 = 990
    // holdings, and 1081 * 990 = 1070190.
    EXPECT_EQ(CalcFlopEquity(me, B("Tc8h3s"), FullRange(me, B("Tc8h3s")), mode).Showdowns, 1070190);
  }
}

TEST(Engine, NothingToCompareGivesMinusOne) {
  for (const ShowdownMode mode : {ShowdownMode::Exact, ShowdownMode::Classic}) {
    // An empty list and a list of dead holdings must end alike: no showdown is counted, so there
    // is no total to divide by and -1 takes the place of a percentage.
    for (const HoldingList& l : {List({}), List({H("QsJs", false), H("9c9d", false)})}) {
      const EquityResult r = CalcFlopEquity(H("AcKd"), B("Tc8h3s"), l, mode);
      EXPECT_EQ(r.MyEquity, -1);
      EXPECT_EQ(r.OppEquity, -1);
    }
  }
}

TEST(Engine, EveryShowdownTiedGivesFiftyFifty) {
  for (const ShowdownMode mode : {ShowdownMode::Exact, ShowdownMode::Classic}) {
    // Both hands have the same ranks, and no flush can part them: one flop card of a suit, two
    // more to come and one own card make four at most.
    const EquityResult r = CalcFlopEquity(H("AhKd"), B("2c7d9h"), List({H("AcKs")}), mode);
    EXPECT_EQ(r.Ties, 990);
    EXPECT_EQ(r.MyEquity, 50);
    EXPECT_EQ(r.OppEquity, 50);
  }
}

TEST(Engine, CaptionDuringTheCount) {
  // The captions arrive as views, so they are copied into strings that stay valid after the
  // callback returns.
  std::vector<std::string> captions;
  (void)CalcTurnEquity(H("AcKd"), B("Tc8h3s2d"), List({H("QsJs")}), ShowdownMode::Exact,
                       [&](std::string_view c) { captions.emplace_back(c); });
  EXPECT_EQ(captions, (std::vector<std::string>{"Calculating", "Calc Equity"}));
}

TEST(EquityFromCounts, ResultRules) {
  // Classic divides by wins and losses only, so 1/5/2 gives 1 / 3. Exact gives (1 + 0.5) / 4 =
  // 37.5 for 1/1/2. Ties alone still mean 50 to 50 in classic mode, although nothing was decided;
  // -1 is kept for no showdowns at all.
  struct Case {
    std::int64_t wins, ties, losses;
    ShowdownMode mode;
    double my, opp;
  } cases[] = {
      {1, 0, 2, ShowdownMode::Classic, 33.33, 66.67},
      {1, 5, 2, ShowdownMode::Classic, 33.33, 66.67},  // ties take no share
      {1, 2, 1, ShowdownMode::Exact, 50, 50},
      {1, 1, 2, ShowdownMode::Exact, 37.5, 62.5},      // a tie is half a win
      {1, 0, 31, ShowdownMode::Classic, 3.12, 96.88},  // 3.125 and 96.875: halves to even
      {0, 7, 0, ShowdownMode::Classic, 50, 50},
      {0, 0, 0, ShowdownMode::Classic, -1, -1},
      {0, 0, 0, ShowdownMode::Exact, -1, -1},
  };
  for (const auto& c : cases) {
    const EquityResult r = EquityFromCounts(c.wins, c.ties, c.losses, c.mode);
    EXPECT_DOUBLE_EQ(r.MyEquity, c.my) << c.wins << "/" << c.ties << "/" << c.losses;
    EXPECT_DOUBLE_EQ(r.OppEquity, c.opp) << c.wins << "/" << c.ties << "/" << c.losses;
  }
}

class ClassicRulesOnRecord : public testing::TestWithParam<test::ClassicCase> {};

// The rule table of the entered-board comparison, here on board records: one by one, and through
// the river enumeration, which settles most showdowns by rank pair.
TEST_P(ClassicRulesOnRecord, DecidesAsTheClassicRulesSay) {
  const auto& c = GetParam();
  const Holding mine = H(c.mine), theirs = H(c.theirs);
  EXPECT_EQ(CompareHands(mine, theirs, Record(c.board)), c.expected);
  // The reversed call must give the mirrored result, which catches a rule that depends on which
  // hand comes first.
  EXPECT_EQ(CompareHands(theirs, mine, Record(c.board)), test::Swapped(c.expected));
  // One live holding on a full board is one showdown, so exactly one of the three counts is 1, and
  // the comparisons below say which.
  const EquityResult r = CalcRiverEquity(mine, B(c.board), List({theirs}), ShowdownMode::Classic);
  EXPECT_EQ((std::array{r.Wins, r.Ties, r.Losses}),
            (std::array<std::int64_t, 3>{c.expected == ShowdownWinner::First,
                                         c.expected == ShowdownWinner::None,
                                         c.expected == ShowdownWinner::Second}));
}

INSTANTIATE_TEST_SUITE_P(Rules, ClassicRulesOnRecord, testing::ValuesIn(test::ClassicRiverCases()),
                         [](const testing::TestParamInfo<test::ClassicCase>& info) {
                           return test::ClassicCaseName(info.param);
                         });

// Second gets no short name because the counting below takes it as whatever is neither First nor
// Tie.
constexpr auto First = ShowdownWinner::First, Tie = ShowdownWinner::None;

// The engine's board loops (shared per-board work, results kept per rank pair) must count
// exactly what playing every showdown one by one counts.
TEST(Engine, BoardLoopMatchesShowdownsOneByOne) {
  // With this turn board the hand has four hearts and the ranks 7 to 10 in a row, so the river
  // cards bring flushes, straights and blanks.
  const Holding me = H("9h8h");
  const Board turn = B("Th7c2h3d");
  const HoldingList range = FullRange(me, turn);
  const RemainingCards rest = GetRemainingCards(me, turn);
  std::int64_t classic[3] = {}, exact[3] = {};
  for (int i = 0; i < rest.Count; ++i) {
    BoardRecord r;
    r.Cards = {turn.Cards[0], turn.Cards[1], turn.Cards[2], turn.Cards[3], rest.Cards[i]};
    SetBoardFlushSuit(r);
    SetBoardStraightWindows(r);
    // CompareExact takes a Board, not a record. Stage 3 marks all five cards as dealt.
    Board full;
    full.Stage = 3;
    full.Cards = r.Cards;
    for (int k = 0; k < range.Count(); ++k) {
      const Holding& h = range.Holdings[k];
      if (!h.Live) continue;
      const CardValue a{h.Rank1, h.Suit1}, b{h.Rank2, h.Suit2};
      // The remaining cards leave out only the user's hand and the board, so a holding can contain
      // this very river card. Such a showdown cannot occur and must stay out of both counts.
      if (a == rest.Cards[i] || b == rest.Cards[i]) continue;
      const ShowdownWinner w = CompareHands(me, h, r);
      ++classic[w == First ? 0 : w == Tie ? 1 : 2];
      const ExactShowdown e = CompareExact(me, h, full);
      // Neither flag set means a tie, which goes to the middle slot, so both arrays read wins,
      // ties, losses.
      ++exact[e.UserWins ? 0 : e.HoldingWins ? 2 : 1];
    }
  }
  const EquityResult c = CalcTurnEquity(me, turn, range, ShowdownMode::Classic);
  EXPECT_EQ((std::array{c.Wins, c.Ties, c.Losses}),
            (std::array{classic[0], classic[1], classic[2]}));
  const EquityResult e = CalcTurnEquity(me, turn, range, ShowdownMode::Exact);
  EXPECT_EQ((std::array{e.Wins, e.Ties, e.Losses}), (std::array{exact[0], exact[1], exact[2]}));
}

// Classic counts of playing every live holding on every completion of the board one by one
// with CompareHands: wins, ties, losses.
std::array<std::int64_t, 3> ClassicOneByOne(const Holding& me, const Board& board,
                                            const HoldingList& list) {
  const RemainingCards rest = GetRemainingCards(me, board);
  std::vector<BoardRecord> records;
  auto add = [&](CardValue turn, CardValue river) {
    BoardRecord r;
    r.Cards = {board.Cards[0], board.Cards[1], board.Cards[2], turn, river};
    SetBoardFlushSuit(r);
    SetBoardStraightWindows(r);
    records.push_back(r);
  };
  // One record for a river, 46 for a turn and 1081 for a flop. Any other stage adds none and
  // leaves the three counts at zero.
  if (board.Stage == 3) add(board.Cards[3], board.Cards[4]);
  if (board.Stage == 2)
    for (int i = 0; i < rest.Count; ++i) add(board.Cards[3], rest.Cards[i]);
  // The second index starts above the first, so two runout cards are taken as one pair whichever
  // of them falls first.
  if (board.Stage == 1)
    for (int i = 0; i < rest.Count; ++i)
      for (int j = i + 1; j < rest.Count; ++j) add(rest.Cards[i], rest.Cards[j]);
  std::array<std::int64_t, 3> n{};
  for (const BoardRecord& r : records)
    for (int k = 0; k < list.Count(); ++k) {
      const Holding& h = list.Holdings[k];
      if (!h.Live) continue;
      // All five cards are checked, the known ones too, so a list still holding such clashes is
      // counted correctly.
      bool onBoard = false;
      for (const CardValue& c : r.Cards)
        onBoard = onBoard || c == CardValue{h.Rank1, h.Suit1} || c == CardValue{h.Rank2, h.Suit2};
      if (onBoard) continue;
      const ShowdownWinner w = CompareHands(me, h, r);
      ++n[w == First ? 0 : w == Tie ? 1 : 2];
    }
  return n;
}

// The classic enumeration settles most showdowns by rank class and rank pair and plays only
// possible flushes in full; random spots, many of them heavy in one suit (flush boards of three
// to five cards, the user's hand or the holdings flushing, straight flushes), holdings in either
// card order and some marked dead, must count exactly what CompareHands counts one by one.
TEST(Engine, ClassicCountsMatchShowdownsOneByOneOnRandomSpots) {
  // The fixed seed repeats the same spots on each run with one standard library. Another library
  // may turn the same numbers into other spots, as the standard does not fix how the distribution
  // works.
  std::mt19937 rng(20240611);
  auto uniform = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
  for (int trial = 0; trial < 36; ++trial) {
    // Cards of one suit come often, so flushes of every kind turn up.
    test::SuitHeavyDealer dealer(rng);
    const Holding me = dealer.DealHand();
    // The stage and keepPercent both follow trial % 3: a flop, with 1081 boards to play, keeps
    // about 8 in 100 holdings, a turn 60, and a river all of them.
    const Board board = dealer.DealBoard(1 + trial % 3);

    // A random part of all holdings, a third of them lower card first, a few marked dead.
    const int keepPercent = trial % 3 == 0 ? 8 : trial % 3 == 1 ? 60 : 100;
    HoldingList list;
    for (int a = 0; a < 52; ++a)
      for (int b = a + 1; b < 52; ++b) {
        if (uniform(100) >= keepPercent) continue;
        Holding h{true, a % 13 + 2, a / 13, b % 13 + 2, b / 13};
        // Either way the lower card ends up first about one time in three: a holding drawn
        // low-high is swapped in two cases of three, one drawn high-low in one.
        if (h.Rank1 < h.Rank2 ? uniform(3) != 0 : uniform(3) == 0) {
          std::swap(h.Rank1, h.Rank2);
          std::swap(h.Suit1, h.Suit2);
        }
        list.Holdings.push_back(h);
      }
    RemoveDeadHoldings(list, me, board);
    // A holding marked here may clash with no card at all and must still not be counted, so the
    // engine has to respect Live and cannot go by the cards alone.
    for (Holding& h : list.Holdings)
      if (uniform(20) == 0) h.Live = false;

    SCOPED_TRACE(test::SpotText(me, board));

    const EquityResult r = board.Stage == 1 ? CalcFlopEquity(me, board, list, ShowdownMode::Classic)
                           : board.Stage == 2
                               ? CalcTurnEquity(me, board, list, ShowdownMode::Classic)
                               : CalcRiverEquity(me, board, list, ShowdownMode::Classic);
    EXPECT_EQ((std::array{r.Wins, r.Ties, r.Losses}), ClassicOneByOne(me, board, list));
  }
}

// Exact counts, each recomputed here with the slow evaluator over every runout.
struct ExactCase {
  const char* name;
  const char* myHand;
  const char* board;
  // May name holdings that clash with the hand or the board, such as Ah3d against AhQd; they are
  // taken out before the count.
  std::vector<const char*> range;
};

class ExactEquity : public testing::TestWithParam<ExactCase> {};

TEST_P(ExactEquity, CountsMatchTheSlowEvaluator) {
  const auto& c = GetParam();
  const Holding me = H(c.myHand);
  const Board board = B(c.board);
  std::vector<Holding> hs;
  for (const char* t : c.range) hs.push_back(H(t));
  HoldingList list = List(hs);
  RemoveDeadHoldings(list, me, board);

  // Stages 1 to 3 have three to five known cards, and this number picks both the runout loop and
  // the engine function.
  const int known = board.Stage + 2;
  const std::vector<int> boardCards = test::Cards(c.board);
  std::int64_t n[3] = {};  // wins, ties, losses
  const RemainingCards rest = GetRemainingCards(me, board);
  auto play = [&](std::vector<int> full) {
    for (const Holding& h : list.Holdings) {
      if (!h.Live) continue;
      const int a = CardIndex(h.Rank1, h.Suit1), b = CardIndex(h.Rank2, h.Suit2);
      if (std::find(full.begin(), full.end(), a) != full.end() ||
          std::find(full.begin(), full.end(), b) != full.end())
        continue;
      // Each side is judged on seven cards, the five of the board and its own two, and equal
      // results of the slow evaluator are a tie.
      std::vector<int> mine = full, theirs = full;
      mine.push_back(CardIndex(me.Rank1, me.Suit1));
      mine.push_back(CardIndex(me.Rank2, me.Suit2));
      theirs.push_back(a);
      theirs.push_back(b);
      const auto x = test::SlowBest(test::SlowCards(mine));
      const auto y = test::SlowBest(test::SlowCards(theirs));
      ++n[x > y ? 0 : x == y ? 1 : 2];
    }
  };
  auto idx = [](CardValue v) { return CardIndex(v.Rank, v.Suit); };
  if (known == 5) {
    play(boardCards);
  } else if (known == 4) {
    for (int i = 0; i < rest.Count; ++i) {
      // A fresh copy for each runout, so that cards of the one before do not pile up.
      auto full = boardCards;
      full.push_back(idx(rest.Cards[i]));
      play(full);
    }
  } else {
    for (int i = 0; i < rest.Count; ++i)
      for (int j = i + 1; j < rest.Count; ++j) {
        auto full = boardCards;
        full.push_back(idx(rest.Cards[i]));
        full.push_back(idx(rest.Cards[j]));
        play(full);
      }
  }
  EquityResult r;
  if (known == 3) r = CalcFlopEquity(me, board, list, ShowdownMode::Exact);
  if (known == 4) r = CalcTurnEquity(me, board, list, ShowdownMode::Exact);
  if (known == 5) r = CalcRiverEquity(me, board, list, ShowdownMode::Exact);
  EXPECT_EQ(r.Wins, n[0]);
  EXPECT_EQ(r.Ties, n[1]);
  EXPECT_EQ(r.Losses, n[2]);
  // The counts already agree here, so the same rule applied to them must give the very same
  // double, and no tolerance is needed.
  const EquityResult expected = EquityFromCounts(n[0], n[1], n[2], ShowdownMode::Exact);
  EXPECT_EQ(r.MyEquity, expected.MyEquity);
}

// RiverKickers can be followed by hand: AhQd loses to the king kicker of AdKc, ties AcQh and beats
// AdJc, while Ah3d drops out because the ace is taken. That makes one win, one tie and one loss.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExactEquity,
    testing::Values(
        ExactCase{"QuadsOnBoardAceKickerAgainstWeakerKickers",
                  "AhKd",
                  "7c7d7h7s2c",
                  {"KcQc", "QdJd", "9h8h", "3s3d"}},
        ExactCase{"TopPairWeakKickerOnAceHighFlop",
                  "Ac5d",
                  "Ad9c4s",
                  {"AsKs", "AhQh", "KdQd", "8c7c", "JhTh", "9s9h"}},
        ExactCase{"FiveHeartsOnTheTurnBoard", "AcKc", "2h6h9hJh", {"3hQc", "KsQs", "8h8c"}},
        ExactCase{"FlushDrawAgainstAPair", "AhKh", "Th7h2c", {"TcTd", "7s7d", "QsJs", "5h4h"}},
        ExactCase{"RiverKickers", "AhQd", "As9c4s7d2h", {"AdKc", "AcQh", "Ah3d", "AdJc"}}),
    [](const testing::TestParamInfo<ExactCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace dv

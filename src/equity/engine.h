// The equity engine: every completion of a flop or turn board (or the river itself) is dealt,
// the user's hand plays every live holding of the range on it, and the showdowns are counted.
//
// Two showdowns are offered. Exact (the default) ranks the best five of each hand's seven
// cards and counts a split pot as half a win for each side. Classic is the program's original
// comparison: made-hand kinds over the seven cards, equal kinds mostly settled by the hands'
// own two cards, ties left out of the result (see eval/showdown.h for the decision itself).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "cards/notation.h"
#include "eval/evaluation.h"
#include "eval/showdown.h"
#include "range/holdings.h"

namespace dv {

// ShowdownMode comes with eval/showdown.h.

// Captions of the "Calc Equity" button while the engine runs; the caption hook gets
// CaptionCalculating once the board records are ready and CaptionCalcEquity when the counting
// is over.
inline constexpr std::string_view CaptionCalculating = "Calculating";
inline constexpr std::string_view CaptionCalcEquity = "Calc Equity";
using CaptionHook = std::function<void(std::string_view caption)>;

struct EquityResult {
  // Percent, rounded to two decimals (a half to the even digit). Exact: (wins + ties / 2) /
  // showdowns. Classic: wins / (wins + losses), 50 each when every showdown tied. -1 for both
  // when nothing was compared.
  double MyEquity = -1;
  double OppEquity = -1;
  std::int64_t Wins = 0;  // the user's hand better
  std::int64_t Ties = 0;
  std::int64_t Losses = 0;     // the holding better
  std::int64_t Showdowns = 0;  // wins + ties + losses
};

// The result rule of a mode for the given counters.
[[nodiscard]] EquityResult EquityFromCounts(std::int64_t wins, std::int64_t ties,
                                            std::int64_t losses, ShowdownMode mode);

struct Deck {
  std::array<CardValue, 52> Cards{};  // suit-major: clubs 2..A, diamonds, hearts, spades
  int DeckCount = 52;
};
[[nodiscard]] const Deck& BuildDeck();

struct RemainingCards {
  std::array<CardValue, 52> Cards{};  // entries 0..Count-1, in deck order
  int Count = 0;
};
// The deck without the user's two cards and the board cards of board.Stage.
[[nodiscard]] RemainingCards GetRemainingCards(const Holding& myHand, const Board& board);

// One complete five-card board with the features that do not depend on a holding.
struct BoardRecord {
  int FirstWindow = -1;  // lowest straight window (0..9) holding 3 of the board's ranks, or -1
  int LastWindow = 0;    // highest such window; meaningless when FirstWindow is -1
  int FlushSuit = -1;    // the suit with 3 or more board cards, or -1
  std::array<CardValue, 5> Cards{};  // flop 1..3, turn, river
};
void SetBoardFlushSuit(BoardRecord& record);
void SetBoardStraightWindows(BoardRecord& record);

// The classic comparison's evaluations of one hand on a board record: the rules of
// eval/evaluation.h on the record's first CardsAtStage(stage) cards (stage 3, all five, in both
// enumerations). CheckFlush looks at the record's flush suit only, CheckStraight at its straight
// windows only (nothing without a window); the other windows and suits cannot be filled.
[[nodiscard]] FlushEval CheckFlush(const Holding& hand, const BoardRecord& record);
[[nodiscard]] PairsEval CheckPairs(const Holding& hand, const BoardRecord& record, int stage);
[[nodiscard]] StraightEval CheckStraight(const Holding& hand, const BoardRecord& record, int stage,
                                         bool flush);

// The classic showdown of the user's hand (first) against a holding on a board record, all five
// of its cards.
[[nodiscard]] ShowdownWinner CompareHands(const Holding& myHand, const Holding& holding,
                                          const BoardRecord& record);

// One holding's showdowns in an enumeration (or on one next card, summed over its holdings).
struct HoldingCounts {
  std::int32_t Wins = 0, Ties = 0, Losses = 0;
  friend bool operator==(const HoldingCounts&, const HoldingCounts&) = default;
};

// One enumeration with its detail: what CalcFlopEquity, CalcTurnEquity or CalcRiverEquity give
// for the board's stage, and from the same showdowns every holding's own counts and the counts
// under each card that can come next. The holdings' counts sum to the totals. On a flop,
// ByNextCard[t] holds the showdowns of every completion with t as one of its two cards, which
// is CalcTurnEquity on the board with t; on a turn, ByNextCard[r] is CalcRiverEquity with r.
struct EquityDetail {
  EquityResult Total;
  std::vector<HoldingCounts> ByHolding;        // entry i for list.Holdings[i]; dead ones 0
  std::array<HoldingCounts, 52> ByNextCard{};  // by CardIndex; all 0 on the river
};
// The parts of the detail to count; the totals come with each. A part left out stays empty
// (ByHolding) or all 0 (ByNextCard), and either part alone costs about what the totals alone do.
enum class DetailParts { HoldingsAndNextCards, Holdings, NextCards };
[[nodiscard]] EquityDetail CalcEquityDetail(const Holding& myHand, const Board& board,
                                            const HoldingList& list, ShowdownMode mode,
                                            DetailParts parts = DetailParts::HoldingsAndNextCards);

// Equity against the live holdings of the list. The board must hold the stage's cards (flop:
// 3, turn: 4, river: 5) and no card twice with the hand; dead holdings must be marked.
[[nodiscard]] EquityResult CalcFlopEquity(const Holding& myHand, const Board& board,
                                          const HoldingList& list, ShowdownMode mode,
                                          const CaptionHook& caption = {});
[[nodiscard]] EquityResult CalcTurnEquity(const Holding& myHand, const Board& board,
                                          const HoldingList& list, ShowdownMode mode,
                                          const CaptionHook& caption = {});
// The river: every live holding once on the full board.
[[nodiscard]] EquityResult CalcRiverEquity(const Holding& myHand, const Board& board,
                                           const HoldingList& list, ShowdownMode mode,
                                           const CaptionHook& caption = {});

}  // namespace dv

/*
 * Chooses the equity calculation by the board's stage, from table lookup preflop to showdown
 * counting afterwards. The profile overload first expands the range and marks dead holdings, then
 * hands the list to the other overload.
 */
#include "equity/calc_equity.h"

#include <utility>

namespace dv {

EquityAnswer CalcEquity(const Holding& myHand, const Board& board, const HoldingList& holdings,
                        const PreflopTables& tables, ShowdownMode mode,
                        const CaptionHook& caption) {
  // The choice below sends every stage but 0, 1 and 2 to the river, so the board is checked first.
  RequireValidBoard(board);
  EquityAnswer answer;
  if (board.Stage == 0) {
    PreflopResult pre = CalcPreflopEquity(myHand, holdings, tables);
    answer.MyEquity = pre.MyEquity;
    answer.OppEquity = pre.OppEquity;
    answer.Messages = std::move(pre.Messages);
    return answer;
  }
  const auto calc = board.Stage == 1   ? CalcFlopEquity
                    : board.Stage == 2 ? CalcTurnEquity
                                       : CalcRiverEquity;
  const EquityResult result = calc(myHand, board, holdings, mode, caption);
  answer.MyEquity = result.MyEquity;
  answer.OppEquity = result.OppEquity;
  // Set even when no showdown was counted, so its presence does not prove there is an equity.
  answer.Counts = result;
  return answer;
}

EquityAnswer CalcEquity(const PlayerProfile& profile, const Holding& myHand, const Board& board,
                        const PreflopTables& tables, ShowdownMode mode, HoldingList& scratch,
                        const CaptionHook& caption) {
  ExpandRange(profile, scratch);
  const int inRange = scratch.Count();
  // Must precede the calculation, which expects dead holdings marked. For a range of just the six
  // pocket aces and one ace in myHand, InRange is 6 and Live 3.
  const int live = RemoveDeadHoldings(scratch, myHand, board);
  EquityAnswer answer = CalcEquity(myHand, board, scratch, tables, mode, caption);
  answer.InRange = inRange;
  answer.Live = live;
  return answer;
}

}  // namespace dv

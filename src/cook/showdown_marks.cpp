#include "cook/showdown_marks.h"

#include "eval/exact_eval.h"

namespace dv {

WinLoseMark CompareWithMyHand(bool winLoseIcons, const Holding& myHand, const Holding& holding,
                              const Board& board) {
  // Without a hand there is nothing to hold the holding against.
  if (board.Stage == 0 || !winLoseIcons || myHand.Rank1 == NoCard) return {};
  switch (CompareHandsOnBoard(myHand, holding, board)) {
    case ShowdownWinner::First:
      return {MarkWin, true};
    case ShowdownWinner::Second:
      return {MarkLose, true};
    default:
      return {MarkTie, false};
  }
}

WinLoseMark CompareWithMyHand(ShowdownMode mode, bool winLoseIcons, const Holding& myHand,
                              const Holding& holding, const Board& board) {
  if (mode == ShowdownMode::Classic) return CompareWithMyHand(winLoseIcons, myHand, holding, board);
  if (board.Stage == 0 || !winLoseIcons || myHand.Rank1 == NoCard) return {};
  const ExactShowdown s = CompareExact(myHand, holding, board);
  if (s.UserWins) return {MarkWin, true};
  if (s.HoldingWins) return {MarkLose, true};
  return {MarkTie, false};
}

}  // namespace dv

/*
 * Marks holdings against one fixed hand and board, evaluating that hand only once. The MarkMaker
 * constructor decides whether marks apply and stores the user's result for its mode; each call
 * then evaluates just the holding and compares. Both CompareWithMyHand overloads go through a
 * temporary MarkMaker, so single marks and series follow the same path.
 */
#include "cook/showdown_marks.h"

#include "eval/exact_eval.h"

namespace dv {

namespace {

WinLoseMark MarkOf(ShowdownWinner w) {
  switch (w) {
    case ShowdownWinner::First:
      return {MarkWin, true};
    case ShowdownWinner::Second:
      return {MarkLose, true};
    default:
      return {MarkTie, false};
  }
}

}  // namespace

MarkMaker::MarkMaker(ShowdownMode mode, bool winLoseIcons, const Holding& myHand,
                     const Board& board)
    // Without a hand there is nothing to hold the holding against.
    : mode_(mode),
      active_(board.Stage >= 1 && board.Stage <= 3 && winLoseIcons && myHand.Rank1 != NoCard),
      board_(board) {
  // An inactive maker evaluates nothing, so operator() has to test active_ before it reads a
  // stored result. An active one fills only the result of its own mode.
  if (!active_) return;
  if (mode_ == ShowdownMode::Classic)
    classicMine_ = EvaluateOnBoard(myHand, board);
  else
    exactMine_ = ValueOnBoard(myHand, board);
}

WinLoseMark MarkMaker::operator()(const Holding& holding) const {
  if (!active_) return {};
  if (mode_ == ShowdownMode::Classic)
    return MarkOf(DecideShowdown(classicMine_, EvaluateOnBoard(holding, board_)));
  const HandValue theirs = ValueOnBoard(holding, board_);
  // The larger value wins and equal values tie, so neither comparison holding means None.
  return MarkOf(exactMine_ > theirs   ? ShowdownWinner::First
                : theirs > exactMine_ ? ShowdownWinner::Second
                                      : ShowdownWinner::None);
}

WinLoseMark CompareWithMyHand(bool winLoseIcons, const Holding& myHand, const Holding& holding,
                              const Board& board) {
  return CompareWithMyHand(ShowdownMode::Classic, winLoseIcons, myHand, holding, board);
}

WinLoseMark CompareWithMyHand(ShowdownMode mode, bool winLoseIcons, const Holding& myHand,
                              const Holding& holding, const Board& board) {
  // The mark may outlive this temporary, since its text views a constant key or is empty.
  return MarkMaker(mode, winLoseIcons, myHand, board)(holding);
}

}  // namespace dv

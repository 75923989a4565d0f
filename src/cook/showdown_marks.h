// The results tree's win/lose/tie marks: each holding held against the user's hand on the
// entered board, in the showdown mode the equity calculation uses.
#pragma once

#include <string_view>

#include "cards/notation.h"
#include "eval/exact_eval.h"
#include "eval/showdown.h"

namespace dv {

// Picture keys of the results tree's showdown marks.
inline constexpr std::string_view MarkWin = "win";
inline constexpr std::string_view MarkLose = "lose";
inline constexpr std::string_view MarkTie = "tie";

struct WinLoseMark {
  std::string_view Text;  // MarkWin, MarkLose, MarkTie or ""
  bool Decided = false;   // true for a win or a loss
};

// The mark of one holding against the user's hand on the entered board, by the classic
// comparison. Empty (undecided) before the flop, with the marks switched off, and when no
// hand is entered.
[[nodiscard]] WinLoseMark CompareWithMyHand(bool winLoseIcons, const Holding& myHand,
                                            const Holding& holding, const Board& board);
// The same mark in the chosen showdown mode; the results tree's marks follow the mode the
// equity calculation uses.
[[nodiscard]] WinLoseMark CompareWithMyHand(ShowdownMode mode, bool winLoseIcons,
                                            const Holding& myHand, const Holding& holding,
                                            const Board& board);

// The marks of many holdings against one hand on one board, the hand evaluated once: each call
// gives what CompareWithMyHand(mode, winLoseIcons, myHand, holding, board) gives.
class MarkMaker {
 public:
  MarkMaker(ShowdownMode mode, bool winLoseIcons, const Holding& myHand, const Board& board);
  [[nodiscard]] WinLoseMark operator()(const Holding& holding) const;

 private:
  ShowdownMode mode_;
  bool active_;  // a board, a hand and the marks on
  Board board_;
  ShowdownHand classicMine_;  // classic mode
  HandValue exactMine_ = 0;   // exact mode: the hand's value
};

}  // namespace dv

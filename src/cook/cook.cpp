/*
 * Runs a whole Cook: the range is filed into the catalogue, then the results tree is built from
 * it.
 */
#include "cook/cook.h"

namespace dv {

MarkFunction MarksFor(ShowdownMode mode, bool winLoseIcons, const Holding& myHand,
                      const Board& board) {
  return MarkMaker(mode, winLoseIcons, myHand, board);
}

CookAnswer Cook(const PlayerProfile& profile, const Holding& myHand, const Board& board,
                std::string_view handText, std::string_view boardText, const ResultOptions& options,
                ShowdownMode mode, Catalogue& catalogue, HoldingList& scratch) {
  RequireValidBoard(board);
  CookAnswer answer;
  // Must come before BuildResultsTree, which reads the rows and the CategorisedCount that this
  // call fills in.
  answer.Counts = CookRange(profile, myHand, board, catalogue, scratch);
  answer.Tree = BuildResultsTree(catalogue, options, handText, boardText,
                                 MarksFor(mode, options.WinLoseIcons, myHand, board));
  return answer;
}

}  // namespace dv

/*
 * Turns each hand and the board into the record DecideShowdown reads; the flush findings are made
 * first, because the straight evaluation takes the flush flag and suit as input.
 */
#include "eval/showdown.h"

#include "eval/evaluation.h"

namespace dv {

ShowdownHand EvaluateOnBoard(const Holding& hand, const Board& board) {
  const FlushEval flush = EvalFlush(hand, board);
  return MakeShowdownHand(hand, EvalPairs(hand, board), flush,
                          EvalStraight(flush.Flush, flush.Suit, hand, board));
}

ShowdownWinner CompareHandsOnBoard(const Holding& myHand, const Holding& holding,
                                   const Board& board) {
  return DecideShowdown(EvaluateOnBoard(myHand, board), EvaluateOnBoard(holding, board));
}

}  // namespace dv

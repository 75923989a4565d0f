#include "cook/showdown.h"

#include "cook/evaluation.h"

namespace dv {

ShowdownHand EvaluateOnBoard(const Holding& hand, const Board& board) {
  ShowdownHand out;
  const FlushEval flush = EvalFlush(hand, board);
  const PairsEval pairs = EvalPairs(hand, board);
  const StraightEval straight = EvalStraight(flush.Flush, flush.Suit, hand, board);
  out.Kind = pairs.Kind;
  out.Primary = pairs.Primary;
  out.Secondary = pairs.Secondary;
  out.Flush = flush.Flush;
  out.FlushRank = flush.Flush ? flush.FlushRank : 0;
  out.Straight = straight.Straight;
  out.StraightHigh = straight.High;
  out.StraightFlush = straight.StraightFlush;
  SetHoleCards(out, hand.Rank1, hand.Rank2);
  return out;
}

ShowdownWinner CompareHandsOnBoard(const Holding& myHand, const Holding& holding,
                                   const Board& board) {
  return DecideShowdown(EvaluateOnBoard(myHand, board), EvaluateOnBoard(holding, board));
}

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

}  // namespace dv

/*
 * Evaluates holdings on a board and turns the comparison into a win, lose or tie mark seen from
 * the user's hand. Classic marks build a ShowdownHand for both sides with EvaluateOnBoard and let
 * DecideShowdown pick the winner, while the other mode asks CompareExact. Nothing is kept between
 * calls, so the user's hand is evaluated again for each holding.
 */
#include "cook/showdown.h"

#include "cook/evaluation.h"
#include "equity/exact_eval.h"

namespace dv {

ShowdownHand EvaluateOnBoard(const Holding& hand, const Board& board) {
  ShowdownHand out;
  const FlushEval flush = EvalFlush(hand, board);
  const PairsEval pairs = EvalPairs(hand, board);
  // The flush must be found first, because its flag and suit are inputs of the straight search,
  // which also settles the straight flush.
  const StraightEval straight = EvalStraight(flush.Flush, flush.Suit, hand, board);
  out.Kind = pairs.Kind;
  out.Primary = pairs.Primary;
  out.Secondary = pairs.Secondary;
  out.Flush = flush.Flush;
  // Held at 0 without a flush, whatever rank EvalFlush returned.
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
      // A tie has a text but stays undecided; the early return above leaves the text empty as
      // well.
      return {MarkTie, false};
  }
}

WinLoseMark CompareWithMyHand(ShowdownMode mode, bool winLoseIcons, const Holding& myHand,
                              const Holding& holding, const Board& board) {
  if (mode == ShowdownMode::Classic) return CompareWithMyHand(winLoseIcons, myHand, holding, board);
  // The classic overload makes this test itself; here it keeps CompareExact from running without a
  // board or a hand.
  if (board.Stage == 0 || !winLoseIcons || myHand.Rank1 == NoCard) return {};
  const ExactShowdown s = CompareExact(myHand, holding, board);
  if (s.UserWins) return {MarkWin, true};
  if (s.HoldingWins) return {MarkLose, true};
  return {MarkTie, false};
}

}  // namespace dv

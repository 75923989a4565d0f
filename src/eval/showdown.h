// The classic showdown decision between two hands on one board.
//
// Each hand is summarised by a small ShowdownHand record (its pair classification, its flush
// and straight findings and its own two ranks), built by MakeShowdownHand from the findings of
// eval/evaluation.h. Whoever computes those findings (the results tree on the entered board,
// the enumeration engine on every completed board) hands the two records to the functions
// below, so both places decide a showdown with the very same rules:
//
//   1. EarlyFlushDecision: a flush against no flush, when the other hand's pair kind is below
//      a flush, is decided before any straight is looked at.
//   2. PromotedKind: the pair kind raised by the flush, the straight and the straight flush.
//   3. The higher promoted kind wins; equal kinds go to DecideEqualKind:
//
//      kind                equal kinds decided by
//      0 high card         hole-card kicker
//      1 one pair          pair rank (Primary), then hole-card kicker
//      2 two pair          upper pair (Primary), lower pair (Secondary), then own high card only
//      3 three of a kind   rank of the three (Primary), then hole-card kicker
//      4 straight          straight high rank; equal ties
//      5 flush             FlushRank (highest own card of the suit); equal ties, also 0 vs 0
//      6 full house        Primary, then Secondary; equal ties
//      7 four of a kind    Primary, then hole-card kicker
//      8 straight flush    straight high rank; equal ties
//      9 royal flush       always a tie
//
//   The hole-card kicker compares the hands' higher own ranks, then their lower own ranks. Note
//   that ties are broken by the hands' own cards rather than by the best five cards: this is
//   the program's classic comparison, kept on purpose.
//
// Everything here is constexpr, allocation-free and branch-light: it runs about a million
// times per flop calculation.
#pragma once

#include <cstdint>

#include "cards/notation.h"
#include "eval/evaluation.h"

namespace dv {

// Made-hand kinds. The pair classification produces only 0, 1, 2, 3, 6 and 7; the others come
// from the flush and straight findings (PromotedKind).
inline constexpr int KindHighCard = 0;
inline constexpr int KindOnePair = 1;
inline constexpr int KindTwoPair = 2;
inline constexpr int KindTrips = 3;
inline constexpr int KindStraight = 4;
inline constexpr int KindFlush = 5;
inline constexpr int KindFullHouse = 6;
inline constexpr int KindQuads = 7;
inline constexpr int KindStraightFlush = 8;
inline constexpr int KindRoyalFlush = 9;

// Everything the decision reads about one hand. Zero-initialised means "nothing found": fill
// in what the evaluations find and leave the rest. Ranks are 2..14 (0 = none).
struct ShowdownHand {
  int Kind = KindHighCard;  // pair classification: 0, 1, 2, 3, 6 or 7 (not yet promoted)
  int Primary = 0;          // pair rank, upper pair, the three, the four
  int Secondary = 0;        // lower pair of two pair, pair of a full house
  bool Flush = false;       // five or more cards of one suit among the hand's seven
  int FlushRank = 0;        // higher own rank in the flush suit, 0 when the hand holds none
  bool Straight = false;
  int StraightHigh = 0;  // highest straight, or the highest straight flush once there is one
  bool StraightFlush = false;
  int HighCard = 0;  // the higher of the hand's own two ranks
  int LowCard = 0;   // the lower of the hand's own two ranks
};

enum class ShowdownWinner : std::int8_t {
  None,    // a tie; from EarlyFlushDecision: not decided yet
  First,   // the first hand given (the user's hand) wins
  Second,  // the second hand given (the opponent's holding) wins
};

// The flush findings of a record (FlushRank kept only when there is a flush).
constexpr void SetFlush(ShowdownHand& hand, const FlushEval& flush) {
  hand.Flush = flush.Flush;
  hand.FlushRank = flush.Flush ? flush.FlushRank : 0;
}
// The straight findings of a record.
constexpr void SetStraights(ShowdownHand& hand, const StraightEval& straight) {
  hand.Straight = straight.Straight;
  hand.StraightHigh = straight.High;
  hand.StraightFlush = straight.StraightFlush;
}

// The record of one hand from its findings: the pair classification, the flush and the
// straights, and the hand's own two ranks in either order.
constexpr ShowdownHand MakeShowdownHand(const Holding& hand, const PairsEval& pairs,
                                        const FlushEval& flush, const StraightEval& straight) {
  ShowdownHand out;
  out.Kind = pairs.Kind;
  out.Primary = pairs.Primary;
  out.Secondary = pairs.Secondary;
  SetFlush(out, flush);
  SetStraights(out, straight);
  out.HighCard = hand.Rank1 > hand.Rank2 ? hand.Rank1 : hand.Rank2;
  out.LowCard = hand.Rank1 > hand.Rank2 ? hand.Rank2 : hand.Rank1;
  return out;
}

// Reads only Kind and Flush, so a caller may run it before evaluating straights: a straight
// never beats a flush, and a straight flush needs a flush. None means "go on and look at the
// straights"; this step never produces a tie.
constexpr ShowdownWinner EarlyFlushDecision(const ShowdownHand& first, const ShowdownHand& second) {
  if (first.Flush && !second.Flush && second.Kind < KindFlush) return ShowdownWinner::First;
  if (!first.Flush && second.Flush && first.Kind < KindFlush) return ShowdownWinner::Second;
  return ShowdownWinner::None;
}

// The pair kind raised by the other findings: a flush lifts it to 5, then a straight to 4, and a
// straight flush makes it 8 (9 when the straight's high rank is the ace).
constexpr int PromotedKind(const ShowdownHand& hand) {
  int kind = hand.Kind;
  if (hand.Flush && kind < KindFlush) kind = KindFlush;
  if (hand.Straight && kind < KindStraight) kind = KindStraight;
  if (hand.StraightFlush) kind = hand.StraightHigh == 14 ? KindRoyalFlush : KindStraightFlush;
  return kind;
}

namespace showdown_detail {
// Higher value wins; equal values give None.
constexpr ShowdownWinner Higher(int first, int second) {
  return first > second   ? ShowdownWinner::First
         : first < second ? ShowdownWinner::Second
                          : ShowdownWinner::None;
}
constexpr ShowdownWinner HoleCardKicker(const ShowdownHand& first, const ShowdownHand& second) {
  const ShowdownWinner high = Higher(first.HighCard, second.HighCard);
  return high != ShowdownWinner::None ? high : Higher(first.LowCard, second.LowCard);
}
// Compares a, then b; None only when both are equal.
constexpr ShowdownWinner ThenHigher(ShowdownWinner a, int first, int second) {
  return a != ShowdownWinner::None ? a : Higher(first, second);
}
}  // namespace showdown_detail

// Both hands have the promoted kind `kind` (0..9). None is a tie.
constexpr ShowdownWinner DecideEqualKind(int kind, const ShowdownHand& first,
                                         const ShowdownHand& second) {
  using namespace showdown_detail;
  switch (kind) {
    case KindHighCard:
      return HoleCardKicker(first, second);
    case KindOnePair:
    case KindTrips:
    case KindQuads: {
      const ShowdownWinner byRank = Higher(first.Primary, second.Primary);
      return byRank != ShowdownWinner::None ? byRank : HoleCardKicker(first, second);
    }
    case KindTwoPair:
      return ThenHigher(
          ThenHigher(Higher(first.Primary, second.Primary), first.Secondary, second.Secondary),
          first.HighCard, second.HighCard);
    case KindStraight:
    case KindStraightFlush:
      return Higher(first.StraightHigh, second.StraightHigh);
    case KindFlush:
      return Higher(first.FlushRank, second.FlushRank);
    case KindFullHouse:
      return ThenHigher(Higher(first.Primary, second.Primary), first.Secondary, second.Secondary);
    default:  // royal flush against royal flush
      return ShowdownWinner::None;
  }
}

// Steps 2 and 3 of the header comment: promotion, then the higher kind, then the equal-kind
// table. Reads every field, so the straight findings must be filled in.
constexpr ShowdownWinner DecideByKind(const ShowdownHand& first, const ShowdownHand& second) {
  const int firstKind = PromotedKind(first);
  const int secondKind = PromotedKind(second);
  if (firstKind != secondKind) return showdown_detail::Higher(firstKind, secondKind);
  return DecideEqualKind(firstKind, first, second);
}

// The whole decision for two fully evaluated hands.
constexpr ShowdownWinner DecideShowdown(const ShowdownHand& first, const ShowdownHand& second) {
  const ShowdownWinner early = EarlyFlushDecision(first, second);
  return early != ShowdownWinner::None ? early : DecideByKind(first, second);
}

// The showdown on the entered board (stage 1..3, no cards to come): both hands evaluated with
// EvalFlush, EvalPairs and EvalStraight, then DecideShowdown. First is myHand.
[[nodiscard]] ShowdownWinner CompareHandsOnBoard(const Holding& myHand, const Holding& holding,
                                                 const Board& board);

// The record DecideShowdown reads, for one hand on the entered board.
[[nodiscard]] ShowdownHand EvaluateOnBoard(const Holding& hand, const Board& board);

// How a showdown is settled. Exact (the default everywhere) ranks the best five of each hand's
// cards and splits equal hands (eval/exact_eval.h); Classic is the program's original comparison
// above.
enum class ShowdownMode { Exact, Classic };

}  // namespace dv

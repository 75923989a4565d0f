// The classic showdown rules as one table of cases. The entered-board comparison (eval) and the
// enumeration engine's board-record comparison (equity) both run it, so the two entry points
// cannot drift apart; the engine takes the cases with a complete board.
#pragma once

#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "eval/showdown.h"

namespace dv::test {

struct ClassicCase {
  const char* name;
  const char* board;  // 3 to 5 cards
  const char* mine;
  const char* theirs;
  ShowdownWinner expected;
};

inline void PrintTo(const ClassicCase& c, std::ostream* os) {
  *os << c.mine << " vs " << c.theirs << " on " << c.board;
}

inline std::string ClassicCaseName(const ClassicCase& c) { return c.name; }

// The other hand's view of the same showdown.
constexpr ShowdownWinner Swapped(ShowdownWinner w) {
  return w == ShowdownWinner::First    ? ShowdownWinner::Second
         : w == ShowdownWinner::Second ? ShowdownWinner::First
                                       : ShowdownWinner::None;
}

inline const std::vector<ClassicCase>& ClassicCases() {
  constexpr ShowdownWinner Tie = ShowdownWinner::None;
  constexpr ShowdownWinner Me = ShowdownWinner::First;
  constexpr ShowdownWinner Opp = ShowdownWinner::Second;
  static const std::vector<ClassicCase> cases = {
      // High cards are told apart by the own cards even under a higher board.
      {"HighCardOwnHighCard", "AsKdQh9c8s", "4h3c", "5d2h", Opp},
      {"HighCardOwnLowCard", "AsKdQh9c8s", "6h3c", "6d2h", Me},
      {"HighCardSameRanksTie", "AsKdQh9c8s", "6h3c", "6d3h", Tie},
      {"HighCardsByOwnCardsUnderABigBoard", "AsKhQdJs9c", "7c5d", "7d4c", Me},
      {"PairRankFirst", "Kd9s5h", "9h8c", "Kh2c", Opp},
      {"PairThenKicker", "Kd9s5h", "Ah9c", "Qh9d", Me},
      // Both play the board pair of kings plus the nines: only the own high card counts.
      {"TwoPairLowOwnCardIgnored", "KdKs9h9c2s", "Ah3c", "Ad4h", Tie},
      {"TwoPairSecondOwnCardIgnored", "KsKh9d9s2c", "Ac5d", "Ad4c", Tie},
      {"TwoPairOwnHighCard", "KdKs9h9c2s", "Qh3c", "Jd4h", Me},
      {"TwoPairHigherOwnCardWins", "KsKh9d9s2c", "Ac5d", "Qd4c", Me},
      {"TwoPairUpperPair", "Kd9s5h2c", "Kh9c", "9h5c", Me},
      {"TwoPairLowerPair", "Kd9s5h2c", "Kh5c", "Kc9d", Opp},
      {"TripsThenKicker", "7d7s2h", "7cAh", "7hKd", Me},
      {"SetBeatsTwoPair", "Kd9s5h", "5c5d", "Kh9c", Me},
      {"StraightHighRank", "9d8s7h2c", "JcTh", "Tc6d", Me},
      {"EqualStraightsTieWhateverTheKicker", "9d8s7h6c2s", "Tc3d", "Td4h", Tie},
      {"SameStraightSplits", "5h6s7h8d9c", "Ac2d", "Kc3d", Tie},
      {"WheelLosesToSixHigh", "3d4s5h9c", "Ac2h", "6c2d", Opp},
      {"SixFlushCardsAreAFlush", "5h8hJhAsKc", "2h3h", "AcAd", Me},
      {"FlushByHighestOwnCard", "Kh9h5h2h3c", "Ah2d", "Qh8h", Me},
      {"FlushesRankedByHighestOwnCard", "5h8hJh9s2d", "3h4h", "Kh2h", Opp},
      // More own cards of the suit do not help: only the highest one is read.
      {"FlushOnlyHighestOwnCardCounts", "Kh9h5h2h3c", "Th2d", "7h6h", Me},
      {"BoardFlushNoOwnSuitTies", "Kh9h5h2h3h", "AcAd", "7c2d", Tie},
      {"FlushOnBoardWithoutOwnCardsTies", "5h8hJh9hQh", "AcKc", "2d3d", Tie},
      {"UselessLowHeartBeatsNoHeart", "5h8hJh9hQh", "AcKc", "2h3d", Opp},
      {"FlushBeatsStraightEarly", "2h5h9hTcJd", "Ah3h", "Qc8d", Me},
      {"FlushBeatsSet", "2h5h9hTcJd", "Ah3h", "JcJs", Me},
      {"FullHouseThree", "9d9s5h5c2s", "9c3d", "5s2d", Me},
      {"FullHousePair", "9d9s9h5c2s", "5d3d", "2d3c", Me},
      {"FullHouseOverFlush", "9h9s5h2h3c", "9c5d", "Ah4h", Me},
      {"QuadsThenKicker", "8d8s8h8c2s", "Ah3c", "KhQd", Me},
      {"QuadsOnBoardHoleKicker", "7c7d7h7sAh", "Qc2d", "Jc9d", Me},
      {"StraightFlushHighRank", "6h7h8h9cTc", "4h5h", "9hTh", Opp},
      {"StraightFlushOverQuads", "6h7h8h8c8d", "4h5h", "8s2c", Me},
      {"LowStraightFlushNotDisplacedByStraight", "7h8h9hTc2s", "5h6h", "AcAd", Me},
      {"KingHighStraightFlushesByHighRank", "9hThJhQhAs", "Kh2c", "8h2d", Me},
      {"EqualStraightFlushesTie", "9h8h7h6h5h", "2c3c", "4d5d", Tie},
      {"RoyalBeatsKingHighStraightFlush", "ThJhQhKh2c", "Ah3c", "9h8h", Me},
      {"RoyalAgainstRoyalTies", "AhKhQhJhTh", "2c3d", "AcKd", Tie},
      {"RoyalOnBoardTies", "AhKhQhJhTh", "2c3c", "4d5d", Tie},
  };
  return cases;
}

// The cases whose board is complete (five cards).
inline std::vector<ClassicCase> ClassicRiverCases() {
  std::vector<ClassicCase> out;
  for (const ClassicCase& c : ClassicCases())
    if (std::strlen(c.board) == 10) out.push_back(c);
  return out;
}

}  // namespace dv::test

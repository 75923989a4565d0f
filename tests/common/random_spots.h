#pragma once

#include <array>
#include <random>
#include <string>

#include "cards/notation.h"

namespace dv::test {

// Deals distinct random cards for a spot, a chosen share of them from one suit picked at the
// start, so that flush boards of three to five cards and flushing hands turn up often.
class SuitHeavyDealer {
 public:
  explicit SuitHeavyDealer(std::mt19937& rng) : rng_(rng), suit_(Uniform(4)) {}

  // 0 .. n-1, from the shared generator.
  int Uniform(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

  // A card not dealt before; percentOfSuit in 0..100 is the chance it is of the chosen suit.
  CardValue Deal(int percentOfSuit) {
    int card;
    do {
      card = Uniform(100) < percentOfSuit ? suit_ * 13 + Uniform(13) : Uniform(52);
    } while (used_[static_cast<std::size_t>(card)]);
    used_[static_cast<std::size_t>(card)] = true;
    return CardValue{card % 13 + 2, card / 13};
  }

  // The user's hand (its cards of the chosen suit at 40 percent), to be dealt first.
  Holding DealHand() {
    const CardValue c1 = Deal(40), c2 = Deal(40);
    return Holding{true, c1.Rank, c1.Suit, c2.Rank, c2.Suit};
  }

  // A board of the stage (1..3), its cards of the chosen suit at 60 percent.
  Board DealBoard(int stage) {
    Board board;
    board.Stage = stage;
    for (int i = 0; i < CardsAtStage(stage); ++i)
      board.Cards[static_cast<std::size_t>(i)] = Deal(60);
    return board;
  }

 private:
  std::mt19937& rng_;
  int suit_;
  std::array<bool, 52> used_{};
};

// "AhKh on Tc8h3s": the spot a failure is reported for.
inline std::string SpotText(const Holding& hand, const Board& board) {
  std::string text = HoldingText(hand) + " on ";
  for (const CardValue& c : StageCards(board)) text += CardText(c.Rank, c.Suit);
  return text;
}

}  // namespace dv::test

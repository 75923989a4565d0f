#pragma once

#include <array>
#include <random>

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

 private:
  std::mt19937& rng_;
  int suit_;
  std::array<bool, 52> used_{};
};

}  // namespace dv::test

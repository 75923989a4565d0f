// A slow evaluator that is correct by inspection: it scores every five-card subset of a hand
// by the textbook rules and keeps the best. The fast evaluator is trusted because it agrees
// with this one.
#pragma once

#include <algorithm>
#include <array>
#include <compare>
#include <span>
#include <string_view>
#include <vector>

#include "cards/notation.h"

namespace dv::test {

struct SlowCard {
  int Rank = 0;  // 2..14
  int Suit = 0;  // 0..3
};

struct SlowScore {
  int Category = 0;            // 0 high card .. 8 straight flush
  std::array<int, 5> Ranks{};  // deciding ranks, most important first
  auto operator<=>(const SlowScore&) const = default;
};

inline SlowScore ScoreFive(const std::array<SlowCard, 5>& hand) {
  std::array<int, 15> count{};
  for (const auto& c : hand) ++count[c.Rank];
  // Ranks ordered by how often they occur, then by rank: the textbook tie-break order.
  std::array<int, 5> order{};
  int distinct = 0;
  for (int times = 4; times >= 1; --times)
    for (int r = 14; r >= 2; --r)
      if (count[r] == times) order[distinct++] = r;
  bool flush = true;
  for (const auto& c : hand) flush = flush && c.Suit == hand[0].Suit;
  int straightHigh = 0;
  if (distinct == 5) {
    if (order[0] - order[4] == 4) straightHigh = order[0];
    if (order[0] == 14 && order[1] == 5) straightHigh = 5;  // A-5-4-3-2
  }
  SlowScore s;
  s.Ranks = order;
  if (straightHigh && flush) {
    s.Category = 8;
  } else if (count[order[0]] == 4) {
    s.Category = 7;
  } else if (count[order[0]] == 3 && count[order[1]] == 2) {
    s.Category = 6;
  } else if (flush) {
    s.Category = 5;
  } else if (straightHigh) {
    s.Category = 4;
  } else if (count[order[0]] == 3) {
    s.Category = 3;
  } else if (count[order[0]] == 2 && count[order[1]] == 2) {
    s.Category = 2;
  } else if (count[order[0]] == 2) {
    s.Category = 1;
  }
  if (straightHigh) s.Ranks = {straightHigh, 0, 0, 0, 0};
  return s;
}

inline SlowScore SlowBest(std::span<const SlowCard> cards) {
  const int n = static_cast<int>(cards.size());
  SlowScore best;
  bool any = false;
  for (int a = 0; a < n; ++a)
    for (int b = a + 1; b < n; ++b)
      for (int c = b + 1; c < n; ++c)
        for (int d = c + 1; d < n; ++d)
          for (int e = d + 1; e < n; ++e) {
            const SlowScore s = ScoreFive({cards[a], cards[b], cards[c], cards[d], cards[e]});
            if (!any || s > best) best = s;
            any = true;
          }
  return best;
}

// "AhKd" style text to card indices (suit * 13 + rank - 2).
inline std::vector<int> Cards(std::string_view text) {
  std::vector<int> out;
  for (std::size_t i = 0; i + 1 < text.size(); i += 2)
    out.push_back(SuitOf(text[i + 1]) * 13 + RankOf(text[i]) - 2);
  return out;
}

inline std::vector<SlowCard> SlowCards(const std::vector<int>& cards) {
  std::vector<SlowCard> out;
  for (const int c : cards) out.push_back({c % 13 + 2, c / 13});
  return out;
}

}  // namespace dv::test

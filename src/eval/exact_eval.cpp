#include "eval/exact_eval.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace dv {
namespace {

// While the tables are built a hand is described by a plain, sortable number: the category in
// bits 20..23 and up to five deciding ranks (2..14), most important first, in 4-bit fields.
// The tables then hold each such number's position among all of them (the HandValue).
using Plain = std::uint32_t;

Plain MakePlain(HandCategory category, std::initializer_list<int> ranks) {
  Plain v = static_cast<Plain>(category) << 20;
  int shift = 16;
  for (const int r : ranks) {
    v |= static_cast<Plain>(r) << shift;
    shift -= 4;
  }
  return v;
}

// Highest rank (2..14) of a straight in a 13-bit rank mask (bit i = rank i + 2), 0 for none.
int StraightHigh(unsigned mask) {
  for (int high = 14; high >= 6; --high) {
    const unsigned window = 0x1Fu << (high - 6);
    if ((mask & window) == window) return high;
  }
  constexpr unsigned wheel = 0x100Fu;  // A, 2, 3, 4, 5
  return (mask & wheel) == wheel ? 5 : 0;
}

// The n highest ranks of a mask, highest first.
std::vector<int> TopRanks(unsigned mask, int n) {
  std::vector<int> out;
  for (int i = 12; i >= 0 && static_cast<int>(out.size()) < n; --i)
    if (mask & (1u << i)) out.push_back(i + 2);
  return out;
}

Plain FlushPlain(unsigned mask) {
  if (const int high = StraightHigh(mask)) return MakePlain(HandCategory::StraightFlush, {high});
  const auto top = TopRanks(mask, 5);
  return MakePlain(HandCategory::Flush, {top[0], top[1], top[2], top[3], top[4]});
}

// Best five cards of a non-flush hand from its rank counts (index 0 = deuce).
Plain RankPlain(const std::array<int, 13>& counts) {
  unsigned present = 0;
  int quads = 0, trips = 0, secondTrips = 0, pair1 = 0, pair2 = 0;
  for (int i = 12; i >= 0; --i) {
    const int r = i + 2;
    if (counts[i] > 0) present |= 1u << i;
    if (counts[i] == 4) {
      quads = r;
    } else if (counts[i] == 3) {
      (trips == 0 ? trips : secondTrips) = r;
    } else if (counts[i] == 2) {
      if (pair1 == 0) {
        pair1 = r;
      } else if (pair2 == 0) {
        pair2 = r;
      }
    }
  }
  auto without = [&](std::initializer_list<int> ranks) {
    unsigned m = present;
    for (const int r : ranks) m &= ~(1u << (r - 2));
    return m;
  };
  if (quads) return MakePlain(HandCategory::FourOfAKind, {quads, TopRanks(without({quads}), 1)[0]});
  if (trips && (secondTrips || pair1))
    return MakePlain(HandCategory::FullHouse, {trips, std::max(secondTrips, pair1)});
  if (const int high = StraightHigh(present)) return MakePlain(HandCategory::Straight, {high});
  if (trips) {
    const auto k = TopRanks(without({trips}), 2);
    return MakePlain(HandCategory::ThreeOfAKind, {trips, k[0], k[1]});
  }
  if (pair2) {
    const auto k = TopRanks(without({pair1, pair2}), 1);
    return MakePlain(HandCategory::TwoPair, {pair1, pair2, k[0]});
  }
  if (pair1) {
    const auto k = TopRanks(without({pair1}), 3);
    return MakePlain(HandCategory::OnePair, {pair1, k[0], k[1], k[2]});
  }
  const auto k = TopRanks(present, 5);
  return MakePlain(HandCategory::HighCard, {k[0], k[1], k[2], k[3], k[4]});
}

// Calls f(counts, rankSum) for every multiset of 5 to 7 ranks with no rank more than 4 times.
template <typename F>
void ForEachRankMultiset(F&& f) {
  std::array<int, 13> counts{};
  auto rec = [&](auto&& self, int i, int cards, std::uint32_t sum) -> void {
    if (i == 13) {
      if (cards >= 5) f(counts, sum);
      return;
    }
    for (int c = 0; c <= 4 && cards + c <= 7; ++c) {
      counts[i] = c;
      self(self, i + 1, cards + c, sum + c * RankKeys[i]);
    }
    counts[i] = 0;
  };
  rec(rec, 0, 0, 0);
}

}  // namespace

std::unique_ptr<ExactEvalTables> BuildExactTables() {
  auto tables = std::make_unique<ExactEvalTables>();
  ExactEvalTables& t = *tables;

  std::vector<std::pair<std::uint32_t, Plain>> rankEntries;
  ForEachRankMultiset([&](const std::array<int, 13>& counts, std::uint32_t sum) {
    rankEntries.emplace_back(sum, RankPlain(counts));
  });
  std::vector<Plain> flushPlain(8192, 0);
  for (unsigned m = 0; m < 8192; ++m)
    if (std::popcount(m) >= 5) flushPlain[m] = FlushPlain(m);

  // Number the distinct hands from the weakest up.
  std::vector<Plain> all;
  for (const auto& e : rankEntries) all.push_back(e.second);
  for (const Plain p : flushPlain)
    if (p != 0) all.push_back(p);
  std::sort(all.begin(), all.end());
  all.erase(std::unique(all.begin(), all.end()), all.end());
  if (all.size() != HandValueCount) return nullptr;
  auto valueOf = [&](Plain p) {
    return static_cast<HandValue>(std::lower_bound(all.begin(), all.end(), p) - all.begin() + 1);
  };
  for (int c = 0; c < HandCategoryCount; ++c)
    t.CategoryStart[c] =
        valueOf(*std::lower_bound(all.begin(), all.end(), static_cast<Plain>(c) << 20));
  for (unsigned m = 0; m < 8192; ++m)
    if (flushPlain[m] != 0) t.FlushValues[m] = valueOf(flushPlain[m]);

  // Place the rank sums: the fullest buckets first, each with the smallest displacement that
  // puts all its sums on free slots.
  using T = ExactEvalTables;
  std::vector<std::vector<std::pair<std::uint32_t, HandValue>>> buckets(1u << T::BucketBits);
  for (const auto& [sum, plain] : rankEntries) {
    const std::uint64_t h = sum * T::HashMultiplier;
    buckets[h >> (64 - T::BucketBits)].emplace_back(static_cast<std::uint32_t>(h >> 20),
                                                    valueOf(plain));
  }
  std::vector<std::uint32_t> order(buckets.size());
  for (std::uint32_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
    return buckets[a].size() > buckets[b].size();
  });
  std::vector<std::uint8_t> used(T::SlotMask + 1, 0);
  for (const std::uint32_t b : order) {
    const auto& entries = buckets[b];
    if (entries.empty()) continue;
    std::uint32_t d = 0;
    for (; d <= T::SlotMask; ++d) {
      bool fits = true;
      for (std::size_t i = 0; i < entries.size() && fits; ++i) {
        const std::uint32_t slot = (entries[i].first ^ d) & T::SlotMask;
        fits = !used[slot];
        // Two sums of one bucket on one slot: no displacement can part them.
        for (std::size_t j = 0; j < i && fits; ++j)
          fits = ((entries[j].first ^ entries[i].first) & T::SlotMask) != 0;
      }
      if (fits) break;
    }
    if (d > T::SlotMask) return nullptr;
    t.Displacements[b] = d;
    for (const auto& [guess, value] : entries) {
      used[(guess ^ d) & T::SlotMask] = 1;
      t.RankValues[(guess ^ d) & T::SlotMask] = value;
    }
  }

  // The rows, numbered in the order the multisets come: six-card rows first, so that each
  // five-card row can name the six-card rows it leads to.
  int sixRows = 0, fiveRows = 0;
  ForEachRankMultiset([&](const std::array<int, 13>& counts, std::uint32_t sum) {
    if (std::accumulate(counts.begin(), counts.end(), 0) != 6) return;
    t.SumRows[t.Slot(sum)] = static_cast<std::uint16_t>(sixRows);
    for (int r = 0; r < 13; ++r)
      t.SeventhCardValues[static_cast<std::size_t>(sixRows) * 13 + r] =
          counts[r] < 4 ? t.RankValue(sum + RankKeys[r]) : 0;
    ++sixRows;
  });
  ForEachRankMultiset([&](const std::array<int, 13>& counts, std::uint32_t sum) {
    if (std::accumulate(counts.begin(), counts.end(), 0) != 5) return;
    t.SumRows[t.Slot(sum)] = static_cast<std::uint16_t>(fiveRows);
    for (int r = 0; r < 13; ++r)
      t.SixthCardRows[static_cast<std::size_t>(fiveRows) * 13 + r] =
          counts[r] < 4 ? static_cast<std::uint16_t>(t.SumRow(sum + RankKeys[r])) : 0;
    ++fiveRows;
  });
  if (sixRows != T::SixCardRankSets || fiveRows != T::FiveCardRankSets) return nullptr;
  return tables;
}

#ifdef DV_EXACT_TABLES_FILE
// The generated file defines `constinit const ExactEvalTables GeneratedExactTables`.
#include DV_EXACT_TABLES_FILE

const ExactEvalTables& ExactTables() { return GeneratedExactTables; }
#else
// Only the table generator compiles this file without its output; it never evaluates a hand,
// but should anything else do so, the tables are built on first use.
const ExactEvalTables& ExactTables() {
  static const std::unique_ptr<ExactEvalTables> tables = BuildExactTables();
  return *tables;
}
#endif

HandCategory CategoryOf(HandValue value) {
  const auto& start = ExactTables().CategoryStart;
  int c = HandCategoryCount - 1;
  while (c > 0 && value < start[c]) --c;
  return static_cast<HandCategory>(c);
}

HandValue EvaluateCards(const int* cards, int count) {
  std::uint64_t key = HandKeyStart, bits = 0;
  for (int i = 0; i < count; ++i) {
    key += CardKey(cards[i]);
    bits |= CardBit(cards[i]);
  }
  return ExactTables().Value(key, bits);
}

HandValue ValueOnBoard(const Holding& hand, const Board& board) {
  const int boardCount = CardsAtStage(board.Stage);
  std::array<int, 7> cards{};
  cards[0] = CardIndex(hand.Rank1, hand.Suit1);
  cards[1] = CardIndex(hand.Rank2, hand.Suit2);
  for (int i = 0; i < boardCount; ++i)
    cards[static_cast<std::size_t>(i + 2)] = CardIndex(board.Cards[i].Rank, board.Cards[i].Suit);
  return EvaluateCards(cards.data(), boardCount + 2);
}

ExactShowdown CompareExact(const Holding& myHand, const Holding& holding, const Board& board) {
  if (board.Stage < 1 || board.Stage > 3) return {};
  const HandValue a = ValueOnBoard(myHand, board), b = ValueOnBoard(holding, board);
  return {a > b, b > a};
}

}  // namespace dv

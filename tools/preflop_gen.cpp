// Makes the two preflop resources:
//   preflop_gen [--threads N] HELPER_FILE PATTERN_FILE
// Every matchup of two hands is counted over all 1,712,304 boards with the exact evaluator's
// tables (by board ranks, with the flush boards dealt one suit at a time: see PlayOut); a split
// pot counts as half a win. Matchups that differ only by a renaming of the suits share one
// result, so 47,008 are computed, spread over all cores (about 1 s on 16). The table then holds
// every matchup key, under the smaller of its two orientations, with the first hand's share in
// percent, scrambled as the loader expects.
//
//   preflop_gen --rank-keys
// reruns the greedy search behind the evaluator's RankKeys and prints them.
#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

#include "equity/preflop.h"
#include "eval/exact_eval.h"
#include "storage/file_io.h"

namespace {

using dv::CardValue;

struct Counts {
  std::int64_t Wins = 0, Ties = 0, Losses = 0;
};

constexpr std::int64_t Choose(int n, int k) {
  std::int64_t c = 1;
  for (int i = 0; i < k; ++i) c = c * (n - i) / (i + 1);
  return c;
}

// Multisets of `count` ranks drawn from cards of which `left[rank]` remain, each as its rank sum
// (RankKeys) and the number of ways to deal it.
std::vector<std::pair<std::uint32_t, std::int64_t>> RankDeals(const std::array<int, 13>& left,
                                                              int count) {
  std::vector<std::pair<std::uint32_t, std::int64_t>> out;
  auto walk = [&](auto& self, int rank, int toDeal, std::uint32_t sum, std::int64_t ways) {
    if (toDeal == 0) {
      out.emplace_back(sum, ways);
      return;
    }
    if (rank == 13) return;
    for (int m = 0; m <= std::min(toDeal, left[rank]); ++m)
      self(self, rank + 1, toDeal - m, sum + m * dv::RankKeys[rank], ways * Choose(left[rank], m));
  };
  walk(walk, 0, count, 0, 1);
  return out;
}

// The counts over all 1,712,304 boards of the 48 cards the two hands leave, without visiting
// each board. A board that gives neither hand a flush is decided by the ranks alone, so first
// every multiset of five board ranks is played once, weighted by the number of ways the
// remaining cards deal it, as if no flush existed. A flush needs three or more board cards of
// one suit, and five board cards hold at most one such suit; so the boards with a flush are,
// suit by suit, those with k = 3, 4 or 5 cards of the suit where a hand holds at least 5 - k of
// it. For those, each set of k suited cards is dealt with every multiset of ranks of the other
// 5 - k cards (of other suits: they cannot change the flush), and the real result replaces the
// rank-only one counted before. A flush hand is worth its flush-table entry whatever its other
// cards; the other hand has no flush and is worth its ranks.
Counts PlayOut(const std::array<int, 4>& cards) {
  const dv::ExactEvalTables& t = dv::ExactTables();
  std::array<int, 13> left;
  left.fill(4);
  for (const int c : cards) --left[c % 13];
  const std::uint32_t r1 = dv::RankKeys[cards[0] % 13] + dv::RankKeys[cards[1] % 13];
  const std::uint32_t r2 = dv::RankKeys[cards[2] % 13] + dv::RankKeys[cards[3] % 13];
  std::int64_t wins = 0, ties = 0;
  for (const auto& [sum, ways] : RankDeals(left, 5)) {
    const auto v1 = t.RankValue(r1 + sum), v2 = t.RankValue(r2 + sum);
    wins += v1 > v2 ? ways : 0;
    ties += v1 == v2 ? ways : 0;
  }

  for (int suit = 0; suit < 4; ++suit) {
    // The suit's remaining ranks, and the other suits' remaining cards of each rank.
    std::vector<int> suited;
    std::array<int, 13> otherLeft = left;
    std::uint32_t own1 = 0, own2 = 0;  // the hands' cards of the suit, as 13 rank bits
    int held1 = 0, held2 = 0;
    for (int i = 0; i < 4; ++i) {
      if (cards[i] / 13 != suit) continue;
      (i < 2 ? own1 : own2) |= 1u << cards[i] % 13;
      ++(i < 2 ? held1 : held2);
    }
    for (int r = 0; r < 13; ++r)
      if (((own1 | own2) >> r & 1) == 0) suited.push_back(r), --otherLeft[r];
    for (int k = 3; k <= 5; ++k) {
      if (k + std::max(held1, held2) < 5) continue;
      const auto rest = RankDeals(otherLeft, 5 - k);
      const bool flush1 = k + held1 >= 5, flush2 = k + held2 >= 5;
      auto deal = [&](auto& self, std::size_t from, int toDeal, std::uint32_t sum,
                      std::uint32_t bits) -> void {
        if (toDeal > 0) {
          for (std::size_t i = from; i + toDeal <= suited.size(); ++i)
            self(self, i + 1, toDeal - 1, sum + dv::RankKeys[suited[i]], bits | 1u << suited[i]);
          return;
        }
        const dv::HandValue f1 = flush1 ? t.FlushValues[bits | own1] : 0;
        const dv::HandValue f2 = flush2 ? t.FlushValues[bits | own2] : 0;
        for (const auto& [restSum, ways] : rest) {
          const auto w1 = t.RankValue(r1 + sum + restSum), w2 = t.RankValue(r2 + sum + restSum);
          const auto v1 = flush1 ? f1 : w1, v2 = flush2 ? f2 : w2;
          wins += ((v1 > v2) - (w1 > w2)) * ways;
          ties += ((v1 == v2) - (w1 == w2)) * ways;
        }
      };
      deal(deal, 0, k, 0, 0);
    }
  }
  const std::int64_t boards = Choose(48, 5);
  return {wins, ties, boards - wins - ties};
}

// Canonical form of an ordered pair of hands under the 24 renamings of the suits: the smallest
// packed (sorted first hand, sorted second hand) over all of them.
std::uint32_t Canonical(const std::array<int, 4>& c) {
  static const std::vector<std::array<int, 4>> perms = [] {
    std::vector<std::array<int, 4>> p;
    std::array<int, 4> s = {0, 1, 2, 3};
    do p.push_back(s);
    while (std::next_permutation(s.begin(), s.end()));
    return p;
  }();
  std::uint32_t best = UINT32_MAX;
  for (const auto& p : perms) {
    std::array<int, 4> m;
    for (int i = 0; i < 4; ++i) m[i] = p[c[i] / 13] * 13 + c[i] % 13;
    if (m[0] > m[1]) std::swap(m[0], m[1]);
    if (m[2] > m[3]) std::swap(m[2], m[3]);
    best = std::min(best, static_cast<std::uint32_t>(m[0] << 18 | m[1] << 12 | m[2] << 6 | m[3]));
  }
  return best;
}

std::array<int, 4> Unpack(std::uint32_t v) {
  return {static_cast<int>(v >> 18 & 63), static_cast<int>(v >> 12 & 63),
          static_cast<int>(v >> 6 & 63), static_cast<int>(v & 63)};
}

int RankKeysSearch() {
  std::vector<std::uint32_t> keys;
  std::vector<std::pair<std::uint32_t, int>> sets{{0, 0}};  // (sum, cards) so far
  std::vector<std::uint32_t> stamp(1u << 26, 0);
  std::uint32_t round = 0;
  for (int r = 0; r < 13; ++r) {
    for (std::uint32_t k = keys.empty() ? 1 : keys.back() + 1;; ++k) {
      ++round;
      bool ok = true;
      for (const auto& [s, n] : sets) {
        for (int c = 0; c <= 4 && n + c <= 7 && ok; ++c) {
          const std::uint32_t v = s + c * k;
          ok = stamp[v] != round;
          stamp[v] = round;
        }
        if (!ok) break;
      }
      if (ok) {
        keys.push_back(k);
        break;
      }
    }
    std::vector<std::pair<std::uint32_t, int>> next;
    for (const auto& [s, n] : sets)
      for (int c = 0; c <= 4 && n + c <= 7; ++c) next.emplace_back(s + c * keys.back(), n + c);
    sets = std::move(next);
  }
  for (const auto k : keys) std::printf("%u ", k);
  std::printf("\n");
  return 0;
}

// The storage layer's safe replace: a failed run leaves the old file.
bool WriteFile(const char* path, const std::vector<std::uint8_t>& bytes) {
  return !dv::WriteFileSafely(
      path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

void PutLe32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

}  // namespace

int main(int argc, char** argv) {
  int threads = static_cast<int>(std::thread::hardware_concurrency());
  std::vector<const char*> files;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--rank-keys") == 0) return RankKeysSearch();
    if (std::strcmp(argv[i], "--threads") == 0 && i + 1 < argc) {
      threads = std::max(1, std::atoi(argv[++i]));
    } else {
      files.push_back(argv[i]);
    }
  }
  if (files.size() != 2) {
    std::fprintf(stderr,
                 "usage: preflop_gen [--threads N] HELPER_FILE PATTERN_FILE\n"
                 "       preflop_gen --rank-keys\n");
    return 2;
  }
  const auto start = std::chrono::steady_clock::now();

  auto seconds = [&] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  };

  // Every ordered pair of hands (each card order) up to a renaming of the suits: suits named
  // in order of first appearance, so the first card is a club and every later card has an
  // earlier card's suit or the next unused one. A key is the same under every renaming, so
  // these reach every key of every ordered pair. Each is kept under the smaller of its two
  // orientations' keys, as the table stores it, together with the matchup it belongs to: an
  // unordered pair of hands named by the smaller canonical form of its two orders.
  struct Entry {
    std::int32_t Key;
    int Matchup;
    bool AsPlayed;  // the key's first hand is the first hand of the matchup's name
  };
  std::vector<Entry> entries;
  std::vector<std::uint32_t> matchups;
  std::unordered_map<std::uint32_t, int> matchupOf;
  int mirrors = 0;
  for (int sb = 0; sb <= 1; ++sb)
    for (int sc = 0; sc <= sb + 1; ++sc)
      for (int sd = 0; sd <= std::max(sb, sc) + 1; ++sd)
        for (int ra = 0; ra < 13; ++ra)
          for (int rb = 0; rb < 13; ++rb)
            for (int rc = 0; rc < 13; ++rc)
              for (int rd = 0; rd < 13; ++rd) {
                const int a = ra, b = sb * 13 + rb, c = sc * 13 + rc, d = sd * 13 + rd;
                if (a == b || c == d || c == a || c == b || d == a || d == b) continue;
                const CardValue A{ra + 2, 0}, B{rb + 2, sb}, C{rc + 2, sc}, D{rd + 2, sd};
                const std::int32_t key = dv::MakePreflopKey(A, B, C, D);
                if (key > dv::MakePreflopKey(C, D, A, B)) continue;
                const std::uint32_t f = Canonical({a, b, c, d}), g = Canonical({c, d, a, b});
                const std::uint32_t name = std::min(f, g);
                const auto [it, fresh] = matchupOf.emplace(name, static_cast<int>(matchups.size()));
                if (fresh) {
                  matchups.push_back(name);
                  mirrors += f == g;
                }
                entries.push_back({key, it->second, name == f});
              }
  std::printf("%zu matchups up to suits, %d of them their own mirror; %d threads; %.2f s\n",
              matchups.size(), mirrors, threads, seconds());

  std::vector<Counts> counts(matchups.size());
  std::atomic<std::size_t> next{0};
  std::vector<std::thread> pool;
  for (int i = 0; i < threads; ++i)
    pool.emplace_back([&] {
      for (std::size_t m; (m = next.fetch_add(1)) < matchups.size();)
        counts[m] = PlayOut(Unpack(matchups[m]));
    });
  for (auto& t : pool) t.join();
  std::printf("%zu matchups played out, %.2f s\n", matchups.size(), seconds());

  // One value per key: every ordered pair reaching a key must give it the same value.
  std::sort(entries.begin(), entries.end(),
            [](const Entry& x, const Entry& y) { return x.Key < y.Key; });
  std::vector<std::pair<std::int32_t, float>> table;
  for (const Entry& e : entries) {
    const Counts& n = counts[e.Matchup];
    const double boards = static_cast<double>(n.Wins + n.Ties + n.Losses);
    const double share = (e.AsPlayed ? n.Wins : n.Losses) + n.Ties / 2.0;
    const float value = static_cast<float>(share / boards * 100.0);
    if (!table.empty() && table.back().first == e.Key) {
      if (table.back().second != value) {
        std::fprintf(stderr, "key %d has two values (%g, %g)\n", e.Key, table.back().second, value);
        return 1;
      }
      continue;
    }
    table.emplace_back(e.Key, value);
  }
  std::printf("%zu table entries\n", table.size());

  std::vector<std::uint8_t> helper, pattern;
  PutLe32(helper, static_cast<std::uint32_t>(table.size()));
  for (const auto& [key, value] : table) {
    PutLe32(helper, std::bit_cast<std::uint32_t>(value));
    PutLe32(pattern, static_cast<std::uint32_t>(key));
  }
  dv::ScrambleBytes(helper, 4, dv::HelperScramble);
  dv::ScrambleBytes(pattern, 0, dv::PatternScramble);
  if (!WriteFile(files[0], helper) || !WriteFile(files[1], pattern)) {
    std::fprintf(stderr, "cannot write the table files\n");
    return 1;
  }
  std::printf("done in %.2f s\n", seconds());
  return 0;
}

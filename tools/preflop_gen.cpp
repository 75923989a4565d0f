// Makes the two preflop resources:
//   preflop_gen [--threads N] HELPER_FILE PATTERN_FILE
// Every matchup of two hands is played out on all 1,712,304 boards with the exact evaluator;
// a split pot counts as half a win. Matchups that differ only by a renaming of the suits share
// one result, so 47,008 are computed, spread over all cores. The table then holds every
// matchup key, under the smaller of its two orientations, with the first hand's share in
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
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "equity/exact_eval.h"
#include "equity/preflop.h"

namespace {

using dv::CardValue;

struct Counts {
  std::int64_t Wins = 0, Ties = 0, Losses = 0;
};

// All boards of the 48 cards the two hands leave, each level of the loop adding one card.
Counts PlayOut(const std::array<int, 4>& cards) {
  const dv::ExactEvalTables& t = dv::ExactTables();
  std::array<std::uint64_t, 52> key{}, bit{};
  for (int c = 0; c < 52; ++c) key[c] = dv::CardKey(c), bit[c] = dv::CardBit(c);
  std::vector<int> rest;
  for (int c = 0; c < 52; ++c)
    if (std::find(cards.begin(), cards.end(), c) == cards.end()) rest.push_back(c);
  const std::uint64_t k1 = dv::HandKeyStart + key[cards[0]] + key[cards[1]];
  const std::uint64_t k2 = dv::HandKeyStart + key[cards[2]] + key[cards[3]];
  const std::uint64_t b1 = bit[cards[0]] | bit[cards[1]], b2 = bit[cards[2]] | bit[cards[3]];
  std::int64_t wins = 0, ties = 0, boards = 0;
  const int n = static_cast<int>(rest.size());
  for (int a = 0; a < n; ++a) {
    const std::uint64_t ka = key[rest[a]], ba = bit[rest[a]];
    for (int b = a + 1; b < n; ++b) {
      const std::uint64_t kb = ka + key[rest[b]], bb = ba | bit[rest[b]];
      for (int c = b + 1; c < n; ++c) {
        const std::uint64_t kc = kb + key[rest[c]], bc = bb | bit[rest[c]];
        for (int d = c + 1; d < n; ++d) {
          const std::uint64_t kd = kc + key[rest[d]], bd = bc | bit[rest[d]];
          const std::uint64_t h1 = k1 + kd, h2 = k2 + kd;
          const std::uint64_t m1 = b1 | bd, m2 = b2 | bd;
          if ((((h1 + dv::OneOfEachSuit) | (h2 + dv::OneOfEachSuit)) & dv::FlushBits) == 0) {
            // Neither hand can reach five of a suit with one more card: ranks alone decide.
            for (int e = d + 1; e < n; ++e) {
              const auto v1 = t.RankValue(static_cast<std::uint32_t>(h1 + key[rest[e]]));
              const auto v2 = t.RankValue(static_cast<std::uint32_t>(h2 + key[rest[e]]));
              wins += v1 > v2;
              ties += v1 == v2;
            }
          } else {
            for (int e = d + 1; e < n; ++e) {
              const auto v1 = t.Value(h1 + key[rest[e]], m1 | bit[rest[e]]);
              const auto v2 = t.Value(h2 + key[rest[e]], m2 | bit[rest[e]]);
              wins += v1 > v2;
              ties += v1 == v2;
            }
          }
          boards += n - d - 1;
        }
      }
    }
  }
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

bool WriteFile(const char* path, const std::vector<std::uint8_t>& bytes) {
  // Written beside the target and renamed over it, so a failed run leaves the old file.
  const std::string tmp = std::string(path) + ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    out.flush();
    if (!out) return false;
  }
  return std::rename(tmp.c_str(), path) == 0;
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

  // The matchups up to suits: an unordered pair of hands is named by the smaller canonical form
  // of its two orders.
  std::vector<std::uint32_t> matchups;
  std::unordered_map<std::uint32_t, int> matchupOf;
  int mirrors = 0;
  for (int a = 0; a < 52; ++a)
    for (int b = a + 1; b < 52; ++b)
      for (int c = 0; c < 52; ++c)
        for (int d = c + 1; d < 52; ++d) {
          if (c == a || c == b || d == a || d == b) continue;
          const std::uint32_t f = Canonical({a, b, c, d});
          const std::uint32_t name = std::min(f, Canonical({c, d, a, b}));
          if (matchupOf.emplace(name, static_cast<int>(matchups.size())).second) {
            matchups.push_back(name);
            if (Canonical({c, d, a, b}) == f) ++mirrors;
          }
        }
  std::printf("%zu matchups up to suits, %d of them their own mirror; %d threads\n",
              matchups.size(), mirrors, threads);

  std::vector<Counts> counts(matchups.size());
  std::atomic<std::size_t> next{0}, done{0};
  std::vector<std::thread> pool;
  for (int i = 0; i < threads; ++i)
    pool.emplace_back([&] {
      for (std::size_t m; (m = next.fetch_add(1)) < matchups.size();) {
        counts[m] = PlayOut(Unpack(matchups[m]));
        const std::size_t n = done.fetch_add(1) + 1;
        if (n % 2000 == 0 || n == matchups.size()) {
          const double s =
              std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
          std::printf("  %zu / %zu matchups, %.1f s\n", n, matchups.size(), s);
          std::fflush(stdout);
        }
      }
    });
  for (auto& t : pool) t.join();

  // Every key of every ordered pair of hands, each card order, under its smaller orientation.
  std::map<std::int32_t, float> table;
  for (int a = 0; a < 52; ++a)
    for (int b = 0; b < 52; ++b)
      for (int c = 0; c < 52; ++c)
        for (int d = 0; d < 52; ++d) {
          if (a == b || c == d || c == a || c == b || d == a || d == b) continue;
          const CardValue A{a % 13 + 2, a / 13}, B{b % 13 + 2, b / 13};
          const CardValue C{c % 13 + 2, c / 13}, D{d % 13 + 2, d / 13};
          const std::int32_t key = dv::MakePreflopKey(A, B, C, D);
          if (key > dv::MakePreflopKey(C, D, A, B)) continue;
          const std::uint32_t f = Canonical({a, b, c, d});
          const std::uint32_t name = std::min(f, Canonical({c, d, a, b}));
          const Counts& n = counts[matchupOf.at(name)];
          // The matchup was played with its name's first hand first.
          const bool asPlayed = name == f;
          const double boards = static_cast<double>(n.Wins + n.Ties + n.Losses);
          const double share = (asPlayed ? n.Wins : n.Losses) + n.Ties / 2.0;
          const float value = static_cast<float>(share / boards * 100.0);
          const auto [it, fresh] = table.emplace(key, value);
          if (!fresh && it->second != value) {
            std::fprintf(stderr, "key %d has two values (%g, %g)\n", key, it->second, value);
            return 1;
          }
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
  const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("done in %.1f s\n", s);
  return 0;
}

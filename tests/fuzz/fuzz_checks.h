// Invariants the fuzz targets assert on what the readers hand back, beyond "no crash". Each
// check aborts, which libFuzzer reports as a finding with the input that caused it.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string_view>

#include "range/blocks.h"
#include "range/holdings.h"

namespace dv::fuzz {

[[noreturn]] inline void Broken(const char* what) {
  std::fprintf(stderr, "invariant broken: %s\n", what);
  std::abort();
}

inline void Expect(bool holds, const char* what) {
  if (!holds) Broken(what);
}

// 0..51 for a real card, -1 otherwise.
inline int CardIndex(int rank, int suit) {
  return rank >= 2 && rank <= 14 && suit >= 0 && suit <= 3 ? (rank - 2) * 4 + suit : -1;
}

// Every holding the profile's ranges expand to is two different real cards, the higher rank
// first, and no two holdings are the same two cards.
inline void ExpectSoundHoldings(const PlayerProfile& profile) {
  const HoldingList list = ExpandRange(profile);
  Expect(list.Count() <= 1326, "at most 1326 holdings");
  std::set<int> seen;
  for (int i = 0; i < list.Count(); ++i) {
    const Holding& h = list.Holdings[i];
    const int a = CardIndex(h.Rank1, h.Suit1), b = CardIndex(h.Rank2, h.Suit2);
    Expect(a >= 0 && b >= 0, "a holding's cards are cards 0..51");
    Expect(a != b, "a holding's two cards differ");
    Expect(h.Rank1 >= h.Rank2, "higher rank first");
    Expect(seen.insert(a < b ? a * 52 + b : b * 52 + a).second, "no holding twice");
  }
}

// A UTF-8 text that strict readers take: no stray, cut or overlong sequence, no surrogate.
inline bool IsStrictUtf8(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    const auto b = [&](std::size_t k) {
      return i + k < s.size() ? static_cast<unsigned char>(s[i + k]) : 0u;
    };
    const auto cont = [&](std::size_t k, unsigned lo = 0x80, unsigned hi = 0xBF) {
      return b(k) >= lo && b(k) <= hi;
    };
    const unsigned c = b(0);
    std::size_t n = 0;
    if (c < 0x80)
      n = 1;
    else if (c >= 0xC2 && c <= 0xDF && cont(1))
      n = 2;
    else if (c >= 0xE0 && c <= 0xEF && cont(1, c == 0xE0 ? 0xA0 : 0x80, c == 0xED ? 0x9F : 0xBF) &&
             cont(2))
      n = 3;
    else if (c >= 0xF0 && c <= 0xF4 && cont(1, c == 0xF0 ? 0x90 : 0x80, c == 0xF4 ? 0x8F : 0xBF) &&
             cont(2) && cont(3))
      n = 4;
    if (n == 0) return false;
    i += n;
  }
  return true;
}

}  // namespace dv::fuzz

// The two resources (resources/preflop_helper.bin = HELPER, resources/preflop_pattern.bin =
// PATTERN) are made by the generator in tools/:
//   build/<dir>/tools/preflop_gen resources/preflop_helper.bin resources/preflop_pattern.bin
// It enumerates all 1,712,304 boards of each of the 47,008 matchups that differ up to suits,
// counting a split pot as half a win, and writes the first hand's share in percent. The build
// reads them back with the loader below (tools/preflop_lookup_gen) and compiles the result in;
// see preflop_data.cpp.
#include "equity/preflop.h"

#include <bit>
#include <cstring>
#include <utility>

namespace dv {
namespace {

constexpr int TypePair = 1, TypeSuited = 2, TypeOffsuit = 4;

int HandType(CardValue x, CardValue y) {
  if (x.Rank == y.Rank) return TypePair;
  return x.Suit == y.Suit ? TypeSuited : TypeOffsuit;
}

int SuitRelation(int first, int second, CardValue a, CardValue b, CardValue c, CardValue d) {
  const bool ac = a.Suit == c.Suit, ad = a.Suit == d.Suit;
  const bool bc = b.Suit == c.Suit, bd = b.Suit == d.Suit;
  if (first == TypePair && second == TypePair) {
    const int shared = (ac || ad) + (bc || bd);
    return shared == 2 ? 64 : shared == 1 ? 128 : 0;
  }
  if (second == TypePair) {
    const bool aShares = ac || ad, bShares = bc || bd;
    if (first == TypeSuited) return aShares ? 64 : 0;
    return aShares && bShares ? 64 : aShares ? 128 : bShares ? 192 : 0;
  }
  if (first == TypePair) {
    const bool cShares = ac || bc, dShares = ad || bd;
    if (second == TypeSuited) return cShares ? 64 : 0;
    return cShares && dShares ? 64 : cShares ? 128 : dShares ? 192 : 0;
  }
  if (first == TypeSuited && second == TypeSuited) return ac ? 64 : 0;
  if (first == TypeOffsuit && second == TypeSuited) return ac ? 64 : bc ? 128 : 0;
  if (first == TypeSuited && second == TypeOffsuit) return ac ? 64 : ad ? 128 : 0;
  // Both offsuit: a card shares a suit with at most one card of the other hand.
  if (ac && bd) return 64;
  if (ad && bc) return 192;
  return ac ? 128 : ad ? 256 : bc ? 320 : bd ? 384 : 0;
}

std::uint32_t ReadLe32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

}  // namespace

std::int32_t MakePreflopKey(CardValue a, CardValue b, CardValue c, CardValue d) {
  const int first = HandType(a, b);
  const int second = HandType(c, d);
  return first | second << 3 | SuitRelation(first, second, a, b, c, d) | a.Rank << 11 |
         b.Rank << 15 | c.Rank << 19 | d.Rank << 23;
}

PreflopSearch FindPreflopKey(const PreflopTables& tables, std::int32_t key) {
  std::int32_t lo = 0, hi = tables.PreflopCount;
  while (lo < hi) {
    const std::int32_t mid = lo + (hi - lo) / 2;
    if (tables.PreflopKeys[mid] < key) {
      lo = mid + 1;
    } else {
      hi = mid;
    }
  }
  return {lo, lo < tables.PreflopCount && tables.PreflopKeys[lo] == key};
}

void ScrambleBytes(std::span<std::uint8_t> bytes, std::size_t begin, const ScrambleConstants& c) {
  std::uint8_t v = c.Start;
  for (std::size_t offset = begin; offset < bytes.size(); ++offset) {
    if (offset % 29 == 0) v = c.Start;  // keeps the ORs from filling every bit
    if (offset & 1) v ^= c.OddXor;
    if (offset & 8) v |= c.BitOr;
    if (std::popcount(offset) & 1) v ^= c.ParityXor;
    if (offset % 7 == 3) v ^= c.ThreeXor;
    bytes[offset] ^= v;
  }
}

bool LoadPreflopTables(std::span<const std::uint8_t> helper, std::span<const std::uint8_t> pattern,
                       PreflopTables& tables) {
  tables = {};
  if (helper.size() < 4) return false;
  const std::uint32_t n = ReadLe32(helper.data());
  // Both counts are checked against what is there before anything is sized from them.
  if (n > (helper.size() - 4) / 4 || n > pattern.size() / 4) return false;

  std::vector<std::uint8_t> values(helper.begin(), helper.begin() + 4 + 4 * std::size_t{n});
  std::vector<std::uint8_t> keys(pattern.begin(), pattern.begin() + 4 * std::size_t{n});
  // The scrambling key of a byte depends on its offset in the whole resource, and runs over
  // the whole of it; only the bytes read are unscrambled here, which gives the same result.
  ScrambleBytes(values, 4, HelperScramble);
  ScrambleBytes(keys, 0, PatternScramble);

  std::vector<std::int32_t> k(n);
  std::vector<float> v(n);
  for (std::uint32_t i = 0; i < n; ++i) {
    k[i] = static_cast<std::int32_t>(ReadLe32(&keys[4 * i]));
    v[i] = std::bit_cast<float>(ReadLe32(&values[4 + 4 * i]));
    if (i > 0 && k[i] <= k[i - 1]) return false;
  }
  tables = MakePreflopTables(std::move(k), std::move(v));
  return true;
}

PreflopTables MakePreflopTables(std::vector<std::int32_t> keys, std::vector<float> values) {
  struct Entries {
    std::vector<std::int32_t> Keys;
    std::vector<float> Values;
  };
  auto entries = std::make_shared<Entries>(Entries{std::move(keys), std::move(values)});
  PreflopTables t;
  t.PreflopCount = static_cast<std::int32_t>(entries->Keys.size());
  t.PreflopKeys = entries->Keys;
  t.PreflopValues = entries->Values;
  t.Storage = std::move(entries);
  return t;
}

double PreflopShare(const Holding& myHand, const Holding& holding, const PreflopTables& tables) {
  const CardValue a{myHand.Rank1, myHand.Suit1}, b{myHand.Rank2, myHand.Suit2};
  const CardValue c{holding.Rank1, holding.Suit1}, d{holding.Rank2, holding.Suit2};
  if (const auto s = FindPreflopKey(tables, MakePreflopKey(a, b, c, d)); s.Found)
    return tables.PreflopValues[s.Index];
  if (const auto t = FindPreflopKey(tables, MakePreflopKey(c, d, a, b)); t.Found)
    return 100.0 - tables.PreflopValues[t.Index];
  return -1;
}

PreflopResult CalcPreflopEquity(const Holding& myHand, const HoldingList& list,
                                const PreflopTables& tables) {
  PreflopResult r;
  double sum = 0;
  bool reportedEmpty = false;
  for (int i = 0; i < list.Count(); ++i) {
    const Holding& h = list.Holdings[i];
    if (!h.Live) continue;
    if (const double share = PreflopShare(myHand, h, tables); share >= 0) {
      sum += share;
      ++r.Counted;
    } else if (tables.PreflopCount > 0 || !reportedEmpty) {
      // A table that failed to load would otherwise raise one message per holding.
      r.Messages.emplace_back(PreflopErrorMessage);
      reportedEmpty = tables.PreflopCount == 0;
    }
  }
  if (r.Counted > 0) {
    r.MyEquity = sum / r.Counted;
    r.OppEquity = 100.0 - r.MyEquity;
  }
  return r;
}

}  // namespace dv

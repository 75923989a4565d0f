// Preflop equity: a table of every two-hand matchup's exact equity, and the averaging of the
// table over a range. The generator writes the table as two scrambled resources (HELPER: the
// values, PATTERN: the sorted keys); the build unscrambles them once and compiles the sorted
// arrays into the program, so loading the shipped table only points at them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cards/notation.h"
#include "range/holdings.h"

namespace dv {

inline constexpr std::string_view PreflopErrorMessage = "Error calculating equity GS0";
// Entries of the shipped table: every matchup once, under the smaller of its two keys.
inline constexpr std::int32_t PreflopTableCount = 175825;

// The table as the lookups read it. The spans point at the compiled-in arrays or, for a table
// read from resource bytes or made in a test, at Storage, which copies of the tables share.
struct PreflopTables {
  std::int32_t PreflopCount = 0;
  std::span<const std::int32_t> PreflopKeys;  // strictly ascending (signed)
  std::span<const float> PreflopValues;       // percent, 0..100: the first hand's share of the pot
  std::shared_ptr<const void> Storage;
};

// Tables holding the given entries (keys strictly ascending, as many values as keys; not
// checked here).
[[nodiscard]] PreflopTables MakePreflopTables(std::vector<std::int32_t> keys,
                                              std::vector<float> values);

// The matchup key of hand A B against hand C D (bits 0..2 first hand's type 1 pair, 2 suited,
// 4 offsuit; bits 3..5 the second's 8, 16, 32; bits 6..8 the suit relation; bits 11..26 the
// four ranks in the order given). Suit-isomorphic matchups share a key; a pair's card order
// does not matter, any other hand's does. Cards must be real and distinct.
[[nodiscard]] std::int32_t MakePreflopKey(CardValue a, CardValue b, CardValue c, CardValue d);

struct PreflopSearch {
  std::int32_t Index = 0;  // lower bound: the first entry not below the key (0..count)
  bool Found = false;
};
[[nodiscard]] PreflopSearch FindPreflopKey(const PreflopTables& tables, std::int32_t key);

// The offset-driven byte scrambling of the two resources. XOR with a key byte per offset, so
// the same call scrambles and unscrambles; the key bytes of a run start at `begin`.
struct ScrambleConstants {
  std::uint8_t Start;
  std::uint8_t OddXor;     // offsets with bit 0 set
  std::uint8_t BitOr;      // offsets with bit 3 set
  std::uint8_t ParityXor;  // offsets with an odd number of set bits
  std::uint8_t ThreeXor;   // offsets that leave 3 when divided by 7
};
inline constexpr ScrambleConstants HelperScramble{0x5A, 0x3C, 0x81, 0x66, 0x17};
inline constexpr ScrambleConstants PatternScramble{0xC3, 0x59, 0x24, 0x9B, 0x70};
void ScrambleBytes(std::span<std::uint8_t> bytes, std::size_t begin, const ScrambleConstants& c);

// Reads the two resources' layouts (HELPER: n as little-endian int32, then n scrambled floats;
// PATTERN: n scrambled int32 keys, possibly followed by unused bytes). False, with empty
// tables, when a count does not fit the bytes or the keys are not strictly ascending.
[[nodiscard]] bool LoadPreflopTables(std::span<const std::uint8_t> helper,
                                     std::span<const std::uint8_t> pattern, PreflopTables& tables);
// The shipped table, compiled into the program in lookup form: nothing is read, unscrambled or
// copied, so this costs nothing at start-up. False only if the build produced no entries.
[[nodiscard]] bool LoadPreflopTables(PreflopTables& tables);

struct PreflopResult {
  double MyEquity = -1;  // percent, not rounded; -1 when no holding was counted
  double OppEquity = -1;
  int Counted = 0;  // holdings found in the table
  // PreflopErrorMessage once per live holding missing from the table (once in all when the
  // table is empty), for the window to show in order.
  std::vector<std::string> Messages;
};

// The table's share of the user's hand against one holding, in percent (the matchup looked up
// with the user's hand first, then with the holding first as 100 minus the value); -1 when the
// table lacks the matchup.
[[nodiscard]] double PreflopShare(const Holding& myHand, const Holding& holding,
                                  const PreflopTables& tables);

// The average table value over the live holdings of the list, each weighing the same. A
// matchup is looked up with the user's hand first (its cards as entered), then with the
// holding first (100 minus the value).
[[nodiscard]] PreflopResult CalcPreflopEquity(const Holding& myHand, const HoldingList& list,
                                              const PreflopTables& tables);

}  // namespace dv

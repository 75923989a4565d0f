// Range blocks: one block per starting-hand class, listing which suit combinations of its two
// ranks are in a range. A player profile holds two ranges (On and Seen) of 169 blocks each;
// the opponent's range is their union.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "cards/grid.h"

namespace dv {

inline constexpr int MaxBlockCombos = 16;

struct SuitCombo {
  bool Live = false;  // only set when holdings are grouped for the results tree
  int Suit1 = 0;      // suit of the card of rank Rank1
  int Suit2 = 0;      // suit of the card of rank Rank2

  friend bool operator==(const SuitCombo&, const SuitCombo&) = default;
};

// Entries 0..ComboCount-1 are the members, in list order; the rest are ignored but kept (the
// profile file stores all 16). A pair block may hold a combination in either suit order, never
// both. The flags are read only while ComboCount > 0.
struct RangeBlock {
  int Rank1 = 0;  // higher rank, 2..14
  int Rank2 = 0;  // lower rank; equal to Rank1 for a pair
  std::array<SuitCombo, MaxBlockCombos> Combos{};
  int ComboCount = 0;  // 0..16
  bool SuitedOnly = false;
  bool OffsuitOnly = false;
  bool Complete = false;

  friend bool operator==(const RangeBlock&, const RangeBlock&) = default;
};

using RangeBlocks = std::array<RangeBlock, BlockCount>;

// 169 empty blocks, each with the ranks of its grid block. A profile starts with two of these,
// so even a profile made without InitProfileBlocks never mistakes a block for a pair of rank 0.
[[nodiscard]] RangeBlocks EmptyRangeBlocks();

struct PlayerProfile {
  std::string Name;       // empty marks a free entry; UTF-8 in memory
  std::string RangeText;  // last text of the range percentage box; UTF-8 in memory
  RangeBlocks OnBlocks = EmptyRangeBlocks();
  RangeBlocks SeenBlocks = EmptyRangeBlocks();

  friend bool operator==(const PlayerProfile&, const PlayerProfile&) = default;
};

// The profile list. Indices are stable: a deleted profile leaves an entry with an empty name.
struct ProfileList {
  std::vector<PlayerProfile> Profiles;

  [[nodiscard]] int ProfileCount() const { return static_cast<int>(Profiles.size()); }
};

// Gives every block of both ranges its ranks (from the grid names) and empties it.
void InitProfileBlocks(PlayerProfile& profile);
// Ranks of block i: the first two characters of its grid name.
[[nodiscard]] int BlockRank1(int index);
[[nodiscard]] int BlockRank2(int index);
// The grid class (22, 11, 12) of block i.
[[nodiscard]] int BlockClass(int index);
// Block i's caption as the grid shows it, for labels and tooltips: "AA", "AKs", "AKo".
[[nodiscard]] std::string BlockCaption(int index);

// Empties the block (the entries stay as they are).
void ClearBlock(RangeBlock& block);
// Puts every combination of the block's kind into it. suited is true exactly for class 11.
void FillBlock(RangeBlock& block, bool suited);
// Recomputes SuitedOnly, OffsuitOnly and Complete from the list.
void UpdateBlockFlags(RangeBlock& block);
// Tests (queryOnly), adds (state true) or removes (state false) one combination. In a pair
// block the swapped suits are the same combination. In query mode returns whether it is
// present; otherwise returns false when nothing changed.
bool SetBlockCombo(RangeBlock& block, int suit1, int suit2, bool state, bool queryOnly);
template <typename Combo>
bool SetBlockCombo(RangeBlock& block, const Combo& combo, bool state, bool queryOnly) {
  return SetBlockCombo(block, combo.Suit1, combo.Suit2, state, queryOnly);
}
// Whether the block holds the combination (pair blocks: either suit order).
[[nodiscard]] bool BlockHasCombo(const RangeBlock& block, int suit1, int suit2);
// Suited combinations first in suit order, the rest in their previous order (a stable sort).
void SortBlockCombos(RangeBlock& block);
// suit1 when the suits are equal, otherwise 4.
[[nodiscard]] constexpr int ComboSortKey(int suit1, int suit2) {
  return suit1 == suit2 ? suit1 : 4;
}

// Number of combinations a complete block of class 22, 11, 12 holds.
[[nodiscard]] constexpr int FullComboCount(int handClass) {
  return handClass == ClassPair ? 6 : handClass == ClassSuited ? 4 : 12;
}

}  // namespace dv

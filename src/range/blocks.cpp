/*
 * Maps grid positions to ranks and classes, and edits the list of suit combinations inside a
 * block. Combos and ComboCount are the data and the three flags are derived from them, so
 * SetBlockCombo ends each change with UpdateBlockFlags, while FillBlock and ClearBlock set the
 * flags directly. Sorting only reorders entries, which leaves the flags valid.
 */
#include "range/blocks.h"

#include <utility>

namespace dv {

int BlockRank1(int index) {
  const int row = BlockRow(index), col = BlockColumn(index);
  // The smaller coordinate gives the higher rank: row 0, column 1 and row 1, column 0 both give 14
  // here and 13 in BlockRank2. Only BlockClass tells the two apart.
  return 14 - (row < col ? row : col);
}

int BlockRank2(int index) {
  const int row = BlockRow(index), col = BlockColumn(index);
  return 14 - (row < col ? col : row);
}

int BlockClass(int index) {
  const int row = BlockRow(index), col = BlockColumn(index);
  return row == col ? ClassPair : (col > row ? ClassSuited : ClassOffsuit);
}

std::string BlockCaption(int index) {
  std::string s;
  s += RankChars[BlockRank1(index) - 1];
  s += RankChars[BlockRank2(index) - 1];
  const int cls = BlockClass(index);
  if (cls == ClassSuited) s += 's';
  if (cls == ClassOffsuit) s += 'o';
  return s;
}

RangeBlocks EmptyRangeBlocks() {
  RangeBlocks blocks{};
  for (int i = 0; i < BlockCount; ++i) {
    blocks[i].Rank1 = BlockRank1(i);
    blocks[i].Rank2 = BlockRank2(i);
  }
  return blocks;
}

void InitProfileBlocks(PlayerProfile& profile) {
  profile.OnBlocks = EmptyRangeBlocks();
  profile.SeenBlocks = EmptyRangeBlocks();
}

void ClearBlock(RangeBlock& block) {
  block.ComboCount = 0;
  block.SuitedOnly = block.OffsuitOnly = block.Complete = false;
}

void FillBlock(RangeBlock& block, bool suited) {
  block.Complete = true;
  block.SuitedOnly = suited;
  block.OffsuitOnly = false;
  int n = 0;
  auto put = [&](int s1, int s2) {
    block.Combos[n].Suit1 = s1;
    block.Combos[n].Suit2 = s2;
    ++n;
  };
  if (block.Rank1 == block.Rank2) {
    for (int a = 0; a < 4; ++a)
      for (int b = a + 1; b < 4; ++b) put(a, b);  // cd ch cs dh ds hs
  } else if (!suited) {
    block.OffsuitOnly = true;
    // The ranks differ here, so the order of the suits matters: 4 x 4 choices less the 4 equal
    // ones make 12 entries.
    for (int a = 0; a < 4; ++a)
      for (int b = 0; b < 4; ++b)
        if (a != b) put(a, b);
  } else {
    for (int s = 0; s < 4; ++s) put(s, s);
  }
  block.ComboCount = n;
}

void UpdateBlockFlags(RangeBlock& block) {
  block.SuitedOnly = block.OffsuitOnly = block.Complete = false;
  const int n = block.ComboCount;
  if (block.Rank1 == block.Rank2) {
    block.Complete = n == 6;
    return;
  }
  auto any = [&](bool wantSuited) {
    for (int j = 0; j < n; ++j)
      if ((block.Combos[j].Suit1 == block.Combos[j].Suit2) == wantSuited) return true;
    return false;
  };
  if (n <= 4) {
    if (!any(false)) {
      block.SuitedOnly = true;
      block.Complete = n == 4;
    }
  } else if (n <= 12) {
    // Only four suited combinations exist, so five or more distinct entries cannot all be suited
    // and only the offsuit case is tested. With 13 to 15 entries the list is mixed and incomplete,
    // and all flags stay false.
    if (!any(true)) {
      block.OffsuitOnly = true;
      block.Complete = n == 12;
    }
  } else if (n == 16) {
    block.Complete = true;
  }
}

namespace {
int FindCombo(const RangeBlock& block, int suit1, int suit2) {
  for (int j = 0; j < block.ComboCount; ++j)
    if (block.Combos[j].Suit1 == suit1 && block.Combos[j].Suit2 == suit2) return j;
  // In a pair, swapped suits name the same two cards. With different ranks they do not: AhKs and
  // AsKh are separate entries, so the swapped search is for pairs alone.
  if (block.Rank1 == block.Rank2)
    for (int j = 0; j < block.ComboCount; ++j)
      if (block.Combos[j].Suit1 == suit2 && block.Combos[j].Suit2 == suit1) return j;
  return -1;
}
}  // namespace

bool BlockHasCombo(const RangeBlock& block, int suit1, int suit2) {
  return FindCombo(block, suit1, suit2) >= 0;
}

bool SetBlockCombo(RangeBlock& block, int suit1, int suit2, bool state, bool queryOnly) {
  const int p = FindCombo(block, suit1, suit2);
  const bool present = p >= 0;
  if (queryOnly) return present;
  // Past this line an add has no existing entry, and a removal has a valid index in p.
  if (present == state) return false;
  if (state) {
    // A full list cannot take another entry; the range editors never get here, but a damaged
    // caller must not write past the array.
    if (block.ComboCount >= MaxBlockCombos) return false;
    block.Combos[block.ComboCount].Suit1 = suit1;
    block.Combos[block.ComboCount].Suit2 = suit2;
    ++block.ComboCount;
    UpdateBlockFlags(block);
    return true;
  }
  // Closes the gap by shifting, because the list order of the remaining entries must survive.
  for (int j = p; j + 1 < block.ComboCount; ++j) block.Combos[j] = block.Combos[j + 1];
  --block.ComboCount;
  UpdateBlockFlags(block);
  return false;
}

void SortBlockCombos(RangeBlock& block) {
  for (int pass = 0; pass < block.ComboCount; ++pass) {
    bool swapped = false;
    for (int j = 0; j + 1 < block.ComboCount; ++j) {
      const SuitCombo& a = block.Combos[j];
      const SuitCombo& b = block.Combos[j + 1];
      // The strict comparison never swaps equal keys, so the offsuit entries, all with key 4, keep
      // their order. Keys 4,2,4,0 become 2,4,0,4, then 2,0,4,4, then 0,2,4,4.
      if (ComboSortKey(a.Suit1, a.Suit2) > ComboSortKey(b.Suit1, b.Suit2)) {
        std::swap(block.Combos[j], block.Combos[j + 1]);
        swapped = true;
      }
    }
    if (!swapped) break;
  }
}

}  // namespace dv

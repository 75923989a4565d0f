/*
 * Checks how a block's list of suit combinations is filled, cleared, edited and sorted, and how
 * its three flags follow from that list. The helpers build a block from plain suit pairs and turn
 * the result back into pairs and flags. The used entries are the first ComboCount of a fixed
 * array, so the tests compare their order too and look at what stays behind that count. The last
 * test ties a block's index to the ranks and class of its grid name.
 */
#include "range/blocks.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace dv {
namespace {

using Combos = std::vector<std::pair<int, int>>;

// Writes the entries straight into the array, past SetBlockCombo's checks, so a test can build
// damaged lists as well. The flags are not computed here, and combos must hold at most 16 pairs,
// the size of the array.
RangeBlock Block(int r1, int r2, const Combos& combos = {}) {
  RangeBlock b;
  b.Rank1 = r1;
  b.Rank2 = r2;
  for (auto [s1, s2] : combos) {
    b.Combos[b.ComboCount].Suit1 = s1;
    b.Combos[b.ComboCount].Suit2 = s2;
    ++b.ComboCount;
  }
  return b;
}

// Takes just the used entries, in list order; Live is left out and has to be checked on the
// entries themselves.
Combos Members(const RangeBlock& b) {
  Combos out;
  for (int j = 0; j < b.ComboCount; ++j) out.emplace_back(b.Combos[j].Suit1, b.Combos[j].Suit2);
  return out;
}

struct Flags {
  bool suitedOnly, offsuitOnly, complete;
  friend bool operator==(const Flags&, const Flags&) = default;
};

Flags FlagsOf(const RangeBlock& b) { return {b.SuitedOnly, b.OffsuitOnly, b.Complete}; }

void PrintTo(const Flags& f, std::ostream* os) {
  *os << "{SuitedOnly " << f.suitedOnly << ", OffsuitOnly " << f.offsuitOnly << ", Complete "
      << f.complete << "}";
}

// Twelve pairs from (0,1) to (3,2), by first suit and then second. Tests rely on this being
// FillBlock's order for an offsuit block.
Combos AllOffsuit() {
  Combos c;
  for (int a = 0; a < 4; ++a)
    for (int b = 0; b < 4; ++b)
      if (a != b) c.emplace_back(a, b);
  return c;
}

TEST(FillBlock, EachKindInItsListOrder) {
  // The (3,3) entry is no pair combination and must be gone after the fill, which replaces the
  // list instead of adding to it.
  RangeBlock aa = Block(14, 14, {{3, 3}});
  aa.Combos[2].Live = true;  // Live is not FillBlock's to change
  FillBlock(aa, false);
  EXPECT_EQ(Members(aa), (Combos{{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}}));
  EXPECT_EQ(FlagsOf(aa), (Flags{false, false, true}));
  EXPECT_TRUE(aa.Combos[2].Live);

  RangeBlock aks = Block(14, 13);
  FillBlock(aks, true);
  EXPECT_EQ(Members(aks), (Combos{{0, 0}, {1, 1}, {2, 2}, {3, 3}}));
  EXPECT_EQ(FlagsOf(aks), (Flags{true, false, true}));

  RangeBlock ak = Block(14, 13, {{0, 0}, {1, 1}});
  FillBlock(ak, false);
  EXPECT_EQ(Members(ak), AllOffsuit());
  EXPECT_EQ(FlagsOf(ak), (Flags{false, true, true}));
}

TEST(ClearBlock, EmptiesButKeepsTheEntries) {
  RangeBlock ak = Block(14, 13);
  FillBlock(ak, false);
  ClearBlock(ak);
  EXPECT_EQ(ak.ComboCount, 0);
  EXPECT_EQ(FlagsOf(ak), (Flags{false, false, false}));
  EXPECT_EQ(ak.Combos[11].Suit1, 3);  // the profile file stores all 16 entries as they are
}

struct FlagCase {
  const char* name;
  int rank1, rank2;
  Combos combos;
  Flags flags;
};

void PrintTo(const FlagCase& c, std::ostream* os) { *os << c.name; }

class UpdateBlockFlagsTest : public ::testing::TestWithParam<FlagCase> {};

TEST_P(UpdateBlockFlagsTest, FlagsFollowTheList) {
  const FlagCase& c = GetParam();
  RangeBlock b = Block(c.rank1, c.rank2, c.combos);
  b.SuitedOnly = b.OffsuitOnly = b.Complete = true;  // stale flags must go
  UpdateBlockFlags(b);
  EXPECT_EQ(FlagsOf(b), c.flags);
}

// Keep n within the list's size: resize would otherwise pad it with (0,0) pairs.
Combos Take(Combos c, std::size_t n) {
  c.resize(n);
  return c;
}

// The suited pairs come last, so the first 13 are the twelve offsuit ones plus (0,0), a mix that
// earns no flag.
Combos Sixteen() {
  Combos c = AllOffsuit();
  for (int s = 0; s < 4; ++s) c.emplace_back(s, s);
  return c;
}

// Complete needs the full count for the kind: 4 suited, 12 offsuit, 16 mixed or 6 for a pair. An
// empty non-pair still counts as SuitedOnly, and two offsuit entries set no flag while five set
// OffsuitOnly. The pairs here get neither of those two flags, whichever way round their suits are
// stored.
INSTANTIATE_TEST_SUITE_P(
    Lists, UpdateBlockFlagsTest,
    ::testing::Values(
        FlagCase{"EmptyNonPair", 14, 13, {}, {true, false, false}},
        FlagCase{"FourSuited", 14, 13, {{3, 3}, {0, 0}, {2, 2}, {1, 1}}, {true, false, true}},
        FlagCase{"ThreeSuited", 14, 13, {{0, 0}, {2, 2}, {1, 1}}, {true, false, false}},
        FlagCase{"FewOffsuitHaveNoFlag", 14, 13, {{0, 1}, {2, 3}}, {false, false, false}},
        FlagCase{"FourMixed", 14, 13, {{0, 0}, {0, 1}, {1, 1}, {2, 2}}, {false, false, false}},
        FlagCase{"FiveOffsuit", 14, 13, Take(AllOffsuit(), 5), {false, true, false}},
        FlagCase{"ElevenOffsuit", 14, 13, Take(AllOffsuit(), 11), {false, true, false}},
        FlagCase{"TwelveOffsuit", 14, 13, AllOffsuit(), {false, true, true}},
        FlagCase{"SixWithASuited",
                 14,
                 13,
                 {{0, 1}, {0, 2}, {0, 3}, {1, 0}, {1, 2}, {2, 2}},
                 {false, false, false}},
        FlagCase{"Thirteen", 14, 13, Take(Sixteen(), 13), {false, false, false}},
        FlagCase{"Fifteen", 14, 13, Take(Sixteen(), 15), {false, false, false}},
        FlagCase{"Sixteen", 14, 13, Sixteen(), {false, false, true}},
        FlagCase{"FullPair",
                 9,
                 9,
                 {{0, 1}, {0, 2}, {0, 3}, {2, 1}, {1, 3}, {3, 2}},
                 {false, false, true}},
        FlagCase{"PartPair", 9, 9, {{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}}, {false, false, false}},
        FlagCase{"EmptyPair", 9, 9, {}, {false, false, false}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SetBlockCombo, PairSwappedSuitsAreTheSameCombination) {
  RangeBlock aa = Block(14, 14);
  FillBlock(aa, false);
  // The fourth argument chooses between adding and removing, and a true fifth makes the call a
  // mere query. The result is true when an entry was added or a query found one; a removal returns
  // false even when it took something out.
  EXPECT_FALSE(SetBlockCombo(aa, 1, 0, false, false));
  EXPECT_EQ(Members(aa), (Combos{{0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}}));
  EXPECT_FALSE(aa.Complete);

  EXPECT_TRUE(SetBlockCombo(aa, 1, 0, true, false));  // appended in the order given
  EXPECT_EQ(Members(aa).back(), (std::pair{1, 0}));
  EXPECT_TRUE(aa.Complete);
  EXPECT_TRUE(SetBlockCombo(aa, 0, 1, false, true));

  // Adding the other order of a held pair combination changes nothing.
  EXPECT_FALSE(SetBlockCombo(aa, 0, 1, true, false));
  EXPECT_EQ(aa.ComboCount, 6);
}

TEST(SetBlockCombo, SwappedSuitsOfANonPairAreAnotherCombination) {
  // In AK the first suit belongs to the ace and the second to the king, so (0,1) and (1,0) are
  // different cards.
  RangeBlock ak = Block(14, 13, {{0, 1}});
  EXPECT_FALSE(SetBlockCombo(ak, 1, 0, false, true));
  EXPECT_FALSE(SetBlockCombo(ak, 1, 0, false, false));  // removing what is not there
  EXPECT_EQ(ak.ComboCount, 1);
  SetBlockCombo(ak, 1, 0, true, false);
  EXPECT_EQ(Members(ak), (Combos{{0, 1}, {1, 0}}));
}

TEST(SetBlockCombo, AddingAPresentComboOrQueryingChangesNothing) {
  RangeBlock aks = Block(14, 13, {{0, 0}, {2, 2}});
  UpdateBlockFlags(aks);
  const RangeBlock before = aks;
  EXPECT_FALSE(SetBlockCombo(aks, 2, 2, true, false));
  EXPECT_TRUE(SetBlockCombo(aks, 2, 2, false, true));
  EXPECT_FALSE(SetBlockCombo(aks, 3, 3, true, true));
  EXPECT_EQ(aks, before);
}

TEST(SetBlockCombo, RemovalShiftsWholeEntriesDown) {
  RangeBlock ak = Block(14, 13);
  FillBlock(ak, false);
  // Odd entries are live. Once entry 0 is gone, entry j holds what was at j + 1, so the even ones
  // must be live.
  for (int j = 0; j < 12; ++j) ak.Combos[j].Live = j % 2 == 1;
  SetBlockCombo(ak, 0, 1, false, false);  // entry 0 of 12
  ASSERT_EQ(ak.ComboCount, 11);
  Combos expected = AllOffsuit();
  expected.erase(expected.begin());
  EXPECT_EQ(Members(ak), expected);
  for (int j = 0; j < 11; ++j) EXPECT_EQ(ak.Combos[j].Live, j % 2 == 0) << j;
  EXPECT_EQ(FlagsOf(ak), (Flags{false, true, false}));

  // The last entry goes by the count alone; the entry itself stays in the array.
  SetBlockCombo(ak, 3, 2, false, false);
  // After the first removal (3,2) sits in entry 10, moved there from 11 with its Live flag, which
  // was true as 11 is odd.
  EXPECT_EQ(ak.ComboCount, 10);
  EXPECT_EQ(ak.Combos[10], (SuitCombo{true, 3, 2}));
}

TEST(SetBlockCombo, RemovingOneFromAFullSuitedBlockKeepsSuitedOnly) {
  RangeBlock aks = Block(14, 13);
  FillBlock(aks, true);
  SetBlockCombo(aks, 1, 1, false, false);
  EXPECT_EQ(Members(aks), (Combos{{0, 0}, {2, 2}, {3, 3}}));
  EXPECT_EQ(FlagsOf(aks), (Flags{true, false, false}));
}

TEST(SetBlockCombo, AFullListTakesNoMore) {
  // A damaged list of 16 without (0,0): adding it must not write past the array.
  Combos damaged = AllOffsuit();
  // Twelve offsuit pairs plus four copies of (0,1) make 16, so the array is full while (0,0) is
  // missing.
  damaged.insert(damaged.end(), 4, {0, 1});
  RangeBlock group = Block(14, 13, damaged);
  const RangeBlock before = group;
  EXPECT_FALSE(SetBlockCombo(group, 0, 0, true, false));
  EXPECT_EQ(group, before);
}

TEST(SortBlockCombos, SuitedFirstOthersKeepTheirOrder) {
  RangeBlock b = Block(14, 13, {{1, 0}, {2, 2}, {0, 1}, {0, 0}});
  b.Combos[2].Live = true;
  SortBlockCombos(b);
  EXPECT_EQ(Members(b), (Combos{{0, 0}, {2, 2}, {1, 0}, {0, 1}}));
  EXPECT_TRUE(b.Combos[3].Live);  // whole entries move

  RangeBlock reversed = Block(14, 13, {{3, 3}, {3, 2}, {2, 2}, {1, 1}, {2, 3}, {0, 0}});
  SortBlockCombos(reversed);
  EXPECT_EQ(Members(reversed), (Combos{{0, 0}, {1, 1}, {2, 2}, {3, 3}, {3, 2}, {2, 3}}));
  // A suited entry's key is its suit, 0 to 3, and the offsuit (2,1) gets 4, which puts it behind
  // them. That is why (1,0) and (0,1) above end up last, still in their old order.
  EXPECT_EQ(ComboSortKey(2, 2), 2);
  EXPECT_EQ(ComboSortKey(2, 1), 4);
}

TEST(ProfileBlocks, EveryBlockCarriesTheRanksOfItsGridName) {
  const HandGrid grid = BuildHandGrid(ColourScheme{});
  PlayerProfile made;  // a profile is usable without InitProfileBlocks too
  PlayerProfile init;
  // Gives one profile a filled block, so the zero counts below also show that InitProfileBlocks
  // empties what was there.
  FillBlock(init.OnBlocks[5], true);
  InitProfileBlocks(init);
  for (int i = 0; i < BlockCount; ++i) {
    const int r1 = RankOf(grid.HandNames[i][0]);
    const int r2 = RankOf(grid.HandNames[i][1]);
    for (const PlayerProfile* p : {&made, &init}) {
      for (const RangeBlocks* range : {&p->OnBlocks, &p->SeenBlocks}) {
        const RangeBlock& b = (*range)[i];
        EXPECT_EQ(b.Rank1, r1) << grid.HandNames[i];
        EXPECT_EQ(b.Rank2, r2) << grid.HandNames[i];
        EXPECT_EQ(b.ComboCount, 0);
      }
    }
    EXPECT_EQ(BlockClass(i), grid.HandClass[i]);
  }
}

}  // namespace
}  // namespace dv

#include "range/blocks.h"

#include <gtest/gtest.h>

namespace dv {
namespace {

RangeBlock Block(int r1, int r2) {
  RangeBlock b;
  b.Rank1 = r1;
  b.Rank2 = r2;
  return b;
}

TEST(FillBlock, EachKind) {
  RangeBlock aa = Block(14, 14);
  FillBlock(aa, false);
  EXPECT_EQ(aa.ComboCount, 6);
  EXPECT_TRUE(aa.Complete);
  RangeBlock aks = Block(14, 13);
  FillBlock(aks, true);
  EXPECT_EQ(aks.ComboCount, 4);
  EXPECT_TRUE(aks.SuitedOnly && aks.Complete && !aks.OffsuitOnly);
  RangeBlock ak = Block(14, 13);
  FillBlock(ak, false);
  EXPECT_EQ(ak.ComboCount, 12);
  EXPECT_TRUE(ak.OffsuitOnly && ak.Complete && !ak.SuitedOnly);
}

TEST(SetBlockCombo, PairSwappedSuitsAreTheSameCombination) {
  RangeBlock aa = Block(14, 14);
  FillBlock(aa, false);
  SetBlockCombo(aa, 1, 0, false, false);
  EXPECT_EQ(aa.ComboCount, 5);
  EXPECT_EQ(aa.Combos[0], (SuitCombo{false, 0, 2}));
  EXPECT_FALSE(aa.Complete);
  SetBlockCombo(aa, 1, 0, true, false);
  EXPECT_EQ(aa.Combos[5], (SuitCombo{false, 1, 0}));
  EXPECT_TRUE(SetBlockCombo(aa, 0, 1, false, true));
  EXPECT_TRUE(aa.Complete);
}

}  // namespace
}  // namespace dv

// Exhaustive checks of the exact evaluator (label "heavy": Release runs only).
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "eval/exact_eval.h"

namespace dv {
namespace {

TEST(ExactEvalHeavy, CategoryCountsOverAllSevenCardHands) {
  const ExactEvalTables& t = ExactTables();
  std::array<std::uint64_t, HandCategoryCount> count{};
  std::array<std::uint64_t, HandValueCount + 1> perValue{};
  std::uint64_t rowMismatches = 0;  // the rows against Value, where no flush is possible
  // Seven nested loops: each level adds one card's key to its parent's sum.
  for (int a = 0; a < 52; ++a) {
    const std::uint64_t ka = HandKeyStart + CardKey(a), ba = CardBit(a);
    for (int b = a + 1; b < 52; ++b) {
      const std::uint64_t kb = ka + CardKey(b), bb = ba | CardBit(b);
      for (int c = b + 1; c < 52; ++c) {
        const std::uint64_t kc = kb + CardKey(c), bc = bb | CardBit(c);
        for (int d = c + 1; d < 52; ++d) {
          const std::uint64_t kd = kc + CardKey(d), bd = bc | CardBit(d);
          for (int e = d + 1; e < 52; ++e) {
            const std::uint64_t ke = kd + CardKey(e), be = bd | CardBit(e);
            const std::uint32_t five = t.SumRow(static_cast<std::uint32_t>(ke));
            for (int f = e + 1; f < 52; ++f) {
              const std::uint64_t kf = ke + CardKey(f), bf = be | CardBit(f);
              const bool noFlush = ((kf + OneOfEachSuit) & FlushBits) == 0;
              const HandValue* row = t.SeventhCardValuesOf(t.SixthCardRow(five, f % 13));
              for (int g = f + 1; g < 52; ++g) {
                const HandValue v = t.Value(kf + CardKey(g), bf | CardBit(g));
                ++perValue[v];
                rowMismatches += noFlush && row[g % 13] != v;
              }
            }
          }
        }
      }
    }
  }
  ASSERT_EQ(perValue[0], 0u) << "a hand fell on an empty slot";
  EXPECT_EQ(rowMismatches, 0u);
  for (int v = 1; v <= HandValueCount; ++v) count[static_cast<int>(CategoryOf(v))] += perValue[v];
  // The known totals of the 133,784,560 seven-card hands.
  const std::array<std::uint64_t, HandCategoryCount> expected = {
      23294460, 58627800, 31433400, 6461620, 6180020, 4047644, 3473184, 224848, 41584};
  EXPECT_EQ(count, expected);
  EXPECT_EQ(perValue[HandValueCount], 4324u);  // royal flushes
}

}  // namespace
}  // namespace dv

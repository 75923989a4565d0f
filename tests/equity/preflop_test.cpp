#include "equity/preflop.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "full_range.h"
#include "test_cards.h"

namespace dv {
namespace {

using test::B;
using test::H;

CardValue C(const char* text) { return {RankOf(text[0]), SuitOf(text[1])}; }

std::int32_t Key(const char* first, const char* second) {
  return MakePreflopKey(C(first), C(first + 2), C(second), C(second + 2));
}

TEST(PreflopKey, FieldsOfTheExampleMatchup) {
  EXPECT_EQ(Key("AhAd", "KcKs"), 9 + (14 << 11) + (14 << 15) + (13 << 19) + (13 << 23));
  // Offsuit against suited, the suit of C D being A's: relation 64.
  EXPECT_EQ(Key("AhKd", "QhJh") & 0x1FF, 4 + 16 + 64);
}

TEST(PreflopKey, CardOrderMattersExceptWithinAPair) {
  EXPECT_EQ(Key("AhAd", "KcQc"), Key("AdAh", "KcQc"));
  EXPECT_EQ(Key("KcQc", "AhAd"), Key("KcQc", "AdAh"));
  EXPECT_NE(Key("AhKd", "QcJc"), Key("KdAh", "QcJc"));
  // A pair against a pair with one suit in common: whichever card shares it.
  EXPECT_EQ(Key("AhAd", "KhKc"), Key("AdAh", "KhKc"));
  EXPECT_EQ(Key("AhAd", "KhKc"), Key("AhAd", "KdKc"));
  EXPECT_EQ(Key("AhAd", "KhKc"), Key("AhAd", "KsKd"));
  EXPECT_NE(Key("AhAd", "KhKc"), Key("AhAd", "KhKd"));  // both suits shared
  EXPECT_NE(Key("AhAd", "KhKc"), Key("AhAd", "KcKs"));  // none shared
}

TEST(PreflopKey, RelationsOfTwoOffsuitHands) {
  struct Case {
    const char* second;
    int relation;
  } cases[] = {{"QhJd", 64},  {"QhJc", 128}, {"QdJh", 192}, {"QcJh", 256},
               {"QdJc", 320}, {"QcJd", 384}, {"QcJs", 0}};
  for (const auto& c : cases) EXPECT_EQ(Key("AhKd", c.second) & 0x1C0, c.relation) << c.second;
}

// A small table built in the test: keys 10, 20, 30.
PreflopTables SmallTables() { return MakePreflopTables({10, 20, 30}, {1, 2, 3}); }

TEST(FindPreflopKey, LowerBoundSearch) {
  const PreflopTables t = SmallTables();
  EXPECT_EQ(FindPreflopKey(t, 20).Index, 1);
  EXPECT_TRUE(FindPreflopKey(t, 20).Found);
  EXPECT_FALSE(FindPreflopKey(t, 15).Found);
  EXPECT_EQ(FindPreflopKey(t, 15).Index, 1);
  EXPECT_FALSE(FindPreflopKey(t, 5).Found);
  // Above every key: the index is the count and nothing past the table is read (the
  // sanitizer build checks the vector accesses).
  EXPECT_EQ(FindPreflopKey(t, 31).Index, 3);
  EXPECT_FALSE(FindPreflopKey(t, 31).Found);
  EXPECT_FALSE(FindPreflopKey(PreflopTables{}, 10).Found);
}

// The resource layouts of a table, scrambled the way the generator writes them.
std::pair<std::vector<std::uint8_t>, std::vector<std::uint8_t>> Resources(
    const std::vector<std::int32_t>& keys, const std::vector<float>& values) {
  std::vector<std::uint8_t> helper, pattern;
  auto put = [](std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  };
  put(helper, static_cast<std::uint32_t>(values.size()));
  for (const float v : values) put(helper, std::bit_cast<std::uint32_t>(v));
  for (const auto k : keys) put(pattern, static_cast<std::uint32_t>(k));
  ScrambleBytes(helper, 4, HelperScramble);
  ScrambleBytes(pattern, 0, PatternScramble);
  return {helper, pattern};
}

TEST(LoadPreflopTables, RoundTripAndDamagedResources) {
  auto [helper, pattern] = Resources({-5, 7, 900}, {12.5f, 50.0f, 99.25f});
  // The count stays readable; the rest is not stored as written.
  EXPECT_EQ(helper[0], 3);
  EXPECT_NE(std::memcmp(&helper[4], "\x00\x00\x48\x41", 4), 0);
  PreflopTables t;
  ASSERT_TRUE(LoadPreflopTables(helper, pattern, t));
  EXPECT_EQ(t.PreflopCount, 3);
  EXPECT_EQ(std::vector(t.PreflopKeys.begin(), t.PreflopKeys.end()),
            (std::vector<std::int32_t>{-5, 7, 900}));
  EXPECT_EQ(std::vector(t.PreflopValues.begin(), t.PreflopValues.end()),
            (std::vector<float>{12.5f, 50.0f, 99.25f}));
  // Copies share the entries; the spans stay valid after the original is gone.
  const PreflopTables copy = [&] {
    PreflopTables local;
    EXPECT_TRUE(LoadPreflopTables(helper, pattern, local));
    return PreflopTables(local);
  }();
  EXPECT_EQ(copy.PreflopKeys[2], 900);

  // Trailing bytes after the keys are allowed and unused.
  auto longer = pattern;
  longer.resize(longer.size() + 5, 0xEE);
  EXPECT_TRUE(LoadPreflopTables(helper, longer, t));

  EXPECT_FALSE(LoadPreflopTables(std::span(helper).first(3), pattern, t));
  EXPECT_FALSE(LoadPreflopTables(std::span(helper).first(helper.size() - 1), pattern, t));
  EXPECT_FALSE(LoadPreflopTables(helper, std::span(pattern).first(pattern.size() - 1), t));
  EXPECT_EQ(t.PreflopCount, 0);
  EXPECT_TRUE(t.PreflopKeys.empty());
  auto huge = helper;
  huge[3] = 0x7F;  // n far beyond the bytes
  EXPECT_FALSE(LoadPreflopTables(huge, pattern, t));
  auto [h2, unsorted] = Resources({7, 7, 900}, {1, 2, 3});
  EXPECT_FALSE(LoadPreflopTables(h2, unsorted, t));
}

class ShippedTables : public testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(LoadPreflopTables(tables_)); }
  static PreflopTables tables_;
};
PreflopTables ShippedTables::tables_;

TEST_F(ShippedTables, HoldEveryMatchupOnce) {
  EXPECT_EQ(tables_.PreflopCount, PreflopTableCount);
  for (const float v : tables_.PreflopValues) ASSERT_TRUE(v >= 0 && v <= 100) << v;
}

std::vector<std::uint8_t> ReadResource(const std::string& name) {
  std::ifstream in(std::string(DV_RESOURCES_DIR) + "/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(ShippedTables, AreTheResourceFilesAsTheLoaderReadsThem) {
  // The compiled-in arrays are made from resources/ at build time; read the files here with the
  // loader and compare every entry, bit for bit.
  PreflopTables fromFiles;
  ASSERT_TRUE(LoadPreflopTables(ReadResource("preflop_helper.bin"),
                                ReadResource("preflop_pattern.bin"), fromFiles));
  ASSERT_EQ(fromFiles.PreflopCount, tables_.PreflopCount);
  for (std::int32_t i = 0; i < tables_.PreflopCount; ++i) {
    ASSERT_EQ(fromFiles.PreflopKeys[i], tables_.PreflopKeys[i]) << i;
    ASSERT_EQ(std::bit_cast<std::uint32_t>(fromFiles.PreflopValues[i]),
              std::bit_cast<std::uint32_t>(tables_.PreflopValues[i]))
        << i;
  }
}

HoldingList List(std::initializer_list<Holding> holdings) {
  HoldingList l;
  l.Holdings = holdings;
  return l;
}

TEST_F(ShippedTables, KnownEquities) {
  // AhAd against KcKs: 1,388,072 wins and 6,538 ties of 1,712,304 boards.
  const PreflopResult aa = CalcPreflopEquity(H("AhAd"), List({H("KcKs")}), tables_);
  EXPECT_NEAR(aa.MyEquity, (1388072 + 6538 / 2.0) / 1712304 * 100, 1e-4);
  EXPECT_EQ(aa.MyEquity + aa.OppEquity, 100);
  // A single holding gives the table value itself, from either side.
  const PreflopResult kk = CalcPreflopEquity(H("KsKc"), List({H("AdAh")}), tables_);
  EXPECT_EQ(kk.MyEquity, 100.0 - aa.MyEquity);
  const bool direct = FindPreflopKey(tables_, Key("AhAd", "KcKs")).Found;
  const std::int32_t stored = direct ? Key("AhAd", "KcKs") : Key("KcKs", "AhAd");
  const float value = tables_.PreflopValues[FindPreflopKey(tables_, stored).Index];
  EXPECT_EQ(aa.MyEquity, direct ? value : 100.0 - value);

  const PreflopResult vsKings = CalcPreflopEquity(
      H("AhAd"), List({H("KcKd"), H("KcKh"), H("KcKs"), H("KdKh"), H("KdKs"), H("KhKs")}), tables_);
  EXPECT_NEAR(vsKings.MyEquity, 81.946, 0.001);

  // Against every hand the two aces leave.
  const HoldingList all = test::FullRange(H("AhAd"), Board{});
  ASSERT_EQ(all.Count(), 1326);
  const PreflopResult random = CalcPreflopEquity(H("AhAd"), all, tables_);
  EXPECT_EQ(random.Counted, 1225);
  EXPECT_NEAR(random.MyEquity, 85.20, 0.005);
  EXPECT_TRUE(random.Messages.empty());
}

TEST(CalcPreflopEquity, NothingCountedGivesMinusOne) {
  const PreflopTables t = SmallTables();
  for (const HoldingList& l : {List({}), List({H("KcKs", false), H("QcQs", false)})}) {
    const PreflopResult r = CalcPreflopEquity(H("AhAd"), l, t);
    EXPECT_EQ(r.MyEquity, -1);
    EXPECT_EQ(r.OppEquity, -1);
    EXPECT_TRUE(r.Messages.empty());
  }
}

TEST(CalcPreflopEquity, MissingMatchupsAreReportedAndLeftOut) {
  const bool kingsFirst = Key("AhAd", "KcKs") < Key("QcQs", "AhAd");
  const PreflopTables t =
      MakePreflopTables({std::min(Key("AhAd", "KcKs"), Key("QcQs", "AhAd")),
                         std::max(Key("AhAd", "KcKs"), Key("QcQs", "AhAd"))},
                        kingsFirst ? std::vector<float>{80, 20} : std::vector<float>{20, 80});
  const PreflopResult r =
      CalcPreflopEquity(H("AhAd"), List({H("KcKs"), H("JcJs"), H("QcQs"), H("TcTs")}), t);
  EXPECT_EQ(r.Counted, 2);
  EXPECT_DOUBLE_EQ(r.MyEquity, 80);  // 80 directly, 100 - 20 the other way round
  EXPECT_DOUBLE_EQ(r.OppEquity, 20);
  EXPECT_EQ(r.Messages, (std::vector<std::string>(2, "Error calculating equity GS0")));

  // A table that never loaded: one message, not one per holding.
  const PreflopResult none = CalcPreflopEquity(H("AhAd"), List({H("KcKs"), H("JcJs")}), {});
  EXPECT_EQ(none.Messages.size(), 1u);
  EXPECT_EQ(none.MyEquity, -1);
}

}  // namespace
}  // namespace dv

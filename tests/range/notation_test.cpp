/*
 * Checks the range notation in both directions: ParseRange from text to blocks and WriteRange from
 * blocks to text. Tables of cases drive parameterised tests for accepted texts, rejected texts and
 * canonical output, with Contents and ComboTotal turning parsed blocks into values a case can
 * state. A search over a small group of classes then finds the shortest possible text and compares
 * lengths with it. Random ranges are written, read back and written again, and the last test turns
 * a text straight into a percentage.
 */
#include "range/notation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "range/range_size.h"

namespace dv {
namespace {

// RankChars is read at rank minus 1, so ranks count from 1. A pair gets no suffix; offsuit classes
// get 'o', so AK's two classes stay apart in the expected sets.
std::string ClassName(int index) {
  std::string s{RankChars[BlockRank1(index) - 1], RankChars[BlockRank2(index) - 1]};
  if (BlockClass(index) == ClassSuited) s += 's';
  if (BlockClass(index) == ClassOffsuit) s += 'o';
  return s;
}

// What a range holds, read straight from its lists: the name of every block holding all the
// combinations of its class, and the cards of every combination of the other blocks.
std::set<std::string> Contents(const RangeBlocks& blocks) {
  std::set<std::string> out;
  for (int i = 0; i < BlockCount; ++i) {
    const RangeBlock& b = blocks[i];
    std::set<std::string> cards;
    // Entries past ComboCount are not part of the block, so the loop stops there.
    for (int j = 0; j < b.ComboCount; ++j) {
      int s1 = b.Combos[j].Suit1, s2 = b.Combos[j].Suit2;
      // Both cards of a pair share a rank, so 7d7c and 7c7d are one combination and the lower suit
      // goes first to give one spelling. Other classes must keep their order, because Suit1
      // belongs to Rank1.
      if (b.Rank1 == b.Rank2 && s1 > s2) std::swap(s1, s2);
      cards.insert(CardText(b.Rank1, s1) + CardText(b.Rank2, s2));
    }
    // The set has dropped repeated entries, so a block counts as full by its distinct
    // combinations: 6 for a pair, 4 suited, 12 offsuit.
    if (static_cast<int>(cards.size()) == FullComboCount(BlockClass(i))) {
      out.insert(ClassName(i));
    } else {
      out.insert(cards.begin(), cards.end());
    }
  }
  return out;
}

// Adds up list entries, repeats included. That complements Contents, whose sets would hide a
// combination stored twice.
int ComboTotal(const RangeBlocks& blocks) {
  int n = 0;
  for (const RangeBlock& b : blocks) n += b.ComboCount;
  return n;
}

struct MeaningCase {
  const char* Name;
  const char* Text;
  std::set<std::string> Holds;
  int Combos;
};

// GoogleTest finds this overload by argument type and prints the range text in failure messages
// instead of the raw struct.
void PrintTo(const MeaningCase& c, std::ostream* os) { *os << '"' << c.Text << '"'; }

class RangeMeaning : public testing::TestWithParam<MeaningCase> {};

// Contents proves which combinations are held and ComboTotal that none is listed twice: "7c7d
// 7d7c" must give one entry, not two.
TEST_P(RangeMeaning, ParsesToExactlyTheseCombinations) {
  const MeaningCase& c = GetParam();
  const RangeParse r = ParseRange(c.Text);
  // Blocks is dereferenced below, so a failed parse has to end the test here.
  ASSERT_TRUE(r.Blocks) << r.Error;
  EXPECT_EQ(Contents(*r.Blocks), c.Holds);
  EXPECT_EQ(ComboTotal(*r.Blocks), c.Combos);
  EXPECT_TRUE(r.Error.empty());
}

// Totals are written out by hand. In Mixed, QQ+ gives 18, 22-55 gives 24, AKs 4, ATo+ 48 and
// KQs-K9s 16; AhKh adds nothing because AKs already holds it.
const MeaningCase MeaningCases[] = {
    {"Pair", "AA", {"AA"}, 6},
    {"Suited", "AKs", {"AKs"}, 4},
    {"Offsuit", "AKo", {"AKo"}, 12},
    {"BothKinds", "AK", {"AKs", "AKo"}, 16},
    {"LowerCaseRanks", "aks, kQo", {"AKs", "KQo"}, 16},
    {"LowerRankFirst", "KA", {"AKs", "AKo"}, 16},
    {"PairsUp", "QQ+", {"QQ", "KK", "AA"}, 18},
    {"SuitedKickerUp", "A9s+", {"A9s", "ATs", "AJs", "AQs", "AKs"}, 20},
    {"OffsuitKickerUp", "ATo+", {"ATo", "AJo", "AQo", "AKo"}, 48},
    {"BothKickerUp", "KT+", {"KTs", "KJs", "KQs", "KTo", "KJo", "KQo"}, 48},
    {"TopKickerUpIsOneClass", "AKs+", {"AKs"}, 4},
    {"SuitedRun", "KQs-K9s", {"KQs", "KJs", "KTs", "K9s"}, 16},
    {"RunEitherWay", "K9s-KQs", {"KQs", "KJs", "KTs", "K9s"}, 16},
    {"OffsuitRun", "ATo-A7o", {"ATo", "A9o", "A8o", "A7o"}, 48},
    {"PairRun", "22-55", {"22", "33", "44", "55"}, 24},
    {"PairRunHighFirst", "55-22", {"22", "33", "44", "55"}, 24},
    {"OneCombination", "AhKh", {"AhKh"}, 1},
    {"CombinationLowerCardFirst", "KdAh", {"AhKd"}, 1},
    {"PairCombinationEitherOrder", "7c7d 7d7c", {"7c7d"}, 1},
    {"UpperCaseSuits", "ASKS", {"AsKs"}, 1},
    {"CombinationsMakeAClass", "AcKc AdKd AhKh AsKs", {"AKs"}, 4},
    {"CombinationInsideAClass", "AK, AhKd", {"AKs", "AKo"}, 16},
    {"Mixed",
     "QQ+, AKs, ATo+, KQs-K9s, 22-55, AhKh",
     {"AA", "KK", "QQ", "55", "44", "33", "22", "AKs", "ATo", "AJo", "AQo", "AKo", "KQs", "KJs",
      "KTs", "K9s"},
     18 + 24 + 4 + 48 + 16},
    {"Empty", "", {}, 0},
    {"OnlySeparators", " ,,\t\r\n, ", {}, 0},
    {"SeparatorsAnyMix", "AA,,KK\t QQ\n", {"AA", "KK", "QQ"}, 18},
};

// The case name becomes part of the test name, so names must be unique within the table and made
// of letters and digits.
INSTANTIATE_TEST_SUITE_P(Texts, RangeMeaning, testing::ValuesIn(MeaningCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(ParseRange, CompleteBlocksLookLikeFilledGridBlocks) {
  // The window and the profile file see a parsed class exactly as if it had been clicked.
  const RangeParse r = ParseRange("AA,AKs,AK");
  ASSERT_TRUE(r.Blocks);
  RangeBlocks expected = EmptyRangeBlocks();
  // Grid blocks run row by row, 13 to a row: 0 is AA, 1 is AKs and 13, the start of the second
  // row, is AKo. The text names AKs twice, once alone and once inside AK, and the block must still
  // equal one filled a single time.
  FillBlock(expected[0], false);
  FillBlock(expected[1], true);
  FillBlock(expected[13], false);
  for (int i = 0; i < BlockCount; ++i) {
    const RangeBlock &got = (*r.Blocks)[i], &want = expected[i];
    EXPECT_TRUE(got == want) << ClassName(i) << ": " << got.ComboCount << " combos, flags "
                             << got.SuitedOnly << got.OffsuitOnly << got.Complete;
  }
}

struct ErrorCase {
  const char* Name;
  const char* Text;
  const char* Error;
  int Position;
};

void PrintTo(const ErrorCase& c, std::ostream* os) { *os << '"' << c.Text << '"'; }

class RangeErrors : public testing::TestWithParam<ErrorCase> {};

// A rejected text yields no blocks at all, even when tokens before the bad one were valid.
TEST_P(RangeErrors, NamesTheTokenAndGivesNoRange) {
  const ErrorCase& c = GetParam();
  const RangeParse r = ParseRange(c.Text);
  EXPECT_FALSE(r.Blocks);
  EXPECT_EQ(r.Error, c.Error);
  EXPECT_EQ(r.ErrorPosition, c.Position);
}

// Positions count characters from 1 and point at the start of the token: in "AA   KK, 1A" the bad
// token is the tenth character. Blanks separate tokens, so "KQs - K9s" fails at the lone '-'. An
// unprintable byte is shown as '?', and a very long token is cut and closed with three dots.
const ErrorCase ErrorCases[] = {
    {"UnknownRank", "QQ+,AX", "unknown token 'AX' at 5", 5},
    {"AfterBlanks", "AA   KK, 1A", "unknown token '1A' at 10", 10},
    {"OneRank", "A", "unknown token 'A' at 1", 1},
    {"SuitedPair", "AAs", "unknown token 'AAs' at 1", 1},
    {"BadSuffix", "AKx", "unknown token 'AKx' at 1", 1},
    {"DoublePlus", "AKs++", "unknown token 'AKs++' at 1", 1},
    {"PlusWithLowerRankFirst", "KA+", "unknown token 'KA+' at 1", 1},
    {"RunAcrossFirstRanks", "KQs-QJs", "unknown token 'KQs-QJs' at 1", 1},
    {"RunAcrossKinds", "KQs-K9o", "unknown token 'KQs-K9o' at 1", 1},
    {"RunPairToClass", "22-A2s", "unknown token '22-A2s' at 1", 1},
    {"RunOpenEnd", "AA,AK-", "unknown token 'AK-' at 4", 4},
    {"RunOfThree", "AA-KK-QQ", "unknown token 'AA-KK-QQ' at 1", 1},
    {"SpacedRun", "KQs - K9s", "unknown token '-' at 5", 5},
    {"HalfCombination", "AhK", "unknown token 'AhK' at 1", 1},
    {"BadSuit", "AhKx", "unknown token 'AhKx' at 1", 1},
    {"SplitCombination", "Ah Kh", "unknown token 'Ah' at 1", 1},
    {"SameCardTwice", "KK AhAh", "same card twice in 'AhAh' at 4", 4},
    {"ControlBytes", "A\x01K", "unknown token 'A?K' at 1", 1},
    {"LongToken", "AKAKAKAKAKAKAKAKAKAKAKAKAKAK",
     "unknown token 'AKAKAKAKAKAKAKAKAKAKAKAK...' at 1", 1},
    {"FirstBadTokenWins", "ZZ YY", "unknown token 'ZZ' at 1", 1},
};

INSTANTIATE_TEST_SUITE_P(Texts, RangeErrors, testing::ValuesIn(ErrorCases),
                         [](const auto& info) { return std::string(info.param.Name); });

struct WriteCase {
  const char* Name;
  const char* Text;
  const char* Canonical;
};

void PrintTo(const WriteCase& c, std::ostream* os) { *os << '"' << c.Text << '"'; }

class RangeWriting : public testing::TestWithParam<WriteCase> {};

// Compares the exact text, so the order of the tokens counts as well as their length.
TEST_P(RangeWriting, WritesTheShortestCanonicalText) {
  const WriteCase& c = GetParam();
  const RangeParse r = ParseRange(c.Text);
  ASSERT_TRUE(r.Blocks) << r.Error;
  EXPECT_EQ(WriteRange(*r.Blocks), c.Canonical);
}

// Output runs from high to low: pairs, then classes by first rank, then single combinations. Two
// neighbours stay a list ("KK,QQ" is as long as "KK-QQ"), while three become a run, as "KTs-K8s"
// has 7 characters against 11. In OverlappingRuns the chosen text takes 8 characters, the
// alternatives 11 and 9.
const WriteCase WriteCases[] = {
    {"SliderStepThree", "AA,KK,QQ,JJ,TT,AKs", "TT+,AKs"},
    {"Empty", "", ""},
    {"TopPair", "AA", "AA"},
    {"PairRunToTop", "KK,AA,QQ", "QQ+"},
    {"TwoPairsBelowTop", "QQ,KK", "KK,QQ"},
    {"PairRun", "22-55", "55-22"},
    {"SplitPairRuns", "AA,KK,99-77,22", "KK+,99-77,22"},
    {"AllPairs", "22+", "22+"},
    {"BothKindsMerged", "AKs,AKo", "AK"},
    {"SuitedUp", "AKs,AQs,AJs", "AJs+"},
    {"SuitedRun", "KTs,K9s,K8s", "KTs-K8s"},
    {"TwoBelowTop", "KJs,KTs", "KJs,KTs"},
    // Runs may overlap: shorter than "KT+,K9s-K2s" and than "K2s+,KTo+".
    {"OverlappingRuns", "K2s+,KTo+", "KT+,K2s+"},
    {"MergeInTheMiddle", "AKs,AQ,AJo", "AKs,AQ,AJo"},
    {"LowestClass", "32", "32"},
    {"CombinationsLast", "AhKd,AKs,7d7c,TT", "TT,AKs,AhKd,7c7d"},
    {"FullClassFromCombinations", "AcKc AdKd AhKh AsKs", "AKs"},
    {"Everything", "22+,A2+,K2+,Q2+,J2+,T2+,92+,82+,72+,62+,52+,42+,32",
     "22+,A2+,K2+,Q2+,J2+,T2+,92+,82+,72+,62+,52+,42+,32"},
};

INSTANTIATE_TEST_SUITE_P(Ranges, RangeWriting, testing::ValuesIn(WriteCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// Against every set of tokens that could describe the classes of first rank 5 (kickers 4, 3
// and 2, each suited, offsuit or both, alone or in any run the notation allows), the written
// text is never longer than the shortest exact description.
TEST(WriteRange, NoTokenSetIsShorter) {
  struct Token {
    // A token covering both kinds, such as "54", has bits in both fields.
    unsigned Suited, Offsuit;  // kicker bits (bit 0 = kicker 2) the token covers
    int Length;
  };
  std::vector<Token> tokens;
  for (int lo = 0; lo < 3; ++lo)
    for (int hi = lo; hi < 3; ++hi) {
      // Sets bits lo to hi. For lo = 1 and hi = 2 this is 7 & ~1 = 6, kickers 3 and 4, the token
      // "53+".
      const unsigned bits = ((1u << (hi + 1)) - 1) & ~((1u << lo) - 1);
      for (int kind = 0; kind < 3; ++kind) {
        // Kind 0 covers both kinds and has no suffix; 1 is suited and 2 offsuit, each with one
        // letter.
        const int suffix = kind == 0 ? 0 : 1;
        // "54s", "53s+", "53s-52s"
        const int length = lo == hi ? 2 + suffix : hi == 2 ? 3 + suffix : 5 + 2 * suffix;
        // Six runs times three kinds make 18 tokens.
        tokens.push_back({kind != 2 ? bits : 0u, kind != 1 ? bits : 0u, length});
      }
    }
  // The shortest token set for every pair of covered kicker sets, built up one token at a
  // time: a set's cover is its lowest token's plus the rest's.
  const std::size_t sets = std::size_t{1} << tokens.size();
  std::vector<unsigned> coverS(sets), coverO(sets);
  std::vector<int> length(sets);
  std::array<std::array<int, 8>, 8> shortest;
  // Stands for "not reached yet" and lies far above any real length; 18 tokens of at most 7
  // characters cannot come near it.
  for (auto& row : shortest) row.fill(1 << 20);
  // The empty set covers nothing and matches the empty text WriteRange gives for an empty range.
  shortest[0][0] = 0;
  for (std::size_t set = 1; set < sets; ++set) {
    const std::size_t t = static_cast<std::size_t>(std::countr_zero(set));
    // Clears the lowest set bit. The result is smaller than set, so going upwards means its cover
    // and length are already known. For set 6, t is 1 and rest is 4.
    const std::size_t rest = set & (set - 1);
    coverS[set] = coverS[rest] | tokens[t].Suited;
    coverO[set] = coverO[rest] | tokens[t].Offsuit;
    // A comma is counted only when other tokens precede or follow this one.
    length[set] = length[rest] + tokens[t].Length + (rest ? 1 : 0);
    int& best = shortest[coverS[set]][coverO[set]];
    best = std::min(best, length[set]);
  }
  // Tries all 64 pairs of suited and offsuit kicker sets. Only lengths are compared, since several
  // texts may tie for the shortest.
  for (unsigned suited = 0; suited < 8; ++suited)
    for (unsigned offsuit = 0; offsuit < 8; ++offsuit) {
      RangeBlocks r = EmptyRangeBlocks();
      for (int k = 2; k <= 4; ++k) {
        // Kicker k is bit k - 2, the same numbering as in Token.
        if (suited & (1u << (k - 2))) FillBlock(r[BlockIndexOf(5, k, ClassSuited)], true);
        if (offsuit & (1u << (k - 2))) FillBlock(r[BlockIndexOf(5, k, ClassOffsuit)], false);
      }
      const std::string text = WriteRange(r);
      EXPECT_EQ(static_cast<int>(text.size()), shortest[suited][offsuit]) << text;
    }
}

TEST(WriteRange, ReadsTheCombinationsNotTheListEntries) {
  RangeBlocks r = EmptyRangeBlocks();
  // Pair combinations in the order the suit pictures write them, and a full suited class
  // given out of order.
  SetBlockCombo(r[0], 3, 2, true, false);
  SetBlockCombo(r[0], 1, 0, true, false);
  // A suited combination has the same suit twice. The four arrive unsorted, yet the text must
  // still say AKs.
  for (int s : {2, 0, 3, 1}) SetBlockCombo(r[1], s, s, true, false);
  // An offsuit combination filed under the suited block, as a damaged file could hold it.
  SetBlockCombo(r[BlockIndexOf(13, 12, ClassSuited)], 0, 1, true, false);
  // KcQd is written from its cards, although its block is KQs. Within the pair the lower suit
  // comes first, and AcAd stands before AhAs.
  EXPECT_EQ(WriteRange(r), "AKs,AcAd,AhAs,KcQd");
  const RangeParse back = ParseRange(WriteRange(r));
  ASSERT_TRUE(back.Blocks);
  EXPECT_TRUE(SameCombinations(*back.Blocks, r));
}

TEST(SameCombinations, PairSuitOrderAndListOrderDoNotMatter) {
  RangeBlocks a = EmptyRangeBlocks(), b = EmptyRangeBlocks();
  SetBlockCombo(a[0], 0, 1, true, false);
  SetBlockCombo(a[0], 2, 3, true, false);
  SetBlockCombo(b[0], 3, 2, true, false);
  SetBlockCombo(b[0], 1, 0, true, false);
  EXPECT_TRUE(SameCombinations(a, b));
  // A third pair combination in b alone must break the equality.
  SetBlockCombo(b[0], 0, 2, true, false);
  EXPECT_FALSE(SameCombinations(a, b));
}

// Random ranges of every shape: empty, complete and partly filled blocks, lists in random
// order, pair combinations in either suit order. Denser ranges make long runs likely.
RangeBlocks RandomRange(std::mt19937& rng) {
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  // Each block's roll falls into one of three bands. With chances 0.6 and 0.3, a roll below 0.6
  // fills the block, one below 0.9 fills part of it and the rest stay empty. If the sum passes 1,
  // no block stays empty.
  const double fullChance = unit(rng), partChance = unit(rng) * 0.5;
  RangeBlocks r = EmptyRangeBlocks();
  for (int i = 0; i < BlockCount; ++i) {
    const double roll = unit(rng);
    if (roll >= fullChance + partChance) continue;
    // A filled copy supplies every valid combination of the class to draw from.
    RangeBlock full = r[i];
    FillBlock(full, BlockClass(i) == ClassSuited);
    std::vector<SuitCombo> combos(full.Combos.begin(), full.Combos.begin() + full.ComboCount);
    std::shuffle(combos.begin(), combos.end(), rng);
    // The upper bound is inclusive, so a "partly filled" block may also end up complete. The lower
    // bound of 1 keeps it from being empty.
    const std::size_t keep =
        roll < fullChance ? combos.size()
                          : std::uniform_int_distribution<std::size_t>(1, combos.size())(rng);
    for (std::size_t j = 0; j < keep; ++j) {
      SuitCombo c = combos[j];
      // Swapping suits is harmless only for a pair; in AKo it would turn AhKd into AdKh.
      if (c.Suit1 != c.Suit2 && BlockClass(i) == ClassPair && unit(rng) < 0.5)
        std::swap(c.Suit1, c.Suit2);
      SetBlockCombo(r[i], c, true, false);
    }
  }
  return r;
}

TEST(RangeNotation, WritingThenReadingGivesTheSameRange) {
  // The fixed seed repeats the same ranges with a given standard library. Shuffling and the
  // distributions may differ between libraries.
  std::mt19937 rng(20240611);
  for (int n = 0; n < 400; ++n) {
    const RangeBlocks r = RandomRange(rng);
    const std::string text = WriteRange(r);
    const RangeParse back = ParseRange(text);
    ASSERT_TRUE(back.Blocks) << text << ": " << back.Error;
    ASSERT_TRUE(SameCombinations(*back.Blocks, r)) << text;
    ASSERT_EQ(CountRangeHands(*back.Blocks, EmptyRangeBlocks()),
              CountRangeHands(r, EmptyRangeBlocks()))
        << text;
    // Writing the parsed range must reproduce the text, so the output depends on the combinations
    // and not on the list order.
    ASSERT_EQ(WriteRange(*back.Blocks), text);
  }
}

TEST(RangeTextPercentage, CountsTheTextAsTheRangeBoxWould) {
  // Five pairs of 6 and 4 suited make 34, and 34 / 1326 is 2.56 %.
  EXPECT_EQ(RangeTextPercentage("TT+,AKs"), "~2.6");  // 34 of 1326 hands
  EXPECT_EQ(RangeTextPercentage("AA, AhAd"), "~0.5");
  EXPECT_EQ(RangeTextPercentage(""), "~0");
  EXPECT_EQ(RangeTextPercentage("22+,A2+,K2+,Q2+,J2+,T2+,92+,82+,72+,62+,52+,42+,32"), "~100");
  std::string error;
  // A bad text gives no percentage. The message goes to the optional second argument, which the
  // calls above leave out.
  EXPECT_FALSE(RangeTextPercentage("AA,XX", &error));
  EXPECT_EQ(error, "unknown token 'XX' at 4");
}

}  // namespace
}  // namespace dv

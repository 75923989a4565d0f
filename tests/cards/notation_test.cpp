/*
 * Checks how card text is read, classified, coloured and written. The byte-level lookups are tried
 * first, since parsing reports the same numbers: ranks run 2 to 14, suits 0 to 3, and -1 means not
 * recognised. Parsing is then driven by a table of texts that records the cleaned text and each
 * field left behind, on success and on failure. The last test joins both directions by writing two
 * cards, parsing them and writing the holding again.
 */
#include "cards/notation.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace dv {
namespace {

TEST(RankAndSuitOf, OnlyTheNotationCharactersAreRecognised) {
  // Every byte: exactly "23456789TJQKA" are ranks and exactly "cdhs" are suits.
  for (int c = 0; c < 256; ++c) {
    // Where char is signed, bytes from 128 up become negative here, so the loop also covers
    // lookups with a negative character value.
    const char ch = static_cast<char>(c);
    const auto rankPos = std::string_view("23456789TJQKA").find(ch);
    const auto suitPos = std::string_view("cdhs").find(ch);
    EXPECT_EQ(RankOf(ch),
              c != 0 && rankPos != std::string_view::npos ? static_cast<int>(rankPos) + 2 : -1)
        << "byte " << c;
    EXPECT_EQ(SuitOf(ch),
              c != 0 && suitPos != std::string_view::npos ? static_cast<int>(suitPos) : -1)
        << "byte " << c;
  }
  EXPECT_EQ(RankOf('_'), -1);
  EXPECT_EQ(RankOf('T'), 10);
  EXPECT_EQ(RankOf('A'), 14);
  EXPECT_EQ(RankOf('a'), -1);
  EXPECT_EQ(SuitOf('s'), 3);
  EXPECT_EQ(SuitOf('S'), -1);
}

TEST(CardTables, NamesByRankAndSuit) {
  const CardTables& t = BuildCardTables();
  // The underscore fills index 0, which puts rank r at index r - 1: '2' is at 1 and 'A' at 13. It
  // is a filler and no rank, as RankOf('_') being -1 shows.
  EXPECT_EQ(t.RankChars, "_23456789TJQKA");
  EXPECT_EQ(t.SuitChars, "cdhs");
  const char* ranks[] = {"2", "3", "4", "5", "6", "7", "8", "9", "T", "J", "Q", "K", "A"};
  for (int r = 2; r <= 14; ++r) EXPECT_EQ(t.RankNames[r], ranks[r - 2]);
  const char* suits[] = {"c", "d", "h", "s"};
  for (int s = 0; s < 4; ++s) EXPECT_EQ(t.SuitNames[s], suits[s]);
}

struct ParseCase {
  const char* name;
  const char* text;
  bool ok;
  const char* cleaned;
  Holding after;  // starting from a holding of 7s everywhere, Live false
};

void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.text; }

class ParseHoldingTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseHoldingTest, FieldsAfterParse) {
  const ParseCase& c = GetParam();
  std::string text = c.text;
  // 7 marks a field as untouched: it is no suit, and no text in the table holds a rank of 7.
  Holding h{false, 7, 7, 7, 7};
  EXPECT_EQ(ParseHolding(text, h), c.ok);
  // The text is changed in place, and blanks are removed even when parsing then fails: "A hK"
  // comes back as "AhK".
  EXPECT_EQ(text, c.cleaned);
  EXPECT_EQ(h, c.after);
}

// The length is judged after blanks are removed, and anything but four characters leaves the
// holding as it was. With four, fields are filled from left to right up to the first bad one,
// which gets -1: "AhXd" gives 14, 2, -1 and keeps 7 in the last.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseHoldingTest,
    ::testing::Values(ParseCase{"BlankBetweenCards", "Ah Kd", true, "AhKd", {false, 14, 2, 13, 1}},
                      ParseCase{
                          "BlanksEverywhere", " A h K d ", true, "AhKd", {false, 14, 2, 13, 1}},
                      ParseCase{"FailsAtFirst", "ahkd", false, "ahkd", {false, -1, 7, 7, 7}},
                      ParseCase{"FailsAtSecond", "AHKD", false, "AHKD", {false, 14, -1, 7, 7}},
                      ParseCase{"FailsAtThird", "AhXd", false, "AhXd", {false, 14, 2, -1, 7}},
                      ParseCase{"FailsAtFourth", "AhKx", false, "AhKx", {false, 14, 2, 13, -1}},
                      ParseCase{"TenIsNotARank", "10hKd", false, "10hKd", {false, 7, 7, 7, 7}},
                      ParseCase{"FiveCharacters", "AhKdQ", false, "AhKdQ", {false, 7, 7, 7, 7}},
                      ParseCase{"ThreeCharacters", "A hK", false, "AhK", {false, 7, 7, 7, 7}},
                      ParseCase{"Empty", "", false, "", {false, 7, 7, 7, 7}},
                      ParseCase{"DuplicateCardParses", "AhAh", true, "AhAh", {false, 14, 2, 14, 2}},
                      ParseCase{"LowerRankFirst", "2cAs", true, "2cAs", {false, 2, 0, 14, 3}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ParseHolding, LiveIsNeverTouched) {
  std::string text = "AhKd";
  Holding h{true, 7, 7, 7, 7};
  ASSERT_TRUE(ParseHolding(text, h));
  EXPECT_TRUE(h.Live);
}

TEST(HoldingClass, PairSuitedOffsuit) {
  EXPECT_EQ(HoldingClass({true, 14, 2, 14, 1}), ClassPair);     // AhAd
  EXPECT_EQ(HoldingClass({true, 14, 2, 14, 2}), ClassPair);     // a pair is a pair first
  EXPECT_EQ(HoldingClass({true, 14, 2, 13, 2}), ClassSuited);   // AhKh
  EXPECT_EQ(HoldingClass({true, 14, 2, 13, 1}), ClassOffsuit);  // AhKd
  EXPECT_EQ(HoldingClass({true, 2, 0, 7, 0}), ClassSuited);     // order does not matter
  EXPECT_EQ(ClassPair, 22);
  EXPECT_EQ(ClassSuited, 11);
  EXPECT_EQ(ClassOffsuit, 12);
}

TEST(SuitColour, ColourValues) {
  EXPECT_EQ(SuitColour(0), 0x00C000u);  // green
  EXPECT_EQ(SuitColour(1), 0xFF0000u);  // blue (&HBBGGRR)
  EXPECT_EQ(SuitColour(2), 0x0000FFu);  // red
  EXPECT_EQ(SuitColour(3), SystemWindowTextColour);
  EXPECT_EQ(SystemWindowTextColour, 0x80000008u);
  // An upper-case suit is no suit and shows black.
  EXPECT_EQ(SuitColour(SuitOf('H')), BlackColour);
  EXPECT_EQ(SuitColour(4), BlackColour);
}

TEST(CardText, EveryCardRoundTripsThroughTheParser) {
  for (int r = 2; r <= 14; ++r) {
    for (int s = 0; s < 4; ++s) {
      // The second card mirrors the first, so 2c is paired with As. The two suits s and 3 - s
      // can't be equal, so the holding has two different cards even at rank 8, where the ranks
      // meet.
      std::string text = CardText(r, s) + CardText(14 - (r - 2), 3 - s);
      Holding h;
      ASSERT_TRUE(ParseHolding(text, h)) << text;
      EXPECT_EQ(HoldingText(h), text);
      EXPECT_EQ(h.Rank1, r);
      EXPECT_EQ(h.Suit1, s);
    }
  }
  EXPECT_EQ(CardText(1, 0), "");
  EXPECT_EQ(CardText(15, 0), "");
  EXPECT_EQ(CardText(10, -1), "");
  EXPECT_EQ(HoldingText({true, 14, 2, -1, -1}), "");
}

}  // namespace
}  // namespace dv

#include "cards/card_input.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace dv {
namespace {

constexpr CardValue None{-1, -1};

struct InputCase {
  const char* name;
  const char* hand;
  const char* board;
  CardInputStatus status;
  bool normalised;
  const char* handAfter;   // the texts as the boxes get them back
  const char* boardAfter;  // (only meaningful when normalised)
};

void PrintTo(const InputCase& c, std::ostream* os) {
  *os << "hand \"" << c.hand << "\", board \"" << c.board << "\"";
}

class ReadCardTextsTest : public ::testing::TestWithParam<InputCase> {};

TEST_P(ReadCardTextsTest, StatusAndTextsWrittenBack) {
  const InputCase& c = GetParam();
  std::string hand = c.hand, board = c.board;
  const CardInput in = ReadCardTexts(hand, board);
  EXPECT_EQ(in.Status, c.status);
  EXPECT_EQ(in.TextsNormalised, c.normalised);
  EXPECT_TRUE(in.Hand.Live);
  if (c.normalised) {
    EXPECT_EQ(hand, c.handAfter);
    EXPECT_EQ(board, c.boardAfter);
  }
}

using S = CardInputStatus;
INSTANTIATE_TEST_SUITE_P(
    Boxes, ReadCardTextsTest,
    ::testing::Values(
        InputCase{"SpacedLowerCaseHand", " ac kd ", "", S::Valid, true, "AcKd", ""},
        InputCase{"TurnBoard", "AcKd", "tc8h3s9d", S::Valid, true, "AcKd", "Tc8h3s9d"},
        InputCase{"RiverBoard", "aCkD", "tC 8H 3S 9D AC", S::Valid, true, "AcKd", "Tc8h3s9dAc"},
        InputCase{"SevenCharacterBoard", "AcKd", "tc8h3s9", S::BadBoardLength, false, "", ""},
        InputCase{"TwoCardBoard", "AcKd", "Tc8h", S::BadBoardLength, false, "", ""},
        InputCase{"FiveCharacterHand", "AcKdQ", "", S::BadHandLength, false, "", ""},
        InputCase{"BadBoardHidesBadHand", "AcKdQ", "Tc8", S::BadBoardLength, false, "", ""},
        InputCase{"BadHandCard", "axkd", "tc8h3s", S::BadCard, true, "AxKd", "Tc8h3s"},
        InputCase{"BadBoardCard", "AcKd", "Tc8x3s", S::BadCard, true, "AcKd", "Tc8x3s"},
        InputCase{"BadRiverCard", "", "Tc8h3s9d1c", S::BadCard, true, "", "Tc8h3s9d1c"},
        InputCase{"BothEmpty", "", "  ", S::Valid, true, "", ""},
        // Lengths count characters, not bytes: a typed suit symbol is a bad card of a box of
        // the right length, and a four-character board is too short whatever its characters.
        InputCase{"SuitSymbolInHand", "a\u2665kd", "", S::BadCard, true, "A\u2665Kd", ""},
        InputCase{"SuitSymbolInFlop", "AcKd", "tc8\u2665 3s", S::BadCard, true, "AcKd",
                  "Tc8\u26653s"},
        InputCase{"FourCharacterBoardWithSymbol", "AcKd", "Tc8\u2665", S::BadBoardLength, false, "",
                  ""},
        // Stray bytes that start no character are characters of their own: they are never
        // counted away, so a box of them is a box of the wrong length, not an empty one.
        InputCase{"BoardOfOneStrayByte", "AcKd", "\xa0", S::BadBoardLength, false, "", ""},
        InputCase{"StrayByteAfterFlop", "AcKd", "Tc8h3s\xa0", S::BadBoardLength, false, "", ""},
        InputCase{"HandOfStrayBytes", "\xa0\xa0\xa0\xa0", "", S::BadCard, true, "\xa0\xa0\xa0\xa0",
                  ""},
        InputCase{"StrayBytesMakeUpAFlopLength", "AcKd", "Tc8h\xa0\xa0", S::BadCard, true, "AcKd",
                  "Tc8h\xa0\xa0"},
        InputCase{"CutSymbolInHand", "Ac\xe2\x99", "", S::BadCard, true, "Ac\xe2\x99", ""},
        InputCase{"ControlCharacterBoard", "AcKd", "Tc8h3\x01", S::BadCard, true, "AcKd",
                  "Tc8h3\x01"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReadCardTexts, EmptyBoxesGiveNoCards) {
  std::string hand, board;
  const CardInput in = ReadCardTexts(hand, board);
  ASSERT_EQ(in.Status, CardInputStatus::Valid);
  EXPECT_EQ(in.Hand, (Holding{true, -1, -1, -1, -1}));
  EXPECT_EQ(in.Board.Stage, 0);
  for (const CardValue& c : in.Board.Cards) EXPECT_EQ(c, None);
}

TEST(ReadCardTexts, HandAndFlop) {
  std::string hand = "ac kd", board = "Tc8h3s";
  const CardInput in = ReadCardTexts(hand, board);
  ASSERT_EQ(in.Status, CardInputStatus::Valid);
  EXPECT_EQ(in.Hand, (Holding{true, 14, 0, 13, 1}));
  EXPECT_EQ(in.Board.Stage, 1);
  EXPECT_EQ(in.Board.Cards[0], (CardValue{10, 0}));
  EXPECT_EQ(in.Board.Cards[1], (CardValue{8, 2}));
  EXPECT_EQ(in.Board.Cards[2], (CardValue{3, 3}));
  // Missing slots repeat the first rank with no suit, so rank masks stay as they are.
  EXPECT_EQ(in.Board.Cards[3], (CardValue{10, -1}));
  EXPECT_EQ(in.Board.Cards[4], (CardValue{10, -1}));
}

TEST(ParseBoard, StagesByLength) {
  Board b;
  ASSERT_TRUE(ParseBoard("Qh7c2s9d", b));
  EXPECT_EQ(b.Stage, 2);
  EXPECT_EQ(b.Cards[3], (CardValue{9, 1}));
  EXPECT_EQ(b.Cards[4], (CardValue{12, -1}));
  ASSERT_TRUE(ParseBoard("Qh7c2s9d3c", b));
  EXPECT_EQ(b.Stage, 3);
  EXPECT_EQ(b.Cards[4], (CardValue{3, 0}));
  ASSERT_TRUE(ParseBoard("", b));
  EXPECT_EQ(b.Stage, 0);
  EXPECT_FALSE(ParseBoard("Qh7c", b));
  EXPECT_FALSE(ParseBoard("Qh7c2x", b));
}

// Whatever the texts, an accepted input holds a real stage and real cards only.
TEST(ReadCardTexts, AcceptedBoardsAreRealBoards) {
  const std::string texts[] = {"\xa0",
                               "\xa0\xa0",
                               "\xc3\xa9\xa0",
                               "\x80\x80\x80\x80\x80\x80",
                               "Tc8h3s\xa0",
                               "\xa0Tc8h3s",
                               "Tc\xa0"
                               "8h3s",
                               "\xff\xfe"};
  for (const std::string& text : texts) {
    std::string hand = "AcKd", board = text;
    const CardInput in = ReadCardTexts(hand, board);
    EXPECT_NE(in.Status, CardInputStatus::Valid) << ::testing::PrintToString(text);
    Board b;
    EXPECT_FALSE(ParseBoard(text, b)) << ::testing::PrintToString(text);
  }
  EXPECT_TRUE(IsValidBoard(Board{}));
  Board bad;
  bad.Stage = -2;
  EXPECT_FALSE(IsValidBoard(bad));
  Board flop;
  ASSERT_TRUE(ParseBoard("Tc8h3s", flop));
  EXPECT_TRUE(IsValidBoard(flop));
  flop.Cards[2].Suit = -1;
  EXPECT_FALSE(IsValidBoard(flop));
}

TEST(NormaliseCardCase, RanksUpperSuitsLower) {
  EXPECT_EQ(NormaliseCardCase("tCqD"), "TcQd");
  EXPECT_EQ(NormaliseCardCase("a"), "A");
  EXPECT_EQ(NormaliseCardCase(""), "");
  // Only ASCII letters change; a UTF-8 "é" passes through as one character of its two bytes,
  // so the letters after it keep their places as the user sees them.
  const std::string e = "\xC3\xA9";
  EXPECT_EQ(NormaliseCardCase(e + "ah"), e + "aH");
}

}  // namespace
}  // namespace dv

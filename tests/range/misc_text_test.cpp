/*
 * Checks small helpers for typed texts and numbers. IsValidNumber judges a text by its characters
 * and length, while TypedNumber also turns it into a value and so asks for more. The texts tried
 * on each show where the two part, and the remaining tests cover cutting a text at a delimiter and
 * the distance between two numbers.
 */
#include "range/misc_text.h"

#include <gtest/gtest.h>

#include <ostream>

namespace dv {
namespace {

// Both lengths are inclusive and apply to the text after blanks at the ends and, where allowed,
// commas are taken out.
struct NumberCase {
  const char* name;
  const char* text;
  bool integerOnly;
  bool allowCommas;
  int minLength;
  int maxLength;
  bool valid;
};

void PrintTo(const NumberCase& c, std::ostream* os) { *os << "\"" << c.text << "\""; }

class IsValidNumberTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(IsValidNumberTest, AcceptsOrRejects) {
  const NumberCase& c = GetParam();
  EXPECT_EQ(IsValidNumber(c.text, c.integerOnly, c.allowCommas, c.minLength, c.maxLength), c.valid);
}

// "1,2.5" becomes "12.5", four characters, and so fails a maximum of 3. A minimum of 0 lets an
// empty text pass, but not ",,", which has nothing left once its commas go.
INSTANTIATE_TEST_SUITE_P(
    Texts, IsValidNumberTest,
    ::testing::Values(NumberCase{"Digits", "12", false, false, 1, 99, true},
                      NumberCase{"TrimmedBlanks", " 7 ", false, false, 1, 99, true},
                      NumberCase{"Decimal", "12.4", false, false, 1, 99, true},
                      NumberCase{"Negative", "-5", false, false, 1, 99, true},
                      NumberCase{"MinusAndPointOnly", "-.", false, false, 1, 99, true},
                      NumberCase{"Letters", "abc", false, false, 1, 99, false},
                      NumberCase{"TwoPoints", "1.2.3", false, false, 1, 99, false},
                      NumberCase{"TwoMinus", "--5", false, false, 1, 99, false},
                      NumberCase{"MinusLast", "5-", false, false, 1, 99, false},
                      NumberCase{"Plus", "+5", false, false, 1, 99, false},
                      NumberCase{"InnerBlank", "1 2", false, false, 1, 99, false},
                      NumberCase{"PointWhenIntegerOnly", "1.5", true, false, 1, 99, false},
                      NumberCase{"IntegerOnly", "15", true, false, 1, 99, true},
                      NumberCase{"CommaNotAllowed", "1,234", false, false, 1, 99, false},
                      NumberCase{"CommasRemoved", "1,234", true, true, 1, 99, true},
                      NumberCase{"OnlyCommas", ",,", false, true, 0, 99, false},
                      NumberCase{"LengthAfterCommas", "1,2.5", false, true, 1, 3, false},
                      NumberCase{"LengthAfterTrim", "  12  ", false, false, 1, 2, true},
                      NumberCase{"EmptyBelowMin", "", false, false, 1, 99, false},
                      NumberCase{"BlanksOnly", "   ", false, false, 1, 99, false},
                      NumberCase{"EmptyWithMinZero", "", false, false, 0, 99, true},
                      NumberCase{"TooLong", "123", false, false, 1, 2, false},
                      NumberCase{"TooShort", "12", false, false, 3, 9, false}),
    [](const auto& info) { return std::string(info.param.name); });

// "-." passes IsValidNumber yet has no digit and so no value. Exponents and hex are refused as
// well, although the C library's strtod would take 1e5 and 0x10.
TEST(TypedNumber, NeedsADigit) {
  EXPECT_EQ(TypedNumber(" 7 "), 7.0);
  EXPECT_EQ(TypedNumber("-.5"), -0.5);
  EXPECT_EQ(TypedNumber("5."), 5.0);
  EXPECT_EQ(TypedNumber("012.25"), 12.25);
  for (const char* bad : {"-", ".", "-.", "", "1e5", "0x10", "1,5"})
    EXPECT_FALSE(TypedNumber(bad).has_value()) << bad;
}

TEST(TextBefore, FirstOccurrenceOfTheDelimiter) {
  EXPECT_EQ(TextBefore("ab-cd", "-"), "ab");
  EXPECT_EQ(TextBefore("abcd", "-"), "abcd");
  EXPECT_EQ(TextBefore("a::b::c", "::"), "a");
  EXPECT_EQ(TextBefore("AhKd", "h"), "A");  // case-sensitive: "H" would not match
}

TEST(AbsDifference, EitherOrder) {
  // Compares the two orders with each other instead of with 0.4, which 12.4 - 12.0 does not give
  // exactly in binary floating point.
  EXPECT_EQ(AbsDifference(12.4, 12.0), AbsDifference(12.0, 12.4));
  EXPECT_EQ(AbsDifference(-1.5, 2.0), 3.5);
  EXPECT_EQ(AbsDifference(3.0, 3.0), 0.0);
}

}  // namespace
}  // namespace dv

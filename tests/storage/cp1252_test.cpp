/*
 * Checks the conversion between Windows-1252 bytes and UTF-8, and the question of whether a text
 * fits the code page at all. Chosen characters are compared in both directions, then all 256 bytes
 * go through both conversions at once, which only a one-to-one mapping survives.
 */
#include "storage/cp1252.h"

#include <gtest/gtest.h>

namespace dv {
namespace {

struct CodePageCase {
  // Ends up in the generated test's name, so it must be unique here and use only letters, digits
  // or underscores.
  const char* Name;
  std::string Byte;
  std::string Utf8;
};

class CodePageMapping : public ::testing::TestWithParam<CodePageCase> {};

TEST_P(CodePageMapping, BothWays) {
  EXPECT_EQ(Cp1252ToUtf8(GetParam().Byte), GetParam().Utf8);
  EXPECT_EQ(Utf8ToCp1252(GetParam().Utf8), GetParam().Byte);
}

// Nul is built with an explicit length, since a plain "\0" literal would give an empty string.
// Bytes 81 and 9D have no character of their own and map to the control code of the same number.
INSTANTIATE_TEST_SUITE_P(Bytes, CodePageMapping,
                         ::testing::Values(CodePageCase{"Ascii", "A", "A"},
                                           CodePageCase{"Nul", std::string(1, '\0'),
                                                        std::string(1, '\0')},
                                           CodePageCase{"Euro", "\x80", "\u20AC"},
                                           CodePageCase{"UndefinedByte81", "\x81", "\u0081"},
                                           CodePageCase{"UndefinedByte9D", "\x9D", "\u009D"},
                                           CodePageCase{"TradeMark", "\x99", "\u2122"},
                                           CodePageCase{"YDiaeresis9F", "\x9F", "\u0178"},
                                           CodePageCase{"NoBreakSpace", "\xA0", "\u00A0"},
                                           CodePageCase{"EAcute", "\xE9", "\u00E9"},
                                           CodePageCase{"YDiaeresisFF", "\xFF", "\u00FF"}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(CodePage, EveryByteSurvivesARoundTrip) {
  std::string all;
  // The counter is an int because a char could never reach 256.
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all)), all);
}

TEST(CodePage, RefusesWhatItCannotStore) {
  for (const char* text : {
           "\u2660",              // a suit symbol: not in the code page
           "\u0080",              // a C1 control the code page gives to the euro sign
           "Zo\u00EB\U0001F600",  // outside the basic plane
           "\x80",                // a lone continuation byte
           "\xC0\xAF",            // overlong encoding of '/'
           "\xED\xA0\x80",        // a surrogate
           "\xE2\x82",            // cut short
       }) {
    EXPECT_FALSE(FitsCp1252(text)) << text;
  }
  // Both fit: ë is byte EB and the euro sign byte 80.
  EXPECT_TRUE(FitsCp1252("Zo\u00EB \u20AC5"));
}

}  // namespace
}  // namespace dv

/*
 * Checks that a ColourScheme starts on the default colours, that ApplyNewScheme replaces them and
 * that ApplyDefaultScheme brings them back. A parameterised test follows one colour field at a
 * time through that round trip against a table of expected values, and a last test compares whole
 * schemes.
 */
#include "cards/colour_scheme.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace dv {
namespace {

struct SchemeColour {
  const char* name;
  // A pointer to member, so that one test body can read whichever field a case names, as
  // scheme.*c.value.
  ColourValue ColourScheme::*value;
  ColourValue byDefault;
  ColourValue byNew;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// SchemeColour; a failure then shows the colour's name.
void PrintTo(const SchemeColour& c, std::ostream* os) { *os << c.name; }

class ColourSchemeTest : public ::testing::TestWithParam<SchemeColour> {};

TEST_P(ColourSchemeTest, BothSchemesAndBackAgain) {
  const SchemeColour& c = GetParam();
  ColourScheme scheme;  // starts on the default scheme
  EXPECT_TRUE(scheme.ColourSchemeDefault);
  EXPECT_EQ(scheme.*c.value, c.byDefault);
  scheme.ApplyNewScheme();
  EXPECT_EQ(scheme.*c.value, c.byNew);
  EXPECT_TRUE(scheme.ColourSchemeDefault);  // the callers set the flag
  scheme.ApplyDefaultScheme();
  EXPECT_EQ(scheme.*c.value, c.byDefault);
}

// &HBBGGRR values: blue in the high byte.
INSTANTIATE_TEST_SUITE_P(
    Colours, ColourSchemeTest,
    ::testing::Values(
        SchemeColour{"PairBase", &ColourScheme::PairBaseColour, 0xC0FFC0, 0xC0C0C0},
        SchemeColour{"SuitedBase", &ColourScheme::SuitedBaseColour, 0x8080FF, 0xA2A2A2},
        SchemeColour{"OffsuitBase", &ColourScheme::OffsuitBaseColour, 0xD5DBA8, 0x808080},
        SchemeColour{"OnEdit", &ColourScheme::OnEditColour, 0xFFFFC0, 0xFF633C},
        SchemeColour{"SeenEdit", &ColourScheme::SeenEditColour, 0xFF0000, 0xC0C000},
        SchemeColour{"SeenFull", &ColourScheme::SeenFullColour, 0xFFFF00, 0xFFFF80},
        SchemeColour{"OnFull", &ColourScheme::OnFullColour, 0x00FFFF, 0xFF6F55},
        SchemeColour{"OnAndSeen", &ColourScheme::OnAndSeenColour, 0xFF8080, 0xFFFFFF},
        SchemeColour{"OnPart", &ColourScheme::OnPartColour, 0xC0FFFF, 0xFFA595},
        SchemeColour{"SeenPart", &ColourScheme::SeenPartColour, 0xC0C000, 0xFFFFC0},
        SchemeColour{"OnSelected", &ColourScheme::OnSelectedColour, 0xFF80FF, 0xFF0000}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ColourScheme, NewThenDefaultRestoresEveryValue) {
  ColourScheme scheme;
  const ColourScheme fresh = scheme;
  scheme.ApplyNewScheme();
  // Without this check the test would also pass if ApplyNewScheme changed nothing.
  EXPECT_NE(scheme, fresh);
  scheme.ApplyDefaultScheme();
  EXPECT_EQ(scheme, fresh);
}

}  // namespace
}  // namespace dv

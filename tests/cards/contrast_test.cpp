#include "cards/contrast.h"

#include <gtest/gtest.h>

#include <vector>

#include "cards/card_selection.h"
#include "cards/colour_scheme.h"

namespace dv {
namespace {

TEST(Contrast, RatiosOfKnownPairs) {
  EXPECT_NEAR(ContrastRatio(BlackColour, WhiteColour), 21.0, 1e-9);
  EXPECT_NEAR(ContrastRatio(WhiteColour, BlackColour), 21.0, 1e-9);
  EXPECT_NEAR(ContrastRatio(0x808080u, 0x808080u), 1.0, 1e-9);
  EXPECT_NEAR(ContrastRatio(BlackColour, 0xFF0000u), 2.44, 0.01);  // black on pure blue
  EXPECT_NEAR(ContrastRatio(WhiteColour, 0xFF0000u), 8.59, 0.01);  // white on pure blue
  EXPECT_EQ(RelativeLuminance(SystemWindowTextColour), 0.0);
}

TEST(Contrast, CaptionsTurnWhiteOnlyOnDarkFills) {
  EXPECT_EQ(CaptionColourOn(0xFF0000u), WhiteColour);  // the Seen selection's pure blue
  // The new scheme's 556FFF is lighter than it looks: black reaches 5.1:1, white only 4.1:1.
  EXPECT_EQ(CaptionColourOn(0xFF6F55u), BlackColour);
  EXPECT_EQ(CaptionColourOn(0x3C3C3Cu), WhiteColour);
  EXPECT_EQ(CaptionColourOn(0xC0FFC0u), BlackColour);  // pale green pairs
  EXPECT_EQ(CaptionColourOn(0x808080u), BlackColour);  // the grey of Save and Delete
}

// Every fill a caption or a suit symbol sits on, in both schemes, stays legible.
TEST(Contrast, EveryFillOfBothSchemesIsLegible) {
  for (bool defaultScheme : {true, false}) {
    ColourScheme scheme;
    if (defaultScheme)
      scheme.ApplyDefaultScheme();
    else
      scheme.ApplyNewScheme();
    const std::vector<ColourValue> fills = {
        scheme.PairBaseColour,
        scheme.SuitedBaseColour,
        scheme.OffsuitBaseColour,
        scheme.OnEditColour,
        scheme.SeenEditColour,
        scheme.SeenFullColour,
        scheme.OnFullColour,
        scheme.OnAndSeenColour,
        scheme.OnPartColour,
        scheme.SeenPartColour,
        scheme.OnSelectedColour,
        SelectedTileColour,
        CardColour(0),
        CardColour(13),
        CardColour(26),
        CardColour(39),
        0xFED1A9u,  // a highlighted label-button
        0x808080u,  // Save and Delete
    };
    for (ColourValue fill : fills) {
      EXPECT_GE(ContrastRatio(CaptionColourOn(fill), fill), CaptionContrast)
          << std::hex << fill << " default " << defaultScheme;
      for (int suit = 0; suit < 4; ++suit)
        EXPECT_GE(ContrastRatio(SymbolColourOn(SuitColour(suit), fill), fill), SymbolContrast)
            << std::hex << fill << " suit " << suit;
    }
  }
}

TEST(Contrast, SymbolsKeepTheirSuitColourWhereItShows) {
  EXPECT_EQ(SymbolColourOn(SuitColour(1), 0xFF0000u), WhiteColour);    // blue diamond on blue
  EXPECT_EQ(SymbolColourOn(SuitColour(2), 0xFFFFC0u), SuitColour(2));  // red heart on pale cyan
}

}  // namespace
}  // namespace dv

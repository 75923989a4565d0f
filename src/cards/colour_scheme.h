// The eleven colour values that paint the starting-hand grid and the suit pictures, and the two
// fixed schemes that fill them. Values are &HBBGGRR colour values.
#pragma once

#include "cards/notation.h"

namespace dv {

struct ColourScheme {
  // True while the default scheme is active. ApplyDefaultScheme / ApplyNewScheme leave it alone;
  // the callers set it.
  bool ColourSchemeDefault = true;

  ColourValue PairBaseColour = 0;
  ColourValue SuitedBaseColour = 0;
  ColourValue OffsuitBaseColour = 0;
  ColourValue OnEditColour = 0;
  ColourValue SeenEditColour = 0;
  ColourValue SeenFullColour = 0;
  ColourValue OnFullColour = 0;
  ColourValue OnAndSeenColour = 0;
  ColourValue OnPartColour = 0;
  ColourValue SeenPartColour = 0;
  ColourValue OnSelectedColour = 0;

  ColourScheme() { ApplyDefaultScheme(); }

  void ApplyDefaultScheme();
  void ApplyNewScheme();

  friend bool operator==(const ColourScheme&, const ColourScheme&) = default;
};

}  // namespace dv

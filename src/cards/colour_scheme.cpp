/*
 * Fills the eleven paint colours with one of two fixed sets, each assigning every colour so that
 * nothing of the previous set remains.
 */
#include "cards/colour_scheme.h"

namespace dv {

void ColourScheme::ApplyDefaultScheme() {
  PairBaseColour = 0xC0FFC0u;
  // Red is the low byte: this is red 255, green 128, blue 128.
  SuitedBaseColour = 0x8080FFu;
  OffsuitBaseColour = 0xD5DBA8u;
  OnEditColour = 0xFFFFC0u;
  SeenEditColour = 0xFF0000u;
  SeenFullColour = 0xFFFF00u;
  OnFullColour = 0x00FFFFu;
  OnAndSeenColour = 0xFF8080u;
  OnPartColour = 0xC0FFFFu;
  SeenPartColour = 0xC0C000u;
  OnSelectedColour = 0xFF80FFu;
}

void ColourScheme::ApplyNewScheme() {
  PairBaseColour = 0xC0C0C0u;
  SuitedBaseColour = 0xA2A2A2u;
  OffsuitBaseColour = 0x808080u;
  OnEditColour = 0xFF633Cu;
  SeenEditColour = 0xC0C000u;
  SeenFullColour = 0xFFFF80u;
  OnFullColour = 0xFF6F55u;
  OnAndSeenColour = 0xFFFFFFu;
  OnPartColour = 0xFFA595u;
  SeenPartColour = 0xFFFFC0u;
  OnSelectedColour = 0xFF0000u;
}

}  // namespace dv

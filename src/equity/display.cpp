/*
 * Turns equities into label texts and a colour, or into a reason when there is no figure.
 */
#include "equity/display.h"

#include <cmath>
#include <cstdio>

namespace dv {
namespace {
// Red sits in the low byte: Rgb(255, 128, 0) gives 0x0080FF.
constexpr ColourValue Rgb(unsigned r, unsigned g, unsigned b) { return r | g << 8 | b << 16; }
}  // namespace

ColourValue EquityColour(int e) {
  // The bounds are exclusive and tested from the top down, so 70 itself falls into the band above
  // 60.
  if (e > 70) return Rgb(0, 255, 0);
  if (e > 60) return Rgb(163, 217, 62);
  if (e > 50) return Rgb(255, 255, 0);
  if (e > 40) return Rgb(234, 196, 45);
  if (e > 30) return Rgb(255, 128, 0);
  if (e > 20) return Rgb(236, 91, 43);
  if (e > 10) return Rgb(255, 128, 128);
  return Rgb(255, 0, 0);
}

ColourValue EquityColourOf(double equity) {
  return EquityColour(static_cast<int>(std::nearbyint(equity)));
}

// The tiny nudge away from zero lifts products that binary arithmetic leaves just below a half.
std::string EquityText(double equity) {
  // The values arrive rounded to two decimals, so 33.25 means 33.25 and shows as 33.3.
  const double tenths = std::round(equity * 10.0 + (equity >= 0 ? 1e-9 : -1e-9));
  char text[32];
  // The value is already in whole tenths, so the format has no half left to round its own way.
  std::snprintf(text, sizeof text, "%.1f%%", tenths / 10.0);
  return text;
}

EquityLabels EquityLabelsOf(double mine, double theirs) {
  EquityLabels labels;
  // One negative value is enough to withhold both figures.
  if (mine < 0 || theirs < 0) {
    labels.Reason = std::string(NothingToCompareText);
    return labels;
  }
  labels.Mine = EquityText(mine);
  labels.Theirs = EquityText(theirs);
  labels.MyColour = EquityColourOf(mine);
  return labels;
}

}  // namespace dv

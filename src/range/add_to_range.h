// "Add to Range" from the results tree: the holdings the chosen nodes name go into the On range
// of the profile, and the grid, the suit panel and the range box are repainted as after every
// range command.
#pragma once

#include <string>
#include <vector>

#include "range/range_editor.h"

namespace dv {

struct AddToRangeResult {
  RangeUpdate Range;    // what the window must repaint
  bool Failed = false;  // a text named no single holding: the tree's error pointer shows
};

// Drops the grid selection, then adds the holdings of handTexts ("AsKd") in order. A text that
// is no single holding (a group "AKs", a heading) ends the command; the holdings before it stay
// in the range. The grid is repainted whenever the range changed, also after such a stop, so it
// never hides what was added. Without a profile nothing happens.
[[nodiscard]] AddToRangeResult AddHandTextsToRange(RangeEditor& editor, PlayerProfile* profile,
                                                   const std::vector<std::string>& handTexts,
                                                   const RangeContext& context);

}  // namespace dv

// The range as text in the window: the text line under the grid, copying and pasting a range.
// The text is the notation the command line reads ("QQ+,AKs,ATo+,KQs-K9s,AhKh"), so a range
// moves between the window, a terminal and a forum post unchanged.
#pragma once

#include <string>
#include <string_view>

#include "range/range_editor.h"

namespace dv {

// The shortest canonical text of the profile's On range (seen: its Seen range).
[[nodiscard]] std::string RangeTextOf(const PlayerProfile& profile, bool seen = false);

struct RangeTextResult {
  RangeUpdate Range;  // what to repaint; nothing when the text did not parse
  bool Parsed = false;
  std::string Error;      // the parser's message ("unknown token 'AX' at 5") when not Parsed
  int ErrorPosition = 0;  // 1-based byte position of the bad token, 0 when none
};

// Replaces the profile's On range (seen: Seen range) with the range text and repaints as the
// Clear buttons do, then refreshes the range box; the other range is untouched. A text that
// does not parse changes nothing at all. A text holding the range's own combinations leaves
// the blocks as they are (no undo step), though the grid is still repainted.
[[nodiscard]] RangeTextResult ApplyRangeText(RangeEditor& editor, PlayerProfile* profile,
                                             std::string_view text, bool seen,
                                             const RangeContext& context);

// After an undo or redo put a profile's ranges and box text back: the selection is dropped
// (it named the blocks of the undone command) and the grid, the suit panel and the box are
// refreshed exactly as after a range command, with the equity follow-up that implies.
[[nodiscard]] RangeUpdate ShowRestoredRange(RangeEditor& editor, PlayerProfile& profile,
                                            const RangeContext& context);

}  // namespace dv

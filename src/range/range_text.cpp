/*
 * Carries a range between its text form and a profile's blocks, and gathers the repaint that
 * follows. The blocks are settled first, then the editor drops its selection and recolours from
 * them, with each partial update merged into one result.
 */
#include "range/range_text.h"

#include "range/notation.h"

namespace dv {

std::string RangeTextOf(const PlayerProfile& profile, bool seen) {
  return WriteRange(seen ? profile.SeenBlocks : profile.OnBlocks);
}

RangeTextResult ApplyRangeText(RangeEditor& editor, PlayerProfile* profile, std::string_view text,
                               bool seen, const RangeContext& context) {
  RangeTextResult result;
  RangeParse parsed = ParseRange(text);
  if (!parsed.Blocks) {
    result.Error = std::move(parsed.Error);
    result.ErrorPosition = parsed.ErrorPosition;
    return result;
  }
  result.Parsed = true;
  // Without a profile the text still counts as parsed, but there is nothing to repaint.
  if (!profile) return result;
  RangeBlocks& target = seen ? profile->SeenBlocks : profile->OnBlocks;
  if (!SameCombinations(target, *parsed.Blocks)) target = *parsed.Blocks;

  RangeUpdate& out = result.Range;
  editor.DeselectAllBlocks();
  MergeRangeUpdate(out, editor.UpdateSuitPanel(false));
  MergeRangeUpdate(out, editor.SetBlockColours(*profile, context));
  RangeContext shown = context;
  // The percentage step must see the box text set by the updates merged so far, not the caller's
  // older one.
  if (out.RangeText) shown.RangeText = *out.RangeText;
  MergeRangeUpdate(out, editor.ShowRangePercentage(*profile, shown));
  return result;
}

RangeUpdate ShowRestoredRange(RangeEditor& editor, PlayerProfile& profile,
                              const RangeContext& context) {
  RangeUpdate out;
  // The box shows what it showed at that point of the history.
  out.RangeText = profile.RangeText;
  // The caller's context may still hold the text from before the undo, so the copy carries the
  // restored one.
  RangeContext shown = context;
  shown.RangeText = profile.RangeText;
  editor.DeselectAllBlocks();
  MergeRangeUpdate(out, editor.UpdateSuitPanel(false));
  MergeRangeUpdate(out, editor.SetBlockColours(profile, shown));
  return out;
}

}  // namespace dv

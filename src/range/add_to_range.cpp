/*
 * Adds all parsed holdings to the profile first, then runs the editor's repaint steps once and
 * merges their updates into one result.
 */
#include "range/add_to_range.h"

#include "range/holdings.h"

namespace dv {

AddToRangeResult AddHandTextsToRange(RangeEditor& editor, PlayerProfile* profile,
                                     const std::vector<std::string>& handTexts,
                                     const RangeContext& context) {
  AddToRangeResult result;
  if (!profile) return result;
  editor.DeselectAllBlocks();
  bool added = false;
  for (std::string text : handTexts) {
    Holding holding;
    if (!ParseHolding(text, holding)) {
      result.Failed = true;
      break;
    }
    AddHoldingToRange(holding, *profile);
    added = true;
  }
  // Failure on the first text has changed no range, so no repaint is due; an empty list has not
  // failed and goes on.
  if (result.Failed && !added) return result;

  RangeUpdate& out = result.Range;
  MergeRangeUpdate(out, editor.SetBlockColours(*profile, context));
  MergeRangeUpdate(out, editor.UpdateSuitPanel(false));
  RangeContext shown = context;
  // The percentage step gets the range text produced just above, if any, instead of the caller's.
  if (out.RangeText) shown.RangeText = *out.RangeText;
  MergeRangeUpdate(out, editor.ShowRangePercentage(*profile, shown));
  return result;
}

}  // namespace dv

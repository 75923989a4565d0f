/*
 * Rebuilds the selector's entries and, when one is selected, passes its name through PlayerChosen
 * as a choice by the user would be.
 */
#include "storage/selector_refill.h"

#include <string>
#include <utility>

namespace dv {

SelectorUpdate RefillPlayerSelector(ProfileList& list, int& currentProfile, std::string_view name,
                                    RangeEditor& editor, const RangeContext& context) {
  SelectorList entries = FillPlayerSelector(list, name);
  SelectorUpdate update;
  update.CurrentProfile = currentProfile;
  if (entries.Selected >= 0) {
    const std::string chosen = entries.Names[entries.Selected];
    update = PlayerChosen(list, currentProfile, chosen, editor, context);
    // Set after the call, since PlayerChosen's result replaces the whole of update.
    update.SelectorText = chosen;
  }
  update.List = std::move(entries);
  return update;
}

}  // namespace dv

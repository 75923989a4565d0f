// Showing a profile chosen by the program rather than by the user: start-up, once the profiles
// are loaded and the current one is known.
#pragma once

#include <string_view>

#include "storage/player_selector.h"

namespace dv {

// Refills the list for the profile named name and runs the selection handler for the entry
// that the refill selects, as selecting an entry from code does: that profile becomes current
// and its ranges and range text are shown (one never shown before gets ranking row 0). A name
// that no profile has selects the first entry; an empty list selects nothing and changes no
// profile.
[[nodiscard]] SelectorUpdate RefillPlayerSelector(ProfileList& list, int& currentProfile,
                                                  std::string_view name, RangeEditor& editor,
                                                  const RangeContext& context);

}  // namespace dv

// The Cook command's calculation, from the range and the checked cards to the results tree:
// the window's Cook and the command line's cook both ask it, so their trees and clipboard texts
// are the same by construction.
#pragma once

#include <string_view>

#include "cards/notation.h"
#include "cook/catalogue.h"
#include "cook/categorise.h"
#include "cook/results_tree.h"
#include "cook/showdown_marks.h"
#include "range/blocks.h"
#include "range/holdings.h"

namespace dv {

// The win/tie/lose mark of each holding in the given showdown mode (empty while the marks are
// off, before the flop and without a hand).
[[nodiscard]] MarkFunction MarksFor(ShowdownMode mode, bool winLoseIcons, const Holding& myHand,
                                    const Board& board);

struct CookAnswer {
  CookCounts Counts;  // for the totals label
  ResultsTree Tree;
};

// Expands the profile's range, marks the dead holdings, files the live ones into the catalogue
// and builds the tree. handText and boardText are the normalised box texts for the clipboard
// header; scratch is the caller's holding list, reused between runs.
[[nodiscard]] CookAnswer Cook(const PlayerProfile& profile, const Holding& myHand,
                              const Board& board, std::string_view handText,
                              std::string_view boardText, const ResultOptions& options,
                              ShowdownMode mode, Catalogue& catalogue, HoldingList& scratch);

}  // namespace dv

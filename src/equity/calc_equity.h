// The "Calc Equity" calculation for whatever board is entered: the preflop tables without a
// board, every completion of a flop or a turn, one showdown per holding on the river. The
// window's command and the command line both ask this one function.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cards/notation.h"
#include "equity/engine.h"
#include "equity/preflop.h"
#include "range/blocks.h"
#include "range/holdings.h"

namespace dv {

struct EquityAnswer {
  int InRange = 0;       // holdings the profile's range expands to
  int Live = 0;          // of those, the ones no known card kills
  double MyEquity = -1;  // percent as the engine or the tables give it; -1 when nothing counted
  double OppEquity = -1;
  // The counted showdowns after the flop; none before it (the tables hold shares, not counts).
  std::optional<EquityResult> Counts;
  // Preflop: "Error calculating equity GS0" for each live holding the tables lack, in order.
  std::vector<std::string> Messages;
};

// Expands the profile's range into scratch (the caller's list, reused between runs), marks the
// holdings the hand and the board kill, and counts the live ones. caption is called with the
// button's captions while an enumeration runs (may be empty).
[[nodiscard]] EquityAnswer CalcEquity(const PlayerProfile& profile, const Holding& myHand,
                                      const Board& board, const PreflopTables& tables,
                                      ShowdownMode mode, HoldingList& scratch,
                                      const CaptionHook& caption = {});

// The same for a list whose dead holdings are already marked (RemoveDeadHoldings).
[[nodiscard]] EquityAnswer CalcEquity(const Holding& myHand, const Board& board,
                                      const HoldingList& holdings, const PreflopTables& tables,
                                      ShowdownMode mode, const CaptionHook& caption = {});

}  // namespace dv

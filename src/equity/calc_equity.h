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
#include "range/holdings.h"

namespace dv {

struct EquityAnswer {
  double MyEquity = -1;  // percent as the engine or the tables give it; -1 when nothing counted
  double OppEquity = -1;
  // The counted showdowns after the flop; none before it (the tables hold shares, not counts).
  std::optional<EquityResult> Counts;
  // Preflop: "Error calculating equity GS0" for each live holding the tables lack, in order.
  std::vector<std::string> Messages;
};

// The dead holdings of the list must already be marked (RemoveDeadHoldings). caption is
// called with the button's captions while an enumeration runs (may be empty).
[[nodiscard]] EquityAnswer CalcEquity(const Holding& myHand, const Board& board,
                                      const HoldingList& holdings, const PreflopTables& tables,
                                      ShowdownMode mode, const CaptionHook& caption = {});

}  // namespace dv

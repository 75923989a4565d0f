// Hand reading: the user's equity against parts of the opponent's range.
//
// One Calc Equity gives every live holding's own result (its counted showdowns after the flop,
// its preflop table share before it). From those, any set of holdings gets the user's figures
// against just that set: a row of the Cook tree (a category, a heading with its sub-rows, a group,
// one holding), a block of the grid, the whole range. A holding filed in two categories counts in
// each of them; under one node (a heading) every holding counts once, since the node stands for
// a part of the range, and a range holds a combination only once.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "cook/catalogue.h"
#include "cook/results_tree.h"
#include "equity/calc_equity.h"
#include "equity/engine.h"
#include "equity/preflop.h"
#include "range/holdings.h"

namespace dv {

// What one Calc Equity found for each entry of its holding list (entry i for list.Holdings[i];
// dead entries count nothing).
struct HoldingResults {
  EquityAnswer Total;  // Calc Equity on the whole list, from the same calculation
  int Stage = 0;       // the board stage it was computed on: 0 preflop, 1..3 after the flop
  ShowdownMode Mode = ShowdownMode::Exact;
  std::vector<HoldingCounts> Counts;  // stage 1..3: every completion's showdowns
  std::vector<double> Shares;         // stage 0: the tables' share in percent, -1 when missing
};

// Every live holding's own result against the user's hand, in one go: one enumeration after the
// flop, the tables before it. The dead holdings of the list must be marked.
[[nodiscard]] HoldingResults CalcHoldingResults(const Holding& myHand, const Board& board,
                                                const HoldingList& list,
                                                const PreflopTables& tables, ShowdownMode mode);

// The user's figures against a set of holdings.
struct EquityFigure {
  int Holdings = 0;                             // live holdings with a result in the set
  std::int64_t Wins = 0, Ties = 0, Losses = 0;  // after the flop; 0 before it
  double MyEquity = -1;  // percent as Calc Equity gives it; -1 when nothing was counted

  friend bool operator==(const EquityFigure&, const EquityFigure&) = default;
};

// Finds a holding's list entry by its two cards, in either order.
class HoldingLookup {
 public:
  explicit HoldingLookup(const HoldingList& list);
  // The live entry holding these cards, or -1.
  [[nodiscard]] int IndexOf(const Holding& h) const;
  // One more than the highest entry it can answer (the list's count).
  [[nodiscard]] std::size_t Size() const { return size_; }

 private:
  std::array<std::int16_t, 52 * 52> index_;
  std::size_t size_ = 0;
};

// Sums per-holding results into figures. The order of the adds is the order of the calls, so
// summing a whole list in list order gives Calc Equity's own preflop average to the last bit.
class FigureSum {
 public:
  explicit FigureSum(const HoldingResults& results) : results_(&results) {}
  void Add(int entry);  // a list index; negative or without a result: ignored
  [[nodiscard]] EquityFigure Figure() const;

 private:
  const HoldingResults* results_;
  int holdings_ = 0;
  std::int64_t wins_ = 0, ties_ = 0, losses_ = 0;
  double shareSum_ = 0;
};

// The whole range: equals Calc Equity on the same list.
[[nodiscard]] EquityFigure RangeFigure(const HoldingList& list, const HoldingResults& results);
// One list entry.
[[nodiscard]] EquityFigure HoldingFigure(int entry, const HoldingResults& results);

// Catalogue rows with their figures: row n holds the distinct holdings filed in it, a heading
// row those of its sub-rows. Separators and empty rows get an empty figure.
[[nodiscard]] std::array<EquityFigure, CategoryCount> CategoryFigures(
    const Catalogue& catalogue, const HoldingLookup& lookup, const HoldingResults& results);

// The holdings under one catalogue row (a heading row: its sub-rows'), each once, in filing
// order. The catalogue must hold the Cook the tree was built from.
[[nodiscard]] std::vector<Holding> RowHoldings(const Catalogue& catalogue, int row);

// The holdings one node of the results tree stands for: a category node its row's (see
// RowHoldings), a group its combinations, a holding itself. The catalogue must be the one the
// tree was built from.
[[nodiscard]] std::vector<Holding> NodeHoldings(const ResultsTree& tree, const Catalogue& catalogue,
                                                std::size_t node);
// Figures for every node of the tree, in node order (separators: an empty figure).
[[nodiscard]] std::vector<EquityFigure> NodeFigures(const ResultsTree& tree,
                                                    const Catalogue& catalogue,
                                                    const HoldingLookup& lookup,
                                                    const HoldingResults& results);
// The catalogue row a node belongs to, -1 for a node outside the catalogue.
[[nodiscard]] int NodeRow(const ResultNode& node);

// "you 71.2%" (one decimal as the equity labels show it), "you -" when nothing was counted.
[[nodiscard]] std::string FigureText(const EquityFigure& figure);
// The extra field of an exported line: a tab, FigureText, and after the flop the counts,
// "\tyou 71.2% W 1234 T 56 L 789".
[[nodiscard]] std::string FigureField(const EquityFigure& figure, int stage);
// The tree's clipboard text with FigureField appended to every node line that has text
// (separators stay empty lines; the three header lines stay as they are).
[[nodiscard]] std::string ClipboardWithFigures(const ResultsTree& tree,
                                               std::span<const EquityFigure> figures, int stage);

// The user's equity against each live holding in ten 10-point buckets, combinations counted:
// bucket k holds equities from 10k up to below 10(k+1), the last one 90 to 100 inclusive.
inline constexpr int HistogramBuckets = 10;
using EquityHistogram = std::array<int, HistogramBuckets>;
[[nodiscard]] EquityHistogram BuildEquityHistogram(const HoldingList& list,
                                                   const HoldingResults& results);
[[nodiscard]] int HistogramBucket(double equity);

// The grid's figures: each block's live combinations of the list (block index by the grid).
[[nodiscard]] std::array<EquityFigure, BlockCount> BlockFigures(const HoldingList& list,
                                                                const HoldingResults& results);

}  // namespace dv

/*
 * Turns one equity calculation into figures for chosen sets of holdings: the whole range,
 * catalogue rows, tree nodes and grid blocks. CalcHoldingResults runs first and stores a result
 * per list index, in Shares at stage 0 and in Counts at later stages. HoldingLookup then maps two
 * cards back to that index, and FigureSum adds the results of the indexes it is given. List,
 * lookup and results must therefore belong together, because the index is the only link between
 * them. The text functions at the end only format finished figures.
 */
#include "reading/category_equity.h"

#include <algorithm>

#include "equity/display.h"

namespace dv {
namespace {

// Appends the holdings of row n not seen yet.
void AddRow(const CategoryRow& row, std::vector<Holding>& out, std::array<bool, 52 * 52>& seen) {
  for (int j = 0; j < row.HandCount && j < static_cast<int>(row.Hands.size()); ++j) {
    const Holding& h = row.Hands[j];
    const int a = CardNumber(h.Rank1, h.Suit1), b = CardNumber(h.Rank2, h.Suit2);
    if (a < 0 || b < 0) continue;
    // The smaller card number goes first, so both orders of a pair share one slot: cards 3 and 10
    // give 3 * 52 + 10 = 166 either way.
    const int key = a < b ? a * 52 + b : b * 52 + a;
    if (seen[key]) continue;
    seen[key] = true;
    out.push_back(h);
  }
}

// The bucket of one entry from its exact share, not from the two-decimal figure, so 19.996%
// stays in the 10-20 bucket. -1 without a result.
int HoldingBucket(int entry, const HoldingResults& results) {
  // A negative entry becomes a huge unsigned value here, fails the size check and ends as -1.
  const auto e = static_cast<std::size_t>(entry);
  if (results.Stage == 0)
    return e < results.Shares.size() ? HistogramBucket(results.Shares[e]) : -1;
  if (e >= results.Counts.size()) return -1;
  const HoldingCounts& c = results.Counts[e];
  std::int64_t part = 0, whole = 0;
  // A tie is worth half a win. Doubling both sides keeps this in integers: 3 wins, 1 tie and 4
  // losses give 7 of 16, and 7 * 10 / 16 puts the holding in bucket 4.
  if (results.Mode == ShowdownMode::Exact) {
    part = 2 * std::int64_t{c.Wins} + c.Ties;
    whole = 2 * (std::int64_t{c.Wins} + c.Ties + c.Losses);
  } else if (c.Wins + c.Losses > 0) {
    // In the other modes ties drop out of both sides: 3 wins, 1 tie and 4 losses become 3 of 7.
    part = c.Wins;
    whole = std::int64_t{c.Wins} + c.Losses;
  } else if (c.Ties > 0) {
    part = 1, whole = 2;  // every showdown tied: 50 each
  }
  if (whole == 0) return -1;
  // A share of exactly 100% divides to 10, one past the end, so it is capped to the last bucket.
  // The 64-bit product leaves room for the multiplication.
  return static_cast<int>(
      std::min<std::int64_t>(part * HistogramBuckets / whole, HistogramBuckets - 1));
}

}  // namespace

// Fills either Shares or Counts, never both. Readers choose between them by Stage, so Stage is set
// before the paths split.
HoldingResults CalcHoldingResults(const Holding& myHand, const Board& board,
                                  const HoldingList& list, const PreflopTables& tables,
                                  ShowdownMode mode) {
  HoldingResults r;
  r.Stage = board.Stage;
  r.Mode = mode;
  const auto count = static_cast<std::size_t>(std::max(list.Count(), 0));
  if (board.Stage == 0) {
    r.Total = CalcEquity(myHand, board, list, tables, mode);
    // Each entry starts at -1, so a dead holding keeps its index but is skipped by FigureSum and
    // the histogram.
    r.Shares.assign(count, -1);
    for (std::size_t i = 0; i < count; ++i)
      if (list.Holdings[i].Live) r.Shares[i] = PreflopShare(myHand, list.Holdings[i], tables);
    return r;
  }
  // The total and the per-holding counts come from the same enumeration, so they agree without a
  // second run.
  EquityDetail detail = CalcEquityDetail(myHand, board, list, mode, DetailParts::Holdings);
  r.Total.MyEquity = detail.Total.MyEquity;
  r.Total.OppEquity = detail.Total.OppEquity;
  r.Total.Counts = detail.Total;
  r.Counts = std::move(detail.ByHolding);
  return r;
}

// Entries that are dead or have an unreal card stay at -1 and cannot be found later. The list is
// read only here, so a change to its live flags needs a new lookup.
HoldingLookup::HoldingLookup(const HoldingList& list) {
  index_.fill(-1);
  size_ = static_cast<std::size_t>(std::max(list.Count(), 0));
  for (int i = 0; i < list.Count() && i < static_cast<int>(list.Holdings.size()); ++i) {
    const Holding& h = list.Holdings[i];
    const int a = CardNumber(h.Rank1, h.Suit1), b = CardNumber(h.Rank2, h.Suit2);
    if (!h.Live || a < 0 || b < 0) continue;
    // Both card orders are written, which lets IndexOf read a single cell without sorting. If two
    // live entries hold the same cards, the later index wins.
    index_[a * 52 + b] = index_[b * 52 + a] = static_cast<std::int16_t>(i);
  }
}

int HoldingLookup::IndexOf(const Holding& h) const {
  const int a = CardNumber(h.Rank1, h.Suit1), b = CardNumber(h.Rank2, h.Suit2);
  return a < 0 || b < 0 ? -1 : index_[a * 52 + b];
}

void FigureSum::Add(int entry) {
  if (entry < 0) return;
  const auto e = static_cast<std::size_t>(entry);
  if (results_->Stage == 0) {
    // A share of -1 means no result. Adding it would pull the sum down and raise the divisor.
    if (e >= results_->Shares.size() || results_->Shares[e] < 0) return;
    shareSum_ += results_->Shares[e];
  } else {
    if (e >= results_->Counts.size()) return;
    const HoldingCounts& c = results_->Counts[e];
    // A holding without a counted showdown adds nothing and must not raise the number of holdings
    // either.
    if (c.Wins + c.Ties + c.Losses == 0) return;
    wins_ += c.Wins;
    ties_ += c.Ties;
    losses_ += c.Losses;
  }
  // Reached only when a result was really added, so this is also the divisor for the preflop
  // average.
  ++holdings_;
}

// Preflop each holding weighs the same: shares 40 and 60 average to 50. After the flop the
// showdowns are pooled, so a holding with more of them weighs more: 3 wins, 1 loss and 0 wins, 12
// losses become 3 wins in 16, not the mean of 75% and 0%.
EquityFigure FigureSum::Figure() const {
  EquityFigure f;
  f.Holdings = holdings_;
  if (results_->Stage == 0) {
    // With no holdings the division is skipped and MyEquity keeps its default of -1.
    if (holdings_ > 0) f.MyEquity = shareSum_ / holdings_;
    return f;
  }
  f.Wins = wins_;
  f.Ties = ties_;
  f.Losses = losses_;
  f.MyEquity = EquityFromCounts(wins_, ties_, losses_, results_->Mode).MyEquity;
  return f;
}

EquityFigure RangeFigure(const HoldingList& list, const HoldingResults& results) {
  FigureSum sum(results);
  for (int i = 0; i < list.Count() && i < static_cast<int>(list.Holdings.size()); ++i)
    if (list.Holdings[i].Live) sum.Add(i);
  return sum.Figure();
}

EquityFigure HoldingFigure(int entry, const HoldingResults& results) {
  FigureSum sum(results);
  sum.Add(entry);
  return sum.Figure();
}

std::vector<Holding> RowHoldings(const Catalogue& catalogue, int row) {
  std::vector<Holding> out;
  if (row < 0 || row >= CategoryCount) return out;
  std::array<bool, 52 * 52> seen{};
  const auto& rows = catalogue.Categories;
  AddRow(rows[row], out, seen);
  const int level = CaptionLevel(rows[row].Caption);
  // Sub-rows are the rows directly below with a deeper caption level. The scan ends at the first
  // row that is level or higher: with levels 0, 1, 1, 0, row 0 takes in rows 1 and 2 only.
  for (int k = row + 1; k < CategoryCount && CaptionLevel(rows[k].Caption) > level; ++k)
    AddRow(rows[k], out, seen);
  return out;
}

std::array<EquityFigure, CategoryCount> CategoryFigures(const Catalogue& catalogue,
                                                        const HoldingLookup& lookup,
                                                        const HoldingResults& results) {
  const auto& rows = catalogue.Categories;
  std::array<EquityFigure, CategoryCount> figures{};
  // A row never holds one holding twice; a heading's sub-rows may, so a heading marks the
  // entries it has counted with its own row number.
  std::vector<int> countedBy(std::max(results.Counts.size(), results.Shares.size()), -1);
  // The row number n serves as the mark, so countedBy needs no clearing between rows: a mark left
  // by row 4 does not equal 5.
  for (int n = 0; n < CategoryCount; ++n) {
    FigureSum sum(results);
    auto addRow = [&](const CategoryRow& row) {
      for (int j = 0; j < row.HandCount && j < static_cast<int>(row.Hands.size()); ++j) {
        const int entry = lookup.IndexOf(row.Hands[j]);
        // countedBy is sized from the results, so the lookup must be built from the list those
        // results were calculated for.
        if (entry < 0 || countedBy[static_cast<std::size_t>(entry)] == n) continue;
        countedBy[static_cast<std::size_t>(entry)] = n;
        sum.Add(entry);
      }
    };
    addRow(rows[n]);
    const int level = CaptionLevel(rows[n].Caption);
    for (int k = n + 1; k < CategoryCount && CaptionLevel(rows[k].Caption) > level; ++k)
      addRow(rows[k]);
    figures[n] = sum.Figure();
  }
  return figures;
}

int NodeRow(const ResultNode& node) {
  return node.Row >= 0 && node.Row < CategoryCount ? node.Row : -1;
}

std::vector<Holding> NodeHoldings(const ResultsTree& tree, const Catalogue& catalogue,
                                  std::size_t node) {
  if (node >= tree.Nodes.size()) return {};
  const ResultNode& n = tree.Nodes[node];
  switch (n.Kind) {
    case ResultNodeKind::Row:
      return RowHoldings(catalogue, NodeRow(n));
    case ResultNodeKind::Holding:
      return {n.Hand};
    case ResultNodeKind::Group:
      break;
  }
  // A group: its combinations are the holding nodes right after it.
  std::vector<Holding> out;
  // The scan stops at the first node with another parent, so a group's combinations must directly
  // follow it in the tree.
  for (std::size_t j = node + 1; j < tree.Nodes.size() && tree.Nodes[j].ParentKey == n.Key; ++j)
    out.push_back(tree.Nodes[j].Hand);
  return out;
}

std::vector<EquityFigure> NodeFigures(const ResultsTree& tree, const Catalogue& catalogue,
                                      const HoldingLookup& lookup, const HoldingResults& results) {
  const std::array<EquityFigure, CategoryCount> rows = CategoryFigures(catalogue, lookup, results);
  // A holding's own figure, made once however many nodes show it.
  std::vector<EquityFigure> entryFigure(lookup.Size());
  // A separate flag is needed because an empty figure is a valid answer and cannot signal that the
  // entry is still to be computed.
  std::vector<char> entryDone(lookup.Size());
  const std::size_t count = tree.Nodes.size();
  std::vector<EquityFigure> figures(count);
  for (std::size_t i = 0; i < count; ++i) {
    const ResultNode& node = tree.Nodes[i];
    if (node.Kind == ResultNodeKind::Row) {
      if (node.Row >= 0 && node.Row < CategoryCount) figures[i] = rows[node.Row];
    } else if (node.Kind == ResultNodeKind::Holding) {
      const int entry = lookup.IndexOf(node.Hand);
      // A holding that is not live in the list keeps the empty figure, which prints as "you -".
      if (entry < 0) continue;
      const auto e = static_cast<std::size_t>(entry);
      if (!entryDone[e]) {
        entryFigure[e] = HoldingFigure(entry, results);
        entryDone[e] = 1;
      }
      figures[i] = entryFigure[e];
    } else {
      // A group: its combinations are the holding nodes right after it.
      FigureSum sum(results);
      // Nothing filters duplicates here: each child node found in the lookup is added once per
      // node.
      for (std::size_t j = i + 1; j < count && tree.Nodes[j].ParentKey == node.Key; ++j)
        sum.Add(lookup.IndexOf(tree.Nodes[j].Hand));
      figures[i] = sum.Figure();
    }
  }
  return figures;
}

std::string FigureText(const EquityFigure& figure) {
  if (figure.Holdings == 0 || figure.MyEquity < 0) return "you -";
  std::string text = "you ";
  text += EquityText(figure.MyEquity);
  return text;
}

std::string FigureField(const EquityFigure& figure, int stage) {
  std::string field(1, '\t');
  field += FigureText(figure);
  if (stage > 0 && figure.Holdings > 0) {
    field += " W ";
    field += std::to_string(figure.Wins);
    field += " T ";
    field += std::to_string(figure.Ties);
    field += " L ";
    field += std::to_string(figure.Losses);
  }
  return field;
}

// Walks the text and the nodes side by side. This works only while the clipboard lines follow node
// order, one line for each node with InClipboard set.
std::string ClipboardWithFigures(const ResultsTree& tree, std::span<const EquityFigure> figures,
                                 int stage) {
  const std::string& text = tree.ClipboardText;
  std::string out;
  out.reserve(text.size() + tree.Nodes.size() * 24);
  std::size_t pos = 0;
  auto nextLine = [&](std::string& line) {
    const std::size_t end = text.find(LineEnd, pos);
    // A last piece without a line end is not taken as a line. It stays behind pos and is copied by
    // the final append.
    if (end == std::string::npos) return false;
    line.assign(text, pos, end - pos);
    pos = end + LineEnd.size();
    return true;
  };
  std::string line;
  for (int header = 0; header < 3 && nextLine(line); ++header) {
    out += line;
    out += LineEnd;
  }
  for (std::size_t i = 0; i < tree.Nodes.size(); ++i) {
    // Nodes left out of the clipboard have no line, so they must be skipped before the next line
    // is read, or later figures would land on the wrong lines.
    if (!tree.Nodes[i].InClipboard) continue;
    if (!nextLine(line)) break;
    out += line;
    // The index into figures is the node index, not the line number. A node past the end of
    // figures keeps its line unchanged.
    if (!tree.Nodes[i].Text.empty() && i < figures.size()) out += FigureField(figures[i], stage);
    out += LineEnd;
  }
  // Copies whatever follows the last matched line, so no text is lost when there are more lines
  // than nodes.
  out.append(text, pos, std::string::npos);
  return out;
}

int HistogramBucket(double equity) {
  if (equity < 0) return -1;
  // Truncation puts a boundary value in the upper bucket: 19.99 gives 1 and 20 gives 2. An equity
  // of 100 gives 10 and is moved to 9.
  const int k = static_cast<int>(equity / 10.0);
  return k >= HistogramBuckets ? HistogramBuckets - 1 : k;
}

EquityHistogram BuildEquityHistogram(const HoldingList& list, const HoldingResults& results) {
  EquityHistogram buckets{};
  for (int i = 0; i < list.Count() && i < static_cast<int>(list.Holdings.size()); ++i) {
    if (!list.Holdings[i].Live) continue;
    if (const int k = HoldingBucket(i, results); k >= 0) ++buckets[k];
  }
  return buckets;
}

std::array<EquityFigure, BlockCount> BlockFigures(const HoldingList& list,
                                                  const HoldingResults& results) {
  // FigureSum has no default constructor, so the vector is filled with copies of one empty sum,
  // all pointing at the same results.
  std::vector<FigureSum> sums(BlockCount, FigureSum(results));
  for (int i = 0; i < list.Count() && i < static_cast<int>(list.Holdings.size()); ++i) {
    const Holding& h = list.Holdings[i];
    if (!h.Live) continue;
    const int block = BlockIndexOf(h.Rank1, h.Rank2, HoldingClass(h));
    if (block >= 0) sums[block].Add(i);
  }
  std::array<EquityFigure, BlockCount> figures{};
  for (int b = 0; b < BlockCount; ++b) figures[b] = sums[b].Figure();
  return figures;
}

}  // namespace dv

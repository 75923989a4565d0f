/*
 * Turns equity figures, suit pictures, holdings and next-card tables into the colours, tips and
 * marks to show, keeping no state between calls. For the grid, block figures and suit picture sums
 * go through the same colour function, so equal figures look alike. Marking a tree row compares
 * holdings as unordered card pairs instead. The next-card cells combine the table's entries with a
 * sorted copy that decides the best and worst marks.
 */
#include "reading/reading_display.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "equity/display.h"

namespace dv {

// A zero count or a negative equity means there is no figure. The empty result tells callers to
// leave a colour as it is, so they test it before writing.
std::optional<ColourValue> FigureColour(const EquityFigure& figure) {
  if (figure.Holdings == 0 || figure.MyEquity < 0) return std::nullopt;
  return EquityColourOf(figure.MyEquity);
}

std::array<ColourValue, BlockCount> EquityBlockColours(
    const std::array<ColourValue, BlockCount>& colours,
    const std::array<EquityFigure, BlockCount>& figures) {
  std::array<ColourValue, BlockCount> out = colours;
  for (int b = 0; b < BlockCount; ++b)
    if (const auto c = FigureColour(figures[b])) out[b] = *c;
  return out;
}

std::string BlockEquityTip(std::string_view handName, const EquityFigure& figure) {
  // The same test as in FigureColour, so a block gets a tip exactly when it gets an equity colour.
  if (figure.Holdings == 0 || figure.MyEquity < 0) return {};
  std::string tip(handName);
  tip += ": you ";
  tip += EquityText(figure.MyEquity);
  tip += " against ";
  tip += std::to_string(figure.Holdings);
  tip += figure.Holdings == 1 ? " live combination" : " live combinations";
  return tip;
}

Holding SuitPictureHolding(int blockIndex, int k) {
  return {true, BlockRank1(blockIndex), k / 4, BlockRank2(blockIndex), k % 4};
}

// Picture 5 splits into suits 1 and 1 and fits only a suited block; picture 6 splits into 1 and 2
// and fits offsuit blocks and pairs.
bool SuitPictureInBlock(int blockIndex, int k) {
  const int suit1 = k / 4, suit2 = k % 4;
  switch (BlockClass(blockIndex)) {
    case ClassSuited:
      return suit1 == suit2;
    case ClassOffsuit:
    case ClassPair:
      return suit1 != suit2;
  }
  return false;
}

std::string SuitPictureName(int k) {
  // The position of a word is its suit number, so the order must match the numbers used in k / 4
  // and k % 4; k has to stay within 0 to 15.
  static constexpr std::array<std::string_view, 4> Words = {"clubs", "diamonds", "hearts",
                                                            "spades"};
  std::string name(Words[k / 4]);
  if (k / 4 == k % 4) {
    name += " suited";
  } else {
    name += " with ";
    name += Words[k % 4];
  }
  name[0] = static_cast<char>(name[0] - 'a' + 'A');
  return name;
}

namespace {

// One slot per unordered pair of cards, so a holding and its reversal meet; -1 unless both
// are real cards.
int CardPairKey(const Holding& h) {
  const int a = CardNumber(h.Rank1, h.Suit1), b = CardNumber(h.Rank2, h.Suit2);
  // The smaller number comes first: cards 3 and 40 give 3 * 52 + 40 = 196 in either order.
  return a < 0 || b < 0 ? -1 : std::min(a, b) * 52 + std::max(a, b);
}

}  // namespace

RowMarks RowMarksOf(std::span<const Holding> holdings, const BlockSelection& selected,
                    const std::array<bool, SuitPictureCount>& pictureVisible) {
  RowMarks marks;
  std::array<bool, 52 * 52> inRow{};
  for (const Holding& h : holdings) {
    const int key = CardPairKey(h);
    if (key < 0) continue;
    inRow[static_cast<std::size_t>(key)] = true;
    // The block is found with the higher rank first. Suits need no swap, since the class is taken
    // from the whole holding.
    const bool higherFirst = h.Rank1 >= h.Rank2;
    const int block = BlockIndexOf(higherFirst ? h.Rank1 : h.Rank2, higherFirst ? h.Rank2 : h.Rank1,
                                   HoldingClass(h));
    if (block >= 0) marks.Blocks[block] = true;
  }
  for (int b = 0; b < BlockCount; ++b) {
    if (!selected[b]) continue;
    // The block test has to stand beside the lookup: in a suited block, picture 6 would otherwise
    // find an offsuit holding of the same ranks and be marked for it.
    for (int k = 0; k < SuitPictureCount; ++k)
      if (pictureVisible[k] && SuitPictureInBlock(b, k) &&
          inRow[CardPairKey(SuitPictureHolding(b, k))])
        marks.Pictures[k] = true;
  }
  return marks;
}

GridEquityView GridByEquity(const std::array<ColourValue, BlockCount>& colours,
                            const std::array<std::string, BlockCount>& captions,
                            const BlockSelection& selected,
                            const std::array<bool, SuitPictureCount>& pictureVisible,
                            const HoldingList& list, const HoldingResults& results) {
  GridEquityView view;
  const std::array<EquityFigure, BlockCount> figures = BlockFigures(list, results);
  view.BlockColours = EquityBlockColours(colours, figures);
  for (int i = 0; i < BlockCount; ++i) view.BlockTips[i] = BlockEquityTip(captions[i], figures[i]);
  const auto selectedCount = std::count(selected.begin(), selected.end(), true);
  // Block colours and tips do not depend on the selection, so they are already complete here.
  if (selectedCount == 0) return view;
  const HoldingLookup lookup(list);
  for (int k = 0; k < SuitPictureCount; ++k) {
    if (!pictureVisible[k]) continue;
    // Blocks in grid order, so one selected block sums exactly its one holding's figure.
    FigureSum sum(results);
    // IndexOf gives a place in list, and the sum reads results by it, so list and results must
    // come from the same calculation.
    for (int b = 0; b < BlockCount; ++b)
      if (selected[b] && SuitPictureInBlock(b, k))
        sum.Add(lookup.IndexOf(SuitPictureHolding(b, k)));
    const EquityFigure f = sum.Figure();
    view.PictureColours[k] = FigureColour(f);
    if (!view.PictureColours[k]) continue;
    view.PictureTips[k] =
        selectedCount == 1 ? FigureText(f) : BlockEquityTip(SuitPictureName(k), f);
  }
  return view;
}

std::string HistogramText(const EquityHistogram& histogram) {
  std::string text;
  for (int k = 0; k < HistogramBuckets; ++k) {
    if (k > 0) text += '\n';
    text += std::to_string(10 * k);
    text += '-';
    text += std::to_string(10 * k + 10);
    text += "%: ";
    text += std::to_string(histogram[k]);
    text += histogram[k] == 1 ? " combination" : " combinations";
  }
  return text;
}

std::array<NextCardCell, NextCardRows * NextCardColumns> NextCardCells(
    const NextCardTable& table, const std::function<std::string(CardValue)>& moves) {
  std::array<NextCardCell, NextCardRows * NextCardColumns> cells;
  // Best and worst among the cards with a figure (a card that leaves no holding has none).
  std::vector<NextCard> sorted = SortedByEquity(table);
  std::erase_if(sorted, [](const NextCard& n) { return !HasFigure(n.Equity); });
  // The place in the sorted list, 0 for the best card, or -1 for a card without a figure.
  auto rankOf = [&](CardValue c) {
    for (std::size_t i = 0; i < sorted.size(); ++i)
      if (sorted[i].Card == c) return static_cast<int>(i);
    return -1;
  };
  // Half the cards at most, so no card is both best and worst: with five figures two are marked at
  // each end and the middle one stays plain, with a single figure none is.
  const int marked = std::min<int>(3, static_cast<int>(sorted.size()) / 2);
  for (int row = 0; row < NextCardRows; ++row) {
    for (int column = 0; column < NextCardColumns; ++column) {
      NextCardCell& cell = cells[row * NextCardColumns + column];
      cell.Card = NextCardAt(row, column);
      cell.Text = CardText(cell.Card.Rank, cell.Card.Suit);
      const auto it = std::find_if(table.Cards.begin(), table.Cards.end(),
                                   [&](const NextCard& n) { return n.Card == cell.Card; });
      if (it == table.Cards.end()) continue;
      cell.Possible = true;
      const double e = it->Equity.MyEquity;
      const bool counted = HasFigure(it->Equity);
      cell.Text += '\n';
      cell.Text += counted ? EquityText(e) : "-";
      if (counted) cell.Colour = EquityColourOf(e);
      const int place = rankOf(cell.Card);
      // The list is sorted, so equal ends mean equal figures throughout, and marks would then only
      // reflect the order of ties.
      const bool spread =
          !sorted.empty() && sorted.front().Equity.MyEquity != sorted.back().Equity.MyEquity;
      cell.Best = spread && place >= 0 && place < marked;
      cell.Worst = spread && place >= 0 && place >= static_cast<int>(sorted.size()) - marked;
      cell.Tip = CardText(cell.Card.Rank, cell.Card.Suit);
      if (!counted) {
        cell.Tip += ": no holding of the range is left to count";
      } else {
        cell.Tip += ": you " + EquityText(e);
        if (it->HasChange) {
          char change[16];
          std::snprintf(change, sizeof change, "%+.1f", it->Change);
          cell.Tip += std::string(" (") + change + ")";
        }
      }
      // An empty function may be passed; calling it would throw.
      if (moves) {
        cell.Tip += '\n';
        cell.Tip += moves(cell.Card);
      }
    }
  }
  return cells;
}

std::string BoardTextWithCard(std::string_view boardText, CardValue card) {
  std::string text(boardText);
  text += CardText(card.Rank, card.Suit);
  return text;
}

}  // namespace dv

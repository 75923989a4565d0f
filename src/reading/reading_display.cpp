#include "reading/reading_display.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "equity/display.h"

namespace dv {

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

GridEquityView GridByEquity(const std::array<ColourValue, BlockCount>& colours,
                            const std::array<std::string, BlockCount>& captions,
                            const BlockSelection& selected,
                            const std::array<bool, SuitPictureCount>& pictureVisible,
                            const HoldingList& list, const HoldingResults& results) {
  GridEquityView view;
  const std::array<EquityFigure, BlockCount> figures = BlockFigures(list, results);
  view.BlockColours = EquityBlockColours(colours, figures);
  for (int i = 0; i < BlockCount; ++i) view.BlockTips[i] = BlockEquityTip(captions[i], figures[i]);
  if (std::count(selected.begin(), selected.end(), true) != 1) return view;
  const int block =
      static_cast<int>(std::find(selected.begin(), selected.end(), true) - selected.begin());
  const HoldingLookup lookup(list);
  for (int k = 0; k < SuitPictureCount; ++k) {
    if (!pictureVisible[k]) continue;
    const EquityFigure f = HoldingFigure(lookup.IndexOf(SuitPictureHolding(block, k)), results);
    view.PictureColours[k] = FigureColour(f);
    if (view.PictureColours[k]) view.PictureTips[k] = FigureText(f);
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
  const std::vector<NextCard> sorted = SortedByEquity(table);
  auto rankOf = [&](CardValue c) {
    for (std::size_t i = 0; i < sorted.size(); ++i)
      if (sorted[i].Card == c) return static_cast<int>(i);
    return -1;
  };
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
      cell.Text += '\n';
      cell.Text += EquityText(e);
      if (e >= 0) cell.Colour = EquityColourOf(e);
      const int place = rankOf(cell.Card);
      const bool spread =
          !sorted.empty() && sorted.front().Equity.MyEquity != sorted.back().Equity.MyEquity;
      cell.Best = spread && place >= 0 && place < marked;
      cell.Worst = spread && place >= 0 && place >= static_cast<int>(sorted.size()) - marked;
      char change[16];
      std::snprintf(change, sizeof change, "%+.1f", it->Change);
      cell.Tip =
          CardText(cell.Card.Rank, cell.Card.Suit) + ": you " + EquityText(e) + " (" + change + ")";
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

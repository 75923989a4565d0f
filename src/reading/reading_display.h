// What the window shows of the hand reading, decided without a widget: the equity text and
// colour of a tree row, the grid painted by equity with its tooltips, the histogram's text and
// the cells of the next-card table.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "cards/grid.h"
#include "cards/notation.h"
#include "range/blocks.h"
#include "range/holdings.h"
#include "range/ranking.h"
#include "reading/category_equity.h"
#include "reading/next_card.h"

namespace dv {

// Captions of the Options check items and of the tree's column.
inline constexpr std::string_view ShowCategoryEquityCaption = "Show My Equity per Category";
inline constexpr std::string_view ColourGridByEquityCaption = "Colour Grid by My Equity";
inline constexpr std::string_view EquityColumnCaption = "My Equity";

// The colour of a figure on the equity labels' scale; nothing when nothing was counted.
[[nodiscard]] std::optional<ColourValue> FigureColour(const EquityFigure& figure);

// The grid with "Colour Grid by My Equity" on: every block of the range with a live
// combination takes the colour of the user's equity against those combinations; the others
// keep the colours given (the grid's own).
[[nodiscard]] std::array<ColourValue, BlockCount> EquityBlockColours(
    const std::array<ColourValue, BlockCount>& colours,
    const std::array<EquityFigure, BlockCount>& figures);
// "AKs: you 63.2% against 3 live combinations"; "" for a block without live combinations.
[[nodiscard]] std::string BlockEquityTip(std::string_view handName, const EquityFigure& figure);

// The holding of suit picture k (Suit1 = k / 4, Suit2 = k % 4) in a block, for its figure.
[[nodiscard]] Holding SuitPictureHolding(int blockIndex, int k);
// Whether SuitPictureHolding(blockIndex, k) is one of the block's own combinations: one suit
// twice in a suited block, two suits in an offsuit one, two suits in either order in a pair
// (KhKs and KsKh are the same two cards). Otherwise the picture names a holding of another
// block with the same ranks, or no holding at all (KdKd), and stands for nothing in this one.
[[nodiscard]] bool SuitPictureInBlock(int blockIndex, int k);
// The picture's suits in words for its tooltip: "Spades with hearts", "Hearts suited".
[[nodiscard]] std::string SuitPictureName(int k);

// What a selected row of the results tree marks: the grid blocks that hold its holdings, and
// the shown suit pictures that stand for one of its holdings in a selected block (picture k
// where some holding of the row is SuitPictureHolding(b, k) of a selected block b, the two
// cards in either order).
struct RowMarks {
  BlockSelection Blocks{};
  std::array<bool, SuitPictureCount> Pictures{};
};
// holdings: the row's (none for no row); selected: the blocks the suit panel shows;
// pictureVisible: the suit pictures the panel shows.
[[nodiscard]] RowMarks RowMarksOf(std::span<const Holding> holdings, const BlockSelection& selected,
                                  const std::array<bool, SuitPictureCount>& pictureVisible);

// The grid with "Colour Grid by My Equity" on, worked out whole: the block colours of
// EquityBlockColours, each block's BlockEquityTip, and each shown suit picture the colour of the
// user's equity against its live combinations over all selected blocks (the holdings it stands
// for, see SuitPictureInBlock). Its tip is FigureText with one block selected (the picture is
// then one combination) and with several "Spades with hearts: you 43.1% against 3 live
// combinations". A picture left without a colour (hidden, no live combination, nothing
// selected) keeps its own colour and tip.
struct GridEquityView {
  std::array<ColourValue, BlockCount> BlockColours{};
  std::array<std::string, BlockCount> BlockTips;  // "" for none
  std::array<std::optional<ColourValue>, SuitPictureCount> PictureColours;
  std::array<std::string, SuitPictureCount> PictureTips;
};
// colours: the grid's own block colours; captions: the blocks' captions (for the tips);
// selected: the On selection; pictureVisible: the suit pictures the panel shows.
[[nodiscard]] GridEquityView GridByEquity(const std::array<ColourValue, BlockCount>& colours,
                                          const std::array<std::string, BlockCount>& captions,
                                          const BlockSelection& selected,
                                          const std::array<bool, SuitPictureCount>& pictureVisible,
                                          const HoldingList& list, const HoldingResults& results);

// The histogram's tooltip: one line per bucket, "0-10%: 3 combinations".
[[nodiscard]] std::string HistogramText(const EquityHistogram& histogram);

// One cell of the 4 x 13 next-card table: rows clubs, diamonds, hearts, spades; columns ace
// down to deuce.
struct NextCardCell {
  CardValue Card;
  bool Possible = false;              // not in the hand or on the board
  std::string Text;                   // "Ah\n74.3%" (only the card for a card that cannot come)
  std::optional<ColourValue> Colour;  // the equity colour of a possible card
  bool Best = false;                  // among the three best cards
  bool Worst = false;                 // among the three worst cards
  std::string Tip;  // "Ah: you 74.3% (+44.7)\nA high 9 -> 0, ..." (the category moves)
};
inline constexpr int NextCardRows = 4;
inline constexpr int NextCardColumns = 13;
[[nodiscard]] constexpr CardValue NextCardAt(int row, int column) { return {14 - column, row}; }
// The cells in row-major order. moves gives a card's category text (it may be left empty:
// the tip then has only the figure).
[[nodiscard]] std::array<NextCardCell, NextCardRows * NextCardColumns> NextCardCells(
    const NextCardTable& table, const std::function<std::string(CardValue)>& moves);

// The board text with one more card written after it ("Tc8h3s" + Ah -> "Tc8h3sAh").
[[nodiscard]] std::string BoardTextWithCard(std::string_view boardText, CardValue card);

}  // namespace dv

#include "reading/reading_display.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "equity/display.h"
#include "reading_fixture.h"

namespace dv {
namespace {

using test::CookedSpot;
using test::H;

TEST(ReadingDisplay, GridTakesTheEquityColourOnlyWhereTheRangeHasLiveCombinations) {
  const CookedSpot c({"AhKd", "Kc9h5d", "KK,AK,72o"}, ShowdownMode::Exact);
  const auto figures = BlockFigures(c.list, c.results);
  std::array<ColourValue, BlockCount> design{};
  design.fill(0x123456u);
  const auto colours = EquityBlockColours(design, figures);
  const int kk = BlockIndexOf(13, 13, ClassPair), qq = BlockIndexOf(12, 12, ClassPair);
  EXPECT_EQ(colours[kk], EquityColourOf(figures[kk].MyEquity));
  EXPECT_EQ(colours[qq], 0x123456u);  // not in the range
  EXPECT_EQ(
      BlockEquityTip("KK", figures[kk]),
      "KK: you " + EquityText(figures[kk].MyEquity) + " against 1 live combination");  // KhKs alone
  EXPECT_EQ(BlockEquityTip("QQ", figures[qq]), "");
  // KhKs beats AhKd on most runouts: a low equity, a red end of the scale.
  const HoldingLookup lookup(c.list);
  const EquityFigure khks =
      HoldingFigure(lookup.IndexOf(SuitPictureHolding(kk, 2 * 4 + 3)), c.results);
  EXPECT_EQ(khks.Holdings, 1);
  EXPECT_LT(khks.MyEquity, 10);
  EXPECT_EQ(FigureColour(khks), EquityColour(0));
  EXPECT_EQ(FigureColour(EquityFigure{}), std::nullopt);
}

// The whole grid view: blocks always, suit pictures only for exactly one selected block and only
// where a shown picture is a live holding of the range (KK on Kc9h5d against AhKd: KhKs alone).
TEST(ReadingDisplay, GridByEquityColoursSuitPicturesOnlyForOneSelectedBlock) {
  const CookedSpot c({"AhKd", "Kc9h5d", "KK,AK,72o"}, ShowdownMode::Exact);
  const auto figures = BlockFigures(c.list, c.results);
  std::array<ColourValue, BlockCount> design{};
  design.fill(0x123456u);
  const HandGrid grid = BuildHandGrid(ColourScheme{});
  const auto& captions = grid.Captions;
  std::array<bool, SuitPictureCount> shown{};
  shown.fill(true);
  const int kk = BlockIndexOf(13, 13, ClassPair), ak = BlockIndexOf(14, 13, ClassOffsuit);
  const int khks = 2 * 4 + 3, kskh = 3 * 4 + 2;
  const HoldingLookup lookup(c.list);
  const EquityFigure khksFigure = HoldingFigure(lookup.IndexOf(H("KhKs")), c.results);

  struct Case {
    std::vector<int> selected;
    std::vector<int> hidden;    // suit pictures the panel does not show
    std::vector<int> coloured;  // the suit pictures expected to take a figure
  };
  const Case cases[] = {
      {{}, {}, {}},
      {{kk}, {}, {khks, kskh}},
      {{kk}, {kskh}, {khks}},
      {{kk, ak}, {}, {}},
  };
  for (const Case& t : cases) {
    BlockSelection selected{};
    for (const int b : t.selected) selected[b] = true;
    std::array<bool, SuitPictureCount> visible = shown;
    for (const int k : t.hidden) visible[k] = false;
    const GridEquityView view =
        GridByEquity(design, captions, selected, visible, c.list, c.results);
    const std::string where = std::to_string(t.selected.size()) + " selected, " +
                              std::to_string(t.hidden.size()) + " hidden";
    EXPECT_EQ(view.BlockColours, EquityBlockColours(design, figures)) << where;
    for (int i = 0; i < BlockCount; ++i)
      EXPECT_EQ(view.BlockTips[i], BlockEquityTip(captions[i], figures[i])) << where << " " << i;
    for (int k = 0; k < SuitPictureCount; ++k) {
      const bool coloured = std::find(t.coloured.begin(), t.coloured.end(), k) != t.coloured.end();
      EXPECT_EQ(view.PictureColours[k],
                coloured ? FigureColour(khksFigure) : std::optional<ColourValue>{})
          << where << " picture " << k;
      EXPECT_EQ(view.PictureTips[k], coloured ? FigureText(khksFigure) : "")
          << where << " picture " << k;
    }
  }
}

TEST(ReadingDisplay, HistogramText) {
  EquityHistogram h{};
  h[0] = 3;
  h[9] = 1;
  EXPECT_EQ(HistogramText(h),
            "0-10%: 3 combinations\n10-20%: 0 combinations\n20-30%: 0 combinations\n"
            "30-40%: 0 combinations\n40-50%: 0 combinations\n50-60%: 0 combinations\n"
            "60-70%: 0 combinations\n70-80%: 0 combinations\n80-90%: 0 combinations\n"
            "90-100%: 1 combination");
}

TEST(ReadingDisplay, NextCardCellsLayOutTheDeckWithTheBestAndWorstMarked) {
  const CookedSpot c({"AsAd", "8h7h2c", "AhKh,KhQh,9h9s,T9s,65s,KK"}, ShowdownMode::Exact);
  const NextCardTable table = BuildNextCardTable(c.hand, c.board, c.list, ShowdownMode::Exact);
  const auto cells = NextCardCells(table, [](CardValue) { return std::string("moves"); });
  EXPECT_EQ(cells[0].Card, (CardValue{14, 0}));  // Ac top left
  EXPECT_EQ(cells[12].Card, (CardValue{2, 0}));  // 2c
  EXPECT_EQ(cells[51].Card, (CardValue{2, 3}));  // 2s bottom right
  int possible = 0, best = 0, worst = 0;
  for (const NextCardCell& cell : cells) {
    possible += cell.Possible;
    best += cell.Best;
    worst += cell.Worst;
  }
  EXPECT_EQ(possible, 47);
  EXPECT_EQ(best, 3);
  EXPECT_EQ(worst, 3);
  const NextCardCell& dead = cells[3 * 13 + 0];  // As: in the hand
  EXPECT_FALSE(dead.Possible);
  EXPECT_EQ(dead.Text, "As");
  EXPECT_EQ(dead.Colour, std::nullopt);
  const NextCardCell& threeH = cells[2 * 13 + 11];  // 3h
  ASSERT_TRUE(threeH.Possible);
  const auto it = std::find_if(table.Cards.begin(), table.Cards.end(), [](const NextCard& n) {
    return n.Card == CardValue{3, 2};
  });
  EXPECT_EQ(threeH.Text, "3h\n" + EquityText(it->Equity.MyEquity));
  EXPECT_EQ(threeH.Tip.substr(0, 8), "3h: you ");
  EXPECT_EQ(threeH.Tip.substr(threeH.Tip.size() - 6), "\nmoves");
  EXPECT_EQ(BoardTextWithCard("8h7h2c", {3, 2}), "8h7h2c3h");
}

}  // namespace
}  // namespace dv

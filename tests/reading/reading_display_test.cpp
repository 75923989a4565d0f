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

// The whole grid view with one block selected: blocks always, suit pictures only where a shown
// picture is a live holding of the range (KK on Kc9h5d against AhKd: KhKs alone, which both
// orders of the two suits name).
TEST(ReadingDisplay, GridByEquityColoursTheSuitPicturesOfOneSelectedBlock) {
  const CookedSpot c({"AhKd", "Kc9h5d", "KK,AK,72o"}, ShowdownMode::Exact);
  const auto figures = BlockFigures(c.list, c.results);
  std::array<ColourValue, BlockCount> design{};
  design.fill(0x123456u);
  const HandGrid grid = BuildHandGrid(ColourScheme{});
  const auto& captions = grid.Captions;
  std::array<bool, SuitPictureCount> shown{};
  shown.fill(true);
  const int kk = BlockIndexOf(13, 13, ClassPair);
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

// Several selected blocks: each shown picture sums the live combinations it stands for in every
// selected block. On the river each holding has one showdown, so the sums can be read off the
// cards: against AhKd on Kc9h5d2s3c, KhKs (trips) wins, every other AK ties (kings with the ace).
// Dead cards: Ah Kd Kc, so KK is KhKs alone and AKs is AsKs alone.
TEST(ReadingDisplay, GridByEquityColoursEachPictureOverEverySelectedBlock) {
  const CookedSpot c({"AhKd", "Kc9h5d2s3c", "KK,AK"}, ShowdownMode::Exact);
  std::array<ColourValue, BlockCount> design{};
  const HandGrid grid = BuildHandGrid(ColourScheme{});
  const int kk = BlockIndexOf(13, 13, ClassPair), ako = BlockIndexOf(14, 13, ClassOffsuit),
            aks = BlockIndexOf(14, 13, ClassSuited);
  auto pic = [](char s1, char s2) {
    return static_cast<int>(SuitChars.find(s1) * 4 + SuitChars.find(s2));
  };

  struct Shown {
    int Picture;
    int Ties, Losses;  // never a win here
    const char* Tip;
  };
  struct Case {
    const char* Name;
    std::vector<int> Selected;
    bool Suited, Offsuit;  // which pictures the panel shows
    std::vector<int> Hidden;
    std::vector<Shown> Coloured;  // every other picture keeps its own colour
  };
  const Case cases[] = {
      {"KK with AKo: KhKs counts in both orders of its suits, AhKs and every Kc, Kd are dead",
       {kk, ako},
       false,
       true,
       {},
       {{pic('h', 's'), 0, 1, "Hearts with spades: you 0.0% against 1 live combination"},
        {pic('s', 'h'), 1, 1, "Spades with hearts: you 25.0% against 2 live combinations"},
        {pic('c', 'h'), 1, 0, "Clubs with hearts: you 50.0% against 1 live combination"},
        {pic('c', 's'), 1, 0, "Clubs with spades: you 50.0% against 1 live combination"},
        {pic('d', 'h'), 1, 0, "Diamonds with hearts: you 50.0% against 1 live combination"},
        {pic('d', 's'), 1, 0, "Diamonds with spades: you 50.0% against 1 live combination"}}},
      {"a hidden picture keeps its own colour",
       {kk, ako},
       false,
       true,
       {pic('s', 'h'), pic('c', 'h'), pic('c', 's'), pic('d', 'h'), pic('d', 's')},
       {{pic('h', 's'), 0, 1, "Hearts with spades: you 0.0% against 1 live combination"}}},
      {"AKs with AKo: each holding counts in its own block only, never twice",
       {aks, ako},
       true,
       true,
       {},
       {{pic('s', 's'), 1, 0, "Spades suited: you 50.0% against 1 live combination"},
        {pic('s', 'h'), 1, 0, "Spades with hearts: you 50.0% against 1 live combination"},
        {pic('c', 'h'), 1, 0, "Clubs with hearts: you 50.0% against 1 live combination"},
        {pic('c', 's'), 1, 0, "Clubs with spades: you 50.0% against 1 live combination"},
        {pic('d', 'h'), 1, 0, "Diamonds with hearts: you 50.0% against 1 live combination"},
        {pic('d', 's'), 1, 0, "Diamonds with spades: you 50.0% against 1 live combination"}}},
  };
  const SuitPictureTable& pictures = BuildSuitPictureTable();
  for (const Case& t : cases) {
    SCOPED_TRACE(t.Name);
    BlockSelection selected{};
    for (const int b : t.Selected) selected[b] = true;
    std::array<bool, SuitPictureCount> visible{};
    for (int k = 0; k < SuitPictureCount; ++k)
      visible[k] = (t.Suited && pictures[k].ForSuited) || (t.Offsuit && pictures[k].ForOffsuit);
    for (const int k : t.Hidden) visible[k] = false;
    const GridEquityView view =
        GridByEquity(design, grid.Captions, selected, visible, c.list, c.results);
    for (int k = 0; k < SuitPictureCount; ++k) {
      const auto it = std::find_if(t.Coloured.begin(), t.Coloured.end(),
                                   [k](const Shown& s) { return s.Picture == k; });
      if (it == t.Coloured.end()) {
        EXPECT_EQ(view.PictureColours[k], std::nullopt) << "picture " << k;
        EXPECT_EQ(view.PictureTips[k], "") << "picture " << k;
        continue;
      }
      const double equity = 50.0 * it->Ties / (it->Ties + it->Losses);
      EXPECT_EQ(view.PictureColours[k], EquityColourOf(equity)) << "picture " << k;
      EXPECT_EQ(view.PictureTips[k], it->Tip) << "picture " << k;
    }
  }
}

TEST(ReadingDisplay, SuitPictureNames) {
  EXPECT_EQ(SuitPictureName(0), "Clubs suited");
  EXPECT_EQ(SuitPictureName(3 * 4 + 2), "Spades with hearts");
  EXPECT_EQ(SuitPictureName(1 * 4 + 0), "Diamonds with clubs");
}

// A selected tree row frames every block holding its holdings and, among the shown pictures,
// those that stand for one of them in a selected block.
TEST(ReadingDisplay, RowMarksFrameTheRowsHoldingsInTheSelectedBlocks) {
  auto pic = [](char s1, char s2) {
    return static_cast<int>(SuitChars.find(s1) * 4 + SuitChars.find(s2));
  };
  const SuitPictureTable& pictures = BuildSuitPictureTable();
  struct Case {
    const char* Name;
    std::vector<const char*> Row;
    std::vector<const char*> Selected;  // block names as the ranking writes them ("AK" offsuit)
    std::vector<int> Hidden;            // of the pictures the selected kinds show
    std::vector<const char*> Blocks;    // framed
    std::vector<int> Pictures;          // marked
  };
  const Case cases[] = {
      {"a pair written with the smaller suit first", {"AcAs"}, {"AA"}, {}, {"AA"}, {pic('s', 'c')}},
      {"a pair written with the larger suit first", {"AsAc"}, {"AA"}, {}, {"AA"}, {pic('s', 'c')}},
      {"a suited block", {"AhKh", "QdJd"}, {"AKs"}, {}, {"AKs", "QJs"}, {pic('h', 'h')}},
      {"an offsuit block: AhKs is not AsKh", {"AhKs"}, {"AK"}, {}, {"AK"}, {pic('h', 's')}},
      {"two selected blocks",
       {"AhKs", "QdJc", "AsKs", "7c2d"},
       {"AK", "QJ"},
       {},
       {"AK", "QJ", "AKs", "72"},
       {pic('h', 's'), pic('d', 'c')}},
      {"a hidden picture", {"AhKs", "AcKd"}, {"AK"}, {pic('h', 's')}, {"AK"}, {pic('c', 'd')}},
      {"nothing of the row in the selected block", {"AhKh"}, {"QJ"}, {}, {"AKs"}, {}},
      // With AKs and AA selected the pair pictures show, AdKc's suits among them, but AdKc is in
      // no selected block.
      {"a block of the same ranks that is not selected", {"AdKc"}, {"AKs", "AA"}, {}, {"AK"}, {}},
      {"no row", {}, {"AK"}, {}, {}, {}},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.Name);
    std::vector<Holding> row;
    for (const char* h : t.Row) row.push_back(H(h));
    BlockSelection selected{};
    std::array<bool, SuitPictureCount> visible{};
    for (const char* name : t.Selected) {
      const int b = BlockIndexOfClassName(name);
      ASSERT_GE(b, 0) << name;
      selected[b] = true;
      const int cls = BlockClass(b);
      for (int k = 0; k < SuitPictureCount; ++k)
        visible[k] = visible[k] || (cls == ClassPair && pictures[k].ForPairs) ||
                     (cls == ClassSuited && pictures[k].ForSuited) ||
                     (cls == ClassOffsuit && pictures[k].ForOffsuit);
    }
    for (const int k : t.Hidden) visible[k] = false;
    const RowMarks marks = RowMarksOf(row, selected, visible);
    BlockSelection blocks{};
    for (const char* name : t.Blocks) blocks[BlockIndexOfClassName(name)] = true;
    EXPECT_EQ(marks.Blocks, blocks);
    std::array<bool, SuitPictureCount> marked{};
    for (const int k : t.Pictures) marked[k] = true;
    EXPECT_EQ(marks.Pictures, marked);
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

// A card that leaves no holding of the range has no figure: "-" in its cell, no colour, no
// change in its tip, and it is neither best nor worst.
TEST(ReadingDisplay, NextCardCellsShowNoFigureForACardThatLeavesNoHolding) {
  const CookedSpot c({"AsAd", "8h7h2c", "AhKh"}, ShowdownMode::Exact);
  const NextCardTable table = BuildNextCardTable(c.hand, c.board, c.list, ShowdownMode::Exact);
  const auto cells = NextCardCells(table, {});
  int best = 0, worst = 0;
  for (const NextCardCell& cell : cells) {
    best += cell.Best;
    worst += cell.Worst;
  }
  EXPECT_EQ(best, 3);
  EXPECT_EQ(worst, 3);
  for (const int at : {2 * 13 + 0, 2 * 13 + 1}) {  // Ah, Kh
    const NextCardCell& cell = cells[static_cast<std::size_t>(at)];
    SCOPED_TRACE(cell.Text);
    ASSERT_TRUE(cell.Possible);
    EXPECT_EQ(cell.Text.substr(2), "\n-");
    EXPECT_EQ(cell.Colour, std::nullopt);
    EXPECT_FALSE(cell.Best || cell.Worst);
    EXPECT_EQ(cell.Tip, cell.Text.substr(0, 2) + ": no holding of the range is left to count");
  }
  for (const NextCard& n : table.Cards) EXPECT_EQ(n.HasChange, HasFigure(n.Equity));
  EXPECT_FALSE(HasFigure(SortedByEquity(table).back().Equity));
}

}  // namespace
}  // namespace dv

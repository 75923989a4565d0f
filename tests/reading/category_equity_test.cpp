#include "reading/category_equity.h"

#include <gtest/gtest.h>

#include <map>

#include "equity/display.h"
#include "reading_fixture.h"

namespace dv {
namespace {

using test::B;
using test::CookedSpot;
using test::H;
using test::Spot;

// The figures a one-holding Calc Equity gives, summed by the test itself.
struct Oracle {
  std::int64_t Wins = 0, Ties = 0, Losses = 0;
  double ShareSum = 0;
  int Holdings = 0;
};

// One-holding Calc Equity for a holding, cached by its text.
class OneByOne {
 public:
  OneByOne(const Holding& hand, const Board& board, ShowdownMode mode)
      : hand_(hand), board_(board), mode_(mode) {}

  void Add(const Holding& h, Oracle& into) {
    const std::string key = HoldingText(h);
    auto it = cache_.find(key);
    if (it == cache_.end()) {
      HoldingList one;
      one.Holdings = {h};
      one.Holdings[0].Live = true;
      it = cache_.emplace(key, CalcEquity(hand_, board_, one, test::Tables(), mode_)).first;
    }
    const EquityAnswer& a = it->second;
    if (a.MyEquity < 0) return;
    ++into.Holdings;
    if (a.Counts) {
      into.Wins += a.Counts->Wins;
      into.Ties += a.Counts->Ties;
      into.Losses += a.Counts->Losses;
    } else {
      into.ShareSum += a.MyEquity;
    }
  }

 private:
  Holding hand_;
  Board board_;
  ShowdownMode mode_;
  std::map<std::string, EquityAnswer> cache_;
};

void ExpectFigure(const EquityFigure& f, const Oracle& o, int stage, ShowdownMode mode,
                  const std::string& where) {
  EXPECT_EQ(f.Holdings, o.Holdings) << where;
  if (stage == 0) {
    EXPECT_EQ(f.MyEquity, o.Holdings ? o.ShareSum / o.Holdings : -1.0) << where;
    return;
  }
  EXPECT_EQ(f.Wins, o.Wins) << where;
  EXPECT_EQ(f.Ties, o.Ties) << where;
  EXPECT_EQ(f.Losses, o.Losses) << where;
  EXPECT_EQ(f.MyEquity, EquityFromCounts(o.Wins, o.Ties, o.Losses, mode).MyEquity) << where;
}

const Spot Spots[] = {
    {"AhKd", "Kc9h5d", "22+,A2s+,K9s+,QTs+,JTs,T9s,98s,ATo+,KJo+,QJo"},
    {"8h7h", "Qh9h2c", "QQ+,AQ+,KQs,QJs,JTs,T9s,AhJh,AhTh,99,22"},
    {"AsAd", "8h7h2c", "AhKh,KhQh,9h9s,T9s,65s"},  // draws filed twice
    {"AcKd", "Tc8h3s2d", "TT+,AT+,KTs+,QTs+,JTs,T9s,98s,87s,A5s-A2s"},
    {"QsQd", "Kh9h5d2c7h", "AA-22,AK,AQs,KQ,K9s,T8s,6h4h"},
    {"AhKh", "", "QQ+,AK,AQs,KQs,76s"},
    {"5c5d", "Td9d8d", "AdKd,QdJd,KK,JT,T9,98s"},  // one-suit flop: flushes everywhere
};

TEST(CategoryEquity, EveryRowIsTheSumOfItsHoldingsAndTheRootIsCalcEquity) {
  for (const Spot& spot : Spots) {
    for (const ShowdownMode mode : {ShowdownMode::Exact, ShowdownMode::Classic}) {
      for (const bool simplified : {true, false}) {
        const CookedSpot c(spot, mode, simplified);
        const std::string where = std::string(spot.Hand) + " " + spot.Board +
                                  (mode == ShowdownMode::Exact ? " exact" : " classic");
        OneByOne oneByOne(c.hand, c.board, mode);

        // The root: the whole list, against Calc Equity itself.
        const EquityAnswer whole = CalcEquity(c.hand, c.board, c.list, test::Tables(), mode);
        const EquityFigure root = RangeFigure(c.list, c.results);
        EXPECT_EQ(root.MyEquity, whole.MyEquity) << where;
        if (whole.Counts) {
          EXPECT_EQ(root.Wins, whole.Counts->Wins) << where;
          EXPECT_EQ(root.Ties, whole.Counts->Ties) << where;
          EXPECT_EQ(root.Losses, whole.Counts->Losses) << where;
        }

        const HoldingLookup lookup(c.list);
        const auto rows = CategoryFigures(c.catalogue, lookup, c.results);
        for (int n = 0; n < CategoryCount; ++n) {
          Oracle o;
          for (const Holding& h : RowHoldings(c.catalogue, n)) oneByOne.Add(h, o);
          ExpectFigure(rows[n], o, c.board.Stage, mode, where + " row " + std::to_string(n));
        }

        const auto nodes = NodeFigures(c.tree, c.catalogue, lookup, c.results);
        ASSERT_EQ(nodes.size(), c.tree.Nodes.size());
        for (std::size_t i = 0; i < nodes.size(); ++i) {
          Oracle o;
          for (const Holding& h : NodeHoldings(c.tree, c.catalogue, i)) oneByOne.Add(h, o);
          ExpectFigure(nodes[i], o, c.board.Stage, mode, where + " " + c.tree.Nodes[i].Key);
          if (const ResultNode& n = c.tree.Nodes[i]; n.Kind == ResultNodeKind::Row && n.Row >= 0) {
            EXPECT_EQ(NodeRow(n), n.Row) << where;
            EXPECT_EQ(nodes[i], rows[n.Row]) << where;
          }
        }
      }
    }
  }
}

// Flop 8h7h2c: T9s and 65s are open-ended, the suited hearts among them flush draws too. The
// heading "8 out or better draw" counts Th9h and 6h5h once, though each sits in both of its
// rows, and a row's own figures count them in full.
TEST(CategoryEquity, AHoldingInTwoRowsCountsInEachAndOnceUnderTheirHeading) {
  const CookedSpot c({"AsAd", "8h7h2c", "AhKh,KhQh,9h9s,T9s,65s"}, ShowdownMode::Exact);
  EXPECT_EQ(RowHoldings(c.catalogue, category_row::OpenEnded).size(), 8u);
  EXPECT_EQ(RowHoldings(c.catalogue, category_row::FlushDraw).size(), 4u);
  EXPECT_EQ(RowHoldings(c.catalogue, 25).size(), 10u);
  const HoldingLookup lookup(c.list);
  const auto rows = CategoryFigures(c.catalogue, lookup, c.results);
  EXPECT_EQ(rows[25].Holdings, 10);
  EXPECT_EQ(rows[category_row::OpenEnded].Holdings + rows[category_row::FlushDraw].Holdings, 12);
  EXPECT_EQ(rows[24].Holdings, 0);  // a separator
  EXPECT_EQ(rows[24].MyEquity, -1);
}

TEST(CategoryEquity, TheRiverIsOneShowdownPerHolding) {
  // Queens against kings (a set: lost), the queen pairs below them... each holding one showdown.
  const CookedSpot c({"QsQd", "Kh9h5d2c7c", "KK,AhAc,QhQc,JJ"}, ShowdownMode::Exact);
  const HoldingLookup lookup(c.list);
  const EquityFigure kk = HoldingFigure(lookup.IndexOf(H("KdKs")), c.results);
  EXPECT_EQ(kk.Losses, 1);
  EXPECT_EQ(kk.MyEquity, 0);
  const EquityFigure qq = HoldingFigure(lookup.IndexOf(H("QhQc")), c.results);
  EXPECT_EQ(qq.Ties, 1);
  EXPECT_EQ(qq.MyEquity, 50);
  EXPECT_EQ(HoldingFigure(lookup.IndexOf(H("JcJd")), c.results).MyEquity, 100);
  EXPECT_EQ(lookup.IndexOf(H("KhKs")), -1);  // dead: the king of hearts is on the board
}

TEST(CategoryEquity, HistogramBucketsCountCombinations) {
  // River Kc9h5d2s3c, pocket aces: three kings beat them (0%), six queens lose (100%), the
  // other pair of aces splits (50%).
  const CookedSpot c({"AsAd", "Kc9h5d2s3c", "KK,QQ,AhAc"}, ShowdownMode::Exact);
  const EquityHistogram h = BuildEquityHistogram(c.list, c.results);
  EXPECT_EQ(h, (EquityHistogram{3, 0, 0, 0, 0, 1, 0, 0, 0, 6}));

  const CookedSpot classic({"AsAd", "Kc9h5d2s3c", "KK,QQ,AhAc"}, ShowdownMode::Classic);
  EXPECT_EQ(BuildEquityHistogram(classic.list, classic.results),
            (EquityHistogram{3, 0, 0, 0, 0, 1, 0, 0, 0, 6}));

  for (const auto& [equity, bucket] : std::initializer_list<std::pair<double, int>>{
           {0, 0}, {9.99, 0}, {10, 1}, {55.5, 5}, {89.99, 8}, {90, 9}, {100, 9}, {-1, -1}})
    EXPECT_EQ(HistogramBucket(equity), bucket) << equity;

  // Every live holding lands in one bucket, on a flop too.
  const CookedSpot flop(Spots[0], ShowdownMode::Exact);
  int total = 0;
  for (const int n : BuildEquityHistogram(flop.list, flop.results)) total += n;
  EXPECT_EQ(total, flop.counts.Possible);
}

TEST(CategoryEquity, BlockFiguresSumTheClassLiveCombinations) {
  const CookedSpot c(Spots[0], ShowdownMode::Exact);
  const auto blocks = BlockFigures(c.list, c.results);
  const HoldingLookup lookup(c.list);
  FigureSum aks(c.results);  // AKs on Kc9h5d with AhKd in hand: AsKs alone is live
  aks.Add(lookup.IndexOf(H("AsKs")));
  EXPECT_EQ(blocks[BlockIndexOf(14, 13, ClassSuited)], aks.Figure());
  EXPECT_EQ(blocks[BlockIndexOf(14, 13, ClassSuited)].Holdings, 1);
  EXPECT_EQ(blocks[BlockIndexOf(7, 2, ClassOffsuit)].Holdings, 0);  // not in the range
  EXPECT_EQ(blocks[BlockIndexOf(7, 2, ClassOffsuit)].MyEquity, -1);
}

TEST(CategoryEquity, ClipboardGainsOneFieldPerNodeLine) {
  const CookedSpot c(Spots[2], ShowdownMode::Exact);
  const HoldingLookup lookup(c.list);
  const auto figures = NodeFigures(c.tree, c.catalogue, lookup, c.results);
  const std::string text = ClipboardWithFigures(c.tree, figures, c.board.Stage);
  // Without the fields the text is the plain export, line for line.
  std::string stripped;
  std::size_t pos = 0, lines = 0, fields = 0;
  while (pos < text.size()) {
    const std::size_t end = text.find("\r\n", pos);
    ASSERT_NE(end, std::string::npos);
    std::string line = text.substr(pos, end - pos);
    if (const std::size_t tab = line.find('\t'); tab != std::string::npos) {
      EXPECT_EQ(line.substr(tab, 5), "\tyou ");
      line.resize(tab);
      ++fields;
    }
    stripped += line + "\r\n";
    pos = end + 2;
    ++lines;
  }
  EXPECT_EQ(stripped, c.tree.ClipboardText);
  std::size_t textNodes = 0;
  for (const ResultNode& n : c.tree.Nodes) textNodes += n.InClipboard && !n.Text.empty();
  EXPECT_EQ(fields, textNodes);

  // The flush draws' line, figures written out.
  for (std::size_t i = 0; i < c.tree.Nodes.size(); ++i) {
    if (c.tree.Nodes[i].Key != "k27") continue;
    const EquityFigure& f = figures[i];
    const std::string line = "  Flush draws (4) 36%\tyou " + EquityText(f.MyEquity) + " W " +
                             std::to_string(f.Wins) + " T " + std::to_string(f.Ties) + " L " +
                             std::to_string(f.Losses) + "\r\n";
    EXPECT_NE(text.find(line), std::string::npos) << text;
  }
  EXPECT_EQ(FigureText(EquityFigure{}), "you -");
  EXPECT_EQ(FigureField(EquityFigure{3, 0, 0, 0, 64.25}, 0), "\tyou 64.3%");
}

}  // namespace
}  // namespace dv

/*
 * Checks that a filled catalogue turns into the right result tree and clipboard text. A fixture
 * files eleven holdings on one board, and its tests build trees from that catalogue under
 * different options, comparing either the complete text or single nodes looked up by key. The
 * expected text is assembled from a header, a table of row lines and a listing of the holding
 * lines under each row, so the option combinations share a few tables. Further tests use their own
 * small inputs for odd captions, sorting, grouping, card search and the totals.
 */
#include "cook/results_tree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "test_cards.h"
#include "version.h"

namespace dv {
namespace {

using test::B;
using test::H;

// Every line gets a CR LF, the last one included, because the export is compared as one exact
// string.
std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& l : lines) text += l + "\r\n";
  return text;
}

// Written as bytes, so the expected text does not depend on the encoding of the source. The
// listings below use it while they are initialised, so it has to be defined above them.
const std::string Bullet = "\xE2\x80\xA2";

// Board K-9-5, eleven holdings: four ace-kings (top pair, one with a backdoor flush), three
// pairs of queens (between top and middle, backdoor straight) and the four suited jack-tens
// (jack high with a gutshot, three of them with a backdoor flush as well).
class ResultsTreeFixture : public testing::Test {
 protected:
  // The filing order matters to the listings: AdKc comes before AcKc here, so a sorted row can be
  // told from an unsorted one. The board is kept in a member because the real marks need it again
  // later.
  void SetUp() override {
    HoldingList list;
    for (const char* t :
         {"AdKc", "AcKc", "AhKs", "AsKs", "QcQd", "QhQs", "QcQs", "JcTc", "JdTd", "JhTh", "JsTs"})
      list.Holdings.push_back(H(t));
    board = B("Kd9s5h");
    CategoriseRange(catalogue, list, board);
  }

  // The default mark is an empty function, for trees that need no win or lose pictures. The hand
  // and board go in as plain text and come back in the second header line.
  ResultsTree Build(const ResultOptions& options, const MarkFunction& mark = {}) {
    return BuildResultsTree(catalogue, options, "8c8d", "Kd9s5h", mark);
  }

  MarkFunction RealMarks() {
    // The function captures the fixture and reads its board when called, so it must not be used
    // after the test object is gone.
    return [this](const Holding& h) { return CompareWithMyHand(true, H("8c8d"), h, board); };
  }

  Board board;
  Catalogue catalogue;
};

// The version numbers are the build's own (1.0.0 today), so a new release needs no test change.
const std::vector<std::string> Header = {"Davud Varnok V" + std::to_string(VersionMajor) + "." +
                                             std::to_string(VersionMinor) + "." +
                                             std::to_string(VersionRevision) + " Clipboard Export",
                                         "My Hand: 8c8d   Board: Kd9s5h", ""};

// Every row line with empty rows shown.
const std::vector<std::string> AllRows = {
    "High cards (4) 36%",
    "  A high (0) 0%",
    "  K high (0) 0%",
    "  Q high (0) 0%",
    "  etc high (4) 36%",
    "",
    "One pair (7) 63%",
    "  O pair (0) 0%",
    "  T pair (4) 36%",
    "  ~ pair (3) 27%",
    "  M pair (0) 0%",
    "  ~ pair (0) 0%",
    "  B pair (0) 0%",
    "  L pair (0) 0%",
    "",
    "Two pair (0) 0%",
    "  TM own 2pair (0) 0%",
    "  TB own 2pair (0) 0%",
    "  MB own 2pair (0) 0%",
    "  OT 2pair (>TC) (0) 0%",
    "  OT 2pair (=TC) (0) 0%",
    "  OT 2pair (0) 0%",
    "  TM 2pair (0) 0%",
    "  TB 2pair (0) 0%",
    "",
    "8 out or better draw (0) 0%",
    "  Open ended straight draws (0) 0%",
    "  Flush draws (0) 0%",
    "",
    "Gutshot and backdoor draws (11) 100%",
    "  Gutshot Straight draw w pair (0) 0%",
    "  Gutshot Straight draw no pair (4) 36%",
    "  Backdoor Flush draw (4) 36%",
    "  Backdoor Straight draw (3) 27%",
    "",
    "Trips (0) 0%",
    "",
    "Sets (0) 0%",
    "  T set (0) 0%",
    "  ~ set (0) 0%",
    "  M set (0) 0%",
    "  ~ set (0) 0%",
    "  B set (0) 0%",
    "",
    "Straight (0) 0%",
    "",
    "Flush (0) 0%",
    "",
    "Full House (0) 0%",
    "",
    "Quad (0) 0%",
    "",
    "Straight Flush (0) 0%",
    "",
    "Royal Flush (0) 0%",
};

// With empty rows hidden: a separator only before a shown top-level row.
const std::vector<std::string> ShownRows = {
    "High cards (4) 36%",
    "  etc high (4) 36%",
    "",
    "One pair (7) 63%",
    "  T pair (4) 36%",
    "  ~ pair (3) 27%",
    "",
    "Gutshot and backdoor draws (11) 100%",
    "  Gutshot Straight draw no pair (4) 36%",
    "  Backdoor Flush draw (4) 36%",
    "  Backdoor Straight draw (3) 27%",
};

using Listings = std::map<std::string, std::vector<std::string>>;

// Plain: each row sorted, suited first by suit within a rank sum, " *" on one-card draw copies.
const Listings PlainListing = {
    {"  etc high (4) 36%", {"    Jc Tc *", "    Jd Td *", "    Jh Th *", "    Js Ts *"}},
    {"  T pair (4) 36%", {"    Ac Kc", "    As Ks", "    Ad Kc", "    Ah Ks"}},
    {"  ~ pair (3) 27%", {"    Qc Qd", "    Qh Qs", "    Qc Qs"}},
    {"  Gutshot Straight draw no pair (4) 36%",
     {"    Jc Tc", "    Jd Td", "    Jh Th", "    Js Ts"}},
    {"  Backdoor Flush draw (4) 36%", {"    As Ks", "    Jd Td *", "    Jh Th *", "    Js Ts *"}},
    {"  Backdoor Straight draw (3) 27%", {"    Qc Qd", "    Qh Qs", "    Qc Qs"}},
};

// Simplified: groups in filing order, their combinations suited first.
const Listings SimplifiedListing = {
    {"  etc high (4) 36%",
     {"    " + Bullet + "JTs (4) *", "      Jc Tc *", "      Jd Td *", "      Jh Th *",
      "      Js Ts *"}},
    {"  T pair (4) 36%",
     {"    ~AK  (4)", "      Ac Kc", "      As Ks", "      Ad Kc", "      Ah Ks"}},
    {"  ~ pair (3) 27%", {"    ~QQ  (3)", "      Qc Qd", "      Qh Qs", "      Qc Qs"}},
    {"  Gutshot Straight draw no pair (4) 36%",
     {"    " + Bullet + "JTs (4)", "      Jc Tc", "      Jd Td", "      Jh Th", "      Js Ts"}},
    {"  Backdoor Flush draw (4) 36%",
     {"      As Ks", "    ~JTs (3) *", "      Jd Td *", "      Jh Th *", "      Js Ts *"}},
    {"  Backdoor Straight draw (3) 27%",
     {"    ~QQ  (3)", "      Qc Qd", "      Qh Qs", "      Qc Qs"}},
};

// Simplified further: the single combinations of multi-combination groups stay out.
const Listings FurtherListing = {
    {"  etc high (4) 36%", {"    " + Bullet + "JTs (4) *"}},
    {"  T pair (4) 36%", {"    ~AK  (4)"}},
    {"  ~ pair (3) 27%", {"    ~QQ  (3)"}},
    {"  Gutshot Straight draw no pair (4) 36%", {"    " + Bullet + "JTs (4)"}},
    {"  Backdoor Flush draw (4) 36%", {"      As Ks", "    ~JTs (3) *"}},
    {"  Backdoor Straight draw (3) 27%", {"    ~QQ  (3)"}},
};

// Rows are matched to their holdings by the complete line, count and percentage included. If a
// count changes in a row table, the listing key has to change with it, or the holding lines are
// left out of the expected text. Headings, separators and empty rows have no entry and add just
// their own line.
std::string Expected(const std::vector<std::string>& rows, const Listings& listing) {
  std::vector<std::string> lines = Header;
  for (const std::string& row : rows) {
    lines.push_back(row);
    if (auto it = listing.find(row); it != listing.end())
      lines.insert(lines.end(), it->second.begin(), it->second.end());
  }
  return Lines(lines);
}

// Bits of the option combination: 1 simplify, 2 hide empty, 4 simplify further, 8 markers.
struct OptionCase {
  bool simplify, hideEmpty, further, markers;
  // For example 5 is 1 + 4: simplified further, with empty rows shown and no markers.
  explicit OptionCase(int bits)
      : simplify(bits & 1), hideEmpty(bits & 2), further(bits & 4), markers(bits & 8) {}
};

// The fixture already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class ClipboardText : public ResultsTreeFixture, public testing::WithParamInterface<int> {};

TEST_P(ClipboardText, ByteForByte) {
  const OptionCase c(GetParam());
  ResultOptions options;
  options.SimplifyOutput = c.simplify;
  options.HideEmptyCats = c.hideEmpty;
  options.SimplifyFurther = c.further;
  // Both picture options follow one bit, and the expected text is chosen without looking at it:
  // pictures must not change the export.
  options.WinLoseIcons = c.markers;
  options.CategoryIcons = c.markers;
  // Simplifying further has an effect only together with simplifying; alone it still gives the
  // plain listing.
  const Listings& listing = !c.simplify ? PlainListing
                            : c.further ? FurtherListing
                                        : SimplifiedListing;
  // Percentages are of the 11 categorised holdings and are cut, not rounded: 7 of 11 is 63.6 and
  // shows as 63%. A heading adds up the copies in its rows, so the draws heading reads 4 + 4 + 3 =
  // 11 although the jack-tens with a backdoor flush are counted twice in it.
  const std::string expected = Expected(c.hideEmpty ? ShownRows : AllRows, listing);
  EXPECT_EQ(Build(options, RealMarks()).ClipboardText, expected);
  // The catalogue changes a second build does not disturb (sorted rows, heading counts).
  EXPECT_EQ(Build(options, RealMarks()).ClipboardText, expected);
}

// The upper end is exclusive, so this runs 0 to 15, every combination of the four bits.
INSTANTIATE_TEST_SUITE_P(Options, ClipboardText, testing::Range(0, 16),
                         [](const testing::TestParamInfo<int>& info) {
                           // Decoding the parameter the same way as the test keeps name and
                           // options in step. Each bit shows in the name, which makes the sixteen
                           // names distinct.
                           const OptionCase c(info.param);
                           return std::string(c.simplify ? "Simplified" : "Plain") +
                                  (c.hideEmpty ? "_HideEmpty" : "_ShowEmpty") +
                                  (c.further ? "_Further" : "") + (c.markers ? "_Markers" : "");
                         });

// Returns a reference into the tree, so the tree has to outlive its use. A missing key fails the
// test but still yields an empty static node, and the checks that follow can run without a null
// test.
const ResultNode& Node(const ResultsTree& tree, std::string_view key) {
  for (const ResultNode& n : tree.Nodes)
    if (n.Key == key) return n;
  ADD_FAILURE() << "no node " << key;
  static const ResultNode none;
  return none;
}

TEST_F(ResultsTreeFixture, SimplifiedNodesKeysParentsAndOrder) {
  ResultOptions options;
  options.SimplifyOutput = true;
  options.HideEmptyCats = true;
  options.SimplifyFurther = true;
  const ResultsTree tree = Build(options);
  std::vector<std::string> keys;
  for (const ResultNode& n : tree.Nodes) keys.push_back(n.Key);
  // A key is the row number, then the position in the row, then the position in the group: k4-0-2
  // is the third combination of the first group in row 4. Rows 1 to 3 and 7 are empty and hidden,
  // while separator k5 stays because the heading k6 after it is shown.
  const std::vector<std::string> expectedStart = {"k0",     "k4",     "k4-0", "k4-0-0", "k4-0-1",
                                                  "k4-0-2", "k4-0-3", "k5",   "k6",     "k8"};
  // Stops the test here when there are too few nodes; the range of ten below would otherwise run
  // past the end.
  ASSERT_GE(keys.size(), expectedStart.size());
  EXPECT_EQ(std::vector<std::string>(keys.begin(), keys.begin() + 10), expectedStart);
  EXPECT_EQ(Node(tree, "k4").ParentKey, "k0");
  EXPECT_EQ(Node(tree, "k0").ParentKey, "");
  const ResultNode& combo = Node(tree, "k4-0-2");
  EXPECT_EQ(combo.ParentKey, "k4-0");
  EXPECT_EQ(combo.Level, 3);
  EXPECT_FALSE(combo.InClipboard);  // shown in the tree, left out of the export
  // The third jack-ten is Jh Th, and hearts are suit 2.
  EXPECT_EQ(combo.ForeColour, SuitColour(2));
  EXPECT_EQ(Node(tree, "k4-0").ForeColour, std::nullopt);  // group nodes keep the default
  // Only one ace-king has a backdoor flush, so it stands directly under the row instead of in a
  // group of one. The two leading spaces in its text line it up with the combinations inside
  // groups.
  const ResultNode& single = Node(tree, "k32-0");
  EXPECT_EQ(single.Text, "  As Ks");
  EXPECT_EQ(single.ForeColour, SystemWindowTextColour);
  EXPECT_EQ(Node(tree, "k32-1").Text, "~JTs (3) *");
  // Sorting puts the suited Ac Kc and As Ks first, so the third combination is the offsuit Ad Kc.
  EXPECT_EQ(Node(tree, "k8-0-2").ForeColour, OffsuitNodeColour);
  EXPECT_FALSE(tree.UsesImageList);
}

// Every node says what it stands for, in either listing: its row (the number in its key), its
// kind, and for a holding node the holding it shows, one of its row's holdings.
TEST_F(ResultsTreeFixture, NodesCarryTheirRowAndHolding) {
  for (const bool simplified : {false, true}) {
    SCOPED_TRACE(simplified ? "simplified" : "plain");
    ResultOptions options;
    options.SimplifyOutput = simplified;
    const ResultsTree tree = Build(options);
    int holdingNodes = 0, groupNodes = 0;
    for (const ResultNode& n : tree.Nodes) {
      SCOPED_TRACE(n.Key);
      // stoi stops at the first character that is not a digit, so "8-0-2" gives 8.
      EXPECT_EQ(n.Row, std::stoi(n.Key.substr(1)));
      // Separators count as rows as well, since their keys have no dash either.
      EXPECT_EQ(n.Kind == ResultNodeKind::Row, n.Key.find('-') == std::string::npos);
      if (n.Kind != ResultNodeKind::Holding) {
        groupNodes += n.Kind == ResultNodeKind::Group;
        EXPECT_EQ(n.Hand, Holding{});
        continue;
      }
      ++holdingNodes;
      EXPECT_NE(n.Text.find(ResultHoldingText(n.Hand)), std::string::npos) << n.Text;
      const CategoryRow& row = catalogue.Categories[static_cast<std::size_t>(n.Row)];
      // The search ends at HandCount rather than at the end of Hands, because only that many
      // entries belong to the row.
      const auto begin = row.Hands.begin(), end = begin + row.HandCount;
      EXPECT_NE(std::find(begin, end, n.Hand), end);
    }
    // The eleven holdings make 22 copies: 4 + 4 + 3 under their made hands and 4 + 4 + 3 under
    // their draws. Hidden or grouped combinations must still each have a node.
    int filed = 0;
    for (const CategoryRow& row : catalogue.Categories) filed += row.HandCount;
    EXPECT_EQ(holdingNodes, filed);  // every filed holding, once, in both listings
    // The plain listing has no group nodes at all.
    EXPECT_EQ(groupNodes > 0, simplified);
  }
}

// The two picture options are tested one at a time, with the real comparison supplied in both
// builds, so a missing picture is down to the option and not to a missing function.
TEST_F(ResultsTreeFixture, PicturesOnlyWhenAskedFor) {
  ResultOptions options;
  options.CategoryIcons = true;
  const ResultsTree icons = Build(options, RealMarks());
  EXPECT_TRUE(icons.UsesImageList);
  EXPECT_EQ(Node(icons, "k0").PictureKey, "highcard");
  EXPECT_EQ(Node(icons, "k4").PictureKey, "");
  EXPECT_EQ(Node(icons, "k8-0").PictureKey, "");  // markers off: the callable is not asked

  options.CategoryIcons = false;
  options.WinLoseIcons = true;
  const ResultsTree marks = Build(options, RealMarks());
  EXPECT_EQ(Node(marks, "k0").PictureKey, "");
  // The picture tells how the user's hand fares, not the holding shown.
  EXPECT_EQ(Node(marks, "k8-0").PictureKey, "lose");  // ace-king beats the eights
  EXPECT_EQ(Node(marks, "k4-0").PictureKey, "win");   // jack high loses to them
}

TEST_F(ResultsTreeFixture, GroupPictureOnlyWhenEveryCombinationAgrees) {
  ResultOptions options;
  options.SimplifyOutput = true;
  options.WinLoseIcons = true;
  // Ace-kings: one wins, the rest lose. Queens: the first ties. Jack-tens: all win.
  const MarkFunction mark = [](const Holding& h) -> WinLoseMark {
    if (h.Rank1 == 12) return {MarkTie, false};
    if (h.Rank1 == 11) return {MarkWin, true};
    return h.Suit1 == 3 && h.Suit2 == 3 ? WinLoseMark{MarkWin, true} : WinLoseMark{MarkLose, true};
  };
  const ResultsTree tree = Build(options, mark);
  // The group has As Ks as a win and the other three as losses, so it gets no picture and each
  // combination shows its own.
  EXPECT_EQ(Node(tree, "k8-0").PictureKey, "");
  EXPECT_EQ(Node(tree, "k8-0-0").PictureKey, "lose");  // Ac Kc
  EXPECT_EQ(Node(tree, "k8-0-1").PictureKey, "win");   // As Ks
  // Each pair of queens ties here, and the tie is shown on the group and on its combinations
  // alike.
  EXPECT_EQ(Node(tree, "k9-0").PictureKey, "tie");
  EXPECT_EQ(Node(tree, "k9-0-1").PictureKey, "tie");
  EXPECT_EQ(Node(tree, "k4-0").PictureKey, "win");
  EXPECT_EQ(Node(tree, "k4-0-0").PictureKey, "");  // a uniform group pictures only itself
  // As Ks stands alone in this row, so its own mark is pictured.
  EXPECT_EQ(Node(tree, "k32-0").PictureKey, "win");
}

TEST(ResultsTree, SingleCombinationGroupCarriesNoMark) {
  // 8h7h has an open-ended draw and a flush draw, so all three of its copies are marked.
  Catalogue catalogue;
  HoldingList list;
  list.Holdings = {H("8h7h")};
  CategoriseRange(catalogue, list, B("5h6hKc"));
  ResultOptions options;
  options.HideEmptyCats = true;
  // The tree is a temporary and Node refers into it, so the text has to be read within the same
  // expression.
  EXPECT_EQ(Node(BuildResultsTree(catalogue, options, "", "", {}), "k4-0").Text, "8h 7h *");
  options.SimplifyOutput = true;
  // This tree is used for three lookups and therefore needs a name to stay alive.
  const ResultsTree simplified = BuildResultsTree(catalogue, options, "", "", {});
  for (const char* key : {"k4-0", "k26-0", "k27-0"})
    EXPECT_EQ(Node(simplified, key).Text, "  8h 7h");
}

TEST(ResultsTree, NothingCategorisedShowsZeroPercent) {
  Catalogue catalogue;
  // With no holdings the categorised count is 0, and the percentage must come out as 0 instead of
  // dividing by it.
  CategoriseRange(catalogue, HoldingList{}, B("Kd9s5h"));
  const ResultsTree tree = BuildResultsTree(catalogue, {}, "", "", {});
  // One node for each catalogue row, the blank separators included.
  EXPECT_EQ(tree.Nodes.size(), 55u);
  EXPECT_EQ(tree.Nodes[0].Text, "High cards (0) 0%");
  EXPECT_EQ(tree.Nodes[5].Text, "");
  ResultOptions hide;
  hide.HideEmptyCats = true;
  // With empty rows hidden, the headings and separators go too.
  EXPECT_TRUE(BuildResultsTree(catalogue, hide, "", "", {}).Nodes.empty());
}

TEST(ResultsTree, CaptionWithoutMarkIsReportedAndKeepsThePreviousLevel) {
  Catalogue catalogue;
  // The caption normally begins with signs that give its level, as in ">*T pair". Without the star
  // no level can be read from it.
  catalogue.Categories[3].Caption = "Q high";
  const ResultsTree tree = BuildResultsTree(catalogue, {}, "", "", {});
  ASSERT_EQ(tree.Errors.size(), 1u);
  // The message gives the row number and the caption as it stands.
  EXPECT_EQ(tree.Errors[0], "Category error: 3 Q high");
  // Row 2 before it is at level 1 under k0, and row 3 takes over both, so the tree stays whole
  // despite the error.
  EXPECT_EQ(Node(tree, "k3").Level, 1);
  EXPECT_EQ(Node(tree, "k3").ParentKey, "k0");
}

TEST(SortHoldings, RankSumThenSuitedInSuitOrderThenFilingOrder) {
  std::vector<Holding> hands;
  // AcAd has the highest rank sum, 14 + 14 = 28, against 27 for the ace-kings. AhKd is filed
  // before AcKd and must stay ahead of it, so offsuit holdings of equal sum are not reordered by
  // suit.
  for (const char* t : {"AhKd", "AsKs", "AcAd", "AcKd", "AdKd", "AcKc", "AhKh"})
    hands.push_back(H(t));
  SortHoldings(hands, static_cast<int>(hands.size()));
  std::vector<std::string> order;
  for (const Holding& h : hands) order.push_back(HoldingText(h));
  EXPECT_EQ(order,
            (std::vector<std::string>{"AcAd", "AcKc", "AdKd", "AhKh", "AsKs", "AhKd", "AcKd"}));
}

TEST(GroupHoldings, SummariesFollowTheBlockFlags) {
  std::vector<Holding> hands;
  for (const char* t : {"AhKd", "QcQd", "AcKs", "AdKc"}) hands.push_back(H(t));
  const std::vector<RangeBlock> groups = GroupHoldings(hands, static_cast<int>(hands.size()));
  // The queens stand between the ace-kings, yet the ace-kings form one group: holdings are
  // collected by rank, and groups keep the order in which their first holding was filed.
  ASSERT_EQ(groups.size(), 2u);
  EXPECT_EQ(groups[0].ComboCount, 3);
  EXPECT_FALSE(groups[0].OffsuitOnly);  // three offsuit combinations read as mixed: "~AK  (3)"
  EXPECT_EQ(groups[1].Rank1, 12);
}

TEST(CardSearch, Messages) {
  Catalogue catalogue;
  HoldingList list;
  list.Holdings = {H("AhTc"), H("KsQs")};
  CategoriseRange(catalogue, list, B("Td9s2h"));
  // The reported caption is the raw one, with its level signs.
  EXPECT_EQ(FindCardInCategories(catalogue, "Tc"), "Found Tc in category >*T pair");
  EXPECT_EQ(FindCardInCategories(catalogue, "  Tc "), "Found Tc in category >*T pair");
  // KsQs also has a gutshot to the jack and so is filed in a later row too; the search reports the
  // first row that holds the card.
  EXPECT_EQ(FindCardInCategories(catalogue, "Qs"), "Found Qs in category >*K high");
  // Ranks must be typed in capitals.
  EXPECT_EQ(FindCardInCategories(catalogue, "tc"), "Invalid Card");
  EXPECT_EQ(FindCardInCategories(catalogue, "Tx"), "Invalid Card");
  EXPECT_EQ(FindCardInCategories(catalogue, "T"), "Bad length.");
  EXPECT_EQ(FindCardInCategories(catalogue, "Tc9"), "Bad length.");
  // The length is in characters: a typed suit symbol makes a bad card, not a bad length.
  EXPECT_EQ(FindCardInCategories(catalogue, "T\u2663"), "Invalid Card");
  // One character but two bytes in UTF-8, so a length taken in bytes would let it through as a
  // card.
  EXPECT_EQ(FindCardInCategories(catalogue, "\u00c4"), "Bad length.");
  EXPECT_EQ(FindCardInCategories(catalogue, "T\u2663c"), "Bad length.");
  // A valid card that no filed holding contains gets its own message.
  EXPECT_EQ(FindCardInCategories(catalogue, "2c"), "2c not found in categories.");
}

TEST(TotalsText, ThreeLines) {
  // The lines are parted by CR LF, with none after the last, unlike the clipboard text.
  EXPECT_EQ(TotalsText({1326, 1081, 1081}),
            "1326 Hands in Opponent's Range\r\n1081 Possible Hands\r\n1081 Hands in categories");
}

}  // namespace
}  // namespace dv

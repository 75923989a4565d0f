/*
 * Turns a filled catalogue into a flat list of tree nodes and, in the same pass, into the
 * clipboard text. BuildResultsTree works out the level of each row, then walks the rows in order,
 * decides which to show and lists their holdings singly or grouped by rank pair. Nodes refer to
 * their parents by key, and parents are added before their children. The walk also writes to the
 * catalogue: it sets SubCount and HasHands and, in the plain listing, sorts the holdings. The last
 * two functions are separate: one words the totals, the other finds a card in the filed rows.
 */
#include "cook/results_tree.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

#include "version.h"

namespace dv {
namespace {

constexpr int ChildRelationship = 4;
constexpr int TopLevelRelationship = -1;
// Size of lastRowAtLevel; a caption whose level does not fit takes the level of the row before it.
constexpr int MaxLevels = 101;

// Appends nodes and clipboard lines to a tree owned by the caller. ColourResultNode and
// DescribeResultNode change the last node in the list, so they must follow the AddResultNode they
// belong to before another node is added.
class TreeWriter {
 public:
  explicit TreeWriter(ResultsTree& tree) : tree_(tree) {}

  // One node, and one clipboard line when append is set.
  void AddResultNode(int level, std::string parentKey, int relationship, std::string key,
                     std::string text, std::string_view picture, bool append) {
    // The clipboard line is written first because text is moved into the node further down. Each
    // level indents by two spaces.
    if (append) {
      if (relationship != TopLevelRelationship) tree_.ClipboardText.append(2 * level, ' ');
      tree_.ClipboardText += text;
      tree_.ClipboardText += LineEnd;
    }
    ResultNode node;
    node.Key = std::move(key);
    if (!parentKey.empty() && relationship != TopLevelRelationship)
      node.ParentKey = std::move(parentKey);
    node.Level = level;
    node.Text = std::move(text);
    node.PictureKey = std::string(picture);
    node.InClipboard = append;
    tree_.Nodes.push_back(std::move(node));
  }

  // Colours the node just added.
  void ColourResultNode(int suit1, int suit2) {
    tree_.Nodes.back().ForeColour = ResultNodeColour(suit1, suit2);
  }

  // What the node just added stands for.
  void DescribeResultNode(int row, ResultNodeKind kind, const Holding& hand = {}) {
    ResultNode& node = tree_.Nodes.back();
    node.Row = row;
    node.Kind = kind;
    node.Hand = hand;
  }

 private:
  ResultsTree& tree_;
};

// Keys are built from positions, which keeps them unique within a tree: row 7 is "k7", its third
// entry "k7-2" and the first combination below that "k7-2-0".
std::string RowKey(int n) {
  std::string key = std::to_string(n);
  key.insert(key.begin(), 'k');
  return key;
}
std::string EntryKey(int n, int j) { return RowKey(n) + "-" + std::to_string(j); }

// The percentage is cut, not rounded: 7 of 40 gives 17%. A holding can be filed in up to three
// rows but is counted once in the base, so the percentages of the rows may add up to more than
// 100.
std::string CountText(const CategoryRow& row, int categorised) {
  const int total = row.SubCount + row.HandCount;
  // An empty or fully dead range categorises nothing: show 0% rather than divide by zero.
  const long long percent = categorised > 0 ? static_cast<long long>(total) * 100 / categorised : 0;
  return " (" + std::to_string(total) + ") " + std::to_string(percent) + "%";
}

Holding ComboHolding(const RangeBlock& group, const SuitCombo& combo) {
  return {combo.Live, group.Rank1, combo.Suit1, group.Rank2, combo.Suit2};
}

std::string GroupText(const RangeBlock& group) {
  const CardTables& cards = BuildCardTables();
  bool marked = false;
  // One combination that is not live is enough to mark the whole group.
  for (int c = 0; c < group.ComboCount; ++c) marked |= !group.Combos[c].Live;
  std::string text(group.Complete ? GroupBullet : "~");
  text += cards.RankNames[group.Rank1];
  text += cards.RankNames[group.Rank2];
  text += group.SuitedOnly ? "s (" : group.OffsuitOnly ? "o (" : "  (";
  text += std::to_string(group.ComboCount);
  text += ")";
  if (marked) text += " *";
  return text;
}

// Uniform tells the caller that the group's picture speaks for all its combinations, so they are
// listed without one of their own.
struct GroupPicture {
  std::string_view Picture;
  bool Uniform = false;
};

// One picture for the group when every combination is decided the same way; otherwise the
// first undecided combination's mark, or none when two decided ones disagree.
GroupPicture GroupMark(const RangeBlock& group, const MarkFunction& mark) {
  // Needs at least one combination; the listing calls this only for groups of two or more.
  const WinLoseMark first = mark(ComboHolding(group, group.Combos[0]));
  if (!first.Decided) return {first.Text, false};
  // The scan stops at the first combination that settles the answer. If two decided marks differ
  // before an undecided one is reached, the group gets no picture.
  for (int c = 1; c < group.ComboCount; ++c) {
    const WinLoseMark m = mark(ComboHolding(group, group.Combos[c]));
    if (!m.Decided) return {m.Text, false};
    if (m.Text != first.Text) return {{}, false};
  }
  return {first.Text, true};
}

}  // namespace

ColourValue ResultNodeColour(int suit1, int suit2) {
  return suit1 == suit2 ? SuitColour(suit1) : OffsuitNodeColour;
}

std::string ResultHoldingText(const Holding& h) {
  return CardText(h.Rank1, h.Suit1) + " " + CardText(h.Rank2, h.Suit2);
}

void SortHoldings(std::vector<Holding>& holdings, int count) {
  // Entries from count onwards may be leftovers of an earlier run and must stay out of the sort;
  // the clamp also keeps the end iterator inside the vector.
  count = std::clamp(count, 0, static_cast<int>(holdings.size()));
  // Stable, like the exchange-neighbours sort it replaces: equal keys keep their order.
  std::stable_sort(
      holdings.begin(), holdings.begin() + count,
      [](const Holding& a, const Holding& b) { return HoldingSortKey(a) < HoldingSortKey(b); });
}

// Collects holdings with the same two ranks into one block each, in the order in which the rank
// pairs first appear. The ranks are taken in their given order, so 14,13 and 13,14 would form two
// groups.
std::vector<RangeBlock> GroupHoldings(const std::vector<Holding>& holdings, int count) {
  count = std::clamp(count, 0, static_cast<int>(holdings.size()));
  std::vector<RangeBlock> groups;
  // The group of each pair of ranks, found by table rather than by a search of the groups.
  std::array<std::int16_t, 15 * 15> groupOf;
  // -1 means no group yet. The index is Rank1 * 15 + Rank2, so ace-king is found at 14 * 15 + 13 =
  // 223.
  groupOf.fill(-1);
  for (int i = 0; i < count; ++i) {
    const Holding& h = holdings[i];
    const bool ranksFit = h.Rank1 >= 0 && h.Rank1 < 15 && h.Rank2 >= 0 && h.Rank2 < 15;
    auto it = groups.end();
    if (ranksFit && groupOf[static_cast<std::size_t>(h.Rank1 * 15 + h.Rank2)] >= 0) {
      it = groups.begin() + groupOf[static_cast<std::size_t>(h.Rank1 * 15 + h.Rank2)];
    } else if (!ranksFit) {
      // Ranks outside 0..14 have no place in the table and are searched for one by one.
      it = std::find_if(groups.begin(), groups.end(), [&](const RangeBlock& g) {
        return g.Rank1 == h.Rank1 && g.Rank2 == h.Rank2;
      });
    }
    if (it == groups.end()) {
      RangeBlock g;
      g.Rank1 = h.Rank1;
      g.Rank2 = h.Rank2;
      if (ranksFit)
        groupOf[static_cast<std::size_t>(h.Rank1 * 15 + h.Rank2)] =
            static_cast<std::int16_t>(groups.size());
      groups.push_back(g);
      // push_back may move the groups in memory, so the iterator is taken afresh.
      it = groups.end() - 1;
    }
    // Two ranks hold at most 16 distinct combinations, so this never drops a holding of a
    // proper holding list.
    if (it->ComboCount < MaxBlockCombos) it->Combos[it->ComboCount++] = {h.Live, h.Suit1, h.Suit2};
  }
  // Done after the loop, when each group has all its combinations.
  for (RangeBlock& g : groups) {
    SortBlockCombos(g);
    UpdateBlockFlags(g);
  }
  return groups;
}

ResultsTree BuildResultsTree(Catalogue& catalogue, const ResultOptions& options,
                             std::string_view handText, std::string_view boardText,
                             const MarkFunction& mark) {
  ResultsTree tree;
  TreeWriter out(tree);
  tree.ClipboardText = "Davud Varnok V" + std::to_string(VersionMajor) + "." +
                       std::to_string(VersionMinor) + "." + std::to_string(VersionRevision) +
                       " Clipboard Export";
  tree.ClipboardText += LineEnd;
  tree.ClipboardText += "My Hand: ";
  tree.ClipboardText += handText;
  tree.ClipboardText += "   Board: ";
  tree.ClipboardText += boardText;
  tree.ClipboardText += LineEnd;
  tree.ClipboardText += LineEnd;

  const bool showEmpty = !options.HideEmptyCats;
  const bool plain = !options.SimplifyOutput;
  const bool allCombos = !options.SimplifyFurther;
  // Pictures need both the option and a usable mark function; calling an empty std::function would
  // throw.
  const bool markers = options.WinLoseIcons && static_cast<bool>(mark);
  tree.UsesImageList = options.CategoryIcons || options.WinLoseIcons;
  // A holding listed under several rows has one mark: each is asked for once.
  std::vector<std::optional<WinLoseMark>> marks(markers ? 2 * 52 * 52 : 0);
  const MarkFunction markOnce = [&](const Holding& h) {
    const int a = CardNumber(h.Rank1, h.Suit1), b = CardNumber(h.Rank2, h.Suit2);
    // A card without a number has no slot, so its mark is asked for directly.
    if (a < 0 || b < 0) return mark(h);
    std::optional<WinLoseMark>& m = marks[static_cast<std::size_t>((a * 52 + b) * 2 + h.Live)];
    if (!m) m = mark(h);
    return *m;
  };
  // The cache is empty while markers is off, so markOnce must not be called then; this check and
  // the one before GroupMark see to that.
  auto markOf = [&](const Holding& h) { return markers ? markOnce(h) : WinLoseMark{}; };

  auto& rows = catalogue.Categories;
  std::size_t listed = 0;
  for (const CategoryRow& row : rows)
    listed += static_cast<std::size_t>(std::max(row.HandCount, 0));
  // At most a node per holding, one per group (no more than its holdings) and one per row.
  tree.Nodes.reserve(2 * listed + rows.size());
  std::array<int, MaxLevels> lastRowAtLevel{};
  std::array<int, CategoryCount> levels{};
  // All levels are worked out before the main loop, because summing the sub-rows of a heading
  // looks at the levels of later rows.
  for (int n = 0; n < CategoryCount; ++n) {
    const int level = CaptionLevel(rows[n].Caption);
    levels[n] = level >= 0 && level < MaxLevels ? level : (n > 0 ? levels[n - 1] : 0);
  }

  // The row node itself (steps after the decision to show it).
  auto emitRow = [&](int n) {
    const CategoryRow& row = rows[n];
    const int level = levels[n];
    const std::string_view text = CaptionText(row.Caption);
    std::string nodeText(text);
    // A separator has no text and gets no count, which leaves its clipboard line blank.
    if (!text.empty()) nodeText += CountText(row, catalogue.CategorisedCount);
    const std::string_view picture = options.CategoryIcons ? row.IconKey : std::string_view{};
    if (level == 0)
      out.AddResultNode(0, "", TopLevelRelationship, RowKey(n), std::move(nodeText), picture, true);
    else
      out.AddResultNode(level, RowKey(lastRowAtLevel[level - 1]), ChildRelationship, RowKey(n),
                        std::move(nodeText), picture, true);
    out.DescribeResultNode(n, ResultNodeKind::Row);
  };

  auto plainListing = [&](int n) {
    CategoryRow& row = rows[n];
    // Sorts the catalogue's own vector. This has to come before the loop, since the keys are
    // numbered by sorted position.
    SortHoldings(row.Hands, row.HandCount);
    for (int j = 0; j < row.HandCount; ++j) {
      const Holding& h = row.Hands[j];
      std::string text = ResultHoldingText(h);
      if (!h.Live) text += " *";
      out.AddResultNode(levels[n] + 1, RowKey(n), ChildRelationship, EntryKey(n, j),
                        std::move(text), markOf(h).Text, true);
      out.ColourResultNode(h.Suit1, h.Suit2);
      out.DescribeResultNode(n, ResultNodeKind::Holding, h);
    }
  };

  auto simplifiedListing = [&](int n) {
    const CategoryRow& row = rows[n];
    const int level = levels[n];
    const std::vector<RangeBlock> groups = GroupHoldings(row.Hands, row.HandCount);
    for (int b = 0; b < static_cast<int>(groups.size()); ++b) {
      const RangeBlock& g = groups[b];
      const std::string groupKey = EntryKey(n, b);
      // A group of one would add a level for nothing, so its holding is listed directly under the
      // row.
      if (g.ComboCount == 1) {
        const Holding h = ComboHolding(g, g.Combos[0]);
        out.AddResultNode(level + 1, RowKey(n), ChildRelationship, groupKey,
                          "  " + ResultHoldingText(h), markOf(h).Text, true);
        out.ColourResultNode(h.Suit1, h.Suit2);
        out.DescribeResultNode(n, ResultNodeKind::Holding, h);
        continue;
      }
      const GroupPicture picture = markers ? GroupMark(g, markOnce) : GroupPicture{};
      out.AddResultNode(level + 1, RowKey(n), ChildRelationship, groupKey, GroupText(g),
                        picture.Picture, true);
      out.DescribeResultNode(n, ResultNodeKind::Group);
      for (int c = 0; c < g.ComboCount; ++c) {
        const Holding h = ComboHolding(g, g.Combos[c]);
        std::string text = ResultHoldingText(h);
        if (!h.Live) text += " *";
        const std::string_view pic =
            markers && !picture.Uniform ? markOf(h).Text : std::string_view{};
        // The node is added in either case; with SimplifyFurther the combinations are only left
        // out of the clipboard text.
        out.AddResultNode(level + 2, groupKey, ChildRelationship,
                          groupKey + "-" + std::to_string(c), std::move(text), pic, allCombos);
        out.ColourResultNode(h.Suit1, h.Suit2);
        out.DescribeResultNode(n, ResultNodeKind::Holding, h);
      }
    }
  };

  for (int n = 0; n < CategoryCount; ++n) {
    CategoryRow& row = rows[n];
    if (CaptionLevel(row.Caption) < 0)
      tree.Errors.push_back("Category error: " + std::to_string(n) + " " +
                            std::string(row.Caption));
    const int level = levels[n];
    // Recorded even for rows that stay hidden. A shown sub-row still finds its parent node,
    // because holdings in a sub-row make the heading visible too.
    lastRowAtLevel[level] = n;

    // For a heading without holdings of its own. Row 0 sums rows 1 to 4 and stops at the separator
    // in row 5, which is back at level 0. A holding filed in two sub-rows is counted twice in this
    // sum.
    if (!row.HasHands) {
      row.SubCount = 0;
      for (int k = n + 1; k < CategoryCount && levels[k] > level; ++k)
        row.SubCount += rows[k].HandCount;
      if (row.SubCount + row.HandCount != 0) row.HasHands = true;
    }
    if (!row.HasHands && !showEmpty) continue;

    // With empty rows hidden, a separator shows exactly when the top-level row after it does.
    if (!showEmpty && n > 0) {
      CategoryRow& prev = rows[n - 1];
      // The separator was skipped on its own turn because it holds nothing. It is added now, just
      // before its row: row 5 appears once row 6 is known to show. A sub-row cannot trigger this,
      // as its level differs.
      if (CaptionLevel(prev.Caption) >= 0 && CaptionText(prev.Caption).empty() && !prev.HasHands &&
          levels[n - 1] == level) {
        prev.HasHands = true;
        emitRow(n - 1);
      }
    }
    emitRow(n);
    if (plain)
      plainListing(n);
    else
      simplifiedListing(n);
  }
  return tree;
}

std::string TotalsText(const CookCounts& counts) {
  std::string text = std::to_string(counts.InRange) + " Hands in Opponent's Range";
  text += LineEnd;
  text += std::to_string(counts.Possible) + " Possible Hands";
  text += LineEnd;
  text += std::to_string(counts.Categorised) + " Hands in categories";
  return text;
}

std::string FindCardInCategories(const Catalogue& catalogue, std::string_view answer) {
  // Only spaces are trimmed. An answer that is empty or all spaces becomes an empty view and is
  // reported as a bad length.
  const std::size_t first = answer.find_first_not_of(' ');
  answer = first == std::string_view::npos
               ? std::string_view{}
               : answer.substr(first, answer.find_last_not_of(' ') - first + 1);
  // The answer is UTF-8 and its length is counted in characters, so a suit symbol
  // typed after the rank reads as a bad card, not as a bad length.
  const auto characters = std::count_if(answer.begin(), answer.end(), [](char c) {
    // UTF-8 continuation bytes have 10 as their top two bits, so counting the other bytes counts
    // characters.
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  });
  if (characters != 2) return std::string(SearchBadLength);
  // Two characters in more than two bytes include a non-ASCII one. "A♥" takes four bytes and is
  // rejected here, before the rank and suit are read as single bytes.
  if (answer.size() != 2) return std::string(SearchInvalidCard);
  const int rank = RankOf(answer[0]);
  const int suit = SuitOf(answer[1]);
  if (rank < 0 || suit < 0) return std::string(SearchInvalidCard);
  // The first match in row order is reported, so a holding filed in several rows is found in the
  // lowest-numbered one. The caption is given with its level marks.
  for (const CategoryRow& row : catalogue.Categories) {
    for (int j = 0; j < row.HandCount; ++j) {
      const Holding& h = row.Hands[j];
      if ((h.Rank1 == rank && h.Suit1 == suit) || (h.Rank2 == rank && h.Suit2 == suit))
        return "Found " + std::string(answer) + " in category " + std::string(row.Caption);
    }
  }
  return std::string(answer) + " not found in categories.";
}

}  // namespace dv

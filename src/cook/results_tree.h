// The results tree of a Cook as a model: the ordered list of nodes the window turns into tree
// items, and the clipboard export written alongside. Also the card search and the totals text
// of the finished tree.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cards/notation.h"
#include "cook/catalogue.h"
#include "cook/categorise.h"
#include "cook/showdown_marks.h"
#include "range/blocks.h"

namespace dv {

// The clipboard text holds U+2022 as UTF-8.
inline constexpr std::string_view GroupBullet = "\xE2\x80\xA2";
inline constexpr std::string_view LineEnd = "\r\n";
inline constexpr ColourValue OffsuitNodeColour = 0x004080u;  // brown

struct ResultOptions {
  bool HideEmptyCats = false;    // "Hide Empty Categories"
  bool SimplifyOutput = false;   // "Simplify Output"
  bool SimplifyFurther = false;  // "Simplify Further for Clipboard Export"
  bool CategoryIcons = false;    // "Category Icons"
  bool WinLoseIcons = false;     // "Win Lose Icons"
};

// What a node of the tree stands for.
enum class ResultNodeKind {
  Row,      // a catalogue row (a category heading or a separator)
  Group,    // the simplified listing's group of one block's combinations
  Holding,  // one holding
};

struct ResultNode {
  std::string Key;        // "k<row>", "k<row>-<entry>", "k<row>-<group>-<combination>"
  std::string ParentKey;  // "" for a top-level node
  int Level = 0;          // 0 top level
  std::string Text;
  std::string PictureKey;                 // "" for none
  std::optional<ColourValue> ForeColour;  // holding nodes only
  bool InClipboard = true;
  // What the node shows, so no reader has to take its key apart.
  ResultNodeKind Kind = ResultNodeKind::Row;
  int Row = -1;  // the catalogue row the node belongs to (its own row for a row node)
  Holding Hand;  // Holding nodes: the holding shown, Live as shown; else empty
};

struct ResultsTree {
  std::vector<ResultNode> Nodes;  // in creation order
  std::string ClipboardText;
  bool UsesImageList = false;       // the tree shows pictures at all
  std::vector<std::string> Errors;  // "Category error: ..." messages, in order
};

// The mark of one holding; called only while the win and lose marks are on.
using MarkFunction = std::function<WinLoseMark(const Holding&)>;

// Builds the tree from the catalogue of the last Cook. Changes the catalogue as the tree shows it:
// headings get their SubCount and HasHands, shown separators HasHands, and the plain listing
// sorts each row's Hands. handText and boardText are the box texts for the clipboard header.
[[nodiscard]] ResultsTree BuildResultsTree(Catalogue& catalogue, const ResultOptions& options,
                                           std::string_view handText, std::string_view boardText,
                                           const MarkFunction& mark);

// Higher rank sums first; within a sum the suited holdings in suit order, then the others.
[[nodiscard]] constexpr int HoldingSortKey(const Holding& h) {
  return h.Suit1 == h.Suit2 ? h.Suit1 + (28 - h.Rank1 - h.Rank2) * 10
                            : 284 - (h.Rank1 + h.Rank2) * 10;
}
// Stable ascending sort of the first count entries by HoldingSortKey.
void SortHoldings(std::vector<Holding>& holdings, int count);
// Groups the first count entries by their two ranks, in the order of each group's first
// holding; each group's combinations sorted with SortBlockCombos and flagged.
[[nodiscard]] std::vector<RangeBlock> GroupHoldings(const std::vector<Holding>& holdings,
                                                    int count);

// "As Kd": the two cards with one blank between.
[[nodiscard]] std::string ResultHoldingText(const Holding& h);
// Fore colour of a holding node: the suit colour when suited, else brown.
[[nodiscard]] ColourValue ResultNodeColour(int suit1, int suit2);

// The totals label after a Cook, three lines.
[[nodiscard]] std::string TotalsText(const CookCounts& counts);

// The card search over every row (shown or not): the message to show for the typed answer
// (UTF-8; blanks around it are trimmed, its length is counted in characters).
[[nodiscard]] std::string FindCardInCategories(const Catalogue& catalogue, std::string_view answer);

inline constexpr std::string_view SearchPrompt = "Enter Card you are looking for. E.G. Tc";
inline constexpr std::string_view SearchBadLength = "Bad length.";
inline constexpr std::string_view SearchInvalidCard = "Invalid Card";

}  // namespace dv

/*
 * Reads texts and keys out of a results tree without changing it. Both tree functions depend on
 * the order of Nodes, which they take as creation order. The card search strips each node's text
 * down to a bare hand before parsing it, while the texts for the range are returned raw, counts
 * and marks included.
 */
#include "session/tree_commands.h"

#include <algorithm>

#include "cards/notation.h"
#include "range/misc_text.h"

namespace dv {

std::string NodeHandText(std::string_view nodeText) {
  std::string text = TextBefore(nodeText, "(");
  // The bullet goes as a whole string, since the filter below tests one char at a time.
  for (std::size_t at; (at = text.find(GroupBullet)) != std::string::npos;)
    text.erase(at, GroupBullet.size());
  std::erase_if(text, [](char c) { return c == ' ' || c == '~' || c == '*' || c == 'o'; });
  return text;
}

std::string FirstHoldingWithCard(const ResultsTree& tree, std::string_view answer) {
  while (!answer.empty() && answer.front() == ' ') answer.remove_prefix(1);
  while (!answer.empty() && answer.back() == ' ') answer.remove_suffix(1);
  if (answer.size() != 2) return {};
  const int rank = RankOf(answer[0]), suit = SuitOf(answer[1]);
  if (rank < 0 || suit < 0) return {};
  for (const ResultNode& node : tree.Nodes) {
    std::string text = NodeHandText(node.Text);
    Holding h;
    if (text.size() != 4 || !ParseHolding(text, h)) continue;  // a category or a group
    if ((h.Rank1 == rank && h.Suit1 == suit) || (h.Rank2 == rank && h.Suit2 == suit))
      return node.Key;
  }
  return {};
}

std::vector<std::string> AddToRangeTexts(const ResultsTree& tree, std::string_view selectedKey) {
  const auto& nodes = tree.Nodes;
  const auto selected = std::find_if(nodes.begin(), nodes.end(),
                                     [&](const ResultNode& n) { return n.Key == selectedKey; });
  if (selected == nodes.end()) return {};
  const auto children = std::count_if(
      nodes.begin(), nodes.end(), [&](const ResultNode& n) { return n.ParentKey == selectedKey; });
  if (children == 0) return {selected->Text};
  std::vector<std::string> texts;
  // The walk checks no parents: with two direct children, it takes the next two nodes, even if the
  // second is a grandchild.
  for (auto it = selected + 1; it != nodes.end() && std::ssize(texts) < children; ++it)
    texts.push_back(it->Text);
  return texts;
}

}  // namespace dv

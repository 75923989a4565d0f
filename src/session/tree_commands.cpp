#include "session/tree_commands.h"

#include <algorithm>

#include "range/misc_text.h"

namespace dv {

std::string NodeHandText(std::string_view nodeText) {
  std::string text = TextBefore(nodeText, "(");
  for (std::size_t at; (at = text.find(GroupBullet)) != std::string::npos;)
    text.erase(at, GroupBullet.size());
  std::erase_if(text, [](char c) { return c == ' ' || c == '~' || c == '*' || c == 'o'; });
  return text;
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
  for (auto it = selected + 1; it != nodes.end() && std::ssize(texts) < children; ++it)
    texts.push_back(it->Text);
  return texts;
}

}  // namespace dv

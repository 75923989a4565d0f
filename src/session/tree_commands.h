// What "Add to Range" takes from a finished results tree. Qt-free: it works on the tree's model.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "cook/results_tree.h"

namespace dv {

// The hand text of a node: the text before its count "(", without blanks, "~", bullets, the
// "*" mark and lower-case "o". "As Kd *" and "  As Kd" give "AsKd"; a group "~AKs (3)" gives
// "AKs", which is no single holding.
[[nodiscard]] std::string NodeHandText(std::string_view nodeText);

// The node texts "Add to Range" works through for the selected node: a node with children
// gives the nodes that follow it in creation order, as many as it has direct children (for a
// group or a category of the plain listing these are its holdings); a node without children
// gives its own text. Empty when the key is not in the tree.
[[nodiscard]] std::vector<std::string> AddToRangeTexts(const ResultsTree& tree,
                                                       std::string_view selectedKey);

// F3's search: the key of the first holding node, in creation order (so in the category the
// message names), that holds the card answered ("Ah", blanks around it allowed); "" when the
// answer is no card or no holding has it.
[[nodiscard]] std::string FirstHoldingWithCard(const ResultsTree& tree, std::string_view answer);

}  // namespace dv

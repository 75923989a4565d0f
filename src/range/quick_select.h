// Which blocks the quick-select buttons and the modified block clicks choose. Pure functions of
// the grid position; the range editor fills and selects what they return.
#pragma once

#include <vector>

namespace dv {

enum class QuickSelectButton {
  All,          // "All": every block
  AnyPair,      // "Any Pair": the diagonal
  AnySuited,    // "Any Suited": right of the diagonal
  AnyBroadway,  // "Any Broadway": rows and columns 0..4, two of A, K, Q, J, T
};

// Button captions, as the window shows them.
inline constexpr const char* QuickSelectCaptionAll = "All";
inline constexpr const char* QuickSelectCaptionAnyPair = "Any Pair";
inline constexpr const char* QuickSelectCaptionAnySuited = "Any Suited";
inline constexpr const char* QuickSelectCaptionAnyBroadway = "Any Broadway";

// Blocks chosen by a button, ascending.
[[nodiscard]] std::vector<int> QuickSelectBlocks(QuickSelectButton button);

// Ctrl+click: the block's whole grid column and whole grid row, in choosing order (column up
// from the block, column down from it, then the row), so the block itself and the crossing
// appear more than once; filling a block twice does no harm. Empty for an index outside the
// grid.
[[nodiscard]] std::vector<int> CrossBlocks(int index);

// Alt+click: the block and every class with the same higher card and a higher kicker (suited:
// leftwards along the row; offsuit: upwards along the column), or for a pair every higher pair
// (up the diagonal). Empty for an index outside the grid.
[[nodiscard]] std::vector<int> LadderBlocks(int index);

}  // namespace dv

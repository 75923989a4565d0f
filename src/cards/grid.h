// The 169 starting-hand classes as a 13 x 13 grid: block i lies in row i / 13 and column
// i % 13, aces first. Right of the diagonal are the suited classes ("AKs"), left of it the
// offsuit ones ("AK", captioned "AKo"), the pairs on the diagonal. Also the 16 suit-combination
// pictures of the suit panel.
#pragma once

#include <array>
#include <string>

#include "cards/colour_scheme.h"
#include "cards/notation.h"

namespace dv {

inline constexpr int BlockCount = 169;
inline constexpr int SuitPictureCount = 16;

struct HandGrid {
  int BlockCount = dv::BlockCount;
  std::array<std::string, dv::BlockCount> HandNames;  // "AA", "AKs", "AK": higher rank first
  std::array<std::string, dv::BlockCount> Captions;   // as shown on the blocks: "AKo"
  std::array<int, dv::BlockCount> HandClass{};        // 22, 11 or 12
  std::array<ColourValue, dv::BlockCount> BlockBaseColours{};  // from the scheme at build time
};

// Builds the grid tables with the base colours of the given scheme. Rebuilt when the scheme
// is switched; names and classes never change.
[[nodiscard]] HandGrid BuildHandGrid(const ColourScheme& scheme);
// Fills the 13 blocks of one row, starting at firstIndex, for the row's rank (14..2).
void BuildHandGridRow(HandGrid& grid, const ColourScheme& scheme, int firstIndex, int rowRank);

// Grid position helpers.
[[nodiscard]] constexpr int BlockRow(int index) { return index / 13; }
[[nodiscard]] constexpr int BlockColumn(int index) { return index % 13; }
// Block of a class given its two ranks (higher first) and class code; -1 when they do not fit.
[[nodiscard]] int BlockIndexOf(int rank1, int rank2, int handClass);

struct SuitPicture {
  int Suit1 = 0;            // k / 4: picture row
  int Suit2 = 0;            // k % 4: picture column
  bool ForPairs = false;    // Suit1 > Suit2
  bool ForSuited = false;   // Suit1 == Suit2
  bool ForOffsuit = false;  // Suit1 != Suit2
};

using SuitPictureTable = std::array<SuitPicture, SuitPictureCount>;
[[nodiscard]] const SuitPictureTable& BuildSuitPictureTable();

}  // namespace dv

/*
 * Builds the tables of the starting-hand grid row by row, finds the block of a given class, and
 * lists the suit combinations. BlockIndexOf must agree with the layout BuildHandGridRow writes, so
 * a change to one needs the same change in the other.
 */
#include "cards/grid.h"

namespace dv {

HandGrid BuildHandGrid(const ColourScheme& scheme) {
  HandGrid grid;
  int first = 0;
  // The ace row starts at 0, the king row at 13 and the deuce row at 156.
  for (int r = 14; r >= 2; --r, first += 13) BuildHandGridRow(grid, scheme, first, r);
  return grid;
}

void BuildHandGridRow(HandGrid& grid, const ColourScheme& scheme, int firstIndex, int rowRank) {
  const auto& names = BuildCardTables().RankNames;
  const std::string& s1 = names[rowRank];
  int i = firstIndex;
  for (int c = 14; c >= 2; --c, ++i) {
    const std::string& s2 = names[c];
    if (c == rowRank) {
      grid.HandNames[i] = s2 + s2;
      grid.Captions[i] = grid.HandNames[i];
      grid.BlockBaseColours[i] = scheme.PairBaseColour;
      grid.HandClass[i] = ClassPair;
    } else if (c < rowRank) {
      grid.HandNames[i] = s1 + s2 + "s";
      grid.Captions[i] = grid.HandNames[i];
      grid.BlockBaseColours[i] = scheme.SuitedBaseColour;
      grid.HandClass[i] = ClassSuited;
    } else {
      // Here the column holds the higher rank, so it is written first: row K, column A gives "AK"
      // at block 13.
      grid.HandNames[i] = s2 + s1;
      grid.Captions[i] = grid.HandNames[i] + "o";
      grid.BlockBaseColours[i] = scheme.OffsuitBaseColour;
      grid.HandClass[i] = ClassOffsuit;
    }
  }
}

int BlockIndexOf(int rank1, int rank2, int handClass) {
  // Ranks in the wrong order are refused, not swapped.
  if (rank1 < 2 || rank1 > 14 || rank2 < 2 || rank2 > rank1) return -1;
  const int hi = 14 - rank1;
  const int lo = 14 - rank2;
  switch (handClass) {
    case ClassPair:
      return rank1 == rank2 ? hi * 13 + hi : -1;
    case ClassSuited:
      // For Q and J, hi is 2 and lo is 3: suited is block 29, offsuit block 41.
      return rank1 != rank2 ? hi * 13 + lo : -1;  // row of the higher rank, right of diagonal
    case ClassOffsuit:
      return rank1 != rank2 ? lo * 13 + hi : -1;  // row of the lower rank, left of diagonal
    default:
      return -1;
  }
}

const SuitPictureTable& BuildSuitPictureTable() {
  static const SuitPictureTable table = [] {
    SuitPictureTable t{};
    for (int k = 0; k < SuitPictureCount; ++k) {
      SuitPicture& p = t[k];
      p.Suit1 = k / 4;
      p.Suit2 = k % 4;
      // Taking only Suit1 > Suit2 counts each pair of different suits once, 6 of the 16 pictures.
      p.ForPairs = p.Suit1 > p.Suit2;
      p.ForSuited = p.Suit1 == p.Suit2;
      p.ForOffsuit = p.Suit1 != p.Suit2;
    }
    return t;
  }();
  return table;
}

}  // namespace dv

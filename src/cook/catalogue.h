// The category catalogue: the fixed, ordered rows into which Cook files the opponent's
// holdings, with the holdings of the last Cook.
//
// A caption starts with its level marks: "*" for a top-level row, ">*" for a sub-row of the
// nearest top-level row above. A caption that is only "*" is a separator (a blank line).
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "cards/notation.h"

namespace dv {

inline constexpr int CategoryCount = 55;

struct CategoryRow {
  std::string_view Caption;    // level marks, then the text; fixed
  std::string_view IconKey;    // picture key, "" for rows without a picture; fixed
  bool HasHands = true;        // the row or, for a heading, one of its sub-rows holds holdings
  std::vector<Holding> Hands;  // copies in filing order; entries 0..HandCount-1 are the row's
  int HandCount = 0;
  int SubCount = 0;  // heading rows without holdings of their own: the sum over the sub-rows
};

// Row numbers Cook files into, named where code refers to them.
namespace category_row {
inline constexpr int AHigh = 1;
inline constexpr int EtcHigh = 4;
inline constexpr int OnePair = 6;
inline constexpr int OverPair = 7;
inline constexpr int TopPair = 8;
inline constexpr int TopMiddlePair = 9;
inline constexpr int MiddlePair = 10;
inline constexpr int MiddleBottomPair = 11;
inline constexpr int BottomPair = 12;
inline constexpr int LowPair = 13;
inline constexpr int OwnTopMiddle = 16;
inline constexpr int OwnTopOther = 17;
inline constexpr int OwnNoTop = 18;
inline constexpr int OverTopAboveTop = 19;
inline constexpr int OverTopEqualTop = 20;
inline constexpr int OverTopBelowTop = 21;
inline constexpr int BoardPairHigh = 22;
inline constexpr int BoardPairLow = 23;
inline constexpr int OpenEnded = 26;
inline constexpr int FlushDraw = 27;
inline constexpr int GutshotWithPair = 30;
inline constexpr int GutshotNoPair = 31;
inline constexpr int BackdoorFlush = 32;
inline constexpr int BackdoorStraight = 33;
inline constexpr int Trips = 35;
inline constexpr int TopSet = 38;
inline constexpr int TopMiddleSet = 39;
inline constexpr int MiddleSet = 40;
inline constexpr int MiddleBottomSet = 41;
inline constexpr int BottomSet = 42;
inline constexpr int Straight = 44;
inline constexpr int Flush = 46;
inline constexpr int FullHouse = 48;
inline constexpr int Quad = 50;
inline constexpr int StraightFlush = 52;
inline constexpr int RoyalFlush = 54;
}  // namespace category_row

struct Catalogue {
  std::array<CategoryRow, CategoryCount> Categories;
  int CategorisedCount = 0;  // holdings categorised by the last Cook; the percentage base

  Catalogue();  // BuildCategories
};

// Writes the fixed captions and keys, sets HasHands in every row and empties the rows.
void BuildCategories(Catalogue& catalogue);

// Position of the first "*" in a caption (0 top level, 1 sub-row), -1 when there is none.
[[nodiscard]] constexpr int CaptionLevel(std::string_view caption) {
  const std::size_t star = caption.find('*');
  return star == std::string_view::npos ? -1 : static_cast<int>(star);
}
// The caption from the character after its first "*" ("" for a separator); a caption without
// marks is all text.
[[nodiscard]] constexpr std::string_view CaptionText(std::string_view caption) {
  const std::size_t star = caption.find('*');
  return star == std::string_view::npos ? caption : caption.substr(star + 1);
}

}  // namespace dv

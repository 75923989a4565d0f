// Ranges as text: "QQ+, AKs, ATo+, KQs-K9s, 22-55, AhKh". Reading gives an On range in the
// program's own block form; writing gives the shortest canonical text of a range.
//
// Tokens, separated by commas and/or blanks (tabs and line breaks count as blanks):
//   "AA", "AKs", "AKo"       one class; "AK" is the suited and the offsuit class together
//   "QQ+"                    QQ, KK, AA
//   "A2s+", "ATo+", "KT+"    the kicker rises up to one below the first rank
//   "KQs-K9s", "22-55"       a run between two classes of the same first rank (or two pairs),
//                            in either order
//   "AhKh", "7c7d"           one combination
// Rank letters may be in either case ("aks" is "AKs"); suit letters and the "s"/"o" suffix
// too, although the program writes them in lower case.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "range/blocks.h"

namespace dv {

struct RangeParse {
  // The whole range, or nothing: a text with any bad token never yields a partial range.
  // Blocks are in grid order with their ranks set; every block lists its combinations in the
  // order FillBlock uses, and its flags are up to date.
  std::optional<RangeBlocks> Blocks;
  std::string Error;      // "unknown token 'AX' at 5" when Blocks is empty
  int ErrorPosition = 0;  // 1-based byte position of the bad token in the text, 0 when none
  // The message's parts, for a caller that shows the token its own way: the reason ("unknown
  // token", "same card twice in") and the bad token as written.
  std::string_view ErrorReason;
  std::string ErrorToken;
};

// An empty (or all-blank) text is the empty range.
[[nodiscard]] RangeParse ParseRange(std::string_view text);

// The shortest canonical text of a range, "" for the empty range: runs of complete classes as
// "+" and "-" tokens where they apply (a run of two is written as its two classes), other
// complete classes as class tokens, then the combinations of partly filled blocks one by one.
// Pairs come first from the top, then the other classes by first rank from the top.
// ParseRange(WriteRange(r)) holds the same combinations as r for every range.
[[nodiscard]] std::string WriteRange(const RangeBlocks& blocks);

// Whether two ranges hold the same two-card combinations, whatever the order of their lists or
// the suit order of their pair combinations.
[[nodiscard]] bool SameCombinations(const RangeBlocks& a, const RangeBlocks& b);

// The counted figure the range box would show for a range text read as an On range ("~2.6"
// for "TT+,AKs"), or nothing when the text does not parse (error, when given, receives why).
// Part of the notation's interface for callers that hold a text rather than a profile (a typed
// or pasted range, a script); the window and the command line count profiles directly today.
[[nodiscard]] std::optional<std::string> RangeTextPercentage(std::string_view text,
                                                             std::string* error = nullptr);

}  // namespace dv

// Categories as a filter: the ticked rows of a Cook become the next street's range.
//
// The holdings of a ticked row are the live holdings filed in it (a heading: in its sub-rows),
// suit for suit, so the result is exact to the combination, not to whole classes.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cook/catalogue.h"
#include "range/blocks.h"

namespace dv {

// Captions of the commands.
inline constexpr std::string_view KeepTickedCaption = "Keep Ticked in Range";
inline constexpr std::string_view RemoveTickedCaption = "Remove Ticked from Range";
inline constexpr std::string_view SaveTickedCaption = "Save Ticked as New Profile...";

// Whether a catalogue row can be ticked: every row with a caption text (not a separator).
[[nodiscard]] bool TickableRow(int row);

// The distinct holdings of the ticked rows, in row order then filing order.
[[nodiscard]] std::vector<Holding> TickedHoldings(const Catalogue& catalogue,
                                                  std::span<const int> rows);

// "Keep Ticked in Range": a range holding exactly the ticked holdings.
[[nodiscard]] RangeBlocks KeepTicked(const Catalogue& catalogue, std::span<const int> rows);
// "Remove Ticked from Range": the range without the ticked holdings.
[[nodiscard]] RangeBlocks RemoveTicked(const RangeBlocks& range, const Catalogue& catalogue,
                                       std::span<const int> rows);

// The name "Save Ticked as New Profile..." proposes: "<profile> on <board>" ("Villain on
// Tc8h3s"); just the board text when there is no profile name.
[[nodiscard]] std::string TickedProfileName(std::string_view profileName,
                                            std::string_view boardText);

// Reads a list of rows as typed on the command line: row captions (the text the tree shows,
// "T pair", "Flush draws"; case and surrounding blanks do not matter; a caption that two rows
// share, "~ pair", names both) or row numbers 0..54, separated by commas. A caption may be
// shortened to a prefix that only one caption starts with. Nothing, with error set, for an
// unknown or ambiguous name, a separator, or an empty list. quote shows a word of the list in
// the error (the command line escapes and cuts it); by default it is put in single quotes.
using RowWordQuote = std::string (*)(std::string_view word);
[[nodiscard]] std::string QuotedRowWord(std::string_view word);
[[nodiscard]] std::optional<std::vector<int>> ParseRowList(std::string_view text,
                                                           std::string& error,
                                                           RowWordQuote quote = QuotedRowWord);

}  // namespace dv

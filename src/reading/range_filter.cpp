/*
 * Turns chosen catalogue rows into changes to a range, and reads such rows from typed text.
 * ParseRowList gives row numbers, TickedHoldings collects their distinct holdings, and KeepTicked
 * or RemoveTicked switches exactly those combinations on or off in the range blocks. The catalogue
 * passed in must already hold the filed holdings, while captions are read from a default one.
 */
#include "reading/range_filter.h"

#include <algorithm>
#include <cctype>

#include "cards/grid.h"
#include "reading/category_equity.h"

namespace dv {
namespace {

// Slot of a holding's two cards, the same in either order; -1 for a card that is not real.
int PairSlot(const Holding& h) {
  const bool real = h.Rank1 >= 2 && h.Rank1 <= 14 && h.Rank2 >= 2 && h.Rank2 <= 14 &&
                    h.Suit1 >= 0 && h.Suit1 <= 3 && h.Suit2 >= 0 && h.Suit2 <= 3;
  if (!real) return -1;
  // Each card becomes a number from 0 to 51, and the smaller one leads. Suit 0 rank 14 is 12 and
  // suit 3 rank 2 is 39, so the pair takes slot 12 * 52 + 39 = 663 in either order.
  const int a = h.Suit1 * 13 + h.Rank1 - 2, b = h.Suit2 * 13 + h.Rank2 - 2;
  return a < b ? a * 52 + b : b * 52 + a;
}

// The block and combination order of a holding: the higher rank first.
void SetHolding(RangeBlocks& range, Holding h, bool state) {
  // Suits must move together with their ranks, or the combination set in the block would be a
  // different one. A pair has equal ranks and keeps its order.
  if (h.Rank2 > h.Rank1) {
    std::swap(h.Rank1, h.Rank2);
    std::swap(h.Suit1, h.Suit2);
  }
  const int block = BlockIndexOf(h.Rank1, h.Rank2, HoldingClass(h));
  if (block < 0) return;
  (void)SetBlockCombo(range[block], h.Suit1, h.Suit2, state, false);
}

std::string Lower(std::string_view s) {
  std::string out(s);
  // The cast to unsigned char is required: tolower has undefined behaviour for negative values
  // other than EOF, which a plain char can hold.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string_view Trim(std::string_view s) {
  const std::size_t first = s.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

}  // namespace

bool TickableRow(int row) {
  static const Catalogue catalogue;
  return row >= 0 && row < CategoryCount && !CaptionText(catalogue.Categories[row].Caption).empty();
}

std::vector<Holding> TickedHoldings(const Catalogue& catalogue, std::span<const int> rows) {
  std::vector<int> sorted(rows.begin(), rows.end());
  std::sort(sorted.begin(), sorted.end());
  // unique removes only neighbouring repeats, so it depends on the sort just before it. The sort
  // also fixes the row order of the result.
  sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
  std::vector<Holding> out;
  // RowHoldings already removes repeats within a row. This set spans the rows, for a holding filed
  // in two ticked ones or a heading ticked along with its sub-row.
  std::vector<bool> seen(52 * 52);
  for (const int row : sorted) {
    if (!TickableRow(row)) continue;
    for (const Holding& h : RowHoldings(catalogue, row)) {
      const int slot = PairSlot(h);
      if (slot < 0 || seen[static_cast<std::size_t>(slot)]) continue;
      seen[static_cast<std::size_t>(slot)] = true;
      out.push_back({true, h.Rank1, h.Suit1, h.Rank2, h.Suit2});
    }
  }
  return out;
}

RangeBlocks KeepTicked(const Catalogue& catalogue, std::span<const int> rows) {
  RangeBlocks range = EmptyRangeBlocks();
  for (const Holding& h : TickedHoldings(catalogue, rows)) SetHolding(range, h, true);
  return range;
}

RangeBlocks RemoveTicked(const RangeBlocks& range, const Catalogue& catalogue,
                         std::span<const int> rows) {
  // Edits a copy, so combinations that are not ticked keep the state they had in the given range.
  RangeBlocks out = range;
  for (const Holding& h : TickedHoldings(catalogue, rows)) SetHolding(out, h, false);
  return out;
}

std::string TickedProfileName(std::string_view profileName, std::string_view boardText) {
  if (profileName.empty()) return std::string(boardText);
  return std::string(profileName) + " on " + std::string(boardText);
}

std::string QuotedRowWord(std::string_view word) {
  std::string quoted(1, '\'');
  quoted += word;
  quoted += '\'';
  return quoted;
}

std::optional<std::vector<int>> ParseRowList(std::string_view text, std::string& error,
                                             RowWordQuote quote) {
  static const Catalogue catalogue;
  const auto& rows = catalogue.Categories;
  std::vector<int> out;
  std::size_t pos = 0;
  // The loop runs while pos equals the size too, so an empty text or a trailing comma yields one
  // last empty word. After the final word pos is size + 1, which ends it.
  while (pos <= text.size()) {
    const std::size_t comma = std::min(text.find(',', pos), text.size());
    const std::string_view word = Trim(text.substr(pos, comma - pos));
    pos = comma + 1;
    // Empty words are skipped, so "3,,5" reads as rows 3 and 5.
    if (word.empty()) continue;
    if (std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; })) {
      // Longer digit strings go straight to the out-of-range value, which keeps stoi from
      // overflowing. It also means that "007" is refused although "07" is row 7.
      const int row = word.size() <= 2 ? std::stoi(std::string(word)) : CategoryCount;
      if (row >= CategoryCount) {
        error = "no category row " + quote(word) + " (rows are 0 to 54)";
        return std::nullopt;
      }
      if (!TickableRow(row)) {
        error = "row " + std::string(word) + " is a separator, not a category";
        return std::nullopt;
      }
      out.push_back(row);
      continue;
    }
    const std::string wanted = Lower(word);
    std::vector<int> exact, prefix;
    for (int n = 0; n < CategoryCount; ++n) {
      const std::string caption = Lower(CaptionText(rows[n].Caption));
      if (caption.empty()) continue;
      if (caption == wanted) exact.push_back(n);
      if (caption.starts_with(wanted)) prefix.push_back(n);
    }
    // An exact caption beats any prefix, so a caption that also begins a longer one can still be
    // named by itself.
    const std::vector<int>& found = !exact.empty() ? exact : prefix;
    if (found.empty()) {
      error = "unknown category " + quote(word);
      return std::nullopt;
    }
    // Two rows of one caption ("~ pair") are both meant; a prefix of two captions is not.
    if (exact.empty() && found.size() > 1 && std::any_of(found.begin(), found.end(), [&](int n) {
          return CaptionText(rows[n].Caption) != CaptionText(rows[found[0]].Caption);
        })) {
      error = "category " + quote(word) + " is ambiguous";
      return std::nullopt;
    }
    // Rows named twice stay twice in the result; TickedHoldings drops the repeats later.
    out.insert(out.end(), found.begin(), found.end());
  }
  // Reached with nothing collected when the text held only blanks and commas. On success error is
  // left untouched, so callers should test the returned optional.
  if (out.empty()) {
    error = "no category given";
    return std::nullopt;
  }
  return out;
}

}  // namespace dv

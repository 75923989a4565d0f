/*
 * Checks typed text and converts it to numbers. IsValidNumber looks only at characters and length,
 * and TypedNumber adds the digit test and the conversion on top of it. TextBefore stands apart and
 * just cuts at a delimiter.
 */
#include "range/misc_text.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace dv {

namespace {
std::string_view TrimBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

std::string TextBefore(std::string_view s, std::string_view delim) {
  const auto pos = s.find(delim);
  return std::string(pos == std::string_view::npos ? s : s.substr(0, pos));
}

bool IsValidNumber(std::string_view text, bool integerOnly, bool allowCommas, int minLength,
                   int maxLength) {
  std::string t(TrimBlanks(text));
  if (allowCommas) {
    std::erase(t, ',');
    // Blank text or commas alone fail here, even with a minLength of 0.
    if (t.empty()) return false;
  }
  bool seenPoint = false;
  for (std::size_t i = 0; i < t.size(); ++i) {
    const char c = t[i];
    if (c == '-') {
      if (i != 0) return false;
    } else if (c == '.') {
      if (integerOnly || seenPoint) return false;
      seenPoint = true;
    } else if (!IsDigit(c)) {
      return false;
    }
  }
  // The length includes the sign and the point but not removed commas: "-1,250" counts as 5.
  const auto length = static_cast<long long>(t.size());
  return minLength <= length && length <= maxLength;
}

std::optional<double> TypedNumber(std::string_view text) {
  const std::string_view t = TrimBlanks(text);
  // Letters are refused here, since from_chars by itself would also take "1e5", "inf" and "nan".
  if (!IsValidNumber(t, false, false, 1, std::numeric_limits<int>::max())) return std::nullopt;
  if (std::none_of(t.begin(), t.end(), IsDigit)) return std::nullopt;
  double value = 0;
  const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
  // from_chars takes "5." and ".5" like the rest; a value past the double range is refused.
  if (ec != std::errc() || end != t.data() + t.size()) return std::nullopt;
  return value;
}

}  // namespace dv

// Small text helpers of the range box and the results tree.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dv {

// The characters of s before the first occurrence of delim (exact, case-sensitive), or all of s
// when delim does not occur.
[[nodiscard]] std::string TextBefore(std::string_view s, std::string_view delim);

// Whether text, with leading and trailing blanks removed (and with allowCommas every ","
// removed), is made of digits with at most one "." (none when integerOnly) and an optional "-"
// in front, and is minLength..maxLength characters long. Text such as "-" or "." passes: it
// has the right characters but is no number, see TypedNumber.
[[nodiscard]] bool IsValidNumber(std::string_view text, bool integerOnly, bool allowCommas,
                                 int minLength, int maxLength);

// The value of a typed number: blanks around it are ignored; the rest must be an optional "-",
// digits and at most one ".", with at least one digit. Anything else gives nothing.
[[nodiscard]] std::optional<double> TypedNumber(std::string_view text);

[[nodiscard]] constexpr double AbsDifference(double a, double b) { return a < b ? b - a : a - b; }

}  // namespace dv

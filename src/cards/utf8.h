// Reading UTF-8 one character at a time: the card boxes, the profile names and everything the
// command line shows hold UTF-8 text that may be cut, damaged or not UTF-8 at all.
#pragma once

#include <cstddef>
#include <string_view>

namespace dv {

// Length in bytes (1..4) of the well-formed UTF-8 sequence that starts at text[at], or 0 when
// none does there: a stray continuation byte, a sequence cut short, an overlong form, a
// surrogate, a code point past U+10FFFF, or a byte no UTF-8 text holds (C0, C1, F5..FF).
// at must be less than text.size().
[[nodiscard]] std::size_t Utf8SequenceLength(std::string_view text, std::size_t at);

// The text without the byte order mark (EF BB BF) some editors put at the start of a UTF-8
// file.
[[nodiscard]] constexpr std::string_view WithoutByteOrderMark(std::string_view text) {
  return text.starts_with("\xEF\xBB\xBF") ? text.substr(3) : text;
}

}  // namespace dv

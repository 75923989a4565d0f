#include <string>
#include <string_view>

#include "cards/utf8.h"
#include "cli/command.h"

namespace dv::cli {

namespace {

char32_t CodePoint(std::string_view s) {
  const auto b = [&](std::size_t k) {
    return static_cast<char32_t>(static_cast<unsigned char>(s[k]));
  };
  switch (s.size()) {
    case 1:
      return b(0);
    case 2:
      return ((b(0) & 0x1F) << 6) | (b(1) & 0x3F);
    case 3:
      return ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
    default:
      return ((b(0) & 0x07) << 18) | ((b(1) & 0x3F) << 12) | ((b(2) & 0x3F) << 6) | (b(3) & 0x3F);
  }
}

// Characters a terminal acts on or that break a line: C0 and C1 controls, DEL, the Unicode line
// and paragraph separators and the marks that turn the direction of the text around.
bool ActsOnTerminal(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029 ||
         (c >= 0x200E && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) ||
         (c >= 0x2066 && c <= 0x2069);
}

std::string Hex(unsigned value, int digits) {
  static constexpr char Digits[] = "0123456789abcdef";
  std::string s;
  for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) s += Digits[(value >> shift) & 0xF];
  return s;
}

}  // namespace

std::string Escaped(std::string_view text, std::size_t maxCharacters) {
  std::string out;
  std::size_t shown = 0;
  for (std::size_t at = 0; at < text.size(); ++shown) {
    if (shown == maxCharacters) return out + "...";
    const std::size_t n = Utf8SequenceLength(text, at);
    if (n == 0) {  // a byte no UTF-8 text holds here
      out += "\\x" + Hex(static_cast<unsigned char>(text[at]), 2);
      ++at;
      continue;
    }
    const std::string_view one = text.substr(at, n);
    at += n;
    const char32_t c = CodePoint(one);
    if (c == '\\') {
      out += "\\\\";
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\t') {
      out += "\\t";
    } else if (ActsOnTerminal(c)) {
      out += c < 0x100 ? "\\x" + Hex(static_cast<unsigned>(c), 2)
                       : "\\u" + Hex(static_cast<unsigned>(c), 4);
    } else {
      out += one;
    }
  }
  return out;
}

std::string Shown(std::string_view word) {
  std::string shown(1, '\'');
  shown += Escaped(word, MaxShownCharacters);
  shown += '\'';
  return shown;
}

std::string ShownPath(std::string_view path) { return Escaped(path, MaxShownPathCharacters); }

std::string OneLine(std::string_view line) {
  // Everything a command puts in a message is escaped already; this is the last guard for what
  // a library hands over (a system's error text, say), so it only replaces and cuts.
  std::string out;
  for (std::size_t at = 0; at < line.size();) {
    const std::size_t n = Utf8SequenceLength(line, at);
    const bool replaced = n == 0 || ActsOnTerminal(CodePoint(line.substr(at, n)));
    // The whole line, "..." included, stays within the limit.
    if (out.size() + (replaced ? 1 : n) > MaxLineBytes - 3) return out + "...";
    if (replaced)
      out += '?';
    else
      out += line.substr(at, n);
    at += n == 0 ? 1 : n;
  }
  return out;
}

}  // namespace dv::cli

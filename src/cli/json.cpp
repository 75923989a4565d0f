/*
 * Builds JSON string and number literals as text; the caller supplies the braces, commas and keys
 * around them.
 */
#include "cli/json.h"

#include <charconv>
#include <cmath>

namespace dv::cli {

std::string JsonString(std::string_view text) {
  std::string s = "\"";
  for (const char ch : text) {
    switch (ch) {
      case '"':
        s += "\\\"";
        break;
      case '\\':
        s += "\\\\";
        break;
      case '\n':
        s += "\\n";
        break;
      case '\r':
        s += "\\r";
        break;
      case '\t':
        s += "\\t";
        break;
      default:
        if (static_cast<unsigned char>(ch) < 0x20) {
          static constexpr char Hex[] = "0123456789abcdef";
          s += "\\u00";
          s += Hex[(ch >> 4) & 0xf];
          s += Hex[ch & 0xf];
        } else {
          s += ch;
        }
    }
  }
  return s + "\"";
}

std::string JsonNumber(double value) {
  if (!std::isfinite(value)) return "null";  // JSON has no NaN or infinity
  char buf[32];
  // The shortest form of a double needs at most 24 characters, so buf suffices; to_chars writes no
  // terminator, hence r.ptr.
  const auto r = std::to_chars(buf, buf + sizeof buf, value);
  return std::string(buf, r.ptr);
}

}  // namespace dv::cli

#include "cards/utf8.h"

namespace dv {

std::size_t Utf8SequenceLength(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t k) {
    return at + k < text.size() ? static_cast<unsigned char>(text[at + k]) : 0u;
  };
  // The second byte's range is narrower after E0 and F0 (no overlong forms), ED (no
  // surrogates) and F4 (nothing past U+10FFFF); the table of well-formed sequences in the
  // Unicode standard.
  const auto cont = [&](std::size_t k, unsigned lo = 0x80, unsigned hi = 0xBF) {
    return byte(k) >= lo && byte(k) <= hi;
  };
  const unsigned lead = byte(0);
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return cont(1) ? 2 : 0;
  if (lead >= 0xE0 && lead <= 0xEF)
    return cont(1, lead == 0xE0 ? 0xA0 : 0x80, lead == 0xED ? 0x9F : 0xBF) && cont(2) ? 3 : 0;
  if (lead >= 0xF0 && lead <= 0xF4)
    return cont(1, lead == 0xF0 ? 0x90 : 0x80, lead == 0xF4 ? 0x8F : 0xBF) && cont(2) && cont(3)
               ? 4
               : 0;
  return 0;
}

}  // namespace dv

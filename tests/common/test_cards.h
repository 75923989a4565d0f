// Card helpers for the core tests: texts in, records out, failing the test on a typo.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>

#include "cards/card_input.h"
#include "cards/notation.h"

namespace dv::test {

inline Holding H(std::string_view text, bool live = true) {
  std::string t(text);
  Holding h;
  EXPECT_TRUE(ParseHolding(t, h)) << text;
  h.Live = live;
  return h;
}

inline Board B(std::string_view text) {
  Board b;
  EXPECT_TRUE(ParseBoard(text, b)) << text;
  return b;
}

// Test names may hold only letters, digits and underscores.
inline std::string TestName(std::string_view text) {
  std::string out;
  for (char c : text) out += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return out;
}

}  // namespace dv::test

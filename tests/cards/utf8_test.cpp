#include "cards/utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace dv {
namespace {

// The edges of the well-formed table: the first and last sequence of each length, and the
// forms just outside it that a looser decoder would take.
TEST(Utf8SequenceLength, WellFormedSequencesOnly) {
  struct Case {
    std::string Text;
    std::size_t Length;
  };
  const Case cases[] = {
      {"A", 1},
      {std::string(1, '\0'), 1},
      {"\x7f", 1},
      {"\xc2\x80", 2},
      {"\xdf\xbf", 2},
      {"\xe0\xa0\x80", 3},
      {"\xe2\x99\xa5", 3},  // the heart a user types into a box
      {"\xed\x9f\xbf", 3},
      {"\xef\xbf\xbf", 3},
      {"\xf0\x90\x80\x80", 4},
      {"\xf4\x8f\xbf\xbf", 4},
      {"\x80", 0},              // a continuation byte on its own
      {"\xc0\xaf", 0},          // overlong "/"
      {"\xc1\xbf", 0},          // overlong
      {"\xe0\x9f\xbf", 0},      // overlong three-byte form
      {"\xed\xa0\x80", 0},      // a surrogate
      {"\xf0\x8f\xbf\xbf", 0},  // overlong four-byte form
      {"\xf4\x90\x80\x80", 0},  // past U+10FFFF
      {"\xf5\x80\x80\x80", 0},
      {"\xff", 0},
      {"\xe2\x99", 0},  // cut short at the end of the text
      {"\xe2\x99"
       "A",
       0},
      {"\xc3", 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Utf8SequenceLength(c.Text, 0), c.Length) << ::testing::PrintToString(c.Text);
  // A sequence is read where it starts, not from the start of the text.
  EXPECT_EQ(Utf8SequenceLength("Ac\xe2\x99\xa5", 2), 3u);
  EXPECT_EQ(Utf8SequenceLength("Ac\xe2\x99\xa5", 3), 0u);
}

}  // namespace
}  // namespace dv

// Typed range-box numbers: any text is either refused or gives a row of the ranking table.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "range/misc_text.h"
#include "range/ranking.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  (void)dv::IsValidNumber(text, false, true, 1, 10);
  (void)dv::TypedNumber(text);
  if (const auto row = dv::RankingRowForTypedText(text))
    if (*row < 0 || *row >= dv::RankingCount) std::abort();
  return 0;
}

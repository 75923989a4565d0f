// Range texts: whatever is typed or pasted, reading never crashes; a rejected text names a
// token inside it, and an accepted one writes back to a canonical text that reads as the very
// same range and writes identically again; its holdings are real and distinct.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz_checks.h"
#include "range/notation.h"
#include "range/range_size.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const dv::RangeParse parsed = dv::ParseRange(text);
  if (!parsed.Blocks) {
    if (parsed.Error.empty() || parsed.ErrorPosition < 1 ||
        static_cast<std::size_t>(parsed.ErrorPosition) > size)
      std::abort();
    return 0;
  }
  for (const dv::RangeBlock& b : *parsed.Blocks)
    if (b.ComboCount < 0 || b.ComboCount > dv::FullComboCount(dv::ClassOffsuit)) std::abort();
  dv::PlayerProfile profile;
  dv::InitProfileBlocks(profile);
  profile.OnBlocks = *parsed.Blocks;
  dv::fuzz::ExpectSoundHoldings(profile);
  dv::fuzz::Expect(dv::ExpandRange(profile).Count() == dv::CountRangeHands(profile),
                   "the range's size is its holdings");
  const std::string canonical = dv::WriteRange(*parsed.Blocks);
  const dv::RangeParse again = dv::ParseRange(canonical);
  if (!again.Blocks || !dv::SameCombinations(*again.Blocks, *parsed.Blocks)) std::abort();
  if (dv::WriteRange(*again.Blocks) != canonical) std::abort();
  return 0;
}

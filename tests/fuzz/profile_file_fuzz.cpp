// Feeds arbitrary bytes to the profile file reader. A file it accepts must save back to the
// very same bytes, except that any non-zero Boolean is written back as -1, and its ranges
// expand to real, distinct holdings only.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "fuzz_checks.h"
#include "storage/profile_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  dv::ProfileParse parse = dv::ParseProfileFile(bytes);
  if (parse.Status == dv::ProfileFileStatus::Damaged && parse.Problem.empty()) std::abort();
  if (parse.Status != dv::ProfileFileStatus::Loaded) return 0;
  // Whatever an accepted file holds, its ranges are only ever real, distinct holdings.
  for (const dv::PlayerProfile& p : parse.List.Profiles) {
    for (int i = 0; i < dv::BlockCount; ++i)
      for (const dv::RangeBlocks* range : {&p.OnBlocks, &p.SeenBlocks})
        dv::fuzz::Expect((*range)[i].ComboCount >= 0 && (*range)[i].ComboCount <= 16,
                         "combination counts 0..16");
    dv::fuzz::ExpectSoundHoldings(p);
  }
  // Names read from the file always fit the code page again.
  const std::optional<std::string> saved = dv::SerialiseProfiles(parse.List);
  if (!saved) std::abort();
  // Unused (empty-name) entries are dropped on saving, so compare only when there are none.
  for (const dv::PlayerProfile& p : parse.List.Profiles)
    if (p.Name.empty()) return 0;
  if (saved->size() != bytes.size()) std::abort();
  dv::ProfileParse again = dv::ParseProfileFile(*saved);
  if (again.Status != dv::ProfileFileStatus::Loaded || again.List.Profiles != parse.List.Profiles)
    std::abort();
  return 0;
}

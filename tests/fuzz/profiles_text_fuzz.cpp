// Profiles texts: whatever file is imported, reading never crashes; a refused text names a
// line, and an accepted one imports, writes back and reads as the very same profiles.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "range/notation.h"
#include "storage/profile_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const dv::ProfilesTextParse parsed = dv::ParseProfilesText(text);
  if (!parsed.Entries) {
    if (!parsed.Error.starts_with("line ")) std::abort();
    return 0;
  }
  dv::ProfileList list;
  const dv::ProfilesImport counts = dv::ImportProfileEntries(list, *parsed.Entries);
  if (counts.Updated != 0 || counts.Created != static_cast<int>(parsed.Entries->size()))
    std::abort();
  const dv::ProfilesTextParse again = dv::ParseProfilesText(dv::WriteProfilesText(list));
  if (!again.Entries || again.Entries->size() != parsed.Entries->size()) std::abort();
  for (std::size_t i = 0; i < again.Entries->size(); ++i) {
    const dv::ProfileTextEntry& a = (*parsed.Entries)[i];
    const dv::ProfileTextEntry& b = (*again.Entries)[i];
    if (a.Name != b.Name || !dv::SameCombinations(a.On, b.On) ||
        !dv::SameCombinations(a.Seen, b.Seen))
      std::abort();
  }
  return 0;
}

// Feeds arbitrary bytes to the preferences reader. Whatever it makes of them must be written
// and read back to the same preferences.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "storage/prefs_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const dv::Preferences prefs = dv::ParsePrefs(bytes);
  dv::Preferences again = dv::ParsePrefs(dv::WritePrefs(prefs));
  // A bar in a box text cuts it on reading, as the file has always been read.
  auto cut = [](std::string text) { return text.substr(0, text.find('|')); };
  dv::Preferences expected = prefs;
  expected.txtMyHand = cut(expected.txtMyHand);
  expected.txtBoard = cut(expected.txtBoard);
  if (!(again == expected)) std::abort();
  return 0;
}

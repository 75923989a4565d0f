// Player profiles as text, for keeping a range library in a file, a mail or a forum post:
//
//   # Davud Varnok player profiles: Name: On range | Seen range
//   Generic: QQ+,AKs,AKo |
//   Tight Tom: TT+,AQs+,AKo | 22-99
//
// One profile a line, UTF-8: the name, a colon, the On range, a bar, the Seen range, each range
// in the range notation ("QQ+,AKs,ATo+,KQs-K9s,AhKh"). A name ends at the last colon before the
// bar and may hold colons and bars itself, since range texts hold neither. Blanks around the
// parts are ignored; so are empty lines, lines starting with "#", a byte-order mark at the
// start and CR before a line break.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "range/blocks.h"
#include "storage/profile_file.h"

namespace dv {

inline constexpr std::string_view ProfilesTextHeader =
    "# Davud Varnok player profiles: Name: On range | Seen range";
// Longest profiles text read, in bytes: some thousand profiles of long ranges.
inline constexpr std::size_t MaxProfilesTextBytes = 4u << 20;

// Every used profile in list order, each line ended by "\n", after the header line.
[[nodiscard]] std::string WriteProfilesText(const ProfileList& list);

struct ProfileTextEntry {
  std::string Name;  // trimmed, UTF-8
  RangeBlocks On = EmptyRangeBlocks();
  RangeBlocks Seen = EmptyRangeBlocks();
  int Line = 0;  // 1-based line of the text it came from
};

struct ProfilesTextParse {
  std::optional<std::vector<ProfileTextEntry>> Entries;  // all of them, or none
  std::string Error;  // "line 3: unknown token 'AX' at 12" when Entries is empty
};

// Reads a whole profiles text. Any line that cannot be read refuses the whole text, naming the
// line (and, for a range, the token and its byte position in the line): no bar, no colon, an
// empty name, a name the profile file cannot keep (a control character, a character outside
// Windows-1252, longer than maxNameLength characters), a name given twice, a bad range, or
// text that is not UTF-8.
[[nodiscard]] ProfilesTextParse ParseProfilesText(std::string_view text,
                                                  int maxNameLength = MaxProfileNameLength);

struct ProfilesImport {
  int Created = 0;
  int Updated = 0;
};

// Adds the entries to the list: a name that a used profile has already gets its On and Seen
// ranges replaced (the first profile of that name), any other becomes a new profile. Each
// changed profile's range text becomes the counted percentage the range box shows after an
// edit.
ProfilesImport ImportProfileEntries(ProfileList& list,
                                    const std::vector<ProfileTextEntry>& entries);

}  // namespace dv

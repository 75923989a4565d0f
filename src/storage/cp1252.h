// Windows-1252 text, the single-byte code page both data files are stored in. In memory the
// program keeps text as UTF-8; these functions convert between the two exactly, so a name that
// goes to disk and back comes out unchanged.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dv {

// Every byte maps to one code point: 0x80..0x9F to the typographic characters of the code
// page (0x80 the euro sign, 0x99 the trade mark sign, ...), the five bytes the code page leaves
// free (0x81, 0x8D, 0x8F, 0x90, 0x9D) to the C1 controls of the same number, everything else to
// the code point of the same number. Never fails.
[[nodiscard]] std::string Cp1252ToUtf8(std::string_view bytes);

// The Windows-1252 bytes of a UTF-8 text; nullopt when the text is not valid UTF-8 or holds a
// character the code page cannot store.
[[nodiscard]] std::optional<std::string> Utf8ToCp1252(std::string_view utf8);

// Whether the text can be stored in the data files as it is. The window refuses a profile name
// for which this is false, where the name is typed.
[[nodiscard]] bool FitsCp1252(std::string_view utf8);

}  // namespace dv

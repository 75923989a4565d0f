/*
 * Turns a profile list into text with one profile per line and reads such text back. Parsing drops
 * a byte-order mark, then goes line by line, splitting each profile line at its bar and colon,
 * checking the name and parsing both ranges. The entries touch no list until ImportProfileEntries
 * writes them into one, matching profiles by name. The first line that fails ends the parse with
 * its error, so a caller gets either entries or a message.
 */
#include "storage/profile_text.h"

#include <map>

#include "cards/utf8.h"
#include "range/notation.h"
#include "range/range_size.h"
#include "storage/cp1252.h"
#include "storage/profile_file.h"

namespace dv {

namespace {

constexpr std::string_view Blanks = " \t";

std::string_view Trim(std::string_view s) {
  const auto first = s.find_first_not_of(Blanks);
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(Blanks);
  return s.substr(first, last - first + 1);
}

// Characters of a valid UTF-8 text (continuation bytes do not start one).
int CharacterCount(std::string_view s) {
  // For "é", bytes C3 A9, C3 & C0 is C0 and counts, A9 & C0 is 80 and does not, so the result is
  // 1.
  int n = 0;
  for (const char ch : s)
    if ((static_cast<unsigned char>(ch) & 0xC0) != 0x80) ++n;
  return n;
}

bool IsUtf8(std::string_view s) {
  for (std::size_t at = 0; at < s.size();) {
    const std::size_t n = Utf8SequenceLength(s, at);
    // A length of 0 marks a bad sequence; returning here also keeps the loop from standing still.
    if (n == 0) return false;
    at += n;
  }
  return true;
}

// The range of one part of a line, with the parser's error position counted in the line: the
// part is read behind as many blanks as the line has bytes before it.
RangeParse ParsePart(std::string_view line, std::size_t begin, std::size_t end) {
  // In "Bob: AX | 22" the On part begins at byte 4, so four blanks go before it and AX sits at
  // offset 5 in both strings.
  std::string padded(begin, ' ');
  padded.append(line.substr(begin, end - begin));
  return ParseRange(padded);
}

std::string LineError(int line, std::string_view what) {
  return "line " + std::to_string(line) + ": " + std::string(what);
}

}  // namespace

std::string WriteProfilesText(const ProfileList& list) {
  std::string text(ProfilesTextHeader);
  text += '\n';
  for (const PlayerProfile& p : list.Profiles) {
    if (p.Name.empty()) continue;
    // A line starting with '#' is a comment; behind a blank the name is read back as it is.
    if (p.Name.starts_with('#')) text += ' ';
    text += p.Name + ": " + WriteRange(p.OnBlocks) + " | " + WriteRange(p.SeenBlocks) + "\n";
  }
  return text;
}

ProfilesTextParse ParseProfilesText(std::string_view text, int maxNameLength) {
  ProfilesTextParse result;
  text = WithoutByteOrderMark(text);
  std::vector<ProfileTextEntry> entries;
  std::map<std::string, int, std::less<>> seenNames;
  int lineNumber = 0;
  std::size_t at = 0;
  while (at < text.size()) {
    ++lineNumber;
    std::size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(at, end - at);
    at = end + 1;
    // Blanks holds no CR, so one left here would end up in the Seen range.
    if (line.ends_with('\r')) line.remove_suffix(1);
    const std::string_view trimmed = Trim(line);
    if (trimmed.empty()) continue;
    // An indented '#' is a comment too, unless the line is a profile's, "Name: On | Seen": that
    // is how a name starting with '#' is written.
    if (trimmed.starts_with('#')) {
      // " #1: QQ+ | 22" has a colon before its last bar and is read on as a profile; " # note" is
      // skipped.
      const std::size_t lastBar = line.rfind('|');
      if (line.starts_with('#') || lastBar == line.npos ||
          line.substr(0, lastBar).find(':') == line.npos)
        continue;
    }
    auto fail = [&](std::string_view what) {
      result.Error = LineError(lineNumber, what);
      return result;
    };

    if (!IsUtf8(line)) return fail("not UTF-8 text");

    // Both searches run from the right: "A|B:C: QQ+ | 22" splits at the last bar, then at the last
    // colon before it, which leaves the name "A|B:C".
    const std::size_t bar = line.rfind('|');
    if (bar == std::string_view::npos) return fail("no '|' between the On and the Seen range");
    const std::size_t colon = line.substr(0, bar).rfind(':');
    if (colon == std::string_view::npos) return fail("no ':' after the profile name");

    ProfileTextEntry entry;
    entry.Line = lineNumber;
    entry.Name = std::string(Trim(line.substr(0, colon)));
    if (entry.Name.empty()) return fail("the profile name is empty");
    if (NameHasControlCharacter(entry.Name))
      return fail("the profile name holds a control character");
    if (!FitsCp1252(entry.Name))
      return fail("profile name '" + entry.Name + "' cannot be stored in the profile file");
    if (CharacterCount(entry.Name) > maxNameLength)
      return fail("profile name '" + entry.Name + "' is longer than " +
                  std::to_string(maxNameLength) + " characters");
    // On import a second entry of the same name would overwrite the ranges of the first, so the
    // text is refused instead.
    if (const auto it = seenNames.find(entry.Name); it != seenNames.end())
      return fail("profile '" + entry.Name + "' is given twice (first on line " +
                  std::to_string(it->second) + ")");
    seenNames.emplace(entry.Name, lineNumber);

    RangeParse on = ParsePart(line, colon + 1, bar);
    if (!on.Blocks) return fail("On range: " + on.Error);
    RangeParse seen = ParsePart(line, bar + 1, line.size());
    if (!seen.Blocks) return fail("Seen range: " + seen.Error);
    entry.On = *on.Blocks;
    entry.Seen = *seen.Blocks;
    entries.push_back(std::move(entry));
  }
  result.Entries = std::move(entries);
  return result;
}

ProfilesImport ImportProfileEntries(ProfileList& list,
                                    const std::vector<ProfileTextEntry>& entries) {
  ProfilesImport counts;
  for (const ProfileTextEntry& e : entries) {
    int index = ProfileIndexOf(list, e.Name);
    if (index < 0) {
      index = AddProfile(list, e.Name);
      ++counts.Created;
    } else {
      ++counts.Updated;
    }
    // Taken only now, because AddProfile may append to the list and invalidate an earlier
    // reference.
    PlayerProfile& p = list.Profiles[index];
    p.OnBlocks = e.On;
    p.SeenBlocks = e.Seen;
    // Computed from p, so both ranges must be in place first.
    p.RangeText = RangePercentageText(p);
  }
  return counts;
}

}  // namespace dv

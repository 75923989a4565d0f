#include "storage/prefs_file.h"

#include <algorithm>
#include <array>
#include <optional>

#include "storage/cp1252.h"
#include "storage/file_io.h"

namespace dv {
namespace {

constexpr std::string_view LineBreak = "\r\n";

// The entries in the order they are written; each is a check mark or flag, or a box text.
struct PrefsEntry {
  std::string_view Key;
  bool Preferences::*Flag;
  std::string Preferences::*Text;
};
constexpr std::array<PrefsEntry, 15> Entries = {{
    {"mnuHideEmptyCats", &Preferences::mnuHideEmptyCats, nullptr},
    {"mnuSimplifyOutput", &Preferences::mnuSimplifyOutput, nullptr},
    {"mnuSimplifyFurther", &Preferences::mnuSimplifyFurther, nullptr},
    {"mnuCategoryIcons", &Preferences::mnuCategoryIcons, nullptr},
    {"mnuWinLoseIcons", &Preferences::mnuWinLoseIcons, nullptr},
    {"mnuCalcEquityOnCook", &Preferences::mnuCalcEquityOnCook, nullptr},
    {"mnuAutoPFEquityCalc", &Preferences::mnuAutoPFEquityCalc, nullptr},
    {"txtMyHand", nullptr, &Preferences::txtMyHand},
    {"txtBoard", nullptr, &Preferences::txtBoard},
    {"ColourSchemeDefault", &Preferences::ColourSchemeDefault, nullptr},
    {"SelCardsAutoOK", &Preferences::SelCardsAutoOK, nullptr},
    {"SelCardsAutoCook", &Preferences::SelCardsAutoCook, nullptr},
    {"mnuExactShowdown", &Preferences::mnuExactShowdown, nullptr},
    {"mnuShowCategoryEquity", &Preferences::mnuShowCategoryEquity, nullptr},
    {"mnuColourGridByEquity", &Preferences::mnuColourGridByEquity, nullptr},
}};

std::optional<bool> ReadBoolean(std::string_view value) {
  if (value == "True") return true;
  if (value == "False") return false;
  return std::nullopt;
}

void ApplyLine(std::string_view line, Preferences& prefs) {
  const std::size_t bar = line.find('|');
  if (bar == std::string_view::npos) return;
  const std::string_view key = line.substr(0, bar);
  std::string_view value = line.substr(bar + 1);
  value = value.substr(0, value.find('|'));
  for (const PrefsEntry& entry : Entries) {
    if (key != entry.Key) continue;
    if (entry.Text) {
      prefs.*entry.Text = Cp1252ToUtf8(value);
    } else if (const std::optional<bool> b = ReadBoolean(value)) {
      // True for the colour scheme changes nothing: the default scheme is active while the
      // file is read, and True does not undo a switch made by an earlier False line.
      if (entry.Flag != &Preferences::ColourSchemeDefault || !*b) prefs.*entry.Flag = *b;
    }
    return;
  }
}

// A box text as it can be written: on one line, in Windows-1252.
std::string BoxText(std::string_view utf8) {
  std::string oneLine;
  for (char ch : utf8)
    if (ch != '\r' && ch != '\n') oneLine += ch;
  if (std::optional<std::string> bytes = Utf8ToCp1252(oneLine)) return *bytes;
  // Card texts are plain ASCII; anything else the user typed is kept as well as the code page
  // allows rather than losing the whole file.
  std::string out;
  for (std::size_t i = 0; i < oneLine.size();) {
    std::size_t len = 1;
    const auto lead = static_cast<unsigned char>(oneLine[i]);
    if (lead >= 0xF0)
      len = 4;
    else if (lead >= 0xE0)
      len = 3;
    else if (lead >= 0xC0)
      len = 2;
    len = std::min(len, oneLine.size() - i);
    const std::optional<std::string> one = Utf8ToCp1252(std::string_view(oneLine).substr(i, len));
    out += one ? *one : std::string("?");
    i += len;
  }
  return out;
}

}  // namespace

Preferences ParsePrefs(std::string_view fileBytes) {
  Preferences prefs;
  std::size_t pos = 0;
  while (pos < fileBytes.size()) {
    std::size_t end = fileBytes.find_first_of("\r\n", pos);
    if (end == std::string_view::npos) end = fileBytes.size();
    const std::string_view line = fileBytes.substr(pos, end - pos);
    if (!line.empty()) ApplyLine(line, prefs);
    pos = end;
    if (pos < fileBytes.size() && fileBytes[pos] == '\r') ++pos;
    if (pos < fileBytes.size() && fileBytes[pos] == '\n') ++pos;
  }
  return prefs;
}

std::string WritePrefs(const Preferences& prefs) {
  std::string out;
  for (const PrefsEntry& entry : Entries) {
    out += entry.Key;
    out += '|';
    out += entry.Text ? BoxText(prefs.*entry.Text) : prefs.*entry.Flag ? "True" : "False";
    out += LineBreak;
    out += LineBreak;  // every entry is followed by an empty line
  }
  return out;
}

PrefsLoadResult LoadPrefs(const std::string& prefsFilePath) {
  PrefsLoadResult result;
  std::optional<std::string> bytes = ReadWholeFile(prefsFilePath, result.Error);
  if (bytes) {
    result.Status = PrefsFileStatus::Loaded;
    result.Prefs = ParsePrefs(*bytes);
  } else if (result.Error == std::errc::no_such_file_or_directory) {
    result.Status = PrefsFileStatus::FirstRun;
    result.Error.clear();
  } else {
    result.Status = PrefsFileStatus::Unreadable;
  }
  return result;
}

std::error_code SavePrefs(const Preferences& prefs, const std::string& prefsFilePath) {
  return WriteFileSafely(prefsFilePath, WritePrefs(prefs));
}

}  // namespace dv

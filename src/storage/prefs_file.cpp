#include "storage/prefs_file.h"

#include <algorithm>
#include <optional>

#include "storage/cp1252.h"
#include "storage/file_io.h"

namespace dv {
namespace {

constexpr std::string_view LineBreak = "\r\n";

// The Boolean fields by key, in file order; the box texts and ColourSchemeDefault are handled
// on their own.
struct BoolKey {
  std::string_view Key;
  bool Preferences::*Field;
};
constexpr std::array<BoolKey, 10> BoolKeys = {{
    {"mnuHideEmptyCats", &Preferences::mnuHideEmptyCats},
    {"mnuSimplifyOutput", &Preferences::mnuSimplifyOutput},
    {"mnuSimplifyFurther", &Preferences::mnuSimplifyFurther},
    {"mnuCategoryIcons", &Preferences::mnuCategoryIcons},
    {"mnuWinLoseIcons", &Preferences::mnuWinLoseIcons},
    {"mnuCalcEquityOnCook", &Preferences::mnuCalcEquityOnCook},
    {"mnuAutoPFEquityCalc", &Preferences::mnuAutoPFEquityCalc},
    {"SelCardsAutoOK", &Preferences::SelCardsAutoOK},
    {"SelCardsAutoCook", &Preferences::SelCardsAutoCook},
    {"mnuExactShowdown", &Preferences::mnuExactShowdown},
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
  if (key == "txtMyHand") {
    prefs.txtMyHand = Cp1252ToUtf8(value);
  } else if (key == "txtBoard") {
    prefs.txtBoard = Cp1252ToUtf8(value);
  } else if (key == "ColourSchemeDefault") {
    if (ReadBoolean(value) == false) prefs.ColourSchemeDefault = false;
  } else {
    for (const BoolKey& entry : BoolKeys) {
      if (key != entry.Key) continue;
      if (std::optional<bool> b = ReadBoolean(value)) prefs.*entry.Field = *b;
      return;
    }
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

void PutEntry(std::string& out, std::string_view key, std::string_view value) {
  out += key;
  out += '|';
  out += value;
  out += LineBreak;
  out += LineBreak;
}

std::string_view Word(bool value) { return value ? "True" : "False"; }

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
  const auto flag = [&](std::string_view key, bool value) { PutEntry(out, key, Word(value)); };
  flag("mnuHideEmptyCats", prefs.mnuHideEmptyCats);
  flag("mnuSimplifyOutput", prefs.mnuSimplifyOutput);
  flag("mnuSimplifyFurther", prefs.mnuSimplifyFurther);
  flag("mnuCategoryIcons", prefs.mnuCategoryIcons);
  flag("mnuWinLoseIcons", prefs.mnuWinLoseIcons);
  flag("mnuCalcEquityOnCook", prefs.mnuCalcEquityOnCook);
  flag("mnuAutoPFEquityCalc", prefs.mnuAutoPFEquityCalc);
  PutEntry(out, "txtMyHand", BoxText(prefs.txtMyHand));
  PutEntry(out, "txtBoard", BoxText(prefs.txtBoard));
  flag("ColourSchemeDefault", prefs.ColourSchemeDefault);
  flag("SelCardsAutoOK", prefs.SelCardsAutoOK);
  flag("SelCardsAutoCook", prefs.SelCardsAutoCook);
  flag("mnuExactShowdown", prefs.mnuExactShowdown);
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

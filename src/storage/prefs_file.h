// The preferences file "MyPrefs.ini": the options of the Options menu, the last hand and board
// and the popup's options, as key|value lines in Windows-1252 ended by CRLF, each followed by
// an empty line. Its absence means the first run, which shows the welcome.
#pragma once

#include <string>
#include <string_view>
#include <system_error>

namespace dv {

// The preferences with the values they have when there is no file, in the order they are
// written (keys are case-sensitive). Fields are named by their
// keys: the menu items' check marks, the two card boxes' texts (UTF-8), and the three flags.
struct Preferences {
  bool mnuHideEmptyCats = true;
  bool mnuSimplifyOutput = true;
  bool mnuSimplifyFurther = false;
  bool mnuCategoryIcons = false;
  bool mnuWinLoseIcons = false;
  bool mnuCalcEquityOnCook = false;
  bool mnuAutoPFEquityCalc = false;
  std::string txtMyHand = "AcKd";
  std::string txtBoard = "Tc8h3s";
  // False: the window switches to the new colour scheme after reading the file.
  bool ColourSchemeDefault = true;
  bool SelCardsAutoOK = false;
  bool SelCardsAutoCook = false;
  // Showdowns are compared on the exact cards; a file written before it existed loads as True.
  bool mnuExactShowdown = true;
  // The hand reading: the user's equity in each row of the Cook tree, and the grid painted by it.
  bool mnuShowCategoryEquity = true;
  bool mnuColourGridByEquity = false;

  friend bool operator==(const Preferences&, const Preferences&) = default;
};

// Applies a file's lines in order to the defaults. Empty lines, lines whose key (the text before
// the first bar) is unknown, known keys without a bar, and Boolean values other than the words
// True and False are ignored; the value ends at a second bar if there is one. Lines may end in
// CRLF, LF or CR. "ColourSchemeDefault|True" changes nothing, since the default scheme is active
// when the file is read: once a False line has switched the scheme a later True line does not
// switch it back.
[[nodiscard]] Preferences ParsePrefs(std::string_view fileBytes);

// The whole file: every key in the order of the struct's fields as key|value CRLF, then an empty
// line (CRLF). Line breaks are removed from the box texts so an entry stays on its line; a
// character that Windows-1252 cannot hold is written as "?".
[[nodiscard]] std::string WritePrefs(const Preferences& prefs);

enum class PrefsFileStatus {
  Loaded,      // the file was read and applied
  FirstRun,    // no file: the window shows the welcome; defaults apply
  Unreadable,  // a file exists but could not be read: defaults apply, no welcome
};

struct PrefsLoadResult {
  PrefsFileStatus Status = PrefsFileStatus::FirstRun;
  Preferences Prefs;      // the file's values over the defaults, or the defaults
  std::error_code Error;  // for Unreadable
};

// Start-up.
[[nodiscard]] PrefsLoadResult LoadPrefs(const std::string& prefsFilePath);
// Shutdown: writes the file safely, even when nothing changed; on failure the old file is as it
// was and the error says why.
[[nodiscard]] std::error_code SavePrefs(const Preferences& prefs, const std::string& prefsFilePath);

// The first-run welcome, a Yes/No question with an information icon; Yes opens the user guide,
// as "Help" does (the guide installed beside the program unless the build names an address).
inline constexpr std::string_view WelcomeTitle = "Welcome to Davud Varnok!";
inline constexpr std::string_view WelcomeText =
    "Welcome to Davud Varnok Hand Range Analyzer and Odds Calculator!\r\n\r\n"
    "If you are not already familiar with Davud Varnok, we recommend you check out the Online "
    "Davud Varnok Guide.\r\n\r\n"
    "Would you like to visit the Davud Varnok website now?";

}  // namespace dv

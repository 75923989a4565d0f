// Captions, shortcuts and tooltips of range editing beyond the grid's clicks: the range text
// line, the counts line, undo and redo, the Range menu, profiles as text.
#pragma once

namespace dv::texts {

// The Options menu's additions, after its own items.
inline constexpr char RangeMenu[] = "Range";
inline constexpr char CopyRangeAsText[] = "Copy Range as Text";
inline constexpr char CopySeenRangeAsText[] = "Copy Seen Range as Text";
inline constexpr char PasteRangeAsText[] = "Paste Range as Text";
inline constexpr char PasteAsSeenRange[] = "Paste as Seen Range";
inline constexpr char ExportProfiles[] = "Export Profiles...";
inline constexpr char ImportProfiles[] = "Import Profiles...";

// Keys. Undo and redo take the platform's standard keys as well (Ctrl+Z; Ctrl+Y and
// Ctrl+Shift+Z); a text box with the focus keeps them for its own text.
inline constexpr char CopyRangeKey[] = "Ctrl+Shift+C";
inline constexpr char PasteRangeKey[] = "Ctrl+Shift+V";
inline constexpr char CookKey[] = "F5";
inline constexpr char CalcEquityKey[] = "F6";

// Profiles as text: the file dialogs and what they report.
inline constexpr char ExportProfilesTitle[] = "Export Profiles";
inline constexpr char ImportProfilesTitle[] = "Import Profiles";
inline constexpr char ProfilesTextFilter[] = "Profiles text (*.txt);;All files (*)";
inline constexpr char ProfilesTextDefaultName[] = "profiles.txt";

// A clipboard without a range text.
inline constexpr char ClipboardNoRange[] = "The clipboard holds no range text: ";

// Tooltips of the program's controls: what each does and its key.
inline constexpr char TipOptions[] =
    "Options: display, appearance, operation, undo and redo, "
    "profiles as text, the range as text";
inline constexpr char TipWebsite[] = "Open the program's web site";
inline constexpr char TipMyHand[] =
    "Your two cards, such as AcKd (click to pick them; Enter runs Cook)";
inline constexpr char TipBoard[] =
    "The board: three, four or five cards, such as Tc8h3s (click to pick them; Enter runs Cook)";
inline constexpr char TipCook[] = "Cook (F5): what every holding of the range makes on this board";
inline constexpr char TipCalcEquity[] = "Calc Equity (F6): your equity against the range";
inline constexpr char TipResults[] =
    "The Cook results: right click to add holdings to the range or copy the results; F3 finds "
    "a card";
inline constexpr char TipSlider[] =
    "Take the top share of starting hands by the ranking (drag, click or arrow keys)";
inline constexpr char TipRangeBox[] =
    "The range's share of all starting hands; type a percentage and press Enter";
inline constexpr char TipPlayer[] =
    "The player profile: choose one, or type a new name and Save it";
inline constexpr char TipSave[] = "Save the typed name as a new player profile";
inline constexpr char TipDelete[] = "Delete this player profile (asks first)";
inline constexpr char TipAll[] = "Add every starting hand to the range";
inline constexpr char TipAnySuited[] = "Add every suited hand to the range";
inline constexpr char TipAnyBroadway[] = "Add every hand of two broadway cards (T to A)";
inline constexpr char TipAnyPair[] = "Add every pair to the range";
inline constexpr char TipClearOn[] = "Empty the On range (Ctrl+Z undoes)";
inline constexpr char TipClearAll[] = "Empty the On and the Seen range (Ctrl+Z undoes)";
inline constexpr char TipClearSeen[] = "Empty the Seen range (Ctrl+Z undoes)";
inline constexpr char TipSuitPicture[] =
    "Switch this suit combination in the selected blocks; drag across pictures to switch "
    "several";
inline constexpr char TipRangeText[] =
    "The On range as text (QQ+,AKs,ATo+,KQs-K9s,AhKh): type or paste a range and press Enter; "
    "Esc puts the range's text back. Ctrl+Shift+C copies it, Ctrl+Shift+V pastes";
inline constexpr char TipCounts[] =
    "Combinations in the range (On and Seen), and those that share no card with your hand or "
    "the board";
inline constexpr char TipEquity[] = "Your equity and the opponent's (Calc Equity, F6)";
inline constexpr char TipCookTotals[] = "How many holdings the last Cook filed";

// The card popup's controls.
inline constexpr char TipCardTile[] =
    "Click to pick this card (click again to drop it); a right click drops every pick";
inline constexpr char TipAutoOK[] = "Press OK by itself once the box's last card is picked";
inline constexpr char TipAutoCook[] = "Run Cook straight after OK";
inline constexpr char TipOK[] = "Put the picked cards into the box";
inline constexpr char TipCancel[] = "Close without changing the box";

}  // namespace dv::texts

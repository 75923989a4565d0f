// The main window's own captions and messages, spelled as the user sees them.
#pragma once

// The messages of the commands, which the session gives.
#include "session/session_texts.h"

namespace dv::texts {

inline constexpr char Title[] = "Davud Varnok";

// Captions of the controls.
inline constexpr char Options[] = "Options";
inline constexpr char MyHand[] = "My Hand";
inline constexpr char BoardCards[] = "Board Cards";
inline constexpr char Cook[] = "Cook";
inline constexpr char CalcEquity[] = "Calc Equity";
inline constexpr char MyEquity[] = "My Equity:";
inline constexpr char OppEquity[] = "Opp Equity:";
inline constexpr char MyEquityStart[] = "100%";
inline constexpr char OppEquityStart[] = "0%";
inline constexpr char OpponentRange[] = "Opponent Range:";
inline constexpr char PlayerProfileStart[] = "Player Profile";
inline constexpr char ClearOn[] = "Clear On";
inline constexpr char ClearAll[] = "Clear All";
inline constexpr char ClearSeen[] = "Clear Seen";

// The hand reading's own texts.
inline constexpr char TickedProfilePrompt[] = "Name of the new profile:";
inline constexpr char NextCardNow[] = "My Equity now: ";

// Tooltip of the greyed range controls while the player selector names no profile: a range
// edit then has no profile to change, and never changes another one.
inline constexpr char NoProfileForRange[] =
    "No player profile is chosen: press Enter or click Save to create one under the typed "
    "name, or choose a player from the list.";

// The results tree's menu.
inline constexpr char TVMenu[] = "TV";
inline constexpr char AddToRange[] = "Add to Range";
inline constexpr char CopyToClipboard[] = "Copy Results to Clipboard";

// The Options menu.
inline constexpr char DisplayOptions[] = "Display Options";
inline constexpr char Simplify[] = "Simplify";
inline constexpr char SimplifyOutput[] = "Simplify Output";
inline constexpr char SimplifyFurther[] = "Simplify Further for Clipboard Export";
inline constexpr char HideEmptyCats[] = "Hide Empty Categories";
inline constexpr char Appearance[] = "Appearance";
inline constexpr char CategoryIcons[] = "Category Icons";
inline constexpr char WinLoseIcons[] = "Win Lose Icons";
inline constexpr char SwitchToNewScheme[] = "Switch to New Colour Scheme";
inline constexpr char SwitchToDefaultScheme[] = "Switch to Default Colour Scheme";
inline constexpr char Operation[] = "Operation";
inline constexpr char CalcEquityOnCook[] = "Auto Calc Equity on Cook";
inline constexpr char AutoPFEquityCalc[] = "Auto Calc Equity Preflop on Range Change";
inline constexpr char ExactShowdown[] = "Exact Showdown (best five cards, split pots)";

// The links at the top of the window.
inline constexpr char Help[] = "Help";
inline constexpr char VisitWebsite[] = "Visit Website";
// Help's tooltip, followed by the folder of the two data files.
inline constexpr char DataFolder[] = "Data folder: ";

// The card selection popup.
inline constexpr char SelectCard[] = "Select Card";
inline constexpr char AutoOK[] = "Auto: OK on final click";
inline constexpr char AutoCook[] = "Auto: Cook on OK";
inline constexpr char OK[] = "OK";
inline constexpr char Cancel[] = "Cancel";

}  // namespace dv::texts

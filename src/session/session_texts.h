// The messages of the session's commands, spelled as the user sees them.
#pragma once

namespace dv::texts {

// The card check of Cook and Calc Equity.
inline constexpr char BadInput[] = "Bad Input";
inline constexpr char DuplicateCard[] = "Duplicate card exists";

// Cook and Calc Equity while the player selector names no profile.
inline constexpr char NoProfile[] =
    "No player profile is chosen. Select a player from the list, or type a new name and Save it.";

// The hand reading's refusals.
inline constexpr char TickedProfileExists[] = "A profile of that name exists already.";
inline constexpr char NextCardNeedsFlop[] =
    "The Next Card table needs your hand and a flop or a turn on the board.";

}  // namespace dv::texts

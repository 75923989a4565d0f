// The player selector: choosing a profile by name, saving a new name as a profile, deleting the
// profile shown, and what the current profile becomes. The window's combo box, Save and Delete
// buttons turn their events into these calls and apply the SelectorUpdate they return.
//
// When an update carries a list, the window refills cmbPlayer with its signals blocked: the
// selection handler that selecting the entry would run has already run here, and its effects
// are part of the same update.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "range/blocks.h"
#include "range/range_editor.h"
#include "storage/profile_file.h"  // MaxProfileNameLength, NameHasControlCharacter

namespace dv {

inline constexpr std::string_view PlayerSelectorCaption = "Player Profile:";
inline constexpr std::string_view SaveCaption = "Save";
inline constexpr std::string_view DeleteCaption = "Delete";
inline constexpr std::string_view PlayerSelectorPrompt =
    "Type new player name / Select existing player";
// Text colour of cmbPlayer while its text names no profile.
inline constexpr ColourValue UnknownPlayerColour = 0x0000FFu;

// Why Save refuses a name, as the user is told.
[[nodiscard]] std::string NameNotStorableMessage(std::string_view name);
[[nodiscard]] std::string NameTooLongMessage(std::string_view name);
// Refused when NameHasControlCharacter (storage/profile_file.h):
inline constexpr std::string_view NameControlCharacterMessage =
    "A player profile name cannot hold a line break, a tab or another control character.";

// The list of cmbPlayer: the used profiles' names in profile order, and the entry to select
// (-1: none, the list is empty).
struct SelectorList {
  std::vector<std::string> Names;
  int Selected = -1;
  friend bool operator==(const SelectorList&, const SelectorList&) = default;
};

// The names of the used profiles and the entry of the profile named name: the later one when
// two share it, the first entry when none has it.
[[nodiscard]] SelectorList FillPlayerSelector(const ProfileList& list, std::string_view name);

struct SelectorUpdate {
  int CurrentProfile = -1;  // also written to the caller's currentProfile
  bool Found = false;       // the text named a profile, which is now current
  bool SaveVisible = false;
  bool DeleteVisible = false;
  std::optional<ColourValue> TextColour;    // new text colour of cmbPlayer
  std::optional<std::string> SelectorText;  // new text of cmbPlayer
  bool ClearListSelection = false;          // no entry of the list is selected
  std::optional<SelectorList> List;         // refill cmbPlayer (signals blocked)
  std::string Message;                      // a refusal to show the user; empty when none
  RangeUpdate Range;                        // what the grid, panel, box and slider must show
};

// Looks up the text as typed (exact, not trimmed) and makes the matching profile current,
// showing its ranges and range text; a profile never shown before gets ranking row 0 (AA).
// No match: no profile is current and Save is offered; the grid keeps what it showed. A blank
// text offers neither button, and never matches a deleted entry.
SelectorUpdate SelectTypedProfile(ProfileList& list, int& currentProfile, std::string_view text,
                                  RangeEditor& editor, const RangeContext& context);

// The selector after the list changed under it (profiles another program added, kept by a
// save): the list as it now is, the current profile's entry chosen and its name shown; with no
// profile current (a new name being typed) no entry is chosen, the typed text stays as it is
// and Save is offered as typing it did. Changes no profile and no range.
[[nodiscard]] SelectorUpdate ListChangedUnderSelector(const ProfileList& list, int currentProfile,
                                                      std::string_view selectorText);

// An entry chosen from the list (by the user): drops the grid selection first, and colours the
// text as a key release would.
SelectorUpdate PlayerChosen(ProfileList& list, int& currentProfile, std::string_view entryText,
                            RangeEditor& editor, const RangeContext& context);

// A key released in cmbPlayer, whose text is now text: looks it up (the grid selection stays),
// colours the text, and Enter on a new name saves it.
SelectorUpdate PlayerKeyReleased(ProfileList& list, int& currentProfile, std::string_view text,
                                 int keyCode, RangeEditor& editor, const RangeContext& context);

// The text of cmbPlayer changed, however (typed, pasted, deleted, chosen from the list): the same
// lookup and colour as a released key other than Enter, so no way of changing the text can leave
// the previous profile current under a name that is not its own.
[[nodiscard]] inline SelectorUpdate PlayerTextChanged(ProfileList& list, int& currentProfile,
                                                      std::string_view text, RangeEditor& editor,
                                                      const RangeContext& context) {
  return PlayerKeyReleased(list, currentProfile, text, 0, editor, context);
}

// Save: creates a profile under the trimmed text and makes it current. A name that cannot be
// stored, or is too long, is refused with Message and nothing changes. A trimmed name that
// already names a profile creates no second one of that name: that profile is chosen instead.
SelectorUpdate SavePlayer(ProfileList& list, int& currentProfile, std::string_view text,
                          RangeEditor& editor, const RangeContext& context);

// The question Delete asks first, naming the profile.
[[nodiscard]] std::string DeleteQuestion(std::string_view name);

// Delete, once the user has said Yes to DeleteQuestion: empties the current profile's name, then
// the first remaining profile, or a new "Generic" one, becomes current. Nothing happens while no
// profile is current.
SelectorUpdate DeletePlayer(ProfileList& list, int& currentProfile, RangeEditor& editor,
                            const RangeContext& context);

// Showing a profile chosen by the program rather than by the user (start-up, after Save and
// Delete).
// Refills the list for the profile named name and runs the selection handler for the entry
// that the refill selects, as selecting an entry from code does: that profile becomes current
// and its ranges and range text are shown (one never shown before gets ranking row 0). A name
// that no profile has selects the first entry; an empty list selects nothing and changes no
// profile.
[[nodiscard]] SelectorUpdate RefillPlayerSelector(ProfileList& list, int& currentProfile,
                                                  std::string_view name, RangeEditor& editor,
                                                  const RangeContext& context);

}  // namespace dv

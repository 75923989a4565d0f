/*
 * Decides which profile is current as the selector's text or list changes, and returns what to
 * show as one SelectorUpdate. SelectTypedProfile does the lookup; choosing an entry and releasing
 * a key go through it and add the text colour. Saving and deleting change the list first and then
 * reach the same lookup through RefillPlayerSelector and PlayerChosen. The caller's currentProfile
 * is written in place, with -1 for none. A deleted profile keeps its entry with an empty name, so
 * the other indices stay valid.
 */
#include "session/player_selector.h"

#include "storage/cp1252.h"
#include "storage/profile_file.h"

namespace dv {
namespace {

// Strips spaces only, so a tab at either end stays for the control-character check in SavePlayer.
// The result is a view into text and lives no longer than it.
std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

// Lowest used profile named exactly name, or -1. A deleted entry's empty name never matches.
int FindProfile(const ProfileList& list, std::string_view name) {
  if (name.empty()) return -1;
  for (int i = 0; i < list.ProfileCount(); ++i)
    if (list.Profiles[i].Name == name) return i;
  return -1;
}

}  // namespace

std::string NameNotStorableMessage(std::string_view name) {
  return "The name \"" + std::string(name) +
         "\" cannot be saved: a player profile name may use only the letters, digits and signs "
         "of Western European text (the Windows-1252 character set).";
}

std::string NameTooLongMessage(std::string_view name) {
  return "The name \"" + std::string(name) +
         "\" is too long: a player profile name may have at most " +
         std::to_string(MaxProfileNameLength) + " characters.";
}

std::string DeleteQuestion(std::string_view name) {
  return "Delete the player profile \"" + std::string(name) +
         "\" and both its ranges? This cannot be undone.";
}

SelectorList FillPlayerSelector(const ProfileList& list, std::string_view name) {
  SelectorList entries;
  int sel = 0;
  for (const PlayerProfile& profile : list.Profiles) {
    // Skipped entries make list positions differ from profile indices: with the names A, empty and
    // B, B is entry 1 but profile 2.
    if (profile.Name.empty()) continue;
    entries.Names.push_back(profile.Name);
    if (profile.Name == name) sel = static_cast<int>(entries.Names.size()) - 1;
  }
  // With no names sel is still 0, which is not below the size 0, so the result is -1.
  entries.Selected = sel < static_cast<int>(entries.Names.size()) ? sel : -1;
  return entries;
}

SelectorUpdate ListChangedUnderSelector(const ProfileList& list, int currentProfile,
                                        std::string_view selectorText) {
  SelectorUpdate refill;
  refill.CurrentProfile = currentProfile;
  // The index is used as it is, not looked up by name, so the change to the list must have left
  // the current profile at its place.
  if (currentProfile >= 0 && currentProfile < list.ProfileCount()) {
    const std::string& name = list.Profiles[currentProfile].Name;
    refill.Found = true;
    refill.DeleteVisible = true;
    refill.List = FillPlayerSelector(list, name);
    refill.SelectorText = name;
    return refill;
  }
  refill.CurrentProfile = -1;
  refill.List = FillPlayerSelector(list, selectorText);
  // FillPlayerSelector falls back to the first entry for an unknown name; this flag tells the
  // window to select none all the same.
  refill.ClearListSelection = true;
  refill.SelectorText = std::string(selectorText);
  refill.SaveVisible = !TrimBlanks(selectorText).empty();
  return refill;
}

SelectorUpdate SelectTypedProfile(ProfileList& list, int& currentProfile, std::string_view text,
                                  RangeEditor& editor, const RangeContext& context) {
  SelectorUpdate update;
  const int i = FindProfile(list, text);
  if (i < 0) {
    currentProfile = -1;
    update.CurrentProfile = -1;
    // Nothing to save under a blank name.
    update.SaveVisible = !TrimBlanks(text).empty();
    return update;
  }
  currentProfile = i;
  update.CurrentProfile = i;
  update.Found = true;
  update.DeleteVisible = true;

  PlayerProfile& profile = list.Profiles[i];
  // A copy, so the text handed on in shown does not depend on what the editor does to the profile.
  const std::string rangeText = profile.RangeText;
  update.Range.RangeText = rangeText;
  update.Range.RangeTextColour = SystemWindowTextColour;  // the program's text, never red
  RangeContext shown = context;
  shown.RangeText = rangeText;
  MergeRangeUpdate(update.Range, editor.SetBlockColours(profile, shown));
  // Tests the merged text, so one supplied by SetBlockColours counts as well.
  if (update.Range.RangeText->empty()) {
    // A profile that never had a range shown starts from the first ranking row.
    update.Range.SliderPosition = 0;
    shown.RangeText = *update.Range.RangeText;
    // Plays a left-button drag to position 0, so the first row is applied to the profile the way a
    // user's move would be.
    MergeRangeUpdate(update.Range, editor.SliderMouseMove(&profile, LeftButton, 0, shown));
  }
  return update;
}

SelectorUpdate PlayerChosen(ProfileList& list, int& currentProfile, std::string_view entryText,
                            RangeEditor& editor, const RangeContext& context) {
  editor.DeselectAllBlocks();
  SelectorUpdate update = SelectTypedProfile(list, currentProfile, entryText, editor, context);
  // A name chosen after a half-typed one must not stay red: the colour always says whether the
  // text names a profile, however the text got there.
  update.TextColour = update.Found ? SystemWindowTextColour : UnknownPlayerColour;
  if (!update.Found) {
    update.ClearListSelection = true;
    update.SelectorText = std::string(PlayerSelectorPrompt);
  }
  return update;
}

SelectorUpdate PlayerKeyReleased(ProfileList& list, int& currentProfile, std::string_view text,
                                 int keyCode, RangeEditor& editor, const RangeContext& context) {
  SelectorUpdate update = SelectTypedProfile(list, currentProfile, text, editor, context);
  update.TextColour = update.Found ? SystemWindowTextColour : UnknownPlayerColour;
  // SaveVisible is set only when the lookup failed and the text is not blank, so Enter on an
  // existing name merely shows that profile.
  if (keyCode == EnterKeyCode && update.SaveVisible) {
    SelectorUpdate saved = SavePlayer(list, currentProfile, text, editor, context);
    if (!saved.TextColour) saved.TextColour = update.TextColour;  // refused: still red
    return saved;
  }
  return update;
}

SelectorUpdate SavePlayer(ProfileList& list, int& currentProfile, std::string_view text,
                          RangeEditor& editor, const RangeContext& context) {
  const std::string_view name = TrimBlanks(text);
  // Returned by each refusal below: it repeats the present state of the buttons and carries no
  // list, range or colour. A blank name is refused without a message.
  SelectorUpdate refused;
  refused.CurrentProfile = currentProfile;
  refused.SaveVisible = currentProfile < 0;
  refused.DeleteVisible = currentProfile >= 0;
  if (name.empty()) return refused;
  if (NameHasControlCharacter(name)) {
    refused.Message = std::string(NameControlCharacterMessage);
    return refused;
  }
  const std::optional<std::string> stored = Utf8ToCp1252(name);
  if (!stored) {
    refused.Message = NameNotStorableMessage(name);
    return refused;
  }
  // One byte per character in the code page, so this counts characters.
  if (stored->size() > static_cast<size_t>(MaxProfileNameLength)) {
    refused.Message = NameTooLongMessage(name);
    return refused;
  }
  // A second profile of a name already in use could never be reached from the list.
  if (FindProfile(list, name) < 0) AddProfile(list, name);
  // New and existing names end alike: the refill finds the profile by name, so the result of
  // AddProfile is not needed.
  SelectorUpdate update = RefillPlayerSelector(list, currentProfile, name, editor, context);
  update.TextColour = SystemWindowTextColour;
  return update;
}

SelectorUpdate DeletePlayer(ProfileList& list, int& currentProfile, RangeEditor& editor,
                            const RangeContext& context) {
  if (currentProfile < 0 || currentProfile >= list.ProfileCount() ||
      list.Profiles[currentProfile].Name.empty()) {
    SelectorUpdate nothing;
    nothing.CurrentProfile = currentProfile;
    nothing.SaveVisible = currentProfile < 0;
    return nothing;
  }
  // Cleared before FirstProfile looks, so the entry being deleted is not picked for its old name.
  list.Profiles[currentProfile].Name.clear();
  currentProfile = FirstProfile(list);
  const std::string name = list.Profiles[currentProfile].Name;
  return RefillPlayerSelector(list, currentProfile, name, editor, context);
}

SelectorUpdate RefillPlayerSelector(ProfileList& list, int& currentProfile, std::string_view name,
                                    RangeEditor& editor, const RangeContext& context) {
  SelectorList entries = FillPlayerSelector(list, name);
  SelectorUpdate update;
  update.CurrentProfile = currentProfile;
  if (entries.Selected >= 0) {
    // May differ from name: the first entry is chosen when no profile has it.
    const std::string chosen = entries.Names[entries.Selected];
    update = PlayerChosen(list, currentProfile, chosen, editor, context);
    update.SelectorText = chosen;
  }
  // Attached last, because the result of PlayerChosen replaces the whole update.
  update.List = std::move(entries);
  return update;
}

}  // namespace dv

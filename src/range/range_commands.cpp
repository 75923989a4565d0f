/*
 * Wraps each change to a profile's ranges in a history step, so that it can be undone as one unit.
 * BeginStep and EndStep bracket the change; ApplyText does both itself, while a drag opens its
 * step on the press and closes it on the release or cancel. Beside the history, the class
 * remembers what the box showed before the user typed, and drops that once a step, an undo or a
 * redo has rewritten the box.
 */
#include "range/range_commands.h"

namespace dv {

PlayerProfile* ProfileAt(ProfileList& profiles, int current) {
  if (current < 0 || current >= profiles.ProfileCount()) return nullptr;
  return &profiles.Profiles[current];
}

const PlayerProfile* ProfileAt(const ProfileList& profiles, int current) {
  if (current < 0 || current >= profiles.ProfileCount()) return nullptr;
  return &profiles.Profiles[current];
}

// try_emplace keeps the first entry, so later keystrokes do not replace the text from before the
// typing began.
void RangeCommands::BoxTyped(int current, std::string_view shownBefore) {
  if (current >= 0) shownBeforeTyping_.try_emplace(current, shownBefore);
}

void RangeCommands::BeginStep(const ProfileList& profiles, int current) {
  static const PlayerProfile none;
  const PlayerProfile* p = ProfileAt(profiles, current);
  std::optional<std::string_view> shown;
  // Tested before Begin opens the step: only the outermost step records the box text, and nested
  // ones leave it alone.
  if (p && !history_.Open()) {
    textAtBegin_ = p->RangeText;
    if (const auto typed = shownBeforeTyping_.find(current); typed != shownBeforeTyping_.end())
      shown = typed->second;
  }
  history_.Begin(p ? current : -1, p ? *p : none, shown);
}

// The text comparison uses what BeginStep stored, so current has to name the same profile in both
// calls.
void RangeCommands::EndStep(const ProfileList& profiles, int current, std::string_view label) {
  static const PlayerProfile none;
  const PlayerProfile* p = ProfileAt(profiles, current);
  history_.End(p ? current : -1, p ? *p : none, label);
  // A command that rewrote the box leaves no typed text in it.
  if (p && !history_.Open() && p->RangeText != textAtBegin_) shownBeforeTyping_.erase(current);
}

// The checks run in this order because history_.Undo already changes the profile: while a button
// is down the press's step is still open, and nothing may be restored under it.
RangeUpdate RangeCommands::Undo(RangeEditor& editor, ProfileList& profiles, int current,
                                const RangeContext& context) {
  PlayerProfile* p = ProfileAt(profiles, current);
  if (!p || drag_.Pressed() || !history_.Undo(current, *p)) return {};
  shownBeforeTyping_.erase(current);
  return ShowRestoredRange(editor, *p, context);
}

RangeUpdate RangeCommands::Redo(RangeEditor& editor, ProfileList& profiles, int current,
                                const RangeContext& context) {
  PlayerProfile* p = ProfileAt(profiles, current);
  if (!p || drag_.Pressed() || !history_.Redo(current, *p)) return {};
  shownBeforeTyping_.erase(current);
  return ShowRestoredRange(editor, *p, context);
}

std::string RangeCommands::UndoText(int current) const {
  return UndoItemText(history_.UndoLabel(current));
}

std::string RangeCommands::RedoText(int current) const {
  return RedoItemText(history_.RedoLabel(current));
}

bool RangeCommands::CanUndo(int current) const { return history_.UndoCount(current) > 0; }
bool RangeCommands::CanRedo(int current) const { return history_.RedoCount(current) > 0; }

RangeTextResult RangeCommands::ApplyText(RangeEditor& editor, ProfileList& profiles, int current,
                                         std::string_view text, bool seen, std::string_view label,
                                         const RangeContext& context) {
  // The profile may be null here; the step is opened and closed all the same.
  BeginStep(profiles, current);
  RangeTextResult result =
      ApplyRangeText(editor, ProfileAt(profiles, current), text, seen, context);
  EndStep(profiles, current, label);
  return result;
}

void RangeCommands::BlockPress(const ProfileList& profiles, int current, int index, int button,
                               int shift) {
  // Returning before BeginStep keeps one open step per drag, which the single release then closes.
  if (drag_.Pressed()) return;  // a second button while one is down belongs to the first
  BeginStep(profiles, current);
  drag_.BlockPress(index, button, shift);
}

RangeUpdate RangeCommands::BlockMove(RangeEditor& editor, ProfileList& profiles, int current,
                                     int index, const RangeContext& context) {
  return drag_.BlockMove(editor, ProfileAt(profiles, current), index, context);
}

RangeUpdate RangeCommands::BlockRelease(RangeEditor& editor, ProfileList& profiles, int current,
                                        int shift, const RangeContext& context) {
  // A release without a press has no step to close, so EndStep must not run.
  if (!drag_.Pressed()) return {};
  RangeUpdate out = drag_.BlockRelease(editor, ProfileAt(profiles, current), shift, context);
  EndStep(profiles, current, drag_.Label());
  return out;
}

// Ends the press's step without running a release command; leaving it open would make later steps
// nest inside it.
void RangeCommands::CancelPress(const ProfileList& profiles, int current) {
  if (!drag_.Pressed()) return;
  drag_.Cancel();
  EndStep(profiles, current, drag_.Label());
}

void RangeCommands::PicturePress(const ProfileList& profiles, int current, int k) {
  if (drag_.Pressed()) return;
  BeginStep(profiles, current);
  drag_.PicturePress(k);
}

RangeUpdate RangeCommands::PictureMove(RangeEditor& editor, ProfileList& profiles, int current,
                                       int k, const RangeContext& context) {
  return drag_.PictureMove(editor, ProfileAt(profiles, current), k, context);
}

RangeUpdate RangeCommands::PictureRelease(RangeEditor& editor, ProfileList& profiles, int current,
                                          const RangeContext& context) {
  if (!drag_.Pressed()) return {};
  RangeUpdate out = drag_.PictureRelease(editor, ProfileAt(profiles, current), context);
  EndStep(profiles, current, drag_.Label());
  return out;
}

}  // namespace dv

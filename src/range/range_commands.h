// The range commands beyond the grid's own: undo and redo, the range as text, painting by
// dragging. One RangeCommands sits beside the range editor and the profile list that own the
// range state, and every command that may change the current profile's ranges runs inside one
// of its steps, so the history sees every change:
//
//   commands.BeginStep(profiles, current);
//   update = editor.ClearBlocks(...);     // any range command, applied by the caller
//   commands.EndStep(profiles, current, StepClearOn);
//
// Steps nest: a burst (a held slider key, a drag) opened by an outer BeginStep is one step.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "range/range_drag.h"
#include "range/range_editor.h"
#include "range/range_history.h"
#include "range/range_text.h"

namespace dv {

class RangeCommands {
 public:
  void BeginStep(const ProfileList& profiles, int current);
  void EndStep(const ProfileList& profiles, int current, std::string_view label);

  // Undo / Redo of the current profile's latest step. The grid, the suit panel and the box are
  // refreshed as after a range command (see ShowRestoredRange); nothing happens, and the
  // update is empty, when there is no step.
  [[nodiscard]] RangeUpdate Undo(RangeEditor& editor, ProfileList& profiles, int current,
                                 const RangeContext& context);
  [[nodiscard]] RangeUpdate Redo(RangeEditor& editor, ProfileList& profiles, int current,
                                 const RangeContext& context);
  // The menu items: "Undo Any Broadway", or "Undo" (disabled) when there is nothing.
  [[nodiscard]] std::string UndoText(int current) const;
  [[nodiscard]] std::string RedoText(int current) const;
  [[nodiscard]] bool CanUndo(int current) const;
  [[nodiscard]] bool CanRedo(int current) const;

  // A range text for the current profile's On range (seen: Seen range), as one step.
  [[nodiscard]] RangeTextResult ApplyText(RangeEditor& editor, ProfileList& profiles, int current,
                                          std::string_view text, bool seen, std::string_view label,
                                          const RangeContext& context);

  // Painting by dragging (see RangeDrag); from press to release is one step.
  void BlockPress(const ProfileList& profiles, int current, int index, int button, int shift);
  [[nodiscard]] RangeUpdate BlockMove(RangeEditor& editor, ProfileList& profiles, int current,
                                      int index, const RangeContext& context);
  [[nodiscard]] RangeUpdate BlockRelease(RangeEditor& editor, ProfileList& profiles, int current,
                                         int shift, const RangeContext& context);
  void PicturePress(const ProfileList& profiles, int current, int k);
  [[nodiscard]] RangeUpdate PictureMove(RangeEditor& editor, ProfileList& profiles, int current,
                                        int k, const RangeContext& context);
  [[nodiscard]] RangeUpdate PictureRelease(RangeEditor& editor, ProfileList& profiles, int current,
                                           const RangeContext& context);
  // A press that ends in no command (a picture released outside itself).
  void CancelPress(const ProfileList& profiles, int current);
  [[nodiscard]] bool Dragging() const { return drag_.Pressed(); }
  [[nodiscard]] bool Painting() const { return drag_.Painting(); }

  // The user typed into the range box of profile current, which showed shownBefore until then
  // (the box's change handler keeps the typed text with the profile). The steps of that
  // profile take shownBefore as their text before until one of them rewrites the box, so an
  // undo never puts a typed text back beside a range it does not describe.
  void BoxTyped(int current, std::string_view shownBefore);

  // The profile at index was deleted: its steps go with it.
  void ProfileRemoved(int index) {
    history_.Forget(index);
    shownBeforeTyping_.erase(index);
  }
  // The whole list was replaced.
  void ProfilesReplaced() {
    history_.Clear();
    shownBeforeTyping_.clear();
  }

  [[nodiscard]] const RangeHistory& History() const { return history_; }

 private:
  RangeHistory history_;
  RangeDrag drag_;
  // Per profile with a typed text in the box: what the box showed before the typing.
  std::map<int, std::string> shownBeforeTyping_;
  std::string textAtBegin_;  // the profile's box text when the outermost step began
};

// The profile current names, or nullptr when it names none.
[[nodiscard]] PlayerProfile* ProfileAt(ProfileList& profiles, int current);
[[nodiscard]] const PlayerProfile* ProfileAt(const ProfileList& profiles, int current);

}  // namespace dv

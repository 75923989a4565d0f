/*
 * Keeps two stacks of steps for each profile index and builds the captions that describe them.
 * Begin copies both ranges and the box text; the outermost End compares those copies with the
 * profile and pushes the differing blocks as one step onto Done. Undo writes a step's earlier
 * blocks back and moves it to Undone, and Redo goes the other way. All profiles share one bracket,
 * so only a single edit can be open at a time.
 */
#include "range/range_history.h"

#include <algorithm>
#include <utility>

#include "range/range_editor.h"

namespace dv {

std::string BlockClickLabel(int index, int button, int shift) {
  if (index < 0 || index >= BlockCount) return "Click";
  std::string prefix;
  // The right button wins over the keys. The shift state is compared whole, so Shift alone matches
  // no case and leaves a plain "Click".
  if (button == RightButton) {
    prefix = "Right ";
  } else if (shift == CtrlMask) {
    prefix = "Ctrl+";
  } else if (shift == AltMask) {
    prefix = "Alt+";
  } else if (shift == (ShiftMask | CtrlMask)) {
    prefix = "Shift+Ctrl+";  // the ladder, as Alt+click picks it
  }
  return prefix + "Click " + BlockCaption(index);
}

std::string UndoItemText(const std::optional<std::string>& label) {
  return label ? std::string(UndoCaption) + " " + *label : std::string(UndoCaption);
}

std::string RedoItemText(const std::optional<std::string>& label) {
  return label ? std::string(RedoCaption) + " " + *label : std::string(RedoCaption);
}

RangeHistory::RangeHistory(int depth) : depthLimit_(std::max(1, depth)) {}

void RangeHistory::Begin(int profileIndex, const PlayerProfile& profile,
                         std::optional<std::string_view> shownText) {
  // Nested calls only raise the count; copying again here would lose the state from before the
  // burst.
  if (depth_++ > 0) return;
  openProfile_ = profileIndex;
  openOn_ = profile.OnBlocks;
  openSeen_ = profile.SeenBlocks;
  openText_ = shownText ? std::string(*shownText) : profile.RangeText;
}

bool RangeHistory::End(int profileIndex, const PlayerProfile& profile, std::string_view label) {
  if (depth_ == 0) return false;
  if (--depth_ > 0) return false;
  // A negative index is refused too, or a bracket opened with -1 would match and file its step
  // under that key.
  if (profileIndex != openProfile_ || profileIndex < 0) return false;

  Step step;
  for (int i = 0; i < BlockCount; ++i) {
    const auto index = static_cast<std::uint8_t>(i);
    if (!(openOn_[i] == profile.OnBlocks[i]))
      step.Changes.push_back({index, false, openOn_[i], profile.OnBlocks[i]});
    if (!(openSeen_[i] == profile.SeenBlocks[i]))
      step.Changes.push_back({index, true, openSeen_[i], profile.SeenBlocks[i]});
  }
  // Leaving before the stacks are touched keeps the redo steps when no block differs, even if the
  // box text does.
  if (step.Changes.empty()) return false;
  step.Label = std::string(label);
  step.TextBefore = openText_;
  step.TextAfter = profile.RangeText;

  Stacks& s = stacks_[profileIndex];
  s.Undone.clear();
  s.Done.push_back(std::move(step));
  while (static_cast<int>(s.Done.size()) > depthLimit_) s.Done.pop_front();
  return true;
}

namespace {

// Takes the latest step off from, puts the profile's ranges and range text as they were before
// it (undoing) or after it (redoing), and keeps the step on to for the way back.
template <class From, class To>
bool ReplayStep(From& from, To& to, PlayerProfile& profile, bool before) {
  if (from.empty()) return false;
  auto step = std::move(from.back());
  from.pop_back();
  for (const auto& c : step.Changes)
    (c.Seen ? profile.SeenBlocks : profile.OnBlocks)[c.Index] = before ? c.Before : c.After;
  profile.RangeText = before ? step.TextBefore : step.TextAfter;
  // Done and Undone together never exceed depthLimit_: End trims one and empties the other, and
  // this move keeps their sum.
  to.push_back(std::move(step));
  return true;
}

}  // namespace

bool RangeHistory::Undo(int profileIndex, PlayerProfile& profile) {
  // The End calls still due for the dropped bracket then find depth_ at 0 and record nothing.
  depth_ = 0;
  const auto it = stacks_.find(profileIndex);
  return it != stacks_.end() && ReplayStep(it->second.Done, it->second.Undone, profile, true);
}

bool RangeHistory::Redo(int profileIndex, PlayerProfile& profile) {
  depth_ = 0;
  const auto it = stacks_.find(profileIndex);
  return it != stacks_.end() && ReplayStep(it->second.Undone, it->second.Done, profile, false);
}

std::optional<std::string> RangeHistory::UndoLabel(int profileIndex) const {
  const auto it = stacks_.find(profileIndex);
  if (it == stacks_.end() || it->second.Done.empty()) return std::nullopt;
  return it->second.Done.back().Label;
}

std::optional<std::string> RangeHistory::RedoLabel(int profileIndex) const {
  const auto it = stacks_.find(profileIndex);
  if (it == stacks_.end() || it->second.Undone.empty()) return std::nullopt;
  return it->second.Undone.back().Label;
}

int RangeHistory::UndoCount(int profileIndex) const {
  const auto it = stacks_.find(profileIndex);
  return it == stacks_.end() ? 0 : static_cast<int>(it->second.Done.size());
}

int RangeHistory::RedoCount(int profileIndex) const {
  const auto it = stacks_.find(profileIndex);
  return it == stacks_.end() ? 0 : static_cast<int>(it->second.Undone.size());
}

void RangeHistory::Forget(int profileIndex) {
  stacks_.erase(profileIndex);
  // A bracket open for another profile stays open.
  if (openProfile_ == profileIndex) {
    depth_ = 0;
    openProfile_ = -1;
  }
}

void RangeHistory::Clear() {
  stacks_.clear();
  depth_ = 0;
  openProfile_ = -1;
}

}  // namespace dv

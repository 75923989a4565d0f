// Undo and redo of range edits, one history per profile.
//
// A command that may change the current profile's On or Seen range is bracketed by Begin and
// End: Begin remembers both ranges and the range box text, End compares and, when a block
// changed, records one step holding the blocks that changed (before and after) under a label
// the menus show ("Undo Any Broadway"). Brackets nest, so a burst (a held slider key, a drag
// over the grid) opened by an outer Begin becomes one step whatever its inner commands do.
// A command that changes nothing records nothing.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "range/blocks.h"

namespace dv {

// Step labels, as the Undo and Redo items show them after "Undo " / "Redo ". Grid clicks are
// labelled with their block ("Click AKs"); the quick-select buttons with their captions.
inline constexpr std::string_view StepClearOn = "Clear On";
inline constexpr std::string_view StepClearSeen = "Clear Seen";
inline constexpr std::string_view StepClearAll = "Clear All";
inline constexpr std::string_view StepSlider = "Range Slider";
inline constexpr std::string_view StepPercentage = "Range Percentage";
inline constexpr std::string_view StepRangeText = "Range Text";
inline constexpr std::string_view StepPasteRange = "Paste Range";
inline constexpr std::string_view StepPasteSeenRange = "Paste Seen Range";
inline constexpr std::string_view StepAddToRange = "Add to Range";
inline constexpr std::string_view StepSuitPicture = "Suit Picture";
inline constexpr std::string_view StepPaint = "Paint";
inline constexpr std::string_view StepPaintSeen = "Paint Seen";
inline constexpr std::string_view StepPaintSuitPictures = "Paint Suit Pictures";

inline constexpr std::string_view UndoCaption = "Undo";
inline constexpr std::string_view RedoCaption = "Redo";

// "Click AKs", "Right Click QQ", "Ctrl+Click KJo", "Alt+Click 77", "Shift+Ctrl+Click 66",
// "Ctrl+Alt+Click" variants for a mouse-up on block index with button (1 left, 2 right) and
// shift state (1, 2, 4).
[[nodiscard]] std::string BlockClickLabel(int index, int button, int shift);

// "Undo Any Broadway", or plain "Undo" when there is nothing to undo.
[[nodiscard]] std::string UndoItemText(const std::optional<std::string>& label);
[[nodiscard]] std::string RedoItemText(const std::optional<std::string>& label);

class RangeHistory {
 public:
  // Steps kept per profile; the oldest goes first when a new step would exceed it.
  static constexpr int DefaultDepth = 300;

  explicit RangeHistory(int depth = DefaultDepth);

  // Opens (or, when one is open, nests into) a bracket around changes of profile's ranges.
  // profileIndex is the profile's stable index in the profile list. shownText, when given, is
  // what the range box showed before the user typed over it (the profile keeps the typed
  // text): the step's text before, which an undo puts back.
  void Begin(int profileIndex, const PlayerProfile& profile,
             std::optional<std::string_view> shownText = std::nullopt);
  // Closes the innermost bracket. The outermost End records a step labelled label when a block
  // of either range differs from what Begin saw; it returns whether it did. An End for another
  // profile than the open bracket's (the profile was switched mid-burst) drops the bracket.
  bool End(int profileIndex, const PlayerProfile& profile, std::string_view label);
  [[nodiscard]] bool Open() const { return depth_ > 0; }

  // Puts the profile's ranges and range text back as they were before its latest step (Undo)
  // or after the latest undone step (Redo). False, and nothing changed, when there is none.
  // An open bracket is dropped first: undo never leaves half a burst recorded.
  bool Undo(int profileIndex, PlayerProfile& profile);
  bool Redo(int profileIndex, PlayerProfile& profile);

  [[nodiscard]] std::optional<std::string> UndoLabel(int profileIndex) const;
  [[nodiscard]] std::optional<std::string> RedoLabel(int profileIndex) const;
  [[nodiscard]] int UndoCount(int profileIndex) const;
  [[nodiscard]] int RedoCount(int profileIndex) const;

  // The profile is gone (deleted, or the list reloaded): its steps must never be applied to
  // whatever later takes its index.
  void Forget(int profileIndex);
  void Clear();

 private:
  struct BlockChange {
    std::uint8_t Index = 0;  // 0..168
    bool Seen = false;
    RangeBlock Before;
    RangeBlock After;
  };
  struct Step {
    std::string Label;
    std::vector<BlockChange> Changes;
    std::string TextBefore;
    std::string TextAfter;
  };
  struct Stacks {
    std::deque<Step> Done;
    std::vector<Step> Undone;
  };

  int depthLimit_;
  std::map<int, Stacks> stacks_;
  int depth_ = 0;
  int openProfile_ = -1;
  RangeBlocks openOn_{};
  RangeBlocks openSeen_{};
  std::string openText_;
};

}  // namespace dv

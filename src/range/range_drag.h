// Painting by dragging: pressing a button on a block (or a suit picture) and moving over
// others puts every block passed into the state the first one took, the way a paint tool
// works. The left button paints the On range, the right one the Seen range. A press and
// release without reaching another block is the ordinary click, modifiers and all.
//
// The window feeds the pointer's block at press, at every move while the button is down and
// at release; the drag calls the range editor and hands back what to repaint. Everything
// between a press and its release is one range command (one undo step, labelled Label()).
#pragma once

#include <string>
#include <vector>

#include "range/range_editor.h"

namespace dv {

// The grid blocks a straight stroke from block from to block to passes, in order, without
// from itself (the pointer may skip blocks between two move events). Empty when either index
// lies outside the grid or both are the same.
[[nodiscard]] std::vector<int> BlocksOnLine(int from, int to);

class RangeDrag {
 public:
  // --- grid ---
  // A button went down on block index with the shift state of the press.
  void BlockPress(int index, int button, int shift);
  // The pointer, button still down, is over block index (-1: outside the grid). The first
  // move onto another block starts painting: the pressed block is toggled as a plain click
  // would toggle it (Shift keeps the selection as Shift+click does; Ctrl and Alt, which pick
  // patterns on a click, are not used by a drag), then every block passed takes its state.
  // Ctrl+Alt ("just to see") and the middle button never paint. A pointer that leaves the
  // grid and comes back paints on from the block it comes back to, none on the way.
  RangeUpdate BlockMove(RangeEditor& editor, PlayerProfile* profile, int index,
                        const RangeContext& context);
  // The button came up with the shift state of the release: the click on the pressed block,
  // with that shift state, when no painting happened.
  RangeUpdate BlockRelease(RangeEditor& editor, PlayerProfile* profile, int shift,
                           const RangeContext& context);

  // --- suit pictures ---
  void PicturePress(int k);
  // Over picture k (-1: none). The first move onto another picture switches the pressed one
  // as a click would; every visible picture passed (those a move skips too, the panel being
  // a 4 x 4 square) is then switched to the same state. Off the panel the stroke is broken.
  RangeUpdate PictureMove(RangeEditor& editor, PlayerProfile* profile, int k,
                          const RangeContext& context);
  RangeUpdate PictureRelease(RangeEditor& editor, PlayerProfile* profile,
                             const RangeContext& context);

  [[nodiscard]] bool Pressed() const { return kind_ != Kind::None; }
  [[nodiscard]] bool Painting() const { return painting_; }
  // The undo label of the command in progress or just ended: "Click AKs", "Paint", ...
  [[nodiscard]] std::string Label() const;
  // Forgets a press (the window lost the mouse).
  void Cancel();

 private:
  enum class Kind { None, Block, Picture };
  Kind kind_ = Kind::None;
  Kind lastKind_ = Kind::None;
  int start_ = -1;
  int last_ = -1;
  int button_ = 0;
  int shift_ = 0;
  bool painting_ = false;
  bool wasPainting_ = false;
  bool fill_ = false;
  bool offGrid_ = false;  // the pointer left the grid (the panel) since the last cell it was over
};

}  // namespace dv

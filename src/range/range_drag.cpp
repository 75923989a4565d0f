#include "range/range_drag.h"

#include <cstdlib>

#include "range/range_history.h"

namespace dv {

namespace {

// The cells of a square of side columns that a straight stroke from cell from to cell to
// crosses, in order, without from itself (Bresenham's line over row and column, one step at a
// time). Empty when either lies outside the square or both are the same.
std::vector<int> CellsOnLine(int from, int to, int columns) {
  std::vector<int> out;
  const int cells = columns * columns;
  if (from < 0 || from >= cells || to < 0 || to >= cells || from == to) return out;
  int r = from / columns, c = from % columns;
  const int r1 = to / columns, c1 = to % columns;
  const int dr = std::abs(r1 - r), dc = std::abs(c1 - c);
  const int sr = r < r1 ? 1 : -1, sc = c < c1 ? 1 : -1;
  int err = dc - dr;
  while (r != r1 || c != c1) {
    const int e2 = 2 * err;
    if (e2 > -dr) {
      err -= dr;
      c += sc;
    }
    if (e2 < dc) {
      err += dc;
      r += sr;
    }
    out.push_back(r * columns + c);
  }
  return out;
}

}  // namespace

std::vector<int> BlocksOnLine(int from, int to) { return CellsOnLine(from, to, 13); }

void RangeDrag::BlockPress(int index, int button, int shift) {
  kind_ = lastKind_ = Kind::Block;
  start_ = last_ = index;
  button_ = button;
  shift_ = shift;
  painting_ = wasPainting_ = offGrid_ = false;
}

RangeUpdate RangeDrag::BlockMove(RangeEditor& editor, PlayerProfile* profile, int index,
                                 const RangeContext& context) {
  RangeUpdate out;
  if (kind_ != Kind::Block || !profile || index >= BlockCount) return out;
  // Off the grid the stroke is broken: where the pointer comes back, it goes on from there,
  // and the blocks between where it left and where it came back were never passed.
  if (index < 0) {
    offGrid_ = true;
    return out;
  }
  if (index == last_) {
    offGrid_ = false;
    return out;
  }
  const bool canPaint = (button_ == LeftButton || button_ == RightButton) &&
                        shift_ != (CtrlMask | AltMask) && start_ >= 0 && start_ < BlockCount;
  if (!canPaint) return out;
  const bool seen = button_ == RightButton;
  if (!painting_) {
    painting_ = wasPainting_ = true;
    MergeRangeUpdate(out,
                     editor.BlockMouseUp(profile, start_, button_, shift_ & ShiftMask, context));
    fill_ = (seen ? editor.SeenSelected() : editor.OnSelected())[start_];
  }
  const std::vector<int> passed = offGrid_ ? std::vector<int>{index} : BlocksOnLine(last_, index);
  offGrid_ = false;
  for (int i : passed) {
    RangeContext now = context;
    if (out.RangeText) now.RangeText = *out.RangeText;
    MergeRangeUpdate(out, editor.PaintBlock(profile, i, seen, fill_, now));
  }
  last_ = index;
  return out;
}

RangeUpdate RangeDrag::BlockRelease(RangeEditor& editor, PlayerProfile* profile, int shift,
                                    const RangeContext& context) {
  RangeUpdate out;
  if (kind_ != Kind::Block) return out;
  if (!painting_) {
    shift_ = shift;
    out = editor.BlockMouseUp(profile, start_, button_, shift_, context);
  } else {
    out.FocusBoard = true;
  }
  kind_ = Kind::None;
  painting_ = false;
  return out;
}

void RangeDrag::PicturePress(int k) {
  kind_ = lastKind_ = Kind::Picture;
  start_ = last_ = k;
  button_ = LeftButton;
  shift_ = 0;
  painting_ = wasPainting_ = offGrid_ = false;
}

RangeUpdate RangeDrag::PictureMove(RangeEditor& editor, PlayerProfile* profile, int k,
                                   const RangeContext& context) {
  RangeUpdate out;
  if (kind_ != Kind::Picture || !profile || k >= SuitPictureCount) return out;
  // As over the grid: off the panel the stroke is broken, and a move that skips pictures
  // (a fast pointer) still passes them.
  if (k < 0) {
    offGrid_ = true;
    return out;
  }
  if (k == last_) {
    offGrid_ = false;
    return out;
  }
  if (!painting_) {
    if (start_ < 0 || start_ >= SuitPictureCount || !editor.PictureVisible()[start_]) return out;
    painting_ = wasPainting_ = true;
    MergeRangeUpdate(out, editor.PictureClick(profile, start_, context));
    fill_ = editor.SuitPictureOn()[start_];
  }
  const std::vector<int> passed = offGrid_ ? std::vector<int>{k} : CellsOnLine(last_, k, 4);
  offGrid_ = false;
  for (int i : passed)
    if (editor.PictureVisible()[i] && editor.SuitPictureOn()[i] != fill_)
      MergeRangeUpdate(out, editor.PictureClick(profile, i, context));
  last_ = k;
  return out;
}

RangeUpdate RangeDrag::PictureRelease(RangeEditor& editor, PlayerProfile* profile,
                                      const RangeContext& context) {
  RangeUpdate out;
  if (kind_ != Kind::Picture) return out;
  if (!painting_) out = editor.PictureClick(profile, start_, context);
  kind_ = Kind::None;
  painting_ = false;
  return out;
}

std::string RangeDrag::Label() const {
  if (lastKind_ == Kind::Picture)
    return std::string(wasPainting_ ? StepPaintSuitPictures : StepSuitPicture);
  if (wasPainting_) return std::string(button_ == RightButton ? StepPaintSeen : StepPaint);
  return BlockClickLabel(start_, button_, shift_);
}

void RangeDrag::Cancel() {
  kind_ = Kind::None;
  painting_ = false;
}

}  // namespace dv

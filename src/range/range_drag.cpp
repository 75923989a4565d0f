#include "range/range_drag.h"

#include <cstdlib>

#include "range/range_history.h"

namespace dv {

std::vector<int> BlocksOnLine(int from, int to) {
  std::vector<int> out;
  if (from < 0 || from >= BlockCount || to < 0 || to >= BlockCount || from == to) return out;
  // Bresenham's line over (row, column): every cell the stroke crosses, one step at a time.
  int r = BlockRow(from), c = BlockColumn(from);
  const int r1 = BlockRow(to), c1 = BlockColumn(to);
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
    out.push_back(r * 13 + c);
  }
  return out;
}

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
  painting_ = wasPainting_ = false;
}

RangeUpdate RangeDrag::PictureMove(RangeEditor& editor, PlayerProfile* profile, int k,
                                   const RangeContext& context) {
  RangeUpdate out;
  if (kind_ != Kind::Picture || !profile || k < 0 || k >= SuitPictureCount || k == last_)
    return out;
  if (!painting_) {
    if (start_ < 0 || start_ >= SuitPictureCount || !editor.PictureVisible()[start_]) return out;
    painting_ = wasPainting_ = true;
    MergeRangeUpdate(out, editor.PictureClick(profile, start_, context));
    fill_ = editor.SuitPictureOn()[start_];
  }
  if (editor.PictureVisible()[k] && editor.SuitPictureOn()[k] != fill_)
    MergeRangeUpdate(out, editor.PictureClick(profile, k, context));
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

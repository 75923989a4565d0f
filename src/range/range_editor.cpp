/*
 * Turns block clicks, suit picture clicks, slider moves and typed percentages into changes of a
 * profile's On and Seen blocks, and reports in a RangeUpdate what the window has to repaint or
 * rewrite. A block click first settles the selection, the blocks and the mode, then recolours the
 * grid, rebuilds the suit panel and restates the range size in the box. The painting steps read
 * selection and mode as shared state, so both must be final before they run. The private Into
 * methods write into the caller's RangeUpdate, which lets a later step see the box text an earlier
 * one wrote.
 */
#include "range/range_editor.h"

#include <algorithm>

#include "range/range_size.h"

namespace dv {
namespace {

// The box text as it stands at this point of a command: what the command wrote, or what the
// window showed before it.
std::string_view BoxText(const RangeUpdate& out, const RangeContext& context) {
  // The view points into out or into the context's text, so it is good only until out.RangeText is
  // next written.
  return out.RangeText ? std::string_view(*out.RangeText) : context.RangeText;
}

// The three flags are tested separately because one picture can serve more than one kind of hand.
bool PictureApplies(const SuitPicture& picture, int handClass) {
  return (handClass == ClassSuited && picture.ForSuited) ||
         (handClass == ClassOffsuit && picture.ForOffsuit) ||
         (handClass == ClassPair && picture.ForPairs);
}

}  // namespace

// An unset optional in later means "no change" and leaves the earlier value standing, so a step
// that wrote no text cannot erase the text of the step before it.
void MergeRangeUpdate(RangeUpdate& into, const RangeUpdate& later) {
  into.BlocksRepainted |= later.BlocksRepainted;
  into.PanelRepainted |= later.PanelRepainted;
  if (later.RangeText) into.RangeText = later.RangeText;
  if (later.RangeTextColour) into.RangeTextColour = later.RangeTextColour;
  if (later.SliderPosition) into.SliderPosition = later.SliderPosition;
  // None means the later step did not repaint the grid, so the request of an earlier repaint has
  // to survive it.
  if (later.Equity != EquityFollowUp::None) into.Equity = later.Equity;
  into.RunCalcEquity |= later.RunCalcEquity;
  into.FocusBoard |= later.FocusBoard;
}

// The references are kept but the colours are copied, so the getters have colours to return before
// the first repaint. After a scheme switch the copies stay old until the grid and the panel are
// repainted.
RangeEditor::RangeEditor(const HandGrid& grid, const ColourScheme& scheme)
    : grid_(grid), scheme_(scheme) {
  blockColours_ = grid_.BlockBaseColours;
  pictureColours_.fill(scheme_.OnEditColour);
}

ColourValue RangeEditor::ModeColour() const {
  return editingOn_ ? scheme_.OnEditColour : scheme_.SeenEditColour;
}

// Touches neither the blocks' combinations nor the picture arrays, so a caller must repaint
// afterwards. It also puts the mode back to On, which is why a Seen edit sets editingOn_ again
// after calling it. The three kind flags are cleared so that UpdateSuitPanelInto(false) then hides
// all pictures.
void RangeEditor::DeselectAllBlocks() {
  editingOn_ = true;
  onSelected_.fill(false);
  seenSelected_.fill(false);
  pairsSelected_ = suitedSelected_ = offsuitSelected_ = false;
}

void RangeEditor::SetRangeText(PlayerProfile* profile, std::string text, RangeUpdate& out) {
  // Writing the box runs its change handler, which keeps the text with the profile. A figure
  // the program writes is never shown as a rejected entry.
  RangeTextChanged(profile, text);
  // The move comes after the handler call because the handler reads this string through a view and
  // makes its own copy.
  out.RangeText = std::move(text);
  out.RangeTextColour = SystemWindowTextColour;
}

// Without a profile the text is simply not kept; SetRangeText still reports it to the window.
void RangeEditor::RangeTextChanged(PlayerProfile* profile, std::string_view text) {
  if (profile) profile->RangeText = std::string(text);
}

RangeUpdate RangeEditor::SetBlockColours(PlayerProfile& profile, const RangeContext& context) {
  RangeUpdate out;
  SetBlockColoursInto(profile, context, out);
  return out;
}

void RangeEditor::SetBlockColoursInto(PlayerProfile& profile, const RangeContext& context,
                                      RangeUpdate& out) {
  // Set when an unselected block is partly filled or lies in both ranges, states a plain ranking
  // percentage cannot describe.
  bool approximate = false;
  for (int i = 0; i < BlockCount; ++i) {
    const RangeBlock& on = profile.OnBlocks[i];
    const RangeBlock& seen = profile.SeenBlocks[i];
    ColourValue colour;
    // The order of the tests decides the colour. Selection outranks contents, so a selected block
    // that is only partly filled shows the selection colour and does not set approximate. Overlap
    // is tested before Complete: a block with 4 of 4 combinations On and 1 Seen gets the
    // On-and-Seen colour, not the full one. Complete is read only once the count is known to be
    // above 0.
    if (seenSelected_[i]) {
      colour = scheme_.SeenEditColour;
    } else if (onSelected_[i]) {
      colour = scheme_.OnSelectedColour;
    } else if (on.ComboCount > 0 && seen.ComboCount > 0) {
      colour = scheme_.OnAndSeenColour;
      approximate = true;
    } else if (on.ComboCount > 0 && on.Complete) {
      colour = scheme_.OnFullColour;
    } else if (on.ComboCount > 0) {
      colour = scheme_.OnPartColour;
      approximate = true;
    } else if (seen.ComboCount > 0 && seen.Complete) {
      colour = scheme_.SeenFullColour;
    } else if (seen.ComboCount > 0) {
      colour = scheme_.SeenPartColour;
      approximate = true;
    } else {
      colour = grid_.BlockBaseColours[i];
    }
    blockColours_[i] = colour;
  }
  out.BlocksRepainted = true;

  // A ranking-row percentage no longer describes a range with partial or doubled blocks.
  if (approximate && !BoxText(out, context).starts_with('~'))
    ShowRangePercentageInto(profile, context, out);
  // Set on each repaint, even one where only the selection changed. The timer needs both the
  // setting and an empty board; otherwise the shown equity is cleared.
  out.Equity = context.AutoPreflopEquity && context.BoardEmpty ? EquityFollowUp::RestartTimer
                                                               : EquityFollowUp::ClearDisplay;
}

RangeUpdate RangeEditor::UpdateSuitPanel(bool recount) {
  RangeUpdate out;
  UpdateSuitPanelInto(recount, out);
  return out;
}

// With recount the kind flags are rebuilt from both selections; without it they are used as they
// stand, which after DeselectAllBlocks means an empty panel. The pictures take the current mode's
// colour, so editingOn_ must be set before the call. Picture states come from the selected kinds
// alone, not from the combinations the blocks hold.
void RangeEditor::UpdateSuitPanelInto(bool recount, RangeUpdate& out) {
  const ColourValue mode = ModeColour();
  if (recount) {
    pairsSelected_ = suitedSelected_ = offsuitSelected_ = false;
    for (int i = 0; i < BlockCount; ++i) {
      if (!onSelected_[i] && !seenSelected_[i]) continue;
      switch (grid_.HandClass[i]) {
        case ClassPair:
          pairsSelected_ = true;
          break;
        case ClassSuited:
          suitedSelected_ = true;
          break;
        case ClassOffsuit:
          offsuitSelected_ = true;
          break;
      }
      // The flags only ever go from false to true in this loop, so once all three are set no
      // further block can change the result.
      if (pairsSelected_ && suitedSelected_ && offsuitSelected_) break;
    }
  }
  pictureColours_.fill(mode);
  const SuitPictureTable& pictures = BuildSuitPictureTable();
  for (int k = 0; k < SuitPictureCount; ++k) {
    suitPictureOn_[k] = (pairsSelected_ && pictures[k].ForPairs) ||
                        (suitedSelected_ && pictures[k].ForSuited) ||
                        (offsuitSelected_ && pictures[k].ForOffsuit);
    pictureVisible_[k] = suitPictureOn_[k];
  }
  out.PanelRepainted = true;
}

RangeUpdate RangeEditor::ShowRangePercentage(PlayerProfile& profile, const RangeContext& context) {
  RangeUpdate out;
  ShowRangePercentageInto(profile, context, out);
  return out;
}

// Counts the profile as it is now, so it belongs after the last change to the blocks.
void RangeEditor::ShowRangePercentageInto(PlayerProfile& profile, const RangeContext& context,
                                          RangeUpdate& out) {
  SetRangeText(&profile, RangePercentageText(profile, context.DecimalSeparator), out);
}

RangeUpdate RangeEditor::BlockMouseUp(PlayerProfile* profile, int index, int button, int shift,
                                      const RangeContext& context) {
  RangeUpdate out;
  if (!profile || index < 0 || index >= BlockCount) return out;
  // Read before the selection is dropped below. A plain click on a selected block clears its flag
  // there, and the saved true is what turns the click into "deselect and empty"; without it each
  // plain click would fill the block.
  const bool onWas = onSelected_[index];
  const bool seenWas = seenSelected_[index];
  const bool left = button == LeftButton;
  const bool right = button == RightButton;

  // Shift extends the selection only within the current mode; every other click, and every
  // click that changes the mode, starts from an empty selection.
  const bool keepSelection = shift == ShiftMask && !(right && editingOn_) && !(left && !editingOn_);
  if (!keepSelection) DeselectAllBlocks();

  // Shift states are compared whole, not bit by bit. Ctrl+Alt is 2 + 4 = 6 and peeks, while all
  // three keys together give 7, which matches no pattern and toggles the block like a plain click.
  const bool peek = shift == (CtrlMask | AltMask);
  if (left) {
    if (shift == CtrlMask) return SelectCross(profile, index, context);
    // Most Linux desktops keep Alt+click for moving windows, so Shift+Ctrl does the same.
    if (shift == AltMask || shift == (ShiftMask | CtrlMask))
      return SelectLadder(profile, index, context);
    // A peek changes only the selection and leaves the block's combinations as they are.
    if (peek) {
      DeselectAllBlocks();
      onSelected_[index] = true;
    } else {
      onSelected_[index] = !onWas;
      if (onSelected_[index])
        FillBlock(profile->OnBlocks[index], grid_.HandClass[index] == ClassSuited);
      else
        ClearBlock(profile->OnBlocks[index]);
    }
    editingOn_ = true;
  } else if (right) {
    if (peek) {
      DeselectAllBlocks();
      seenSelected_[index] = true;
    } else {
      seenSelected_[index] = !seenWas;
      if (seenSelected_[index])
        FillBlock(profile->SeenBlocks[index], grid_.HandClass[index] == ClassSuited);
      else
        ClearBlock(profile->SeenBlocks[index]);
    }
    // Needed because dropping the selection put the mode back to On, and it must precede the panel
    // update, which takes its colour from the mode.
    editingOn_ = false;
  }

  SetBlockColoursInto(*profile, context, out);
  UpdateSuitPanelInto(true, out);

  // Runs after the panel update because it overwrites the states and colours set there, while
  // visibility stays as it was. For a suited block holding 3 of its 4 combinations, three visible
  // pictures get the peek colour and one the off colour.
  if (peek && (left || right)) {
    // Show exactly which of the block's combinations the mode's range holds, in fixed colours.
    const RangeBlock& block = editingOn_ ? profile->OnBlocks[index] : profile->SeenBlocks[index];
    const ColourValue onColour = editingOn_ ? PeekOnColour : PeekSeenColour;
    const SuitPictureTable& pictures = BuildSuitPictureTable();
    for (int k = 0; k < SuitPictureCount; ++k) {
      suitPictureOn_[k] = BlockHasCombo(block, pictures[k].Suit1, pictures[k].Suit2);
      pictureColours_[k] = suitPictureOn_[k] ? onColour : SuitOffColour;
    }
  }

  // SetBlockColoursInto refreshes the figure only in the approximate case, so a click that leaves
  // just full and empty blocks depends on this call.
  ShowRangePercentageInto(*profile, context, out);
  out.FocusBoard = true;
  return out;
}

// Looks only at the pictures that matter for the selected kind. On the 4 x 4 panel the suited list
// is the diagonal (0, 5, 10, 15), the pair list the six places below it, and the offsuit list
// everything off it. The restriction matters after a peek, which also writes the on state of
// hidden pictures. A mixed selection tests all sixteen.
bool RangeEditor::NothingLeftToEdit() const {
  const auto noneOn = [this](std::initializer_list<int> ks) {
    return std::none_of(ks.begin(), ks.end(), [this](int k) { return suitPictureOn_[k]; });
  };
  const bool pairs = pairsSelected_, suited = suitedSelected_, offsuit = offsuitSelected_;
  if (pairs && !suited && !offsuit) return noneOn({4, 8, 9, 12, 13, 14});
  if (suited && !pairs && !offsuit) return noneOn({0, 5, 10, 15});
  if (offsuit && !pairs && !suited) return noneOn({1, 2, 3, 4, 6, 7, 8, 9, 11, 12, 13, 14});
  return noneOn({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15});
}

// Toggles the picture first, then writes its new state into the selected blocks of a matching
// kind. With two suited blocks selected, switching off one suited picture takes that suit's
// combination from both.
RangeUpdate RangeEditor::PictureClick(PlayerProfile* profile, int k, const RangeContext& context) {
  RangeUpdate out;
  if (!profile || k < 0 || k >= SuitPictureCount || !pictureVisible_[k]) return out;
  suitPictureOn_[k] = !suitPictureOn_[k];
  pictureColours_[k] = suitPictureOn_[k] ? ModeColour() : SuitOffColour;
  out.PanelRepainted = true;

  const SuitPicture& picture = BuildSuitPictureTable()[k];
  for (int i = 0; i < BlockCount; ++i) {
    if (!PictureApplies(picture, grid_.HandClass[i])) continue;
    // Both ranges are checked because QuickSelect can add On blocks while Seen blocks are still
    // selected, so one click may edit both.
    if (onSelected_[i]) SetBlockCombo(profile->OnBlocks[i], picture, suitPictureOn_[k], false);
    if (seenSelected_[i]) SetBlockCombo(profile->SeenBlocks[i], picture, suitPictureOn_[k], false);
  }

  // The grid is left alone (selected blocks show the selection colour whatever they hold), but
  // the box always states the size of the range it now holds.
  if (NothingLeftToEdit()) {
    // With the last picture off, the selected blocks have nothing left to show. The selection and
    // panel are dropped, the mode returns to On, and the grid is repainted so that these blocks
    // lose the selection colour.
    DeselectAllBlocks();
    SetBlockColoursInto(*profile, context, out);
    UpdateSuitPanelInto(false, out);
  }
  ShowRangePercentageInto(*profile, context, out);
  // Depends on the empty board alone; AutoPreflopEquity is not asked for here.
  out.RunCalcEquity = context.BoardEmpty;
  return out;
}

RangeUpdate RangeEditor::ClearBlocks(PlayerProfile* profile, ClearWhich which,
                                     const RangeContext& context) {
  RangeUpdate out;
  if (!profile) return out;
  // Only the counts go; the flags of an empty block are never read.
  for (int i = 0; i < BlockCount; ++i) {
    // Each test names the range to be spared, so All passes both.
    if (which != ClearWhich::Seen) profile->OnBlocks[i].ComboCount = 0;
    if (which != ClearWhich::On) profile->SeenBlocks[i].ComboCount = 0;
  }
  // Comes before both repaints, which read the selection. The kind flags are now false, so the
  // panel needs no recount to come out empty.
  DeselectAllBlocks();
  UpdateSuitPanelInto(false, out);
  SetBlockColoursInto(*profile, context, out);
  // A figure left from before the clearing would state a size the range no longer has.
  ShowRangePercentageInto(*profile, context, out);
  return out;
}

// Sets the given state instead of toggling, so a drag that passes a block twice leaves it as after
// the first pass. While the mode stays the same, seen and editingOn_ are opposites; equal values
// therefore mean that the drag switches range.
RangeUpdate RangeEditor::PaintBlock(PlayerProfile* profile, int index, bool seen, bool fill,
                                    const RangeContext& context) {
  RangeUpdate out;
  if (!profile || index < 0 || index >= BlockCount) return out;
  // A drag that switches range starts from an empty selection, as a click that switches does.
  if (seen == editingOn_) DeselectAllBlocks();
  BlockSelection& selected = seen ? seenSelected_ : onSelected_;
  RangeBlock& block = (seen ? profile->SeenBlocks : profile->OnBlocks)[index];
  selected[index] = fill;
  if (fill)
    FillBlock(block, grid_.HandClass[index] == ClassSuited);
  else
    ClearBlock(block);
  // Must precede the panel update, which colours the pictures by mode.
  editingOn_ = !seen;
  SetBlockColoursInto(*profile, context, out);
  UpdateSuitPanelInto(true, out);
  ShowRangePercentageInto(*profile, context, out);
  return out;
}

// Writes the On range only and leaves editingOn_ alone, so the caller decides the mode.
void RangeEditor::SelectAndFill(PlayerProfile& profile, int index) {
  onSelected_[index] = true;
  FillBlock(profile.OnBlocks[index], grid_.HandClass[index] == ClassSuited);
}

// Common end of the pattern commands, called once after all their blocks are filled, so the grid
// is recoloured and the range counted a single time.
void RangeEditor::FinishPattern(PlayerProfile& profile, const RangeContext& context,
                                RangeUpdate& out) {
  SetBlockColoursInto(profile, context, out);
  UpdateSuitPanelInto(true, out);
  ShowRangePercentageInto(profile, context, out);
}

RangeUpdate RangeEditor::QuickSelect(PlayerProfile* profile, QuickSelectButton button,
                                     const RangeContext& context) {
  RangeUpdate out;
  if (!profile) return out;
  // The buttons add to the range and to the selection, in whichever mode is current.
  for (int i : QuickSelectBlocks(button)) SelectAndFill(*profile, i);
  FinishPattern(*profile, context, out);
  return out;
}

// Only the selection starts afresh: blocks selected earlier keep their combinations, and the cross
// is added to the On range. DeselectAllBlocks also ends Seen mode, so the panel appears in the On
// colour.
RangeUpdate RangeEditor::SelectCross(PlayerProfile* profile, int index,
                                     const RangeContext& context) {
  RangeUpdate out;
  if (!profile || index < 0 || index >= BlockCount) return out;
  DeselectAllBlocks();
  for (int i : CrossBlocks(index)) SelectAndFill(*profile, i);
  FinishPattern(*profile, context, out);
  return out;
}

// Takes the same steps as SelectCross, with the block list from LadderBlocks.
RangeUpdate RangeEditor::SelectLadder(PlayerProfile* profile, int index,
                                      const RangeContext& context) {
  RangeUpdate out;
  if (!profile || index < 0 || index >= BlockCount) return out;
  DeselectAllBlocks();
  for (int i : LadderBlocks(index)) SelectAndFill(*profile, i);
  FinishPattern(*profile, context, out);
  return out;
}

// The position is passed on as given; clamping is done in SliderMoveInto, so a direct caller must
// supply a valid row.
RangeUpdate RangeEditor::ApplySliderRange(PlayerProfile* profile, int position,
                                          const RangeContext& context) {
  RangeUpdate out;
  ApplySliderRangeInto(profile, position, context, out);
  return out;
}

void RangeEditor::ApplySliderRangeInto(PlayerProfile* profile, int position,
                                       const RangeContext& context, RangeUpdate& out) {
  if (!profile) return;
  // The dv:: is required: inside the class the plain name would find the member function and not
  // the free one.
  dv::ApplySliderRange(*profile, position, onSelected_, seenSelected_);
  SetBlockColoursInto(*profile, context, out);
  UpdateSuitPanelInto(true, out);
}

// The text is written before the range is applied. If the repaint then finds partial or
// overlapping blocks, it replaces the row's percentage with the counted "~" figure; in the
// opposite order the plain percentage would overwrite that figure.
void RangeEditor::SliderMoveInto(PlayerProfile* profile, int position, const RangeContext& context,
                                 RangeUpdate& out) {
  // Keeps the table lookup inside its bounds: with rows 0 to 146, a position of 150 reads row 146
  // and -1 reads row 0.
  position = std::clamp(position, 0, RankingCount - 1);
  SetRangeText(profile, PercentText(RankingTable[position].Percent, context.DecimalSeparator), out);
  ApplySliderRangeInto(profile, position, context, out);
}

RangeUpdate RangeEditor::SliderMouseMove(PlayerProfile* profile, int buttons, int position,
                                         const RangeContext& context) {
  RangeUpdate out;
  // An exact comparison, so left and right held together (1 + 2 = 3) do nothing.
  if (buttons != LeftButton) return out;
  SliderMoveInto(profile, position, context, out);
  return out;
}

// Repeated key-downs while a key is held just set the flag again, so one key-up is enough to end
// the movement.
bool RangeEditor::SliderKeyDown() {
  sliderMoving_ = true;
  return sliderMoving_;
}

bool RangeEditor::SliderKeyUp() {
  sliderMoving_ = false;
  return sliderMoving_;
}

RangeUpdate RangeEditor::SliderTick(PlayerProfile* profile, int position,
                                    const RangeContext& context) {
  RangeUpdate out;
  if (!sliderMoving_) return out;
  // Uses the same path as a mouse move, so a held key and a drag to the same position give the
  // same range and text.
  SliderMoveInto(profile, position, context, out);
  return out;
}

RangeUpdate RangeEditor::RangeBoxKeyUp(PlayerProfile* profile, int keyCode, std::string_view text,
                                       const RangeContext& context) {
  RangeUpdate out;
  if (keyCode != EnterKeyCode) {
    out.RangeTextColour = EditingTextColour;
    return out;
  }
  // The box shows percentages with the locale's separator, so it must take them back that way.
  std::string typed(text);
  // With a comma as separator, "12,5" becomes "12.5" before the lookup. A typed point is left as
  // it is, so both forms reach the lookup alike.
  if (context.DecimalSeparator != '.')
    std::replace(typed.begin(), typed.end(), context.DecimalSeparator, '.');
  const std::optional<int> row = RankingRowForTypedText(typed);
  // A rejected entry changes only the text colour: the typed text, the slider and the range stay
  // as they were.
  if (!row) {
    out.RangeTextColour = EditingTextColour;
    return out;
  }
  out.RangeTextColour = SystemWindowTextColour;
  // Moving the slider raises no event of its own, so the range is applied directly below.
  out.SliderPosition = *row;
  // Replaces what was typed with the percentage of the row found. As in SliderMoveInto it comes
  // before the range is applied, so a counted figure can still take its place.
  SetRangeText(profile, PercentText(RankingTable[*row].Percent, context.DecimalSeparator), out);
  ApplySliderRangeInto(profile, *row, context, out);
  return out;
}

}  // namespace dv

// Editing the opponent range with the mouse and the range controls: grid clicks, the suit
// pictures, the Clear buttons, the quick-select buttons and click patterns, the ranking slider
// and the range percentage box. The window holds one RangeEditor, turns widget events into its
// calls and applies the RangeUpdate each call returns; the editor keeps the selection and what
// the grid and the suit panel currently show.
//
// Every operation takes the profile it acts on. Without one (nullptr: the player selector names
// no profile) the range commands are ignored and touch nothing; only the slider and a typed
// percentage still move the slider and write the box text, since those belong to the controls
// rather than to a profile.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "cards/colour_scheme.h"
#include "cards/grid.h"
#include "range/blocks.h"
#include "range/quick_select.h"
#include "range/ranking.h"

namespace dv {

// Mouse buttons and shift states as the block handler receives them.
inline constexpr int LeftButton = 1;
inline constexpr int RightButton = 2;
inline constexpr int MiddleButton = 4;
inline constexpr int ShiftMask = 1;
inline constexpr int CtrlMask = 2;
inline constexpr int AltMask = 4;

inline constexpr int EnterKeyCode = 13;

// A switched-off suit picture, whatever the scheme.
inline constexpr ColourValue SuitOffColour = 0x404040u;
// Ctrl+Alt ("just to see") paints the combinations it finds with these fixed colours rather
// than the scheme's mode colour, in On and in Seen mode.
inline constexpr ColourValue PeekOnColour = 0xFFFFC0u;
inline constexpr ColourValue PeekSeenColour = 0xFF0000u;
// Text of the range box while it is being edited or after a rejected entry.
inline constexpr ColourValue EditingTextColour = 0x0000FFu;

inline constexpr std::string_view SeenLabelCaption = "Seen";
inline constexpr std::string_view RangeHintText =
    "Shift,Ctrl,Alt to modify selection (Shift+Ctrl for Alt). Right click for semi-permanent "
    "range definitions. Ctrl+Alt just to see";

// What the window knows that the range commands depend on, read at the time of the call.
struct RangeContext {
  std::string_view RangeText;      // text of txtRange before the command
  bool BoardEmpty = true;          // txtBoard holds no text
  bool AutoPreflopEquity = false;  // "Auto Calc Equity Preflop on Range Change" is checked
  char DecimalSeparator = '.';     // the locale's, for the percentages the box shows
};

// What repainting the grid asks of the equity display.
enum class EquityFollowUp {
  None,          // the grid was not repainted
  RestartTimer,  // restart tmrCalcEquity: one preflop calculation after a burst of changes
  ClearDisplay,  // the shown equity no longer matches the range
};

// What the window must do after a call. Flags say which parts of the editor's state to
// repaint; optional values are new control properties.
struct RangeUpdate {
  bool BlocksRepainted = false;          // read BlockColours() into the 169 blocks
  bool PanelRepainted = false;           // read PictureVisible() / PictureColours() into picSuit
  std::optional<std::string> RangeText;  // new text of txtRange
  std::optional<ColourValue> RangeTextColour;    // new text colour of txtRange
  std::optional<int> SliderPosition;             // move Slider1 here (no event of its own)
  EquityFollowUp Equity = EquityFollowUp::None;  // after the last repaint of the grid
  bool RunCalcEquity = false;  // run "Calc Equity" now (after the follow-up above)
  bool FocusBoard = false;     // move the keyboard focus to txtBoard
};

// Folds the update of a later step of the same command into the earlier one: what the later
// step sets wins, repaint requests add up.
void MergeRangeUpdate(RangeUpdate& into, const RangeUpdate& later);

class RangeEditor {
 public:
  // grid and scheme are the window's own; they must outlive the editor. Rebuilding them in
  // place (a scheme switch) is seen by the next call.
  RangeEditor(const HandGrid& grid, const ColourScheme& scheme);

  // --- grid and suit panel ---
  // Mouse-up on block index with button (1, 2, 4) and shift state (sum of 1, 2, 4).
  RangeUpdate BlockMouseUp(PlayerProfile* profile, int index, int button, int shift,
                           const RangeContext& context);
  // Click on suit picture k (0..15). A hidden picture cannot be clicked and is ignored.
  RangeUpdate PictureClick(PlayerProfile* profile, int k, const RangeContext& context);
  enum class ClearWhich { On, Seen, All };
  // "Clear On", "Clear Seen", "Clear All".
  RangeUpdate ClearBlocks(PlayerProfile* profile, ClearWhich which, const RangeContext& context);
  // One block passed by a drag: filled and selected (fill) or emptied and deselected, in the
  // Seen range (seen) or the On range, keeping the rest of the selection; the mode follows.
  RangeUpdate PaintBlock(PlayerProfile* profile, int index, bool seen, bool fill,
                         const RangeContext& context);

  // Drops the whole selection and returns to On mode; repaints nothing.
  void DeselectAllBlocks();
  // Repaints the grid from the profile's ranges and the selection; may refresh the box text.
  RangeUpdate SetBlockColours(PlayerProfile& profile, const RangeContext& context);
  // Shows the suit pictures that apply to the kinds of selected blocks, all switched on.
  RangeUpdate UpdateSuitPanel(bool recount);
  // Writes the counted "~" percentage of the profile's range into the box.
  RangeUpdate ShowRangePercentage(PlayerProfile& profile, const RangeContext& context);

  // --- quick-select buttons and click patterns (On range only) ---
  RangeUpdate QuickSelect(PlayerProfile* profile, QuickSelectButton button,
                          const RangeContext& context);
  RangeUpdate SelectCross(PlayerProfile* profile, int index, const RangeContext& context);
  RangeUpdate SelectLadder(PlayerProfile* profile, int index, const RangeContext& context);

  // --- ranking slider ---
  // Mouse-move over the slider at position (0..146): only with the left button alone
  // (buttons = 1) does it write the row's percentage and apply the range.
  RangeUpdate SliderMouseMove(PlayerProfile* profile, int buttons, int position,
                              const RangeContext& context);
  // A key held on the slider: the repeat timer runs from any key-down to the next key-up.
  // Both return whether tmrSliderMoving must now be running.
  bool SliderKeyDown();
  bool SliderKeyUp();
  [[nodiscard]] bool SliderMoving() const { return sliderMoving_; }
  // tmrSliderMoving's tick: reapplies the slider's position, changed or not. Nothing while
  // no key is held (a tick that was already queued when the key came up).
  RangeUpdate SliderTick(PlayerProfile* profile, int position, const RangeContext& context);
  // The window's ApplySliderRange: the On range becomes the classes of rows 0..position.
  RangeUpdate ApplySliderRange(PlayerProfile* profile, int position, const RangeContext& context);

  // --- range percentage box ---
  // Key-up in txtRange with the box's text: Enter applies a typed percentage, any other key
  // marks the text as being edited.
  RangeUpdate RangeBoxKeyUp(PlayerProfile* profile, int keyCode, std::string_view text,
                            const RangeContext& context);
  // The box's change handler: its text is kept with the profile.
  static void RangeTextChanged(PlayerProfile* profile, std::string_view text);

  // --- state the window paints from ---
  [[nodiscard]] const BlockSelection& OnSelected() const { return onSelected_; }
  [[nodiscard]] const BlockSelection& SeenSelected() const { return seenSelected_; }
  [[nodiscard]] const std::array<bool, SuitPictureCount>& SuitPictureOn() const {
    return suitPictureOn_;
  }
  [[nodiscard]] bool EditingOn() const { return editingOn_; }
  // lblSeen is visible exactly while the Seen range is edited.
  [[nodiscard]] bool SeenLabelVisible() const { return !editingOn_; }
  [[nodiscard]] bool PairsSelected() const { return pairsSelected_; }
  [[nodiscard]] bool SuitedSelected() const { return suitedSelected_; }
  [[nodiscard]] bool OffsuitSelected() const { return offsuitSelected_; }
  [[nodiscard]] const std::array<ColourValue, BlockCount>& BlockColours() const {
    return blockColours_;
  }
  [[nodiscard]] const std::array<bool, SuitPictureCount>& PictureVisible() const {
    return pictureVisible_;
  }
  [[nodiscard]] const std::array<ColourValue, SuitPictureCount>& PictureColours() const {
    return pictureColours_;
  }

 private:
  void SetBlockColoursInto(PlayerProfile& profile, const RangeContext& context, RangeUpdate& out);
  void UpdateSuitPanelInto(bool recount, RangeUpdate& out);
  void ShowRangePercentageInto(PlayerProfile& profile, const RangeContext& context,
                               RangeUpdate& out);
  void SetRangeText(PlayerProfile* profile, std::string text, RangeUpdate& out);
  void SelectAndFill(PlayerProfile& profile, int index);
  void FinishPattern(PlayerProfile& profile, const RangeContext& context, RangeUpdate& out);
  void ApplySliderRangeInto(PlayerProfile* profile, int position, const RangeContext& context,
                            RangeUpdate& out);
  void SliderMoveInto(PlayerProfile* profile, int position, const RangeContext& context,
                      RangeUpdate& out);
  [[nodiscard]] ColourValue ModeColour() const;
  [[nodiscard]] bool NothingLeftToEdit() const;

  const HandGrid& grid_;
  const ColourScheme& scheme_;

  BlockSelection onSelected_{};
  BlockSelection seenSelected_{};
  std::array<bool, SuitPictureCount> suitPictureOn_{};
  bool editingOn_ = true;
  bool pairsSelected_ = false;
  bool suitedSelected_ = false;
  bool offsuitSelected_ = false;
  bool sliderMoving_ = false;

  std::array<ColourValue, BlockCount> blockColours_{};
  std::array<bool, SuitPictureCount> pictureVisible_{};
  std::array<ColourValue, SuitPictureCount> pictureColours_{};
};

}  // namespace dv

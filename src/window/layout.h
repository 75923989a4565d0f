// The main window's layout as data: every control with its kind, caption and place in twips,
// in the order the window creates them (which is also the keyboard's tab order), and the
// Options menu's check items with the preference each one shows.
#pragma once

#include <array>
#include <string_view>

#include "range/quick_select.h"
#include "range/range_editor.h"
#include "reading/reading_display.h"
#include "session/player_selector.h"
#include "storage/prefs_file.h"
#include "window/window_texts.h"

namespace dv {

enum class ControlKind {
  LabelButton,    // a label acting as a button, highlighted while the mouse is over it
  GreyButton,     // a label-button on opaque grey, without the highlight (Save, Delete)
  Label,          // static text; "labelx" names the static labels, whose text is all that matters
  TopLabel,       // a label whose lines start at its top left
  Hint,           // a label of running text, wrapped at its width from the top left
  CardBox,        // txtMyHand, txtBoard
  ResultsView,    // TV
  Grid,           // PFHand: 169 blocks, the first block's rectangle on GridPitch
  Slider,         // Slider1
  RangeBox,       // txtRange
  RangeTextLine,  // txtRangeText
  PlayerBox,      // cmbPlayer
  SuitPictures,   // picSuit: 16 pictures in four rows of four from the first one's rectangle
  Histogram,      // picEquityHistogram
};

struct ControlSpec {
  std::string_view Name;  // the C++ member and the objectName
  ControlKind Kind;
  std::string_view Caption;
  int Left, Top, Width, Height;  // twips
};

// The grid's blocks are 375 twips square on a 360-twip pitch, and the suit pictures 615 x 375
// on a 600 x 360 pitch: each is 15 twips larger than its pitch, so neighbours share their border.
inline constexpr int GridPitch = 360;
inline constexpr int PicturePitchX = 600, PicturePitchY = 360;

inline constexpr auto ControlTable = std::to_array<ControlSpec>({
    {"lblOptions", ControlKind::LabelButton, texts::Options, 0, 0, 1095, 255},
    {"lblHelp", ControlKind::LabelButton, texts::Help, 1200, 0, 1095, 255},
    {"lblWebsite", ControlKind::LabelButton, texts::VisitWebsite, 2400, 0, 1575, 255},
    {"lblMyHand", ControlKind::Label, texts::MyHand, 360, 360, 975, 255},
    {"txtMyHand", ControlKind::CardBox, "", 360, 600, 735, 375},
    {"lblBoardCards", ControlKind::Label, texts::BoardCards, 1680, 360, 1455, 255},
    {"txtBoard", ControlKind::CardBox, "", 1680, 600, 1455, 375},
    {"cmdCheckPossibleHands", ControlKind::LabelButton, texts::Cook, 3600, 600, 855, 375},
    {"cmdCalcEquity", ControlKind::LabelButton, texts::CalcEquity, 4680, 600, 1455, 375},
    // The totals: 3600 twips wide rather than 2415, into the free space on their right, so
    // "1326 Hands in Opponent's Range" fits (TopLabel text starts a pixel below the edge).
    {"lblCheckPossibleHands", ControlKind::TopLabel, "", 6960, 0, 3600, 615},
    {"labelx", ControlKind::Label, texts::MyEquity, 4680, 120, 1095, 255},
    // 690 twips rather than 615, so that "100.0%" fits.
    {"lblMyEquity", ControlKind::Label, texts::MyEquityStart, 6240, 120, 690, 210},
    {"labelx", ControlKind::Label, texts::OppEquity, 4680, 360, 1215, 255},
    // 720 twips wide rather than 735, which reached one pixel into the totals beside it.
    {"lbloppEquity", ControlKind::Label, texts::OppEquityStart, 6240, 360, 720, 255},
    {"TV", ControlKind::ResultsView, "", 0, 1080, 4575, 6420},
    {"PFHand", ControlKind::Grid, "", 4680, 1200, 375, 375},
    {"labelx", ControlKind::Label, texts::OpponentRange, 6240, 600, 1695, 255},
    {"Slider1", ControlKind::Slider, "", 6240, 840, 1695, 255},
    {"txtRange", ControlKind::RangeBox, "", 8040, 720, 735, 375},
    {"labelx", ControlKind::Label, PlayerSelectorCaption, 9600, 1260, 1455, 255},
    {"lblDelete", ControlKind::GreyButton, DeleteCaption, 11040, 1200, 1095, 255},
    {"lblSave", ControlKind::GreyButton, SaveCaption, 12240, 1200, 1095, 255},
    {"cmbPlayer", ControlKind::PlayerBox, texts::PlayerProfileStart, 9600, 1560, 3615, 315},
    {"cmdAll", ControlKind::LabelButton, QuickSelectCaptionAll, 9600, 2040, 1695, 375},
    {"cmdAnySuited", ControlKind::LabelButton, QuickSelectCaptionAnySuited, 9600, 2520, 1695, 375},
    {"cmdAnyBroadway", ControlKind::LabelButton, QuickSelectCaptionAnyBroadway, 9600, 3000, 1695,
     375},
    {"cmdAnyPair", ControlKind::LabelButton, QuickSelectCaptionAnyPair, 9600, 3480, 1695, 375},
    {"cmdClearOnBlocks", ControlKind::LabelButton, texts::ClearOn, 9600, 3960, 1095, 375},
    {"cmdClearAllBlocks", ControlKind::LabelButton, texts::ClearAll, 10800, 3960, 1095, 375},
    {"cmdClearSeenBlocks", ControlKind::LabelButton, texts::ClearSeen, 12000, 3960, 1335, 375},
    {"labelx", ControlKind::Hint, RangeHintText, 11520, 2040, 1815, 1335},
    {"lblSeen", ControlKind::Label, SeenLabelCaption, 12120, 5040, 1215, 255},
    {"picSuit", ControlKind::SuitPictures, "", 9600, 4440, 615, 375},
    {"txtRangeText", ControlKind::RangeTextLine, "", 4680, 6000, 8655, 315},
    {"lblRangeCounts", ControlKind::Label, "", 4680, 6360, 8655, 255},
    {"lblRangeTextError", ControlKind::Label, "", 4680, 6660, 8655, 255},
    // In the free corner right of the totals label, clear of every control of the layout.
    // Right of the totals, which need their width.
    {"picEquityHistogram", ControlKind::Histogram, "", 11040, 120, 1800, 600},
});

// The control of that name (the first, for "labelx"); the table must hold it.
[[nodiscard]] constexpr const ControlSpec& Control(std::string_view name) {
  for (const ControlSpec& spec : ControlTable)
    if (spec.Name == name) return spec;
  return ControlTable[0];  // unreachable for the names the window uses
}

// The submenus of Options that hold check items.
enum class OptionMenu { DisplayOptions, Simplify, Appearance, Operation };

// One check item of the Options menu: its check mark is the preference Field, shown when the
// preferences are read and kept there as the user toggles it.
struct OptionItem {
  std::string_view Name;  // the QAction's objectName
  std::string_view Caption;
  OptionMenu Menu;
  bool Preferences::*Field;
  bool RerunsCook = false;        // toggling rebuilds the results at once
  bool SchemeSwitchNext = false;  // "Switch to New Colour Scheme" follows this item
};

// In menu order.
inline constexpr auto OptionItems = std::to_array<OptionItem>({
    {"mnuSimplifyOutput", texts::SimplifyOutput, OptionMenu::Simplify,
     &Preferences::mnuSimplifyOutput},
    {"mnuSimplifyFurther", texts::SimplifyFurther, OptionMenu::Simplify,
     &Preferences::mnuSimplifyFurther, true},
    {"mnuHideEmptyCats", texts::HideEmptyCats, OptionMenu::DisplayOptions,
     &Preferences::mnuHideEmptyCats},
    {"mnuShowCategoryEquity", ShowCategoryEquityCaption, OptionMenu::DisplayOptions,
     &Preferences::mnuShowCategoryEquity},
    {"mnuCategoryIcons", texts::CategoryIcons, OptionMenu::Appearance,
     &Preferences::mnuCategoryIcons},
    {"mnuWinLoseIcons", texts::WinLoseIcons, OptionMenu::Appearance, &Preferences::mnuWinLoseIcons,
     false, true},
    {"mnuColourGridByEquity", ColourGridByEquityCaption, OptionMenu::Appearance,
     &Preferences::mnuColourGridByEquity},
    {"mnuCalcEquityOnCook", texts::CalcEquityOnCook, OptionMenu::Operation,
     &Preferences::mnuCalcEquityOnCook},
    {"mnuAutoPFEquityCalc", texts::AutoPFEquityCalc, OptionMenu::Operation,
     &Preferences::mnuAutoPFEquityCalc},
    {"mnuExactShowdown", texts::ExactShowdown, OptionMenu::Operation,
     &Preferences::mnuExactShowdown},
});

}  // namespace dv

// The program's state and its commands, without a widget. One Session owns the data paths, the
// colour scheme and the grid built from it, the profiles and which one is current, the
// preferences, the catalogue and the holdings of the last run, the results tree, the preflop
// tables and the range editor. The window holds one Session, reads its boxes into a BoxTexts just
// before each command, calls one method and applies the update it returns, as it does with the
// range editor's RangeUpdate. Nothing here shows a message or asks a question: a message is a
// text in the update, a question a Question the window asks and answers with the next call.
//
// Adding a command: a method here that takes the BoxTexts it needs and returns an update struct
// (or an existing one such as RangeUpdate), a test in tests/session, then one window handler that
// calls it and applies the result.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cards/card_input.h"
#include "cards/colour_scheme.h"
#include "cards/grid.h"
#include "cook/catalogue.h"
#include "cook/results_tree.h"
#include "equity/display.h"
#include "equity/engine.h"
#include "equity/preflop.h"
#include "eval/showdown.h"
#include "range/add_to_range.h"
#include "range/blocks.h"
#include "range/holdings.h"
#include "range/range_commands.h"
#include "range/range_editor.h"
#include "range/range_text.h"
#include "reading/category_equity.h"
#include "reading/reading_display.h"
#include "session/player_selector.h"
#include "storage/file_io.h"
#include "storage/prefs_file.h"
#include "storage/profile_file.h"
#include "storage/profile_merge.h"

namespace dv {

// What the window's boxes show when a command starts (UTF-8).
struct BoxTexts {
  std::string MyHand;     // txtMyHand
  std::string Board;      // txtBoard
  std::string RangeText;  // txtRange
};

// A Yes/No question for the window to ask. Text uses CR LF line breaks.
struct Question {
  std::string Text;
  std::string Title;         // empty: the program's title
  bool Information = false;  // shown with the information icon
};

// The user's answer to the profile file's question.
struct ProfileAnswer {
  bool GoOn = false;    // false: the program ends now, writing nothing
  std::string Message;  // to show before ending (the file could not be kept aside); may be empty
};

// The preferences file read at start-up.
struct PrefsUpdate {
  std::optional<Question> Welcome;  // the first run's welcome; Yes opens the user guide
  // The menu check marks and the card boxes now show prefs(); the saved new colour scheme,
  // when there is one, has been switched to and the grid is to be repainted from this.
  std::optional<RangeUpdate> Scheme;
};

// The card check that Cook and Calc Equity share.
struct CardCheck {
  std::optional<std::string> MyHandText;  // normalised texts to write back into the boxes
  std::optional<std::string> BoardText;
  bool ColourBoxes = false;           // the cards are sound: colour both boxes card by card
  std::vector<std::string> Messages;  // to show, in order
  std::optional<CardInput> Cards;     // nullopt: the command stops here
};

struct CookUpdate {
  CardCheck Cards;                    // applied first
  std::vector<std::string> Messages;  // "No player profile ...", the tree's category errors
  bool ShowTree = false;              // TV shows results()
  std::string TotalsText;             // lblCheckPossibleHands, when ShowTree
  bool RunCalcEquity = false;         // "Auto Calc Equity on Cook": run Calc Equity next
};

// Called while Calc Equity runs, which it does inside the window's handler: Started once the
// checks have passed and the enumeration begins (paint the busy button), Caption with the
// button's captions during an enumeration. Either may be empty.
struct EquityProgress {
  std::function<void()> Started;
  CaptionHook Caption;
};

struct EquityUpdate {
  CardCheck Cards;
  std::vector<std::string> Messages;   // "No player profile ...", preflop table errors
  bool Ran = false;                    // Started was called: give the button its colours back
  std::optional<EquityLabels> Labels;  // what the two labels show, when the calculation ran
};

// The Undo and Redo items of the Options menu for the current profile.
struct UndoItems {
  std::string UndoText;  // "Undo Any Broadway", or "Undo" when there is nothing
  std::string RedoText;
  bool CanUndo = false;
  bool CanRedo = false;
};

// "Import Profiles...": what to tell, and the selector showing the current profile afterwards.
struct ImportUpdate {
  std::string Message;
  std::optional<SelectorUpdate> Selector;  // set when profiles were imported
};

// The next-card table (F7) for the cards in the boxes.
struct NextCardUpdate {
  CardCheck Cards;
  // no profile, no flop or turn to add a card to, or nothing possible in the range
  std::vector<std::string> Messages;
  std::optional<std::array<NextCardCell, NextCardRows * NextCardColumns>> Cells;
  double NowEquity = -1;  // the equity on the board as it is, for the table's heading
};

// "Save Ticked as Profile": the profile made from the ticked rows, shown.
struct TickedProfileUpdate {
  std::string Message;  // why nothing was saved; empty when it was
  std::optional<SelectorUpdate> Selector;
  RangeUpdate Range;  // the new profile's ranges painted, after the selector's update
};

// F3's answer: the message, and the key of the holding node to select ("" for none).
struct CardSearch {
  std::string Message;
  std::string HoldingKey;
};

// A save of the profile file while the window stays open.
struct ProfileSave {
  std::vector<std::string> Messages;
  std::optional<SelectorUpdate> Selector;  // the list changed: refill the selector
};

class Session {
 public:
  // folder holds the two data files (see SetDataPaths). decimalSeparator is the locale's, for
  // the percentages the range box shows. The default colour scheme is active and its grid built.
  explicit Session(std::string_view folder, char decimalSeparator = '.');
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // --- start-up, in the order later steps rely on ---
  // 1. Reads the profile file. A file of another version or a damaged one gives the question to
  //    ask; a missing file is a first run.
  [[nodiscard]] std::optional<Question> LoadProfileFile();
  // 2. Only after a question: the answer. No ends the program and leaves the file as it is; Yes
  //    goes on without the file's profiles, first keeping the file aside beside itself.
  [[nodiscard]] ProfileAnswer AnswerProfileFile(bool yes);
  // 3. The first named profile (a new "Generic" one when there is none) becomes current and the
  //    selector shows it.
  [[nodiscard]] SelectorUpdate ShowFirstProfile(const BoxTexts& boxes);
  // 4. The preferences file; the boxes take its texts.
  [[nodiscard]] PrefsUpdate LoadPreferences(const BoxTexts& boxes);
  // 5. The preflop tables; a failed load leaves them empty, which Calc Equity before the flop
  //    then reports. Start-up is complete: the files are saved at close from now on.
  void FinishStartUp();
  [[nodiscard]] bool StartedUp() const { return startedUp_; }

  // --- saving ---
  // Writes the profile file now when the profiles differ from what the file was last read or
  // written with (after Save and Delete, shortly after range edits); nothing before start-up
  // finished. When another program has changed the file since, what it added or changed is
  // kept (see SaveProfilesMerged) and the profiles take it in; the messages say what was kept
  // or what failed, and Selector lists the profiles as they now are (selectorText: what the
  // selector shows, kept while no profile is current).
  [[nodiscard]] ProfileSave SaveProfileFile(std::string_view selectorText = {});
  // Writes both data files (before start-up finished, or after the close, nothing): the boxes'
  // texts and the scheme go into the preferences. Each file is saved whatever happened to the
  // other; the messages say which failed and why. For the desktop's session end, which the user
  // may still cancel.
  [[nodiscard]] std::vector<std::string> SaveNow(const BoxTexts& boxes);
  // The same once, at close: later calls do nothing.
  [[nodiscard]] std::vector<std::string> SaveAtClose(const BoxTexts& boxes);

  // --- options ---
  // A check item of the Options menu: field is one of the Preferences' Booleans.
  void SetOption(bool Preferences::*field, bool on);
  // Switches between the default and the new colour scheme, rebuilds the grid, drops the grid
  // selection and repaints the grid (without a current profile it only blanks the equity).
  [[nodiscard]] RangeUpdate SwitchColourScheme(const BoxTexts& boxes);
  [[nodiscard]] ResultOptions CurrentResultOptions() const;
  [[nodiscard]] ShowdownMode CurrentShowdownMode() const;

  // --- Cook, Calc Equity and the results tree ---
  // The boxes read, normalised and checked: their messages, "Bad Input", "Duplicate card
  // exists".
  [[nodiscard]] static CardCheck CheckCards(const BoxTexts& boxes);
  [[nodiscard]] CookUpdate Cook(const BoxTexts& boxes);
  [[nodiscard]] EquityUpdate CalcEquity(const BoxTexts& boxes, const EquityProgress& progress = {});
  // F3 in the tree: the message for the card the user asked for, and the first holding node
  // that has it.
  [[nodiscard]] CardSearch FindCard(std::string_view answer) const;
  // "Add to Range" on the tree's node of key selectedKey: its holdings go into the On range
  // (see AddToRangeTexts); Failed when a node named no single holding.
  [[nodiscard]] AddToRangeResult AddToRange(std::string_view selectedKey, const BoxTexts& boxes);

  // --- the range controls (the range editor, on the current profile) ---
  // Every command that may change the current profile's ranges is one undo step (see
  // RangeCommands); a held slider key or button, and a drag over the grid, are one step each.
  [[nodiscard]] RangeUpdate SetBlockColours(const BoxTexts& boxes);
  // A click on a block or a picture: it ends the press the drag saw (see RangeDrag); a press
  // it did not see (a release alone) is taken as the press, so the click is the same either way.
  [[nodiscard]] RangeUpdate BlockMouseUp(int index, int button, int shift, const BoxTexts& boxes);
  [[nodiscard]] RangeUpdate PictureClick(int k, const BoxTexts& boxes);
  [[nodiscard]] RangeUpdate ClearBlocks(RangeEditor::ClearWhich which, const BoxTexts& boxes);
  [[nodiscard]] RangeUpdate QuickSelect(QuickSelectButton button, const BoxTexts& boxes);
  [[nodiscard]] RangeUpdate SliderMouseMove(int buttons, int position, const BoxTexts& boxes);
  // A left press on the slider opens the step that SliderPicked (its release) closes.
  void SliderPressed();
  void SliderPicked();
  // A held key: the repeat timer runs from any key-down to the next key-up, which is one step.
  // Both return whether tmrSliderMoving must now be running.
  [[nodiscard]] bool SliderKeyDown();
  [[nodiscard]] bool SliderKeyUp();
  [[nodiscard]] RangeUpdate SliderTick(int position, const BoxTexts& boxes);
  [[nodiscard]] RangeUpdate RangeBoxKeyUp(int keyCode, const BoxTexts& boxes);
  // The range box's change handler: its text is kept with the current profile.
  void RangeTextChanged(std::string_view text);

  // Painting by dragging over the blocks and the pictures (see RangeDrag).
  void BlockPress(int index, int button, int shift);
  [[nodiscard]] RangeUpdate BlockMove(int index, const BoxTexts& boxes);
  [[nodiscard]] RangeUpdate BlockRelease(int shift, const BoxTexts& boxes);
  void PicturePress(int k);
  [[nodiscard]] RangeUpdate PictureMove(int k, const BoxTexts& boxes);
  [[nodiscard]] RangeUpdate PictureRelease(const BoxTexts& boxes);
  void CancelPress();
  // A held slider key or button: the range text line catches up when it is let go.
  [[nodiscard]] bool SliderStepOpen() const { return sliderMouseStep_ || sliderKeyStep_; }
  [[nodiscard]] bool Dragging() const { return rangeCommands_.Dragging(); }
  [[nodiscard]] bool Painting() const { return rangeCommands_.Painting(); }

  // Undo and redo of the current profile's range steps. A key held on the slider is taken as
  // released first, so its repeat stops and cannot put the slider's rows back.
  [[nodiscard]] RangeUpdate Undo(const BoxTexts& boxes);
  [[nodiscard]] RangeUpdate Redo(const BoxTexts& boxes);
  [[nodiscard]] UndoItems CurrentUndoItems() const;
  // A range text for the current profile's On range (seen: Seen range), as one step.
  [[nodiscard]] RangeTextResult ApplyRangeText(std::string_view text, bool seen,
                                               std::string_view label, const BoxTexts& boxes);

  // --- the hand reading: the user's equity per tree row, per block, by next card ---
  // While "Show My Equity per Category" or "Colour Grid by My Equity" is on, Calc Equity keeps
  // every holding's result (Reading*), and Cook computes them too for the tree's figures. They
  // hold for the range and the cards they were computed for (ReadingCurrent).
  [[nodiscard]] bool ReadingWanted() const;
  [[nodiscard]] bool ReadingValid() const { return readingValid_; }
  // The results still describe the current profile's ranges and the boxes' cards, in the
  // showdown mode in use.
  [[nodiscard]] bool ReadingCurrent(const BoxTexts& boxes) const;
  [[nodiscard]] const HoldingList& ReadingList() const { return readingList_; }
  [[nodiscard]] const HoldingResults& ReadingResults() const { return readingResults_; }
  // The figures of the tree's nodes after the last Cook, node by node; empty while off.
  [[nodiscard]] const std::vector<EquityFigure>& ReadingFigures() const { return readingFigures_; }
  // The grid painted by equity over the current selection and suit panel (GridByEquity); nothing
  // while "Colour Grid by My Equity" is off or the results no longer hold for the boxes.
  [[nodiscard]] std::optional<GridEquityView> GridEquity(const BoxTexts& boxes) const;
  // The holdings of the tree node of key (for framing their blocks); none for no such node.
  [[nodiscard]] std::vector<Holding> NodeHoldingsOf(std::string_view key) const;
  // What the tree row with this key ("" for none) frames on the grid and the suit panel.
  [[nodiscard]] RowMarks RowMarksOf(std::string_view key) const;
  // Keep Ticked / Remove Ticked: the On range becomes (or loses) the ticked rows, one step.
  [[nodiscard]] RangeUpdate FilterTicked(const std::vector<int>& rows, bool keep,
                                         const BoxTexts& boxes);
  // The name Save Ticked as Profile proposes.
  [[nodiscard]] std::string TickedProfileNameFor(const BoxTexts& boxes) const;
  // Save Ticked as Profile under name (trimmed and not empty).
  [[nodiscard]] TickedProfileUpdate SaveTickedAsProfile(const std::vector<int>& rows,
                                                        const std::string& name,
                                                        const BoxTexts& boxes);
  [[nodiscard]] NextCardUpdate NextCard(const BoxTexts& boxes);
  // The last table NextCard made still describes the current profile's ranges and the boxes'
  // cards; false before any.
  [[nodiscard]] bool NextCardCurrent(const BoxTexts& boxes) const;

  // --- profiles as text ---
  // "Export Profiles..." to file: the message to show, which says how many or what failed.
  [[nodiscard]] std::string ExportProfiles(const std::string& file) const;
  // "Import Profiles..." from file. The current profile's change is one undo step; the steps
  // of the other profiles the file replaces no longer describe their ranges and go.
  [[nodiscard]] ImportUpdate ImportProfiles(const std::string& file, const BoxTexts& boxes);

  // --- the player selector ---
  [[nodiscard]] SelectorUpdate PlayerChosen(std::string_view entryText, const BoxTexts& boxes);
  [[nodiscard]] SelectorUpdate PlayerKeyReleased(std::string_view text, int keyCode,
                                                 const BoxTexts& boxes);
  // The selector's text changed, however (typed, pasted, deleted, chosen from the list).
  [[nodiscard]] SelectorUpdate PlayerTextChanged(std::string_view text, const BoxTexts& boxes);
  [[nodiscard]] SelectorUpdate SavePlayer(std::string_view text, const BoxTexts& boxes);
  [[nodiscard]] SelectorUpdate DeletePlayer(const BoxTexts& boxes);

  // --- state the window shows ---
  [[nodiscard]] const DataPaths& Paths() const { return paths_; }
  [[nodiscard]] const ColourScheme& Scheme() const { return scheme_; }
  [[nodiscard]] const HandGrid& Grid() const { return grid_; }
  [[nodiscard]] const ProfileList& Profiles() const { return profiles_; }
  [[nodiscard]] int CurrentProfile() const { return currentProfile_; }
  // The current profile, or nullptr while the selector names none.
  [[nodiscard]] const PlayerProfile* CurrentProfilePtr() const;
  [[nodiscard]] const Preferences& Prefs() const { return prefs_; }
  // The card popup reads and writes its two settings here.
  [[nodiscard]] Preferences& Prefs() { return prefs_; }
  [[nodiscard]] const RangeEditor& Editor() const { return editor_; }
  [[nodiscard]] const RangeCommands& Commands() const { return rangeCommands_; }
  [[nodiscard]] char DecimalSeparator() const { return decimalSeparator_; }
  // The tree of the last Cook, which TV shows and the clipboard copies.
  [[nodiscard]] const ResultsTree& Results() const { return results_; }

 private:
  [[nodiscard]] bool hasCurrent() const;
  PlayerProfile* current();
  // The range editor's view of the boxes; the text stays valid until the next call.
  const RangeContext& context(const BoxTexts& boxes);
  // The common start of Cook and Calc Equity: a profile, then the card check.
  [[nodiscard]] const PlayerProfile* checkProfile(std::vector<std::string>& messages) const;
  void beginStep();
  void endStep(std::string_view label);
  // Ends a held slider key's repeat and its step, as its release would.
  void stopSliderRepeat();
  // The one place the profile file is written; true in listChanged when another program's
  // profiles were taken in.
  [[nodiscard]] std::vector<std::string> writeProfileFile(bool* listChanged = nullptr);

  char decimalSeparator_;
  DataPaths paths_;
  ColourScheme scheme_;
  HandGrid grid_;
  ProfileList profiles_;
  int currentProfile_ = -1;
  Preferences prefs_;
  Catalogue catalogue_;
  HoldingList holdings_;
  ResultsTree results_;
  PreflopTables preflopTables_;
  // Holds references to grid_ and scheme_, so it is declared after them.
  RangeEditor editor_{grid_, scheme_};
  RangeCommands rangeCommands_;
  bool sliderMouseStep_ = false;
  bool sliderKeyStep_ = false;
  // The last calculation with every holding's result and the list it belongs to.
  HoldingList readingList_;
  HoldingResults readingResults_;
  bool readingValid_ = false;
  // What a result was computed for: the profile, its two ranges, the two boxes' texts as the
  // window shows them once it has written back the card check's rewrite, the showdown mode.
  struct SpotStamp {
    int Profile = -1;
    RangeBlocks On{}, Seen{};
    std::string Hand, Board;
    ShowdownMode Mode = ShowdownMode::Exact;
  };
  [[nodiscard]] SpotStamp stampOf(const BoxTexts& boxes, const CardCheck& check) const;
  // The stamp describes the current profile's ranges, the boxes' texts and the mode in use.
  [[nodiscard]] bool stampHolds(const SpotStamp& stamp, const BoxTexts& boxes) const;
  SpotStamp readingStamp_;
  void keepReadingContext(const BoxTexts& boxes, const CardCheck& check);
  std::optional<SpotStamp> nextCardStamp_;
  std::vector<EquityFigure> readingFigures_;

  std::string_view backupSuffix_ = DamagedSuffix;  // where Yes keeps the file asked about
  ProfileList savedProfiles_;  // what the profile file holds, as last read or written
  FileStamp savedStamp_;       // and the file it was read from or written to
  bool startedUp_ = false;
  bool saved_ = false;
  std::string contextText_;
  RangeContext context_;
};

}  // namespace dv
